/*
 * Carries an attack through its modes. chooseDefender sets firstCountry, and
 * chooseAttackingCountry sets secondCountry. pickUpUnits moves units from own front countries into
 * pickUp, and a click on the defender throws the dice. In Battle, a click on an own front starts a
 * withdrawal that moves picked-up units back. Each step edits GameState, rewrites the message
 * through Say and reports changed countries with markChanged at a priority. A throw that empties
 * the defender calls conquer, which moves pickUp onto the country and, unless the war is over or a
 * fifth card is held, goes on through cmdAttack_Click.
 */
#include "rules/attack.h"

#include "lang/phrase_ids.h"
#include "rules/board.h"
#include "rules/card_panel.h"
#include "rules/dice.h"
#include "rules/say.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"

#include <algorithm>

namespace tarkhal {

namespace {

// An own country next to the defender (the defender is in its list).
bool isOwnFront(const GameState& s, i16 c) {
    return ownerOf(s, c) == s.playerTurn && isNeighbour(s, c, s.firstCountry);
}

void attacksLine(Battlefield& g) {
    Say(g)
        .clear()
        .army(g.state.playerTurn)
        .spaces(1)
        .phrase(phrase::Attacks, true)
        .country(g.state.firstCountry, true);
}

void conquer(Battlefield& g) {
    GameState& s = g.state;
    const i16 c = s.firstCountry;
    // The previous owner is read before the country changes hands, for the chronicle and for
    // capturing cards.
    const i16 previousOwner = ownerOf(s, c);
    s.countryOwner[ix(c)] = s.playerTurn;
    setUnits(g, c, s.pickUp);
    s.countryColor[ix(c)] = currentArmy(s).color;
    g.view().paintCountry(c, s.countryColor[ix(c)]);
    g.chronicle.conquered(s, c, previousOwner);
    s.pickUp = 0;
    s.boolIssueCard = true;
    turnButtons(g, true);
    victoryChecks(g);
    markChanged(g, c, kPriorityConquest);
    // When the war is won, no cards are captured and the attack does not go on.
    if (warOver(s)) return;
    captureCards(g, previousOwner);
    if (currentArmy(s).cards[5] != 0) {
        turnButtons(g, false); // five cards: trade before attacking on
        return;
    }
    cmdAttack_Click(g);
}

} // namespace

void chooseDefender(Battlefield& g, i16 c) {
    GameState& s = g.state;
    // Only an enemy country that borders a country of the army can be chosen.
    if (!isCountry(c) || ownerOf(s, c) == s.playerTurn) return;
    if (!hasOwnNeighbour(s, c, s.playerTurn)) return;
    s.firstCountry = c;
    attacksLine(g);
    Say(g)
        .boldOn()
        .phrase(phrase::With, true)
        .boldOff(true)
        .newLine()
        .phrase(phrase::ClickAttackers, true);
    // A new defender starts with nothing picked up.
    s.pickUp = 0;
    s.currentMode = mode::ChooseAttacker;
    markChanged(g, s.firstCountry, kPriorityStep);
}

void chooseAttackingCountry(Battlefield& g, i16 c) {
    GameState& s = g.state;
    if (!isOwnFront(s, c)) return;
    // A front with a single unit has nothing to give, so clicking it ends the attack through
    // cmdAttack_Click.
    if (unitsOn(s, c) > 1) {
        s.secondCountry = c;
        s.currentMode = mode::PickUp;
        pickUpUnits(g, c);
        markChanged(g, c, kPriorityUnits);
    } else {
        cmdAttack_Click(g);
    }
}

void pickUpUnits(Battlefield& g, i16 c) {
    GameState& s = g.state;
    // Clicking the defender during pick-up switches to Battle and throws at once.
    if (c == s.firstCountry) {
        s.currentMode = mode::Battle;
        battleClick(g, c);
        markChanged(g, c, kPriorityStep);
        return;
    }
    if (!isOwnFront(s, c)) return;
    const int b = unitsOn(s, c);
    if (b < 2) return;
    int k = transferRate(s);
    // For example, 3 units and transferNmbr 5 give k = 2, leaving 1 on c.
    if (b - k < 1) k = b - 1; // one unit always stays behind
    // The picked-up units take the defender's country together: never more
    // than it can hold. What does not fit stays on c.
    k = std::min(k, roomAbove(s.pickUp));
    s.pickUp = static_cast<i16>(s.pickUp + k);
    setUnits(g, c, b - k);
    attacksLine(g);
    Say(g)
        .boldOn()
        .phrase(phrase::With)
        .number(s.pickUp)
        .phrase(s.pickUp < 2 ? phrase::Unit : phrase::Units, true)
        .boldOff(true);
    if (s.pickUp >= 1)
        Say(g).phrase(phrase::ClickDefender, true);
    else
        Say(g).newLine();
    if (unitsOn(s, s.secondCountry) > 1) Say(g).phrase(phrase::ClickAttackers, true);
    markChanged(g, s.firstCountry, kPriorityUnits);
    markChanged(g, s.secondCountry, kPriorityUnits);
}

void battleClick(Battlefield& g, i16 c) {
    GameState& s = g.state;
    // A defender click throws, an own front starts a withdrawal, and any other click only
    // refreshes the buttons.
    if (c == s.firstCountry) {
        throwDice(g);
    } else if (isOwnFront(s, c)) {
        Say(g)
            .clear()
            .army(s.playerTurn, true)
            .phrase(phrase::RetreatsNoUnitsFrom, true)
            .country(s.firstCountry, true)
            .newLine()
            .phrase(phrase::ClickAttacker, true)
            .phrase(phrase::ClickDefender, true);
        turnButtons(g, false);
        s.currentMode = mode::Withdraw;
        // The retreat message counts only the units withdrawn since this withdrawal began.
        s.withdrawnCount = 0;
        withdrawUnits(g, c);
        markChanged(g, s.firstCountry, kPriorityStep);
        markChanged(g, s.secondCountry, kPriorityStep);
    } else {
        turnButtonsWhenFree(g);
    }
}

void withdrawUnits(Battlefield& g, i16 c) {
    GameState& s = g.state;
    if (c == s.firstCountry) {
        s.currentMode = mode::Battle;
        turnButtons(g, true);
        attacksLine(g);
        throwDice(g);
        return;
    }
    if (!isOwnFront(s, c)) return;
    int k = transferRate(s);
    const int left = std::max<int>(s.pickUp, 0);
    // For example, pickUp 3 and rate 5 withdraw all 3 if c has room; with room for 2, one stays
    // picked up and the attack does not end.
    const bool all = s.pickUp - k < 1;
    if (all) k = left; // everything left is withdrawn...
    // ...as far as c holds them: the rest stays picked up.
    k = std::min(k, roomAbove(unitsOn(s, c)));
    if (all && k == left) {
        turnButtons(g, true);
        cmdAttack_Click(g);
    }
    s.pickUp = static_cast<i16>(s.pickUp - k);
    s.withdrawnCount = static_cast<i16>(s.withdrawnCount + k);
    setUnits(g, c, unitsOn(s, c) + k);
    markChanged(g, c, kPriorityStep);
    if (s.currentMode == mode::Battle) return;
    Say(g)
        .clear()
        .army(s.playerTurn, true)
        .phrase(phrase::Retreats)
        .spaces(1)
        .number(s.withdrawnCount)
        .phrase(s.withdrawnCount <= 1 ? phrase::UnitFrom : phrase::UnitsFrom, true)
        .country(s.firstCountry, true);
    if (s.pickUp >= 1)
        Say(g)
            .boldOn()
            .phrase(phrase::With)
            .number(s.pickUp)
            .phrase(s.pickUp <= 1 ? phrase::UnitLeft : phrase::UnitsLeft, true)
            .boldOff()
            .phrase(phrase::ClickAttacker, true)
            .phrase(phrase::ClickDefender, true);
}

void returnPickedUpUnits(Battlefield& g) {
    GameState& s = g.state;
    auto giveBack = [&](i16 c) {
        // Countries the army does not hold are skipped, and nothing more is done once pickUp is
        // empty.
        if (s.pickUp <= 0 || ownerOf(s, c) != s.playerTurn) return;
        const int k = std::min<int>(s.pickUp, roomAbove(unitsOn(s, c)));
        s.pickUp = static_cast<i16>(s.pickUp - k);
        setUnits(g, c, unitsOn(s, c) + k);
    };
    giveBack(s.secondCountry);
    for (i16 c = 1; c <= kCountries; ++c)
        if (isOwnFront(s, c)) giveBack(c);
    for (i16 c = 1; c <= kCountries; ++c) giveBack(c);
    // Whatever found no room anywhere is dropped here.
    s.pickUp = 0;
}

void throwDice(Battlefield& g) {
    GameState& s = g.state;
    const i16 defender = s.firstCountry;
    if (!isCountry(defender)) return;
    i16 defenderUnits = unitsOn(s, defender);
    const bool thrown = s.pickUp > 0;
    if (thrown) {
        // The counts before the throw's losses go to the chronicle.
        const int pickedUp = s.pickUp, defenders = defenderUnits;
        const int a = std::min<int>(s.pickUp, 3);
        // The attacker throws one die per picked-up unit, at most three; unused dice are 0.
        for (int i = 1; i <= 3; ++i) s.diceValues[ix(i)] = i <= a ? throwDie(g) : i16{0};
        sortDice(s, 1, 3);
        g.view().drawDice();
        s.diceValues[4] = throwDie(g);
        s.diceValues[5] = defenderThrowsSecondDie(s, defenderUnits) ? throwDie(g) : i16{0};
        sortDice(s, 4, 5);
        g.view().drawDice();
        // Ties go to the defender; a throw costs at most two units in all.
        auto compare = [&](std::size_t attack, std::size_t defence) {
            if (s.diceValues[attack] > s.diceValues[defence])
                --defenderUnits;
            else
                --s.pickUp;
        };
        compare(1, 4);
        // For example, attacker 6,4,2 against defender 5,4: 6 beats 5 and the defender loses one;
        // 4 ties 4 and the attacker loses one.
        if (s.diceValues[2] > 0 && s.diceValues[5] > 0) compare(2, 5);
        setUnits(g, defender, defenderUnits);
        g.chronicle.thrown(s, ownerOf(s, defender), pickedUp, defenders);
        markChanged(g, defender, kPriorityStep); // the losses of the throw
    }
    // Only a throw conquers: a click without picked-up units never takes a country.
    if (defenderUnits > 0 || !thrown) {
        if (s.pickUp > 0) {
            attacksLine(g);
            Say(g)
                .boldOn()
                .phrase(phrase::With)
                .number(s.pickUp)
                .phrase(s.pickUp <= 1 ? phrase::Unit : phrase::Units, true)
                .boldOff(true)
                .phrase(phrase::ClickDefender, true)
                .phrase(phrase::ClickAttacker, true);
        } else {
            markChanged(g, defender, kPriorityStep);
            // An army not played by a human at this terminal goes Idle; a human here ends the
            // attack through cmdAttack_Click.
            if (!isHumanHere(g, s.playerTurn))
                s.currentMode = mode::Idle;
            else
                cmdAttack_Click(g);
        }
        return;
    }
    conquer(g);
}

} // namespace tarkhal
