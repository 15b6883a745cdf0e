/*
 * Runs the turn cycle on the shared Battlefield state. The Attack, Move and Pass buttons set
 * currentMode and speak their prompts, and Pass hands the turn on through nextArmy and then
 * turnStart. Each button first passes the MustTrade guard and buttonRefused, then calls
 * victoryChecks before changing the mode, so a war won on the board stops there. The board set-up
 * display ends through endBoardSetupDisplay, a restored record carries on through resumeTurn, and
 * the victory display starts through beginVictoryDisplay. Computer players, the network and the
 * war record are reached only through g.hooks.
 */
#include "rules/turn.h"

#include "lang/phrase_ids.h"
#include "rules/board.h"
#include "rules/card_panel.h"
#include "rules/cards.h"
#include "rules/missions.h"
#include "rules/reinforcements.h"
#include "rules/say.h"

#include <algorithm>

namespace tarkhal {

// A button is refused while the war is being set up or is over. It is also refused for an army
// whose player type is not kHuman, unless boolAutoPressed says the program pressed it itself.
bool buttonRefused(const GameState& s) {
    if (s.warStarting || warOver(s)) return true;
    return currentArmy(s).playerType != kHuman && !s.boolAutoPressed;
}

void cmdAttack_Click(Battlefield& g) {
    GameState& s = g.state;
    // In mode::MustTrade the army must trade its cards first, so the button does nothing.
    if (s.currentMode == mode::MustTrade || buttonRefused(s)) return;
    // Any breakthrough left from an earlier attack is dropped before a new defender is chosen.
    g.hooks.clearBreakthrough(g);
    victoryChecks(g);
    // A war won by the checks stays won.
    if (warOver(s) || !s.attackAllowed) return;
    s.currentMode = mode::ChooseDefender;
    Say(g)
        .clear()
        .army(s.playerTurn)
        .spaces(1)
        .boldOn()
        .phrase(phrase::Attacks, true)
        .boldOff(true)
        .newLine(true)
        .phrase(phrase::ClickDefender, true);
    markChanged(g, s.firstCountry, kPriorityUnits);
}

void cmdMove_Click(Battlefield& g) {
    GameState& s = g.state;
    // The Move and Pass buttons are off in mode::MustTrade; a press that reaches here anyway is
    // refused too, so five cards are always traded first.
    if (s.currentMode == mode::MustTrade || buttonRefused(s)) return;
    victoryChecks(g);
    if (warOver(s)) return;
    // Choosing to move ends attacking for the rest of the turn; attackAllowed stays false until
    // Pass or resumeTurn sets it true again.
    s.attackAllowed = false;
    s.currentMode = mode::ChooseDestination;
    g.view().enableAttackButton(false);
    Say(g)
        .clear()
        .army(s.playerTurn)
        .spaces(1)
        .phrase(phrase::Moves)
        .boldOn()
        .phrase(phrase::To)
        .boldOff()
        .spaces(1, true)
        .newLine(true)
        .newLine(true)
        .phrase(phrase::ClickDestination, true);
    markChanged(g, s.firstCountry, kPriorityUnits);
}

void cmdEnd_Click(Battlefield& g) {
    GameState& s = g.state;
    if (s.currentMode == mode::MustTrade || buttonRefused(s)) return;
    g.hooks.clearBreakthrough(g);
    if (s.playersAtWar == 0) return;
    // Read before nextArmy changes playerTurn, so only the terminal that controlled the passing
    // army sends the full refresh further down.
    const bool passerControlledHere = g.controlsArmy(s.playerTurn);
    // The record is taken for the passing army, before the checks and the hand-over change the
    // state.
    g.hooks.saveTurnRecord(g, s.playerTurn);
    victoryChecks(g);
    if (warOver(s)) return;
    // A card is owed only when boolIssueCard was set during the turn. The flag is cleared either
    // way, so it cannot carry into the next army's turn.
    if (s.boolIssueCard) issueCard(g);
    s.boolIssueCard = false;
    s.attackAllowed = true;
    s.currentMode = mode::Idle;
    turnButtons(g, false);
    g.view().showCardButtons(false);
    g.view().selectTransferRate(1);
    s.transferNmbr = 1;
    // With no army holding a country, the pass stops here with mode::Idle and the buttons off.
    if (!nextArmy(g)) return;
    // The restart button is offered when the new army is a human here, or when the restartAnyTurn
    // cheat is on.
    g.view().enableStartTurnAgain(isHumanHere(g, s.playerTurn) || g.cheats.restartAnyTurn);
    g.view().refreshMap();
    // When the start-of-turn check returns true, turnStart is not run.
    if (startOfTurnCheck(g)) return;
    turnStart(g);
    if (g.seat.networkRole != role::Alone && passerControlledHere) g.hooks.sendFullRefresh(g);
    // A computer army plays on Timer2, which is started only while the war is still going.
    if (g.isComputerPlayer(s.playerTurn) && !warOver(s))
        timers(g).setEnabled(TimerId::Timer2, true);
}

bool nextArmy(Battlefield& g) {
    GameState& s = g.state;
    // Each army is looked at once; a board where nobody holds a country ends the search.
    i16 value = 0;
    // The search starts from the current army, or from 0 when playerTurn is not an army, so the
    // first army tried is then army 1.
    i16 army = isArmy(s.playerTurn) ? s.playerTurn : i16{0};
    // There are at most kArmies tries, wrapping round after the last army, so the current army is
    // tried last. Example: with army 2 on turn, the order is 3, 4 and so on up to kArmies, then 1,
    // then 2 again, so a lone survivor keeps the turn.
    for (int tries = 0; tries < kArmies && value <= 0; ++tries) {
        army = static_cast<i16>(army >= kArmies ? 1 : army + 1);
        value = findPlayerValue(s, army);
    }
    // When every army gave a value of 0 or less, playerTurn and the mode are left unchanged.
    if (value <= 0) return false;
    s.playerTurn = army;
    const i16 type = s.players[ix(army)].playerType;
    if (type == kSmartComputer || type == kExpertComputer) g.hooks.shuffleNeighbours(g, army);
    if (type == kIntelligentComputer) g.hooks.raiseStartOfTurnFlag(g, army);
    // The value found becomes the units the army places in mode::Placing.
    s.playerValue = value;
    s.currentMode = mode::Placing;
    return true;
}

void turnBackgrounds(Battlefield& g) {
    const GameState& s = g.state;
    const PlayerRecord& p = currentArmy(s);
    g.view().setInfoBackground(p.displayColor);
    // The window takes the army's colour only when borderShowsColor is on, the setup screen is
    // hidden, and the army is a human controlled on this terminal. Otherwise it is light grey.
    const bool border = s.borderShowsColor && !g.view().setupScreenShowing() &&
                        p.playerType == kHuman && g.controlsArmy(s.playerTurn);
    g.view().setWindowBackground(border ? p.displayColor : kLightGrey);
}

void placingMessage(Battlefield& g, bool firstTurn) {
    const GameState& s = g.state;
    // A value of 1 or less takes the singular phrase; 2 or more takes the plural.
    const int units = s.playerValue <= 1 ? phrase::UnitToPlace : phrase::UnitsToPlace;
    // The first turn after the set-up adds the ArmysTurn phrase after the army and puts a space
    // before the count. Later turns give only the army and the count.
    if (firstTurn)
        Say(g)
            .clear()
            .army(s.playerTurn)
            .phrase(phrase::ArmysTurn, true)
            .phrase(phrase::YouHave)
            .spaces(1)
            .number(s.playerValue)
            .phrase(units, true)
            .newLine(true)
            .newLine()
            .phrase(phrase::ClickDestination, true);
    else
        Say(g)
            .clear()
            .army(s.playerTurn, true)
            .phrase(phrase::YouHave)
            .number(s.playerValue)
            .phrase(units, true)
            .newLine(true)
            .newLine()
            .phrase(phrase::ClickDestination, true);
}

namespace {

void handToPlayer(Battlefield& g) {
    // A terminal that does not control the army only clears its dice. One that controls it hands
    // the turn to the startComputerTurn hook.
    if (!g.controlsArmy(g.state.playerTurn))
        g.view().clearDice();
    else
        g.hooks.startComputerTurn(g);
}

} // namespace

void turnStart(Battlefield& g) {
    GameState& s = g.state;
    // The chronicle is told first, before the screen and the per-turn marks change.
    g.chronicle.turnBegins(s);
    turnBackgrounds(g);
    placingMessage(g);
    // Move and relay marks from the previous turn are cleared for the new army.
    s.moveState.fill(0);
    s.relayCount.fill(0);
    // Every card of the new army starts marked to keep.
    currentArmy(s).cardKeep.fill(true);
    // The check runs after the marks are reset and before the card panel is drawn, so the panel
    // shows its outcome.
    fiveCardCheck(g);
    g.view().drawCardPanel();
    handToPlayer(g);
}

namespace {

// Takers of the record outside Pass store the army before this one (0 before army 1),
// so that restoring hands the turn to this army again.
void saveRecordOfThisTurn(Battlefield& g) {
    const i16 turn = std::max<i16>(g.state.playerTurn, 1);
    g.hooks.saveTurnRecord(g, static_cast<i16>(turn - 1));
    g.view().enableStartTurnAgain(g.cheats.restartAnyTurn);
}

} // namespace

void endBoardSetupDisplay(Battlefield& g) {
    GameState& s = g.state;
    // Taken first, while playerTurn still names the first army, so restoring this record gives the
    // first army its turn again.
    saveRecordOfThisTurn(g);
    turnButtons(g, false);
    g.hooks.clearChangeList(g);
    // Stops the set-up ticks; Timer1 is later used again for the automatic dice.
    timers(g).setEnabled(TimerId::Timer1, false);
    s.playerValue = getPlayerValue(g.state);
    g.view().drawBanner();
    turnBackgrounds(g);
    placingMessage(g, true);
    g.chronicle.warBegins(s);
    g.chronicle.turnBegins(s);
    s.currentMode = mode::Placing;
    handToPlayer(g);
    // Cleared last. Until now buttonRefused turned every button away, and Timer1 skipped its dice
    // and victory branches.
    s.warStarting = false;
}

void clearTurnLeftovers(Battlefield& g) {
    GameState& s = g.state;
    s.pickUp = 0;
    s.firstCountry = s.secondCountry = s.AutoCountry = 0;
    s.playerValue = 0;
    s.transferNmbr = 1;
    g.view().selectTransferRate(1);
    s.withdrawnCount = 0;
    s.cardSelection = 0;
    s.cardsTraded = false;
    s.reshuffled = false;
    s.missionDoneBits = 0;
    s.winText.clear();
    s.boolIssueCard = false;
    s.attackAllowed = true;
    s.boolAutoPressed = false;
    s.victoryShown = false;
    g.hooks.forgetCardsAcquired(g);
    // All three turn buttons go off, so the next war's first army begins by placing.
    g.view().setTurnButtons(false, false, false);
    g.view().showCardButtons(false);
}

bool beginVictoryDisplay(Battlefield& g) {
    GameState& s = g.state;
    Timers& t = timers(g);
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    // The timers stop on every call, but only the first call in a war goes on to run the display.
    if (s.victoryShown) return false;
    g.hooks.clearBreakthrough(g);
    s.victoryShown = true;
    s.currentMode = mode::VictoryShown;
    saveRecordOfThisTurn(g);
    return true;
}

void resumeTurn(Battlefield& g) {
    GameState& s = g.state;
    g.view().setWindowBackground(kLightGrey);
    s.pickUp = 0;
    // Cleared so that a victory reached again after the restore is shown again.
    s.victoryShown = false;
    // Pass, steps 3 to 5.
    victoryChecks(g);
    if (warOver(s)) return;
    if (s.boolIssueCard) issueCard(g);
    s.boolIssueCard = false;
    s.attackAllowed = true;
    s.currentMode = mode::Idle;
    turnButtons(g, false);
    g.view().showCardButtons(false);
    g.view().selectTransferRate(1);
    s.transferNmbr = 1;
    if (!nextArmy(g)) return;
    // countryColor is rebuilt from each country's owner, white when the owner is not an army, and
    // repainted, so the map matches the restored board.
    for (i16 c = 1; c <= kCountries; ++c) {
        const i16 owner = ownerOf(s, c);
        s.countryColor[ix(c)] = isArmy(owner) ? s.players[ix(owner)].color : kWhite;
        g.view().paintCountry(c, s.countryColor[ix(c)]);
    }
    g.view().refreshMap();
    if (startOfTurnCheck(g)) return;
    turnStart(g);
}

void victoryChecks(Battlefield& g) {
    GameState& s = g.state;
    // A war that has already ended is neither checked nor announced a second time.
    if (warOver(s)) return;
    worldDominationCheck(g, s.playerTurn);
    wipeOutCheck(g);
    // Only a war these two checks ended is announced: first kind 1 to the other terminals when
    // networked, then the victory display.
    if (!warOver(s)) return;
    if (g.seat.networkRole != role::Alone) g.hooks.sendWinNotice(g, 1);
    g.hooks.startVictoryDisplay(g);
}

// The view shows the viewer only while it is on, and hides it when it is not.
void updateTestViewer(Battlefield& g, std::string_view checkpoint) {
    // The mode, the army, both timer states and the checkpoint name (such as "Start T1" from
    // Timer1) go to the viewer.
    Timers& t = timers(g);
    g.view().updateTestViewer(g.state.currentMode, g.state.playerTurn, t.enabled(TimerId::Timer1),
                              t.enabled(TimerId::Timer2), checkpoint);
}

} // namespace tarkhal
