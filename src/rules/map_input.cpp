/*
 * Routes clicks on the map and the unit-rate buttons to the rule for the current mode. A human's
 * click uses the country under the pointer, while the computer's click uses AutoCountry. Victory
 * is checked after every click that gets past the opening checks. At a networked terminal, clicks
 * count only for an army this terminal controls. A click in the card panel mode first closes the
 * panel.
 */
#include "rules/map_input.h"

#include "rules/attack.h"
#include "rules/board.h"
#include "rules/card_panel.h"
#include "rules/movement.h"
#include "rules/placement.h"
#include "rules/turn.h"

namespace tarkhal {

namespace {

constexpr Rgb kMarkerColor = 0xFF;

// Each mode hands the country to its rule, then refreshes the turn buttons as that rule needs.
void dispatchByMode(Battlefield& g, i16 c) {
    GameState& s = g.state;
    switch (s.currentMode) {
    case mode::Marker:
        // Marker mode paints the country, remembers it as markerCountry and enables the attack
        // button.
        g.view().paintCountry(c, kMarkerColor);
        s.markerCountry = c;
        g.view().enableAttackButton(true);
        break;
    case mode::Placing:
        placeUnits(g, c);
        turnButtons(g, s.playerValue == 0);
        break;
    case mode::ChooseDestination:
        chooseDestination(g, c);
        break;
    case mode::ChooseSource:
        chooseSource(g, c);
        break;
    case mode::MoveMore:
        moveMore(g, c);
        break;
    case mode::ChooseDefender:
        chooseDefender(g, c);
        break;
    case mode::ChooseAttacker:
        chooseAttackingCountry(g, c);
        turnButtons(g, s.pickUp == 0);
        break;
    case mode::PickUp:
        pickUpUnits(g, c);
        turnButtonsWhenFree(g);
        break;
    case mode::Battle:
        battleClick(g, c);
        turnButtonsWhenFree(g);
        break;
    case mode::Withdraw:
        withdrawUnits(g, c);
        turnButtonsWhenFree(g);
        break;
    case mode::AutoThrows:
        // A click stops the automatic throws; the next Timer1 tick finds mode::Withdraw.
        s.currentMode = mode::Withdraw;
        s.withdrawnCount = 0;
        turnButtonsWhenFree(g);
        break;
    default:
        break;
    }
}

bool onBanner(int x, int y) {
    return x >= 25 && x <= 744 && y >= 2 && y <= 50;
}

} // namespace

void Map1_Click(Battlefield& g, i16 countryUnderPointer, int pointerX, int pointerY) {
    GameState& s = g.state;
    updateTestViewer(g, "Start map click");
    if (s.warStarting) return;
    // A click before the first turn is treated as army 1's.
    if (s.playerTurn == 0) s.playerTurn = 1;
    if (g.seat.networkRole != role::Alone && !g.controlsArmy(s.playerTurn)) return;
    if (s.currentMode == mode::CardPanel) {
        closeCardPanel(g);
        // offerUpdate runs on this early return too, just as at the end.
        offerUpdate(g);
        return;
    }
    if (warOver(s)) return;
    const bool human = isHumanHere(g, s.playerTurn);
    // A human's click with nothing picked up and nothing left to place re-enables the turn
    // buttons.
    if (human && s.pickUp == 0 && s.playerValue == 0) turnButtons(g, true);
    i16 c = human ? countryUnderPointer : s.AutoCountry;
    // Anything that is not a country counts as 0, which leads to the banner check.
    if (!isCountry(c)) c = 0;
    if (c != 0) {
        dispatchByMode(g, c);
        victoryChecks(g);
    } else {
        victoryChecks(g);
        // The army banner across the top of the map opens the card panel; x 44
        // lies between two cards, so no card is chosen by it.
        if (onBanner(pointerX, pointerY) && human) pctCards_Click(g, 44, 0);
    }
    offerUpdate(g);
    updateTestViewer(g, "End map click");
}

void Map1_DblClick(Battlefield& g, i16 countryUnderPointer, int pointerX, int pointerY) {
    GameState& s = g.state;
    updateTestViewer(g, "Start map dbl click");
    if (g.seat.networkRole != role::Alone && !g.controlsArmy(s.playerTurn)) return;
    switch (s.currentMode) {
    case mode::Placing:
    case mode::MoveMore:
    case mode::PickUp:
    case mode::Withdraw:
        Map1_Click(g, countryUnderPointer, pointerX, pointerY);
        break;
    case mode::Battle:
        // A double click during a battle starts the automatic throws: Timer1 runs at diceSpeed and
        // the first throw is made at once.
        s.currentMode = mode::AutoThrows;
        timers(g).setInterval(TimerId::Timer1, s.diceSpeed);
        timers(g).setEnabled(TimerId::Timer1, true);
        throwDice(g);
        break;
    case mode::AutoThrows:
        throwDice(g);
        break;
    default:
        break;
    }
    updateTestViewer(g, "End map dbl click");
}

void tfRate_Click(Battlefield& g, i16 units) {
    GameState& s = g.state;
    if (buttonRefused(g.state)) return;
    s.transferNmbr = units;
    // Choosing a rate also closes an open card panel.
    if (s.currentMode == mode::CardPanel) closeCardPanel(g);
}

} // namespace tarkhal
