// The expert player's play-outs: a copy of the war on quiet ports with its
// own dice, played on by the smart and average players for a while and then
// judged. The war it was copied from is never touched.
#pragma once

#include "ai/quiet_war.h"

#include <cstdint>
#include <functional>

namespace tarkhal {

// What a candidate does to the copy before it is played on.
using Candidate = std::function<void(Battlefield&, ComputerPlayers&)>;

// A play-out stops at the start of the army's turn after this many rounds,
// or after this many computer steps, whichever comes first.
constexpr int kPlayOutRounds = 1;
constexpr long long kPlayOutSteps = 20000;

class PlayOutTable {
  public:
    PlayOutTable(const Battlefield& war, const ComputerPlayers& ai);
    PlayOutTable(const PlayOutTable&) = delete;
    PlayOutTable& operator=(const PlayOutTable&) = delete;

    // Plays the candidate out once on dice of the given seed; the value for
    // the army whose turn it is, 0 (lost) to 1 (won).
    double playOut(const Candidate& candidate, std::uint64_t seed);

  private:
    const Battlefield& war_;
    const ComputerPlayers& warAi_;
    QuietWar copy_;
};

// A seed for the play-outs of one decision, from the board as it stands and
// the count of the war's random draws: the same war gives the same seeds on
// every machine.
std::uint64_t playOutSeed(const GameState& s, std::uint64_t draws);
// The seed of play-out `index` of that decision.
std::uint64_t nthSeed(std::uint64_t seed, int index);

} // namespace tarkhal
