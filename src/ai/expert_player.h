// The expert computer player. It plays as the smart player does, but where
// the turn is decided (where the reinforcements go, what to attack next and
// whether to stop) it weighs the smart choice against a few others by
// playing each out several times on dice of its own, and takes the best.
#pragma once

#include "model/computer_state.h"

#include <cstdint>

namespace tarkhal {

class Battlefield;

// mode::Placing: the smart placement, or every unit on one front country.
void expertPlacement(Battlefield& g, ComputerPlayers& ai);
// mode::ChooseDefender: the smart target, another target, or no more attacks.
void expertTarget(Battlefield& g, ComputerPlayers& ai);

// True when the war's next computer step is one the expert thinks at. A step
// told of here that turns out otherwise only leaves its answer unused.
bool expertThinksNext(const Battlefield& g, const ComputerPlayers& ai);
// The decision of that step, worked out on `copy` (the war and the memory as
// they stand, on any ports) for the war whose random draws number `draws`:
// stored in the war's ai.expertAnswer, the step takes it without thinking.
ExpertAnswer thinkAhead(Battlefield& copy, ComputerPlayers& copyAi, std::uint64_t draws);
// The play-out seed of that step, which its answer is kept under.
std::uint64_t expertStepSeed(const GameState& s, std::uint64_t draws);

} // namespace tarkhal
