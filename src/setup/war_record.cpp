/*
 * Moves a war between the live game state, the setup model and the WarSettings record that war
 * files hold. takeTurnRecord keeps the previous record, then snapshots the state together with the
 * army whose turn was last. fillSetupFields copies the setup screen's choices into the record.
 * resumeSavedWar stops the turn timers, checks the record, restores the snapshot and hands the
 * turn over through resumeTurn.
 */
#include "setup/war_record.h"

#include "model/battlefield.h"
#include "model/war_options.h"
#include "rules/turn.h"
#include "setup/player_types.h"

#include <algorithm>

namespace tarkhal {

namespace {

// Converts a signed index for subscripting; the indexes passed here start at 1.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Some army holds a playable country: the turn can be handed over.
bool someArmyHoldsACountry(const WarSettings& r) {
    // Countries run from 1 to kCountries; an owner outside 1..kArmies, such as 0, holds nothing
    // for this test.
    for (int c = 1; c <= kCountries; ++c)
        if (r.snapshotOwner[at(c)] >= 1 && r.snapshotOwner[at(c)] <= kArmies) return true;
    return false;
}

// The army that holds every country, or 0.
i16 soleHolder(const GameState& s) {
    // Country 1's owner is returned only if every country shares it, and that owner can itself be
    // 0 when all countries are unowned.
    const i16 first = s.countryOwner[1];
    for (std::size_t c = 2; c <= kCountries; ++c)
        if (s.countryOwner[c] != first) return 0;
    return first;
}

} // namespace

void takeSnapshot(WarSettings& r, const GameState& s, i16 armyWhoseTurnWasLast) {
    r.snapshotScore = s.countryScore;
    r.snapshotOwner = s.countryOwner;
    r.snapshotPlayersAtWar = s.playersAtWar;
    r.snapshotPlayers = s.players;
    r.snapshotPlayerTurn = armyWhoseTurnWasLast;
    r.snapshotCardValue = s.currentCardValue;
    r.snapshotIssueCard = flag(s.boolIssueCard);
    r.snapshotPack = s.cardsInPack;
    r.snapshotCardsUp = flag(s.CardsUp);
    r.snapshotMaxCardValue = s.maxCardValue;
    r.snapshotMissionsOn = flag(s.missionsOn);
    r.snapshotSupplyMode = s.supplyMode;
    r.snapshotPlaySpeed = s.playSpeed;
    r.snapshotBorder = flag(s.borderShowsColor);
    r.snapshotDiceSpeed = s.diceSpeed;
    r.snapshotOptDice = flag(s.optimiseDefenceDice);
    r.snapshotCardmode = s.cardmode;
    r.snapshotMissionDoneBits = s.missionDoneBits;
}

void fillSetupFields(WarSettings& r, const SetupModel& m, i16 currentMode) {
    for (std::size_t i = 0; i < kArmies; ++i) {
        r.setupStart[i] = m.plrStrt[i];
        r.setupType[i] = playerTypeOfPosition(m.playerSelect[i]);
    }
    r.setupHidden = checkValue(m.chkHidden);
    r.setupCapture = checkValue(m.chkVultr);
    // The card option is stored with its sign flipped: an option of 2 is stored as -2.
    r.setupCards = static_cast<i16>(-m.cardOption);
    // plrStrt holds more than the starts: index 7 is the maximum card, 6 the player count and 8
    // the extra units.
    r.setupMaxCard = m.plrStrt[7];
    r.setupFirstIsPlayer1 = flag(!m.optRandom);
    r.setupMissions = checkValue(m.chkMissions);
    r.setupSupplyLines = flag(m.supplyOption == supplyRule::Lines);
    r.setupLimitSupply = flag(m.supplyOption == supplyRule::Limited);
    r.setupNoSupply = flag(m.supplyOption == supplyRule::None);
    r.setupOptDice = checkValue(m.chkOpDice);
    r.setupFastWar = checkValue(m.chkFast);
    r.setupFastDice = checkValue(m.chkFastDice);
    r.setupBorder = checkValue(m.chkBorder);
    r.setupPlayers = m.plrStrt[6];
    // The war counts as saved in setup when the setup screen is visible, or during the board
    // set-up display even while the screen is hidden.
    r.savedInSetup = flag(m.visible || currentMode == mode::BoardSetup);
    r.timer1Running = flag(m.savedTimer1);
    r.timer2Running = flag(m.savedTimer2);
    r.savedCaptureFlag = flag(m.savedCapture);
    r.savedModeValue = m.savedMode;
    r.setupExtra = flag(m.chkExtra);
    // The field is one byte, so the value is clamped: 300 becomes 255 and -5 becomes 0.
    r.setupExtraUnits = static_cast<std::uint8_t>(std::clamp<int>(m.plrStrt[8], 0, 255));
}

void restoreSnapshot(const WarSettings& r, GameState& s) {
    s.countryScore = r.snapshotScore;
    s.countryOwner = r.snapshotOwner;
    // Entries 0 through kArmies are all restored, index 0 included.
    for (std::size_t a = 0; a <= kArmies; ++a) {
        PlayerRecord& p = s.players[a];
        const PlayerRecord& saved = r.snapshotPlayers[a];
        p.cards = saved.cards;
        p.cardKeep = saved.cardKeep;
        p.startCountries = saved.startCountries;
        p.mission = saved.mission;
        p.playerType = saved.playerType;
    }
    s.playersAtWar = r.snapshotPlayersAtWar;
    s.currentCardValue = r.snapshotCardValue;
    s.playerTurn = r.snapshotPlayerTurn;
    s.boolIssueCard = r.snapshotIssueCard != 0;
    s.cardsInPack = r.snapshotPack;
    s.CardsUp = r.snapshotCardsUp != 0;
    s.maxCardValue = r.snapshotMaxCardValue;
    s.borderShowsColor = r.snapshotBorder != 0;
    s.missionsOn = r.snapshotMissionsOn != 0;
    s.supplyMode = r.snapshotSupplyMode;
    s.optimiseDefenceDice = r.snapshotOptDice != 0;
    s.cardmode = r.snapshotCardmode;
    s.missionDoneBits = r.snapshotMissionDoneBits;
}

void takeTurnRecord(Battlefield& game, i16 armyWhoseTurnWasLast) {
    // The outgoing record is kept first, so previousSettings holds the turn before the new
    // snapshot.
    game.previousSettings = game.warSettings;
    game.warSettings.savedInSetup = flag(game.view().setupScreenShowing());
    takeSnapshot(game.warSettings, game.state, armyWhoseTurnWasLast);
}

void takeTurnRecordInTurn(Battlefield& game) {
    // With playerTurn 3 the stored army is 2, so a resume hands the turn to army 3 again; a
    // playerTurn of 0 is raised to 1 and stores 0.
    const i16 turn = std::max<i16>(game.state.playerTurn, 1);
    takeTurnRecord(game, static_cast<i16>(turn - 1));
}

bool resumeSavedWar(Battlefield& game, const WarSettings& record) {
    Timers& t = game.ports().timers;
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    // A record without a war still counts as resumed; only the timers were stopped.
    if (!record.holdsWar()) return true;
    // This check comes before the state is touched, so a refused record leaves the game as it was,
    // apart from the stopped timers.
    if (!someArmyHoldsACountry(record)) return false;
    clearTurnLeftovers(game);
    restoreSnapshot(record, game.state);
    // A war saved at its victory display: the victory checks of the hand-over
    // look at the army whose turn was last, so the winner is made that army.
    if (const i16 winner = soleHolder(game.state)) game.state.playerTurn = winner;
    // The mode is not part of the record: a war won or halfway through an
    // attack in memory must not decide how the restored turn begins.
    game.state.currentMode = mode::Idle;
    // In a network game, every army this terminal does not control is marked remote, whatever type
    // the file gave it.
    if (game.seat.networkRole != role::Alone)
        for (i16 a = 1; a <= kArmies; ++a)
            if (!game.controlsArmy(a)) game.state.players[at(a)].playerType = kRemotePlayer;
    resumeTurn(game);
    return true;
}

} // namespace tarkhal
