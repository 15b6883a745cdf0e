// Moves after the attacks: units on countries with no enemy neighbour are
// brought forward to the front, split between two front countries when there are two.
#pragma once

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// After an attack: may press Move to empty firstCountry.
void moveDecision(Battlefield& g, ComputerPlayers& ai);
// Smart armies only: an interior country worth emptying becomes firstCountry.
bool moveSearch(Battlefield& g, ComputerPlayers& ai);
void chooseMoveDestination(Battlefield& g, ComputerPlayers& ai); // mode::ChooseDestination
void chooseMoveSource(Battlefield& g, ComputerPlayers& ai);      // mode::ChooseSource
void moveStart(Battlefield& g, ComputerPlayers& ai); // mode::ComputerMove: start a move or give up

} // namespace tarkhal
