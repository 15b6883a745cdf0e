/*
 * Spends the turn's reinforcements, held in s.playerValue, one click at a time. placeUnits moves
 * each batch onto an own country, and printPlaceUnits shows what is left. Once nothing is left the
 * turn buttons return, and a human army here goes straight on to attacking.
 */
#include "rules/placement.h"

#include "lang/phrase_ids.h"
#include "rules/board.h"
#include "rules/say.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"

#include <algorithm>

namespace tarkhal {

void placeUnits(Battlefield& g, i16 c) {
    GameState& s = g.state;
    if (!isCountry(c) || ownerOf(s, c) != s.playerTurn) return;
    int k = transferRate(s);
    // With 3 units left and a rate of 5, k becomes 3; a negative remainder places nothing.
    if (s.playerValue - k < 1) k = s.playerValue < 0 ? 0 : s.playerValue;
    // A click places only what the country still holds; the rest stays to place.
    k = std::min(k, roomAbove(unitsOn(s, c)));
    s.playerValue = static_cast<i16>(s.playerValue - k);
    setUnits(g, c, unitsOn(s, c) + k);
    g.chronicle.placed(s, c, k);
    // Units remain, so the mode stays and the prompt is repeated with the new count.
    if (s.playerValue > 0) {
        printPlaceUnits(g);
        return;
    }
    turnButtons(g, true);
    Say(g).clear().army(s.playerTurn, true);
    if (!isHumanHere(g, s.playerTurn))
        s.currentMode = mode::Idle; // the computer turn goes on from here
    else
        cmdAttack_Click(g);
}

void printPlaceUnits(Battlefield& g) {
    const GameState& s = g.state;
    Say(g)
        .clear()
        .army(s.playerTurn, true)
        .phrase(phrase::YouHave)
        .number(s.playerValue)
        .phrase(s.playerValue <= 1 ? phrase::UnitToPlace : phrase::UnitsToPlace, true)
        .newLine(true)
        .newLine()
        .phrase(phrase::ClickDestination);
}

} // namespace tarkhal
