// Moves after the attacks: units on countries with no enemy neighbour are
// brought forward to the front, split between two front countries when there are two.
#pragma once

namespace tarkhal {

class Game;

// After an attack: may press Move to empty firstCountry.
void moveDecision(Game& g);
// Smart armies only: an interior country worth emptying becomes firstCountry.
bool moveSearch(Game& g);
void chooseMoveDestination(Game& g); // mode 10
void chooseMoveSource(Game& g);      // mode 11
void moveStart(Game& g);             // mode 16: start a move or give up

} // namespace tarkhal
