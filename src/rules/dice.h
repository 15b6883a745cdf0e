// The dice: how a die is thrown, the defender's choice of dice, and sorting.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// Rnd x 5 + 1 rounded with halves to even: 1 and 6 come up at 1/10 each,
// 2 to 5 at 2/10 each. That uneven die is the game's own.
i16 throwDie(Battlefield& g);
i16 dieFromRandom(double r);

// Whether the defender throws its second die, given its units and the sorted attack dice.
bool defenderThrowsSecondDie(const GameState& s, i16 defenderUnits);
bool defenderThrowsSecondDie(bool optimiseDefenceDice, int defenderUnits, int secondAttackDie);

// Orders diceValues first..last from highest to lowest.
void sortDice(GameState& s, int first, int last);

} // namespace tarkhal
