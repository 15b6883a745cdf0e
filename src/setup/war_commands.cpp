/*
 * Moves a war between its file and memory for the battlefield's File and Options commands. Opening
 * reads and checks the file, keeps the war already in memory as previousSettings, makes the read
 * record warSettings, puts its setup values on the setup screen and then resumes its saved turn.
 * If resuming fails, the previous war is put back and resumed instead. Saving takes the title,
 * description and lock, fills the record from the setup screen and writes it; a failed write
 * restores warSettings, previousSettings and warTitle. A host sends the setup screen on after a
 * successful open or a save under a new title.
 */
#include "setup/war_commands.h"

#include "io/latin1_text.h"
#include "lang/chronicle_phrases.h"
#include "lang/phrase_ids.h"
#include "model/spoken_text.h"
#include "model/war_options.h"
#include "rules/ai_interrupt.h"
#include "rules/board.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/spinners.h"
#include "setup/war_file.h"
#include "setup/war_folder.h"
#include "setup/war_titles.h"

namespace tarkhal {

namespace {

// The setup caption phrase or "Tarkhal - ", followed by the trimmed war title.
std::string captionFor(const Battlefield& game, bool setupShowing) {
    return (setupShowing ? spokenText(game, WindowText::SetupCaption) : "Tarkhal - ") +
           getWarName(game);
}

void setTitle(Battlefield& game, const std::string& title) {
    // Cut or padded to kTitleLength, then copied into warTitle so the two agree.
    game.warSettings.title = fitCharacters(title, kTitleLength);
    game.warTitle = game.warSettings.title;
}

// The record's setup values go onto the setup screen; the speeds and the
// border stay as this user has them.
void applySetupFields(Battlefield& game, const WarSettings& r) {
    SetupModel& m = game.setup;
    m.forNewWar = false; // the screen now shows this war's setup
    for (std::size_t i = 0; i < kArmies; ++i) {
        m.plrStrt[i] = r.setupStart[i];
        m.playerSelect[i] = positionOfPlayerType(r.setupType[i]);
        // An army that another terminal controls shows as "Remote player", whatever type the
        // record gives it.
        if (!game.controlsArmy(static_cast<i16>(i + 1))) m.playerSelect[i] = kRemotePosition;
    }
    game.view().setWindowCaption(captionFor(game, r.savedInSetup != 0));
    m.chkVultr = r.setupCapture != 0;
    m.plrStrt[7] = r.setupMaxCard;
    // setupCards holds 0..-2, so the card option becomes 0..2; only the increasing mode enables
    // the max card spinner (7).
    m.cardOption = static_cast<i16>(-r.setupCards);
    m.maxCardEnabled = m.cardOption == cardMode::Increasing;
    setSpinnerEnabled(m, 7, m.cardOption == cardMode::Increasing);
    m.cardChecksEnabled = m.cardOption != cardMode::None;
    m.chkHidden = r.setupHidden != 0;
    m.optRandom = r.setupFirstIsPlayer1 == 0;
    m.chkMissions = r.setupMissions != 0;
    m.chkOpDice = r.setupOptDice != 0;
    // Supply lines win over limited supply, which wins over none; readWarRecord accepts only
    // records with exactly one of them set.
    m.supplyOption = r.setupSupplyLines != 0 ? i16{0} : r.setupLimitSupply != 0 ? i16{1} : i16{2};
    m.plrStrt[6] = r.setupPlayers;
    m.visible = r.savedInSetup != 0;
    m.chkExtra = r.setupExtra != 0;
    m.extraEnabled = m.chkExtra;
    setSpinnerEnabled(m, 8, m.chkExtra);
    m.plrStrt[8] = r.setupExtraUnits;
    // The timer and capture flags come only from a record that holds a war; Placing is remembered
    // only when that war was saved behind the setup screen.
    if (r.holdsWar()) {
        m.savedTimer1 = r.timer1Running != 0;
        m.savedTimer2 = r.timer2Running != 0;
        m.savedCapture = r.savedCaptureFlag != 0;
        if (r.savedInSetup != 0) m.savedMode = mode::Placing;
    }
    game.view().updateSetupScreen();
}

void dropComputerPlans(Battlefield& game) {
    game.hooks.clearBreakthrough(game);
    game.hooks.dropPlans(game);
}

// A record without a war leaves no board behind it: the setup screen shows
// and nothing of the war that was in memory can be played or saved under the new title.
void clearBoard(Battlefield& game) {
    GameState& s = game.state;
    s.countryOwner.fill(0);
    s.countryScore.fill(0);
    // Every country goes back to owner 0, score 0 and white before the map is cleared.
    s.countryColor.fill(kWhite);
    game.view().clearMap();
    game.setup.visible = true;
    s.currentMode = mode::BoardSetup;
    game.view().setWindowCaption(captionFor(game, true));
    game.view().updateSetupScreen();
    game.view().enableStartTurnAgain(false);
}

// The setup screen showing after a restore: the war waits behind it.
void waitBehindSetup(Battlefield& game) {
    game.view().setWindowBackground(kLightGrey);
    // Both game timers stop while the setup screen covers the war, and the border goes light grey.
    game.ports().timers.setEnabled(TimerId::Timer1, false);
    game.ports().timers.setEnabled(TimerId::Timer2, false);
    game.state.currentMode = mode::BoardSetup;
    game.view().updateSetupScreen();
}

bool isLocked(Battlefield& game, const std::string& war) {
    // True only when the file reads back as a valid record with its lock set.
    const auto bytes = readWarBytes(warFilePath(game.warsFolder(), war));
    const auto record = bytes ? readWarRecord(*bytes) : std::nullopt;
    return record && record->locked != 0;
}

} // namespace

std::string getWarName(const Battlefield& game) {
    return trimBlanks(game.warSettings.title);
}

void makeWarName(Battlefield& game, const std::string& name) {
    setTitle(game, name);
    game.view().setWindowCaption(captionFor(game, game.setup.visible));
}

void forgetWarName(Battlefield& game) {
    // The title is blanked, the description becomes an empty one of full length and the lock is
    // removed, so mnuFileSaveWar_Click sends the next save to Save as.
    game.setup.forNewWar = false;
    makeWarName(game, "");
    game.warSettings.description = fitCharacters("", kDescriptionLength);
    game.warSettings.locked = 0;
}

bool saveWar(Battlefield& game, const std::string& title, const std::string& description,
             bool locked) {
    // A save that fails leaves the record, its title and the caption as they were.
    const WarSettings before = game.warSettings, previousBefore = game.previousSettings;
    const std::string titleBefore = game.warTitle;
    WarSettings& r = game.warSettings;
    // A blank title is saved as "New war".
    setTitle(game, trimBlanks(title).empty() ? std::string("New war") : title);
    r.description = fitCharacters(description, kDescriptionLength);
    r.locked = flag(locked);
    // The board set-up display of a new war runs while the record still holds
    // the war before it.
    if (!r.holdsWar() || game.state.warStarting) takeTurnRecordInTurn(game);
    // The setup fields are taken from the screen and the current mode at the moment of saving.
    fillSetupFields(r, game.setup, game.state.currentMode);
    r.formatMark = kFormatMark;
    removeLeftoverSaves(game.warsFolder());
    // The file is named after the trimmed title, while the record keeps the title at its full
    // width.
    const std::string name = getWarName(game);
    const std::error_code failure =
        writeWarBytes(warFilePath(game.warsFolder(), name), writeWarRecord(r));
    if (!failure) return true;
    // A failed write puts all three copies back and restores the caption before showing the file
    // name and the system's error text.
    game.warSettings = before;
    game.previousSettings = previousBefore;
    game.warTitle = titleBefore;
    game.view().setWindowCaption(captionFor(game, game.setup.visible));
    game.ports().dialogs.message(
        fillText(chronicleText(ChronicleText::SaveFailed, game.phrases.language()),
                 {name, failure.message()}),
        spokenText(game, WindowText::FileError), MessageIcon::Error);
    return false;
}

std::optional<WarSettings> readWarFile(Battlefield& game, const std::string& title) {
    const auto bytes = readWarBytes(warFilePath(game.warsFolder(), title));
    auto record = bytes ? readWarRecord(*bytes) : std::nullopt;
    // An unreadable file and a record that fails its checks get the same message; the name of the
    // failing field is not asked for.
    if (!record)
        game.ports().dialogs.message(spokenText(game, WindowText::WarCorrupted, {title}),
                                     spokenText(game, WindowText::FileError), MessageIcon::Error);
    return record;
}

bool openWar(Battlefield& game, const std::string& title) {
    const std::string t = trimBlanks(title);
    // A blank title fails without any message.
    if (t.empty()) return false;
    if (!warFileExists(game.warsFolder(), t)) {
        game.ports().dialogs.message(spokenText(game, WindowText::WarDeleted, {t}),
                                     spokenText(game, WindowText::MissingFile), MessageIcon::Error);
        return false;
    }
    const auto record = readWarFile(game, t);
    if (!record) return false;
    // Should anything fail from here on, this is the war to go back to.
    game.previousSettings = game.warSettings;
    game.warSettings = *record;
    game.warTitle = record->title;
    dropComputerPlans(game);
    applySetupFields(game, *record);
    return true;
}

bool openChosenWar(Battlefield& game, const std::string& title) {
    if (!openWar(game, title)) return false;
    // A board set-up display still running would hand the turn of the war it
    // deals over on top of the opened one.
    game.state.warStarting = false;
    game.ports().timers.setEnabled(TimerId::tmrFindCPUspeed, false);
    // The record is copied before resuming; on failure the fallback below uses previousSettings,
    // which openWar set to the war that was in memory.
    const WarSettings record = game.warSettings;
    game.chronicle.warBegins(game.state); // the opened war's chronicle begins at its turn
    if (!resumeSavedWar(game, record)) {
        game.ports().dialogs.message(
            spokenText(game, WindowText::WarFileFault, {trimBlanks(title)}),
            spokenText(game, WindowText::Error), MessageIcon::Error);
        game.state.victoryShown = false;
        // Back to the war that was in memory: its record, title, setup screen and turn, with the
        // result of that resume ignored.
        game.warSettings = game.previousSettings;
        game.warTitle = game.warSettings.title;
        applySetupFields(game, game.warSettings);
        (void)resumeSavedWar(game, game.warSettings);
        game.view().setWindowBackground(kLightGrey);
        return false;
    }
    // A record without a war ends on a cleared board with the setup screen showing.
    if (!record.holdsWar()) {
        clearBoard(game);
        return true;
    }
    takeTurnRecordInTurn(game);
    // A war saved behind the setup screen resumes with its timers stopped underneath it.
    if (game.setup.visible) waitBehindSetup(game);
    game.view().enableStartTurnAgain(startTurnAgainAllowed(game));
    return true;
}

bool openStartWar(Battlefield& game, const std::string& title) {
    // No default war yet is the usual first start, not an error worth a message.
    return warFileExists(game.warsFolder(), title) && openChosenWar(game, title);
}

void mnuFileLoadWar_Click(Battlefield& game, WarDialogs& dialogs) {
    game.setup.advancedVisible = false;
    game.view().updateSetupScreen();
    const std::string chosen = trimBlanks(dialogs.showOpen(getWarName(game)));
    if (chosen.empty()) return;
    if (!openChosenWar(game, chosen) || game.seat.networkRole != role::Host) return;
    // Only a host that opened the war sends the setup screen; setupChanged is raised for the send
    // and lowered after it.
    game.setup.setupChanged = true;
    game.hooks.sendSetupScreen(game);
    game.setup.setupChanged = false;
}

void mnuFileWarAs_Click(Battlefield& game, WarDialogs& dialogs) {
    const SaveAsResult result = dialogs.showSaveAs();
    if (trimBlanks(result.title).empty()) return;
    if (!saveWar(game, result.title, result.description, result.locked)) return;
    makeWarName(game, result.title); // the caption names the war once it is saved
    if (game.seat.networkRole == role::Host) game.hooks.sendSetupScreen(game); // the war's new name
    // The replaced war's file is deleted only when its file name differs from the new title's;
    // were they the same file, deleting it would remove the war just saved.
    if (!result.replaces.empty() && warFileName(result.replaces) != warFileName(getWarName(game)))
        (void)deleteWarFile(game.warsFolder(), result.replaces);
}

void mnuFileSaveWar_Click(Battlefield& game, WarDialogs& dialogs) {
    const WarSettings& r = game.warSettings;
    // A new war has no title until the player names one.
    if (!r.holdsWar() || r.locked != 0 || getWarName(game).empty())
        return mnuFileWarAs_Click(game, dialogs);
    (void)saveWar(game, getWarName(game), trimBlanks(r.description), false);
}

void mnuFileReset_Click(Battlefield& game) {
    const i16 m = game.state.currentMode;
    // No question is asked after a victory, on the board setup or while the setup screen shows;
    // otherwise answering No keeps the war.
    const bool quiet =
        m == mode::VictoryShown || m == mode::WarWon || m == mode::BoardSetup || game.setup.visible;
    if (!quiet &&
        !game.ports().dialogs.askYesNo(game.phrases[phrase::ReallyQuitWar],
                                       game.phrases[phrase::AreYouSure], MessageIcon::Warning))
        return;
    cmdSetupOk_Click(game);
}

bool startTurnAgainAllowed(const Battlefield& game) {
    // Open for a human army at this terminal on its turn, or for any turn with the restartAnyTurn
    // cheat.
    return isHumanHere(game, game.state.playerTurn) || game.cheats.restartAnyTurn;
}

void mnuOptUndo_Click(Battlefield& game) {
    GameState& s = game.state;
    // While a new war is being dealt the record still holds the war before it.
    if (s.warStarting) return;
    // Nothing is taken back while the war is not over and computerWantsToKeepGoing returns true,
    // nor when the record holds no war.
    if (!warOver(s) && computerWantsToKeepGoing(game)) return;
    if (!game.warSettings.holdsWar()) return;
    s.victoryShown = false;
    const WarSettings record = game.warSettings;
    // The chronicle is told before resuming; a failed resume returns with the screen left as it
    // was.
    game.chronicle.turnTakenBack(s);
    if (!resumeSavedWar(game, record)) return;
    game.setup.visible = record.savedInSetup != 0;
    game.view().setWindowCaption(captionFor(game, game.setup.visible));
    game.view().updateSetupScreen();
    const PlayerRecord& p = currentArmy(s);
    // The border takes the army's colour only for a human army here with coloured borders on and
    // no setup screen; otherwise it is light grey.
    const bool colour =
        isHumanHere(game, s.playerTurn) && s.borderShowsColor && !game.setup.visible;
    game.view().setWindowBackground(colour ? p.displayColor : kLightGrey);
    // In a network war, the terminal that controls the army whose turn it is sends a full refresh.
    if (game.seat.networkRole != role::Alone && game.controlsArmy(s.playerTurn))
        game.hooks.sendFullRefresh(game);
}

SaveAsTitle checkSaveAsTitle(Battlefield& game, const std::string& typed) {
    SaveAsTitle out;
    if (trimBlanks(typed).empty()) return out;
    // The typed title is trimmed and passed through safeTitle and storedTitle before the folder is
    // searched for a war of that name.
    out.title = storedTitle(safeTitle(trimBlanks(typed)));
    const auto existing = existingWarName(game.warsFolder(), out.title);
    // The name found in the folder, not the typed one, is what isLocked reads and what replaces
    // holds.
    if (existing) {
        Dialogs& d = game.ports().dialogs;
        const std::string saveAs = spokenText(game, WindowText::SaveAsTitle);
        if (!d.askYesNo(spokenText(game, WindowText::WarExists, {out.title}), saveAs,
                        MessageIcon::Warning)) {
            out.answer = SaveAsTitle::TryAgain;
            return out;
        }
        // A locked war is never overwritten: the user is told and goes back to choose another
        // title.
        if (isLocked(game, *existing)) {
            d.message(spokenText(game, WindowText::WarLocked, {out.title}), saveAs,
                      MessageIcon::None);
            out.answer = SaveAsTitle::TryAgain;
            return out;
        }
        out.replaces = *existing;
    }
    out.answer = SaveAsTitle::Save;
    return out;
}

} // namespace tarkhal
