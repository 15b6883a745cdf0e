// Whole wars between computer armies on the virtual clock, declared through
// the setup screen's Declare War, with the state's invariants checked after
// every timer tick.
#pragma once

#include "arena/arena_war.h"
#include "support/fake_ports.h"
#include "war/game.h"
#include "war/war_observers.h"

#include <array>
#include <memory>
#include <string>

namespace tarkhal::test {

// The arena's war options serve the tests too.
using WarOptions = ArenaOptions;

struct WarResult {
    bool ended = false;
    i16 winner = 0; // the army named by the announcement of the won war
    int turns = 0;
    long long ticks = 0;
    std::string fault;       // the first broken invariant, empty when none
    std::uint64_t draws = 0; // random numbers drawn by the whole war
};

// One war object on fake ports with the computer players installed.
struct WarTable : FakePorts<ButtonView> {
    Game game{ports()};
    WarObservers observers{game};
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
