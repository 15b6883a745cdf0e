// The expert computer player. It plays as the smart player does, but where
// the turn is decided (where the reinforcements go, what to attack next and
// whether to stop) it weighs the smart choice against a few others by
// playing each out several times on dice of its own, and takes the best.
#pragma once

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// mode::Placing: the smart placement, or every unit on one front country.
void expertPlacement(Battlefield& g, ComputerPlayers& ai);
// mode::ChooseDefender: the smart target, another target, or no more attacks.
void expertTarget(Battlefield& g, ComputerPlayers& ai);

} // namespace tarkhal
