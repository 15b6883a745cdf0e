// The setup screen's handlers work on the setup model; the panel shows it.
#include "setup/setup_screen.h"

#include "model/spoken_text.h"
#include "model/war_options.h"
#include "setup/spinners.h"

namespace tarkhal {

namespace {

void refresh(Battlefield& game) {
    game.view().updateSetupScreen();
}

// Both clicks below set setupChanged, so opening the screen marks the setup as changed. A card
// mode outside 0..2 falls back to Fixed. chkExtra_Click is re-run with the box's own value to
// bring the extra-units spinner back in step.
void fillFromWar(Battlefield& game) {
    SetupModel& m = game.setup;
    const GameState& s = game.state;
    for (std::size_t i = 0; i < kArmies; ++i) m.plrStrt[i] = s.players[i + 1].startCountries;
    cardOption_Click(game, s.cardmode >= 0 && s.cardmode <= 2 ? s.cardmode : i16{1});
    chkExtra_Click(game, m.chkExtra);
    m.chkOpDice = s.optimiseDefenceDice;
    m.chkHidden = !s.CardsUp;
}

} // namespace

void mnuFileNew_Click(Battlefield& game) {
    // A second "New war" while the screen shows must not remember the setup
    // mode itself, or Cancel would leave the war stuck in mode::BoardSetup.
    if (game.setup.visible) return;
    Timers& t = game.ports().timers;
    game.setup.savedTimer1 = t.enabled(TimerId::Timer1);
    game.setup.savedTimer2 = t.enabled(TimerId::Timer2);
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    openSetup(game);
    game.setup.forNewWar = true;
    if (game.seat.networkRole == role::Host) {
        game.hooks.sendSetupScreen(game);
        // openSetup has just set setupChanged, but the clients have now received this setup.
        game.setup.setupChanged = false;
    }
}

void showSetupCaption(Battlefield& game) {
    game.view().setWindowCaption(spokenText(game, WindowText::SetupCaption) +
                                 trimmedWarTitle(game));
}

void openSetup(Battlefield& game) {
    SetupModel& m = game.setup;
    GameState& s = game.state;
    View& view = game.view();
    view.resetScrollBars();
    m.savedMode = s.currentMode;
    m.savedBackColor = view.windowBackground();
    // Packs advOption's mission slots with bit i for slot i; for example {true, true, false, true}
    // gives 11, which Cancel unpacks again.
    m.savedMissionOptions = 0;
    for (std::size_t i = 0; i < adv::MissionSlots; ++i)
        if (m.advOption[i])
            m.savedMissionOptions = static_cast<std::uint8_t>(m.savedMissionOptions | (1u << i));
    m.savedCapture = m.chkVultr;
    // A won war keeps its background.
    if (s.currentMode != mode::WarWon) view.setWindowBackground(kLightGrey);
    // mnuFileNew's early return relies on this mode staying in force while the screen shows.
    s.currentMode = mode::BoardSetup;
    showSetupCaption(game);
    s.transferNmbr = 1;
    view.selectTransferRate(1);
    m.visible = true;
    fillFromWar(game);
    refresh(game);
}

void cmdSUPcncl_Click(Battlefield& game) {
    SetupModel& m = game.setup;
    GameState& s = game.state;
    m.advancedVisible = false;
    m.forNewWar = false;
    for (std::size_t i = 0; i < adv::MissionSlots; ++i)
        m.advOption[i] = (m.savedMissionOptions >> i) & 1;
    // Without a war, the screen stays up and is only redrawn.
    if (s.countryOwner[1] == 0 || s.playersAtWar == 0) { // no war to go back to
        refresh(game);
        return;
    }
    m.visible = false;
    game.view().setWindowCaption("Tarkhal - " + trimmedWarTitle(game));
    s.currentMode = m.savedMode;
    // A saved background of 0 is not restored.
    if (m.savedBackColor != 0) game.view().setWindowBackground(m.savedBackColor);
    Timers& t = game.ports().timers;
    // Keeps playerTurn inside 1..kArmies before it indexes players.
    const bool validTurn = s.playerTurn >= 1 && s.playerTurn <= kArmies;
    if (m.savedMode != mode::WarWon && validTurn &&
        s.players[static_cast<std::size_t>(s.playerTurn)].playerType > 0)
        t.setEnabled(TimerId::Timer2, true);
    m.chkVultr = m.savedCapture;
    game.hooks.clearBreakthrough(game);
    t.setEnabled(TimerId::Timer1, m.savedTimer1);
    t.setEnabled(TimerId::Timer2, m.savedTimer2);
    refresh(game);
    // The host tells the clients that the setup was cancelled.
    if (game.seat.networkRole == role::Host) game.hooks.setupCancelled(game);
}

void endJoining(Battlefield& game) {
    if (game.state.currentMode == mode::Joining) game.state.currentMode = mode::BoardSetup;
}

void enableSetupControls(Battlefield& game, bool on) {
    SetupModel& m = game.setup;
    m.framesEnabled = on;
    m.cancelEnabled = on;
    game.view().enableWarCommands(on);
    // Spinners 7 and 8 are set again below, so while locked they follow their option boxes.
    for (int k = 0; k < 7; ++k) setSpinnerEnabled(m, k, on);
    // Unlocking does not bring spinners 7 and 8 to life under options that keep them off.
    setSpinnerEnabled(m, 7, on && m.cardOption == cardMode::Increasing);
    setSpinnerEnabled(m, 8, on && m.chkExtra);
    m.missionOptionsEnabled = on;
    // While joining, Declare stays enabled even with everything else locked.
    m.joinCaption = game.state.currentMode == mode::Joining;
    m.declareEnabled = m.joinCaption || on;
    refresh(game);
    if (game.seat.networkRole != role::Alone) game.view().focusNetworkWindow();
}

void changePlayerList(Battlefield& game) {
    for (i16 army = 1; army <= kArmies; ++army) unlockPlayerList(game, army);
    // The lists keep their positions; the panel fills in the texts of the current language.
    refresh(game);
    if (game.seat.networkRole != role::Alone) game.view().focusNetworkWindow();
}

void unlockPlayerList(Battlefield& game, i16 army) {
    // Army 1 uses spinner 9 and army 6 uses spinner 14.
    const auto i = static_cast<std::size_t>(army - 1);
    game.setup.playerSelectEnabled[i] = true;
    setSpinnerEnabled(game.setup, static_cast<int>(9 + i), true);
}

void resetPlayerOwners(Battlefield& game) {
    // Owner 0 for every army, and then every list is unlocked.
    game.seat.playerOwner.fill(0);
    changePlayerList(game);
}

// There is no range check here; fillFromWar keeps the war's card mode inside 0..2 before calling.
void cardOption_Click(Battlefield& game, i16 option) {
    SetupModel& m = game.setup;
    m.cardOption = option;
    m.maxCardEnabled = option == 2;
    setSpinnerEnabled(m, 7, option == 2);
    m.cardChecksEnabled = option != 0;
    m.setupChanged = true;
    refresh(game);
}

void supplyOption_Click(Battlefield& game, i16 mode) {
    game.setup.supplyOption = mode;
    // The war state is written at once, not at Declare War.
    game.state.supplyMode = mode;
    game.setup.setupChanged = true;
    refresh(game);
}

void chkExtra_Click(Battlefield& game, bool on) {
    SetupModel& m = game.setup;
    m.chkExtra = on;
    m.extraEnabled = on;
    setSpinnerEnabled(m, 8, on);
    m.setupChanged = true;
    refresh(game);
}

void setFastWar(Battlefield& game, bool on) {
    game.setup.chkFast = on;
    // These speeds are fixed values with no scaling: 12 when on, 100 when off. The dice speed
    // below works the same way.
    game.state.playSpeed = on ? 12 : 100;
    game.setup.setupChanged = true;
    refresh(game);
}

void setFastDice(Battlefield& game, bool on) {
    game.setup.chkFastDice = on;
    game.state.diceSpeed = on ? 10 : 300;
    game.setup.setupChanged = true;
    refresh(game);
}

void setBorderShowsColor(Battlefield& game, bool on) {
    game.state.borderShowsColor = on;
    game.setup.chkBorder = on;
    game.setup.setupChanged = true;
    // Turning the border colour off also resets the background to light grey.
    if (!on) game.view().setWindowBackground(kLightGrey);
    refresh(game);
}

void setupCheck_Click(Battlefield& game, SetupCheck which, bool on) {
    SetupModel& m = game.setup;
    switch (which) {
    case SetupCheck::Hidden:
        m.chkHidden = on;
        break;
    case SetupCheck::Capture:
        m.chkVultr = on;
        break;
    case SetupCheck::Missions:
        m.chkMissions = on;
        break;
    case SetupCheck::OptimiseDice:
        m.chkOpDice = on;
        break;
    }
    m.setupChanged = true;
    refresh(game);
}

void firstPlayer_Click(Battlefield& game, bool random) {
    game.setup.optRandom = random;
    game.setup.setupChanged = true;
    refresh(game);
}

// The flag is cleared only when there is no network; otherwise the hook receives the change and
// the flag stays set.
void setupChangeCheck(Battlefield& game) {
    if (game.seat.networkRole == role::Alone)
        game.setup.setupChanged = false;
    else if (game.setup.setupChanged)
        game.hooks.checkSetupForChange(game);
}

// Only spaces are trimmed. For example, "  Alpha  " gives first 2 and last 6, so substr(2, 5)
// returns "Alpha". Empty or all-space titles give "".
std::string trimmedWarTitle(const Battlefield& game) {
    const std::string& title = game.warTitle;
    const auto first = title.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

} // namespace tarkhal
