// Whole wars between computer armies on the virtual clock, declared through
// the setup screen's Declare War, with the state's invariants checked after
// every timer tick.
#pragma once

#include "ai/computer_hooks.h"
#include "model/game.h"
#include "support/fake_ports.h"

#include <array>
#include <memory>
#include <string>

namespace tarkhal::test {

struct WarOptions {
    std::array<i16, 6> playerTypes{}; // 0 = the army takes no part
    i16 cardOption = 1;
    i16 supplyOption = 1;
    bool missions = false;
    bool capture = false;
    bool hidden = true;
    bool extraUnits = false;
    bool optimiseDice = false;
    i16 maxCardValue = 50;
};

struct WarResult {
    bool ended = false;
    i16 winner = 0; // the army named by the announcement of the won war
    int turns = 0;
    long long ticks = 0;
    std::string fault;       // the first broken invariant, empty when none
    std::uint64_t draws = 0; // random numbers drawn by the whole war
};

// Records the turn buttons so that the invariants can read them.
class ButtonView final : public View {
  public:
    bool attackOn = false, moveOn = false, passOn = false;
    void setTurnButtons(bool attack, bool move, bool pass) override {
        attackOn = attack;
        moveOn = move;
        passOn = pass;
    }
};

// One war object on fake ports with the computer players installed.
struct WarTable {
    ScriptedRandom random;
    VirtualClock clock;
    MemorySettings settings;
    RecordingDialogs dialogs;
    NoEvents events;
    ButtonView view;
    Game game{Ports{random, clock, clock, settings, dialogs, events, view}};
    ComputerTurnHooks hooks;
    explicit WarTable(std::uint64_t seed);
};

// What is wrong with the state between two ticks; empty when nothing is.
std::string brokenInvariant(const WarTable& table);

// Sets the setup screen's values and presses Declare War.
void declareWar(WarTable& table, const WarOptions& options);

// Declares the war and runs it until it is won, `maxTurns` turns have passed
// or 400 ticks per allowed turn have been used (a turn that never ends).
WarResult playWar(std::uint64_t seed, const WarOptions& options, int maxTurns);

} // namespace tarkhal::test
