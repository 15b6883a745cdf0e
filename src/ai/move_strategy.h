// Moves after the attacks: units on countries with no enemy neighbour are
// brought forward to the front, split between two front countries when there are two.
#pragma once

namespace tarkhal {

class Game;

// After an attack: may press Move to empty firstCountry.
void moveDecision(Game& g);
// Smart armies only: an interior country worth emptying becomes firstCountry.
bool moveSearch(Game& g);
void chooseMoveDestination(Game& g); // mode::ChooseDestination
void chooseMoveSource(Game& g);      // mode::ChooseSource
void moveStart(Game& g);             // mode::ComputerMove: start a move or give up

} // namespace tarkhal
