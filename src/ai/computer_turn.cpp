/*
 * Runs computer armies one timer tick at a time. startComputerTurn prepares a turn and enables
 * Timer2; each tick goes through computerTimerTick to computerStep, which acts on currentMode and
 * leaves the mode the next tick handles. Per mode, the average, smart and expert strategies are
 * chosen by army type, while the intelligent player takes whole steps of its own except during
 * card trades. A snapshot of the board taken at each step ends, with a Pass, a turn that stops
 * changing the board. Most steps switch Timer2 off while they act and on again afterwards.
 */
#include "ai/computer_turn.h"

#include "ai/ai_actions.h"
#include "ai/attack_strategy.h"
#include "ai/board_measures.h"
#include "ai/card_strategy.h"
#include "ai/computer_hooks.h"
#include "ai/expert_player.h"
#include "ai/intelligent_player.h"
#include "ai/move_strategy.h"
#include "ai/placement.h"
#include "rules/attack.h"
#include "rules/map_input.h"
#include "rules/turn.h"

#include <algorithm>

namespace tarkhal {

namespace {

// A playerTurn out of range counts as human, which stops the timer in computerTimerTick.
i16 typeOfTurn(const GameState& s) {
    return s.playerTurn >= 1 && s.playerTurn <= kArmies
               ? s.players[static_cast<std::size_t>(s.playerTurn)].playerType
               : i16{kHuman};
}

bool averageArmy(const GameState& s) {
    return typeOfTurn(s) == kAverageComputer;
}

bool expertArmy(const GameState& s) {
    return typeOfTurn(s) == kExpertComputer;
}

void checkpoint(Battlefield& g, const char* text) {
    updateTestViewer(g, text);
}

// Cards captured or left after an exchange: choose again before anything else.
void reconsiderCards(Battlefield& g, ComputerPlayers& ai) {
    // chooseCards may set mode::Placing or leave the mode alone; only a chosen set
    // (mode::ComputerMark) is kept, otherwise the mode in progress is restored.
    GameState& s = g.state;
    timer2Off(g);
    g.view().enableAttackButton(false); // as the Move button: off in a computer turn
    s.attackAllowed = true;
    const i16 before = s.currentMode;
    chooseCards(g, ai);
    if (s.currentMode != mode::ComputerMark) s.currentMode = before;
    ai.cardsAcquired = false;
    timer2On(g);
    checkpoint(g, "T2 Cards aquired ");
}

// Attack again from the conquered country, move from it, or pass.
void afterBattle(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // Going again sets mode::Idle, so the next tick presses Attack from the conquered country.
    if (autoGoAgain(g.state)) {
        paceTimer2(g, 10);
        s.currentMode = mode::Idle;
        timer2On(g);
        return checkpoint(g, "T2 AutoGoAgain ");
    }
    // A move needs more than one unit in firstCountry; if moveDecision does not pick a
    // destination, the turn falls through to a Pass.
    if (ownsCountry(s, s.firstCountry, s.playerTurn) && score(s, s.firstCountry) > 1) {
        timer2Off(g);
        moveDecision(g, ai);
        timer2On(g);
        if (s.currentMode == mode::ChooseDestination) return checkpoint(g, "T2 mode 10x");
    }
    paceTimer2(g, 10);
    timer2On(g);
    s.currentMode = mode::ComputerPass;
    checkpoint(g, "T2 fell through ");
}

void battleThrow(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    timer2Off(g);
    // Clicking firstCountry throws the dice for the battle under way.
    clickCountry(g, s.firstCountry);
    if (warEnded(s)) return checkpoint(g, "T2 mode 23a");
    timer2On(g);
    // Other armies stop here and let later ticks act; only in mode::Idle with a breakthrough under
    // way do they follow it up at once.
    if (!averageArmy(s)) {
        if (s.currentMode == mode::Idle && ai.breakthroughActive) {
            breakthroughFollowUp(g, ai);
            return checkpoint(g, "T2 mode 23b");
        }
        return checkpoint(g, "T2 mode 23d");
    }
    // Units still picked up mean the battle goes on at the next tick.
    if (s.pickUp >= 1) return checkpoint(g, "T2 mode 23c");
    afterBattle(g, ai);
}

// copy_n copies as many entries as the mark holds, so the mark's array sizes decide how much of
// the board is compared.
BoardMark markOf(const GameState& s) {
    BoardMark mark;
    std::copy_n(s.countryOwner.begin(), mark.owner.size(), mark.owner.begin());
    std::copy_n(s.countryScore.begin(), mark.units.size(), mark.units.begin());
    mark.pickUp = s.pickUp;
    mark.playerValue = s.playerValue;
    mark.playerTurn = s.playerTurn;
    return mark;
}

void restartStepCount(Battlefield& g, ComputerPlayers& ai) {
    ai.lastBoard = markOf(g.state);
    ai.stepsWithoutChange = 0;
}

// True when this step finds the board as kStepsWithoutChange steps before it
// left it.
bool goingNowhere(Battlefield& g, ComputerPlayers& ai) {
    BoardMark mark = markOf(g.state);
    // Each unchanged step raises the count; any change stores the new mark and starts counting
    // from 0 again.
    if (mark == ai.lastBoard) return ++ai.stepsWithoutChange >= kStepsWithoutChange;
    ai.lastBoard = mark;
    ai.stepsWithoutChange = 0;
    return false;
}

// Ends a turn that is going nowhere as mode::ComputerPass ends one. Units picked up for
// an attack go back to the army's countries first; reinforcements not yet
// placed are given up, as they are by any Pass.
void passGoingNowhere(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // Picked-up units go back before the Pass so they are not lost with the turn.
    returnPickedUpUnits(g);
    clearBreakthroughPlan(ai);
    ai.cardsAcquired = false;
    s.currentMode = mode::Idle;
    timer2Off(g);
    pressPass(g);
    checkpoint(g, "T2 going nowhere, pass");
}

// A card trade in progress, which the intelligent player also makes this way.
bool tradingCards(const Battlefield& g, const ComputerPlayers& ai) {
    const i16 m = g.state.currentMode;
    return ai.cardsAcquired || m == mode::MustTrade || m == mode::ComputerTrade ||
           m == mode::ComputerMark;
}

} // namespace

// The seat must control the army; remote players count as computer turns here as well.
bool playedByComputerHere(const Battlefield& g) {
    const GameState& s = g.state;
    const i16 type = typeOfTurn(s);
    if (!g.controlsArmy(s.playerTurn)) return false;
    return type == kAverageComputer || type == kSmartComputer || type == kIntelligentComputer ||
           type == kExpertComputer || type == kRemotePlayer;
}

void startComputerTurn(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // A networked seat that does not control the army leaves the turn to the seat that does.
    if (warEnded(s) || (g.seat.networkRole != role::Alone && !g.controlsArmy(s.playerTurn))) {
        timer2Off(g);
        return;
    }
    if (!playedByComputerHere(g)) return;
    // A program that skipped the export at start-up still plans on the real map.
    if (!ai.mapExported) exportMapToPlanner(g, ai);
    restartStepCount(g, ai);
    chooseCards(g, ai);
    paceTimer2(g, 16);
    g.ports().timers.setEnabled(TimerId::Timer2, true);
}

void Timer2_Timer(Battlefield& g, ComputerPlayers& ai) {
    checkpoint(g, "Start T2");
    computerTimerTick(g, ai);
}

void computerTimerTick(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // While a war is starting the tick does nothing and leaves the timer as it is; after a win the
    // timer stops.
    if (s.warStarting) return;
    if (s.currentMode == mode::WarWon) return timer2Off(g);
    if (s.currentMode == mode::VictoryShown) return;
    if (typeOfTurn(s) == kHuman) {
        timer2Off(g);
        return checkpoint(g, "Who = 0 ");
    }
    if (g.seat.networkRole != role::Alone && !g.controlsArmy(s.playerTurn)) {
        timer2Off(g);
        return checkpoint(g, "Remote player ");
    }
    computerStep(g, ai);
    // Networked seats offer their new state after every step.
    if (g.seat.networkRole != role::Alone) g.hooks.offerUpdate(g);
    // The timer runs on only while the turn still belongs to a computer army on this seat.
    if (playedByComputerHere(g)) timer2On(g);
}

void computerStep(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const bool average = averageArmy(s);
    // The stall check comes first, so a stuck turn passes whatever mode it is in.
    if (goingNowhere(g, ai)) return passGoingNowhere(g, ai);
    if (typeOfTurn(s) == kIntelligentComputer && !tradingCards(g, ai)) {
        timer2Off(g);
        g.ports().timers.setEnabled(TimerId::Timer1, false);
        intelligentStep(g, ai);
        return checkpoint(g, "T2 process A3 ");
    }
    // A forced trade is turned into placing here; a set is chosen again by the cardsAcquired step.
    if (s.currentMode == mode::MustTrade) s.currentMode = mode::Placing;
    if (ai.cardsAcquired) return reconsiderCards(g, ai);

    switch (s.currentMode) {
    case mode::Idle:
        paceTimer2(g, 10);
        timer2Off(g);
        pressAttack(g);
        // When Attack does not open target choice, the next tick passes.
        if (s.currentMode != mode::ChooseDefender) s.currentMode = mode::ComputerPass;
        timer2On(g);
        return checkpoint(g, "T2 mode 1 ");
    case mode::Placing:
        paceTimer2(g, 10);
        timer2Off(g);
        if (average) {
            averagePlacement(g);
        } else {
            expertArmy(s) ? expertPlacement(g, ai) : smartPlacement(g, ai);
            // Later steps read AutoCountry as a country, so it is kept at least 1.
            if (s.AutoCountry < 1) s.AutoCountry = 1;
        }
        timer2On(g);
        return checkpoint(g, "T2 Mode2 ");
    case mode::ComputerTrade:
        timer2Off(g);
        pressExchange(g);
        s.currentMode = mode::Placing;
        // A fifth card slot still filled after the exchange makes the next step choose another
        // set.
        if (s.players[static_cast<std::size_t>(s.playerTurn)].cards[5] != 0)
            ai.cardsAcquired = true;
        // The intelligent player plans again with the units of the set.
        if (typeOfTurn(s) == kIntelligentComputer) ai.intelligent.startOfTurn = true;
        timer2On(g);
        return checkpoint(g, "T2 mode 7 ");
    case mode::ComputerMark:
        timer2Off(g);
        markChosenCards(g, ai);
        timer2On(g);
        return checkpoint(g, "T2 mode 8 ");
    case mode::ChooseDestination:
        timer2Off(g);
        chooseMoveDestination(g, ai);
        timer2On(g);
        // No destination chosen means the move is given up and the turn passes.
        if (s.currentMode == mode::ChooseDestination) s.currentMode = mode::ComputerPass;
        return checkpoint(g, "T2 mode 10");
    case mode::ChooseSource:
        timer2Off(g);
        return chooseMoveSource(g, ai);
    case mode::ComputerPass:
        clearBreakthroughPlan(ai);
        s.currentMode = mode::Idle;
        timer2Off(g);
        pressPass(g);
        return checkpoint(g, "T2 mode 14a");
    case mode::ComputerMove:
        moveStart(g, ai);
        return timer2On(g);
    case mode::ChooseDefender:
        timer2Off(g);
        if (average)
            averageTarget(g, ai);
        else
            expertArmy(s) ? expertTarget(g, ai) : smartTarget(g, ai);
        timer2On(g);
        // When no target was clicked, the mode goes to mode::ComputerMove instead.
        if (s.currentMode == mode::ChooseDefender) s.currentMode = mode::ComputerMove;
        return checkpoint(g, "T2 mode 20");
    case mode::ChooseAttacker:
        timer2Off(g);
        average ? averageAttackers(g, ai) : smartAttackers(g, ai);
        timer2On(g);
        if (s.currentMode == mode::ChooseAttacker) s.currentMode = mode::ComputerMove;
        return checkpoint(g, "T2 mode 21");
    case mode::PickUp:
        // Picking up runs at the dice speed so battle throws follow at the set pace.
        g.ports().timers.setInterval(TimerId::Timer2, s.diceSpeed);
        timer2Off(g);
        clickWith(g, s.firstCountry, 9999);
        timer2On(g);
        if (warEnded(s)) return checkpoint(g, "T2 mode 22a");
        if (s.pickUp >= 1) checkpoint(g, "T2 mode 22b");
        return;
    case mode::Battle:
        return battleThrow(g, ai);
    default:
        // Any other mode is treated as the end of a battle.
        return afterBattle(g, ai);
    }
}

} // namespace tarkhal
