// A war set up together and played across a host and two clients on the
// in-memory network: armies claimed on the setup screen, computer players at
// the terminals that hold them and human armies played by a script, with the
// terminals' copies compared at every refresh and their states checked after
// every step.
#pragma once

#include "model/game_state.h"
#include "model/war_options.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tarkhal {

struct NetworkTable;

constexpr i16 kNoArmy = -1;

struct NetworkWarOptions {
    std::uint64_t seed = 1;
    std::uint8_t refreshRate = 1; // 0 High, 1 Medium, 2 Low
    // Army a: its player type (kHuman is played by a script at its terminal),
    // or kNoArmy; and the terminal that holds it (0 the host, 1 and 2 the clients).
    std::array<i16, kArmies> types{kAverageComputer, kSmartComputer, kHuman,
                                   kAverageComputer, kNoArmy,        kNoArmy};
    std::array<int, kArmies> holders{0, 1, 2, 2, 0, 0};
    bool missions = false;
    i16 cardOption = cardMode::Fixed;
    bool capture = false;
    bool optimiseDice = false;
    i16 supplyOption = supplyRule::Limited;
    std::size_t maxSteps = 4000000;
    // Runs after every step with the table; may inject faults.
    std::function<void(NetworkTable&, std::size_t step)> everyStep;
};

struct NetworkWarResult {
    bool ended = false; // on every terminal
    i16 winner = 0;
    std::string winText;
    int refreshesCompared = 0;
    // States from another terminal that passed the whole-war check on their way in.
    int statesChecked = 0;
    std::size_t steps = 0;
    std::string fault; // the first thing that went wrong, empty when nothing did
};

NetworkWarResult playNetworkWar(const NetworkWarOptions& options, const std::string& worldFolder);

} // namespace tarkhal
