// Advice for the army whose turn it is: what a computer player would do at
// the step the army is at, worked out on a copy of the war as that army sees
// it, so that it tells nothing a player could not know. The war itself is
// never touched.
#pragma once

#include "model/battlefield.h"
#include "model/computer_state.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tarkhal {

struct Advice {
    enum class Step {
        None,   // nothing to advise at this step (another army's turn, a war not at war)
        Trade,  // trade the cards in `cardSlots`
        Place,  // place the reinforcements as `units` says (and keep the cards)
        Attack, // attack `to` with the units `units` says
        Move,   // move `moved` units from `from` to `to`
        Pass,   // end the turn
    };
    Step step = Step::None;
    // Place: where and how many; Attack: the attacking countries and the units each sends.
    std::vector<std::pair<i16, i16>> units;
    i16 from = 0, to = 0;
    i16 moved = 0;
    // Attack: the chance that throwing until the end takes `to`, as the
    // chronicle gives it; negative when the counts are beyond its table.
    double conquest = -1;
    // Trade: the hand's slots (1..5, as the cards lie left to right) and what the set brings.
    std::vector<i16> cardSlots;
    i16 setValue = 0;
    // Place: the army holds a set and keeps it for now.
    bool keepSet = false;
    bool operator==(const Advice&) const = default;
};

// Play-out dice for advice on the war as it stands: the same step gets the
// same advice each time it is asked for.
std::uint64_t adviceSeed(const GameState& s);

// What a computer player of `adviser` type would do next for the army whose
// turn it is, on play-out dice drawn from `seed`.
Advice adviseArmy(const Battlefield& war, const ComputerPlayers& ai, i16 adviser,
                  std::uint64_t seed);

} // namespace tarkhal
