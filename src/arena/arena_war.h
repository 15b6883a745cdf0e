// One computer war in the arena: set up through the setup screen's model,
// declared, and played on the virtual clock to its end.
#pragma once

#include "arena/war_table.h"
#include "model/war_options.h"
#include "rules/luck_ledger.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tarkhal {

// A turn (or the board set-up before the first) that takes more timer ticks
// than this is going nowhere: the war is stopped and counted as broken. Real
// turns take a few hundred ticks.
constexpr long long kArenaTicksPerTurn = 100000;

struct ArenaOptions {
    std::array<i16, kArmies> playerTypes{kAverageComputer, kAverageComputer, kAverageComputer,
                                         kAverageComputer, kAverageComputer, kAverageComputer};
    std::array<i16, kArmies> startCountries{}; // all 0: the countries are shared out evenly
    i16 cardOption = cardMode::Fixed;
    i16 maxCardValue = 50;
    bool capture = false;
    bool hidden = true;
    i16 supplyOption = supplyRule::Limited;
    bool missions = false;
    std::array<bool, adv::MissionSlots> missionOptions{true, true, false, true}; // advOption(0..3)
    bool extraUnits = false;
    i16 extraCount = 20;
    bool optimiseDice = false;
    int expertRollouts = kExpertRollouts;
    int maxTurns = 3000;
    long long ticksPerTurn = kArenaTicksPerTurn;
};

enum class WinKind { None, WorldDomination, WipeOut, TwentyFourCountries, Continents };
const char* winKindName(WinKind kind);
const char* armyColour(int army); // "Red" .. "Gray"

struct ArenaResult {
    std::uint64_t seed = 0;
    bool ended = false;
    i16 winner = 0;
    i16 winnerType = 0;
    WinKind how = WinKind::None;
    int turns = 0;
    long long ticks = 0;
    std::string fault;  // the first broken invariant, empty when none
    std::string broken; // why the war was stopped unfinished, empty when it was not
    std::uint64_t boardHash = 0;
    std::array<Luck, kPlayerTypes> luckOfType{}; // the armies' luck in battle by player type
};

// Fills the setup model from the options; an army of type kRemotePlayer is
// left on "Remote player" for a terminal to claim.
void fillArenaSetup(Game& game, const ArenaOptions& options);
// Fills the setup model and presses Declare War. False when the setup was
// refused (its message went to the game's dialogs).
bool declareArenaWar(Game& game, const ArenaOptions& options);

// The winner, its player type and how it won, from a war that is over.
void describeVictory(const Game& game, ArenaResult& result);

// Plays the war in the table from its current state to its end (or maxTurns).
// With `checkEveryStep` the state's invariants are checked after every tick.
// A turn longer than `ticksPerTurn` stops the war as broken.
ArenaResult playOn(WarTable& table, std::uint64_t seed, int maxTurns, bool checkEveryStep,
                   long long ticksPerTurn = kArenaTicksPerTurn);

// Declares and plays one war.
ArenaResult playArenaWar(std::uint64_t seed, const ArenaOptions& options,
                         const std::string& worldFolder, bool checkEveryStep,
                         std::unique_ptr<WarTable>* keep = nullptr);

// FNV-1a over the owners and units of the board.
std::uint64_t hashBoard(const GameState& state);

} // namespace tarkhal
