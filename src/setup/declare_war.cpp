/*
 * Handles OK on the setup screen. A network client or a joining terminal only asks the host for
 * its war. Otherwise the setup is checked and refused with a message on any fault; then the
 * options, players and first army are read, countries and missions are dealt, and the board opens
 * for the Timer1 set-up display. readPlayerSetup must fill startCountries before dealCountries
 * uses them. openWarOnBoard clears the turn leftovers before beginBoardSetup enters
 * mode::BoardSetup.
 */
#include "setup/declare_war.h"

#include "lang/phrase_ids.h"
#include "model/spoken_text.h"
#include "model/war_options.h"
#include "rules/cards.h"
#include "rules/turn.h"
#include "setup/deal.h"
#include "setup/mission_deal.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"
#include "setup/war_commands.h"

#include <algorithm>

namespace tarkhal {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// A terminal that joins another's war only asks the host for it.
void joinHostWar(Battlefield& game) {
    SetupModel& m = game.setup;
    // The setup screen is hidden and Declare War turned off while this terminal waits for the
    // host's war.
    m.joinCaption = false;
    m.declareEnabled = false;
    m.visible = false;
    game.state.currentMode = mode::Placing;
    clearTurnLeftovers(game);
    game.view().updateSetupScreen();
    game.hooks.requestWar(game);
}

// Refuses the setup with a "Setup" message; the screen stays as it is.
void refuse(Battlefield& game, const std::string& text, i16 playersBefore, MessageIcon icon) {
    game.ports().dialogs.message(text, spokenText(game, WindowText::SetupTitle), icon);
    // playersAtWar was overwritten with the new count before the checks, so the old value is put
    // back.
    game.state.playersAtWar = playersBefore;
    game.setup.visible = true;
    game.view().updateSetupScreen();
}

} // namespace

i16 countArmies(const SetupModel& setup) {
    // Only the first six entries count as armies; later entries hold other numbers, such as the
    // card maximum at 7 and the extra units at 8.
    return static_cast<i16>(std::count_if(setup.plrStrt.begin(), setup.plrStrt.begin() + 6,
                                          [](i16 v) { return v > 0; }));
}

i16 sumStartingCountries(const SetupModel& setup) {
    int sum = 0;
    for (std::size_t i = 0; i < kArmies; ++i) sum += setup.plrStrt[i];
    // Each entry fits an i16 but their sum may not; for example, 30000 and 30000 give 60000, which
    // returns as 32767.
    return static_cast<i16>(std::clamp(sum, -32768, 32767));
}

std::optional<WindowText> setupFault(const SetupModel& setup) {
    // Each army's starting countries must lie in 0..kCountries before the sum is checked.
    for (std::size_t i = 0; i < kArmies; ++i)
        if (setup.plrStrt[i] < 0 || setup.plrStrt[i] > kCountries)
            return WindowText::StartingCountriesRange;
    if (sumStartingCountries(setup) > kCountries) return WindowText::StartingCountriesSum;
    for (i16 position : setup.playerSelect)
        if (playerTypeOfPosition(position) < 0) return WindowText::UnknownPlayerType;
    // Extra units are checked only with chkExtra on, and must be 0 to 255.
    if (setup.chkExtra && (setup.plrStrt[8] < 0 || setup.plrStrt[8] > 255))
        return WindowText::ExtraUnitsRange;
    return std::nullopt;
}

void readPlayerSetup(Battlefield& game) {
    for (std::size_t i = 0; i < kArmies; ++i) {
        // players is indexed from 1, while the setup arrays start at 0.
        PlayerRecord& p = game.state.players[i + 1];
        p.startCountries = game.setup.plrStrt[i];
        p.playerType = playerTypeOfPosition(game.setup.playerSelect[i]);
    }
    game.hooks.clearBreakthrough(game);
}

void chooseFirstArmy(Battlefield& game) {
    GameState& s = game.state;
    // Without random order, the first army with starting countries moves first. The search stops
    // at kArmies, so that army gets the turn if no earlier one has countries.
    if (!game.setup.optRandom) {
        s.playerTurn = 1;
        while (s.playerTurn < kArmies && s.players[at(s.playerTurn)].startCountries == 0)
            ++s.playerTurn;
        return;
    }
    // For rnd from 0 up to below 1, rnd times 6 cut to a whole number gives 0 to 5, so armies 1 to
    // 6; for example, 0.99 gives 5, which is army 6. The draw repeats until the army has starting
    // countries.
    do s.playerTurn = static_cast<i16>(static_cast<int>(game.rnd() * 6) + 1);
    while (s.players[at(s.playerTurn)].startCountries == 0);
}

void clearTurnMarks(GameState& s) {
    s.moveState.fill(0);
    s.relayCount.fill(0);
}

void resetCards(GameState& s) {
    // Every army, not only 1..playersAtWar: with armies missing in between the
    // last ones at war would keep the cards of the previous war.
    for (int army = 1; army <= kArmies; ++army) {
        s.players[at(army)].cards.fill(0);
        s.players[at(army)].cardKeep.fill(true);
    }
    s.cardsInPack = kFullPack;
}

