/*
 * Runs the main window's load in numbered steps, preparing the game state here and calling the
 * StartupUi for each window-side step. Settings go through guarded, so a value that does not
 * convert opens the new-war setup screen, but only while playable is true. Once the country data
 * fails to load, playable turns false and refuseWars shuts off every war instead. Several fields
 * are first given defaults and later set again, so the later steps win.
 */
#include "war/startup.h"

#include "model/country_data.h"
#include "model/war_options.h"
#include "model/world.h"

namespace tarkhal {

namespace {

// A step of the load that can fail on a setting that does not convert. Its
// setup screen for a new war is only offered while a war can be played.
template <typename Step> void guarded(StartupUi& ui, bool playable, Step step) {
    // The step always runs; only the fallback depends on playable, which is the value passed at
    // the time of the call.
    if (!step() && playable) ui.openNewWarSetup();
}

// Nothing of a war stays offered: not even a setup screen that a setting
// opened before the file was read.
void refuseWars(Game& game, StartupUi& ui) {
    // This also hides a setup screen that a failed setting step opened before step 11.
    game.setup.visible = false;
    game.state.currentMode = mode::Idle;
    game.ports().timers.setEnabled(TimerId::Timer1, false);
    game.ports().timers.setEnabled(TimerId::Timer2, false);
    const std::string path = game.programFolder + "/" + kCountryDataFile;
    // The fault is worked out for the same path the load used.
    ui.refuseWars(path, countryDataFileFault(path));
}

void applySpeeds(GameState& s, const PersonalOptions& o) {
    // Fast war and fast dice choose the shorter values, 12 and 10 in place of 100 and 300.
    s.playSpeed = o.fastWar ? 12 : 100;
    s.diceSpeed = o.fastDice ? 10 : 300;
    s.borderShowsColor = o.borderColor;
}

} // namespace

void mainWindowLoad(Game& game, StartupUi& ui) {
    GameState& s = game.state;
    SettingsStore& settings = game.ports().settings;
    // Steps 6 and 7 run while this is still true, so their failures can open the setup screen even
    // if the data file fails later; refuseWars then hides it.
    bool playable = true; // until the country data file says otherwise

    ui.loadAdvancedDialog(); // 1
    ui.enableStartTurnAgain(false);
    ui.prepareSpinners(); // 2
    game.resetNetwork();  // 3
    game.readLanguage();  // 4
    game.applyLanguage();
    ui.selectWords();

    ui.sizePictures();          // 5
    guarded(ui, playable, [&] { // 6
        const auto state = parseNumber(settings.get("state", "0"));
        if (!state) return false;
        ui.setWindowState(static_cast<int>(*state));
        return true;
    });
    guarded(ui, playable, [&] { // 7
        const auto shown = parseFlag(settings.get("toolBox", "True"));
        if (!shown) return false;
        ui.setToolBox(*shown);
        return true;
    });
    ui.layOutForScreen();                                     // 8
    // Seeding comes before step 12, so the boldness draws follow the clock's seed.
    game.ports().random.seed(game.ports().clock.seedValue()); // 9
    ui.setWindowBackground(kLightGrey);                       // 10
    // From here on, a failed setting opens no setup screen when the file did not load.
    playable = game.loadCountryData();                        // 11: reports its own error
    game.drawBoldness();                                      // 12
    applyMapCorrection(s, MapCorrection::Country37Slot5);     // 13
    ui.placePanelPictures();                                  // 14
    // With no stored value the step fails in the same way as with one that does not convert.
    guarded(ui, playable, [&] {                               // 15: "seeReshuf" has no default
        const auto stored = settings.get("seeReshuf");
        const auto checked = stored ? parseFlag(*stored) : std::nullopt;
        if (!checked) return false;
        ui.setReshuffleNotice(*checked);
        return true;
    });
    // 16: the map redraws itself.
    s.currentMode = mode::Idle; // 17
    applyMapCorrection(s, MapCorrection::Country26Slot4);
    s.pickUp = 0;
    s.transferNmbr = 1;
    s.supplyMode = supplyRule::Limited;
    s.optimiseDefenceDice = false;
    applyMapCorrection(s, MapCorrection::Country28Slot2);
    s.cardmode = cardMode::Fixed;
    // The value of the card value box becomes the highest card value, narrowed to i16.
    s.maxCardValue = static_cast<i16>(ui.maxCardValueBox());
    ui.clearTurnPanels();
    buildContinents(s); // 18
    applyMapCorrection(s, MapCorrection::Country17Slot5);
    s.CardsUp = false; // 19
    s.playersAtWar = 6;
    s.currentCardValue = 4;
    ui.chooseDisplay();
    for (std::size_t a = 1; a <= kArmies; ++a) s.players[a].startCountries = 7;
    buildMissions(s, game.phrases); // 20
    s.attackAllowed = true;         // 21
    // These defaults stand unless step 25 converts supPersonal; optimiseDefenceDice ends true,
    // overriding the false set above.
    s.playSpeed = 100;
    s.diceSpeed = 300;
    s.borderShowsColor = false;
    s.optimiseDefenceDice = true;
    applyMapCorrection(s, MapCorrection::Country37Slot4);
    // A war is opened only when the country data loaded; if openStartWar fails, guarded opens the
    // setup screen.
    if (playable) // 22
        guarded(ui, playable, [&] { return ui.openStartWar(startWarTitle(settings)); });
    else
        refuseWars(game, ui);
    applyMapCorrection(s, MapCorrection::Country26Slot5); // 23
    // While the setup screen shows, both turn timers are stopped.
    if (ui.setupShowing()) {                              // 24
        game.ports().timers.setEnabled(TimerId::Timer1, false);
        game.ports().timers.setEnabled(TimerId::Timer2, false);
    }
    guarded(ui, playable, [&] { // 25
        const auto bits = parseNumber(settings.get("supPersonal", "12"));
        // decodeSupPersonal takes one byte, so values outside 0 to 255 count as not converting;
        // the default is 12.
        if (!bits || *bits < 0 || *bits > 255) return false;
        const PersonalOptions options = decodeSupPersonal(static_cast<std::uint8_t>(*bits));
        applySpeeds(s, options);
        ui.applyPersonal(options);
        return true;
    });
    ui.exportMapToPlanner(); // 26
}

} // namespace tarkhal
