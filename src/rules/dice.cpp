/*
 * Turns a random number into a die, sorts dice and decides whether the defender throws its second
 * die.
 */
#include "rules/dice.h"

#include "rules/board.h"

#include <algorithm>
#include <functional>

namespace tarkhal {

i16 dieFromRandom(double r) {
    return static_cast<i16>(roundToEven(r * 5 + 1));
}

i16 throwDie(Battlefield& g) {
    return dieFromRandom(g.rnd());
}

bool defenderThrowsSecondDie(const GameState& s, i16 defenderUnits) {
    return defenderThrowsSecondDie(s.optimiseDefenceDice, defenderUnits, s.diceValues[2]);
}

bool defenderThrowsSecondDie(bool optimiseDefenceDice, int defenderUnits, int secondAttackDie) {
    // Optimising, a defender with 2 units throws its second die only against a second attack die
    // of 3 or less: a 4 stops it.
    return defenderUnits >= 2 && (!optimiseDefenceDice || secondAttackDie <= 3);
}

void sortDice(GameState& s, int first, int last) {
    // An out-of-range or reversed span is ignored.
    if (first < 1 || last > 5 || first > last) return;
    std::sort(s.diceValues.begin() + first, s.diceValues.begin() + last + 1, std::greater<>());
}

} // namespace tarkhal
