// The luck ledger: the units each army lost in battle against the units the
// odds expected it to lose, throw by throw, with a verdict. An army is lucky
// when it lost at least two standard deviations fewer units than expected,
// unlucky when at least two more, and otherwise its dice were as expected.
#pragma once

#include "model/chronicle.h"
#include "model/game_state.h"

#include <array>

namespace tarkhal {

struct Luck {
    enum Verdict { AsExpected, Lucky, Unlucky };
    double lost = 0, expected = 0, variance = 0;
    int throws = 0;

    void add(const Luck& other);
    // Standard deviations between lost and expected; 0 before any throw.
    double deviations() const;
    Verdict verdict() const;
};

// Attacker and defender alike, over the throws that were not taken back.
std::array<Luck, kArmies + 1> luckOf(const Chronicle& chronicle);

// The losses of one side of one thrown battle entry against its odds.
Luck attackerLuck(const ChronicleEntry& battle);
Luck defenderLuck(const ChronicleEntry& battle);

} // namespace tarkhal