void beginBoardSetup(Battlefield& game) {
    GameState& s = game.state;
    Timers& t = game.ports().timers;
    game.view().clearMap();
    // dealStep 1 is the first entry of the deal order that boardSetupTick paints.
    s.dealStep = 1;
    // Timer2 stops so no computer army plays during the display, and Timer1 ticks at playSpeed.
    t.setEnabled(TimerId::Timer2, false);
    t.setInterval(TimerId::Timer1, s.playSpeed);
    t.setEnabled(TimerId::Timer1, true);
    s.currentMode = mode::BoardSetup;
}

void tmrFindCPUspeed_Timer(Battlefield& game) {
    Timers& t = game.ports().timers;
    // The timer stops itself on each firing and records that it fired.
    t.setEnabled(TimerId::tmrFindCPUspeed, false);
    game.state.speedTimerFired = true;
    if (!game.state.warStarting) return;
    // The board set-up display stalled (a dialog, a pause): carry it to its end.
    game.state.currentMode = mode::BoardSetup;
    t.setEnabled(TimerId::Timer1, true);
    t.setInterval(TimerId::tmrFindCPUspeed, kSpeedTimerInterval);
    t.setEnabled(TimerId::tmrFindCPUspeed, true);
}

void cmdSetupOk_Click(Battlefield& game) {
    GameState& s = game.state;
    SetupModel& m = game.setup;
    View& view = game.view();
    Timers& t = game.ports().timers;
    // A terminal joining a war takes the host's war whatever its own board
    // was doing, even a set-up display cut short by leaving an earlier war.
    if (s.currentMode == mode::Joining || game.seat.networkRole == role::Client) {
        m.advancedVisible = false;
        joinHostWar(game);
        return;
    }
    // A war already being set up ignores a second OK.
    if (s.warStarting) return;
    m.advancedVisible = false;
    view.enableStartTurnAgain(false);

    const i16 playersBefore = s.playersAtWar;
    // Counted here so the checks and the deal see the new number; refuse puts the old one back.
    s.playersAtWar = countArmies(m);
    if (const auto fault = setupFault(m))
        return refuse(game, spokenText(game, *fault), playersBefore, MessageIcon::Error);
    if (s.playersAtWar < 2)
        return refuse(game, game.phrases[phrase::NeedMorePlayers], playersBefore,
                      MessageIcon::None);
    // setupFault already turns away more than kCountries, so the starting countries must add up to
    // exactly kCountries.
    if (sumStartingCountries(m) < kCountries)
        return refuse(game, game.phrases[phrase::CountriesLeft], playersBefore, MessageIcon::None);

    // A new war must not be saved over the file of the war it replaces.
    if (m.forNewWar) forgetWarName(game);
    // From here the turn buttons are refused and Timer1 holds back its other branches, until
    // endBoardSetupDisplay clears the flag.
    s.warStarting = true;
    // The speed timer is armed so that tmrFindCPUspeed_Timer can carry a stalled set-up display
    // on.
    t.setInterval(TimerId::tmrFindCPUspeed, kSpeedTimerInterval);
    t.setEnabled(TimerId::tmrFindCPUspeed, true);
    game.hooks.clearBreakthrough(game);

    applyWarOptions(game);
    readPlayerSetup(game);
    chooseFirstArmy(game);

    (void)dealCountries(game);
    // Missions are dealt only with chkMissions on; otherwise clearMissions runs.
    s.missionsOn = m.chkMissions;
    if (s.missionsOn)
        dealMissions(game);
    else
        clearMissions(s);

    openWarOnBoard(game);
    // Only the host sends the dealt war; a client takes the host's war through joinHostWar.
    if (game.seat.networkRole == role::Host) game.hooks.warDeclared(game);
}

void applyWarOptions(Battlefield& game) {
    GameState& s = game.state;
    SetupModel& m = game.setup;
    // A card option outside 0..2 falls back to mode 0.
    s.cardmode = m.cardOption >= 0 && m.cardOption <= 2 ? m.cardOption : i16{0};
    // The cap on a set's value comes from plrStrt[7] and is set only for increasing values; other
    // modes keep the earlier maxCardValue.
    if (s.cardmode == cardMode::Increasing) s.maxCardValue = m.plrStrt[7];
    s.CardsUp = !m.chkHidden;
    // Every war starts with a set worth 4.
    s.currentCardValue = 4;
    s.optimiseDefenceDice = m.chkOpDice;
    s.borderShowsColor = m.chkBorder;
    // With the border option off, the saved background colour is reset to light grey.
    if (!m.chkBorder) m.savedBackColor = kLightGrey;
}

void openWarOnBoard(Battlefield& game) {
    GameState& s = game.state;
    View& view = game.view();
    view.setInfoBackground(kWhite);
    view.setWindowBackground(kLightGrey);
    view.clearCardPanel();
    view.clearDice();
    game.recordEvent(evClear);
    game.recordEvent(evPhrase, phrase::SettingUpBoard, true);
    s.missionPeeked = false;
    game.setup.visible = false;
    view.setWindowCaption("Tarkhal - " + trimmedWarTitle(game));
    // Also turns the turn buttons off: the first army must place its units.
    clearTurnLeftovers(game);
    view.showSecondCardPanel(false);
    view.updateSetupScreen();

    // Cleared after the turn leftovers and before the board set-up starts ticking.
    clearTurnMarks(s);
    resetCards(s);
    beginBoardSetup(game);
}

} // namespace tarkhal
