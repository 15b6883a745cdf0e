/*
 * Drives the program's load through mainWindowLoad with a window that records each request, then
 * checks those requests and the game state that the load leaves. RecordingUi's openStartWar always
 * returns false, so any load that reaches the start war falls through to the new-war setup. That
 * setup's openings are counted and also mark the game's setup model visible. Loaded joins a test
 * game to such a window and points the program folder at the build folder that holds the country
 * data file. load runs one load and can be called again on the same Loaded.
 */
#include "model/personal_settings.h"
#include "support/fake_ports.h"
#include "war/startup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarkhal {
namespace {

// Records what the load asked of the window.
struct RecordingUi final : StartupUi {
    std::vector<std::string> calls;
    // These are optional so that a test can tell a call that never came apart from a call made
    // with false.
    std::optional<bool> toolBox, reshuffle;
    std::optional<PersonalOptions> personal;
    std::string openedTitle;
    int setupOpened = 0;
    std::string refusedFile, refusal;
    void setToolBox(bool shown) override { toolBox = shown; }
    void setReshuffleNotice(bool checked) override { reshuffle = checked; }
    void applyPersonal(const PersonalOptions& o) override { personal = o; }
    bool openStartWar(const std::string& title) override {
        openedTitle = title;
        return false;
    }
    SetupModel* setup = nullptr;
    void openNewWarSetup() override {
        ++setupOpened;
        if (setup) setup->visible = true;
    }
    void refuseWars(const std::string& file, const std::string& fault) override {
        refusedFile = file;
        refusal = fault;
    }
};

// The program's folder holds the generated country data file.
struct Loaded {
    test::TestGame t;
    RecordingUi ui;
    Loaded() {
        // The build folder holds the generated Vorl44INI.dat, which the load reads for the map,
        // players and missions.
        t.game.programFolder = TARKHAL_BIN_DIR;
        ui.setup = &t.game.setup;
    }
};

void load(Loaded& l) {
    mainWindowLoad(l.t.game, l.ui);
}

TEST(Startup, FirstStartUsesTheDefaults) {
    Loaded l;
    // An empty store counts as a first start until storeFirstStart writes to it.
    ASSERT_TRUE(isFirstStart(l.t.settings));
    storeFirstStart(l.t.settings, "/opt/tarkhal");
    EXPECT_FALSE(isFirstStart(l.t.settings));
    load(l);
    EXPECT_EQ(l.ui.toolBox, true);
    EXPECT_EQ(l.ui.reshuffle, true);
    ASSERT_TRUE(l.ui.personal);
    EXPECT_FALSE(l.ui.personal->fastWar);
    EXPECT_FALSE(l.ui.personal->fastDice);
    EXPECT_TRUE(l.ui.personal->borderColor);
    EXPECT_TRUE(l.ui.personal->autoScroll);
    EXPECT_EQ(l.ui.openedTitle, "Default war");
    EXPECT_EQ(l.ui.setupOpened, 1); // no war of that title: the setup screen
    const GameState& s = l.t.game.state;
    EXPECT_EQ(s.currentMode, mode::Idle);
    EXPECT_EQ(s.playSpeed, 100);
    EXPECT_EQ(s.diceSpeed, 300);
    EXPECT_TRUE(s.borderShowsColor);
    EXPECT_TRUE(s.optimiseDefenceDice);
    EXPECT_EQ(s.supplyMode, 1);
    EXPECT_EQ(s.cardmode, 1);
    EXPECT_EQ(s.maxCardValue, 50);
    // The following values come from the load itself: players, continent order, missions, army
    // names and country neighbours.
    EXPECT_EQ(s.players[6].startCountries, 7);
    EXPECT_EQ(s.continentOrder[1], 6);
    EXPECT_EQ(s.missions[3].target, 3);
    EXPECT_EQ(s.players[1].name, "The Red Army ");
    EXPECT_EQ(s.missions[1].text, "Your mission is to wipe out The Red Army.");
    EXPECT_EQ(s.countryRecords[28].neighbours[2], 27);
    // Armies are counted from 1, and each army's boldness has to land in the range 0.5 to 5.
    for (std::size_t a = 1; a <= kArmies; ++a) {
        EXPECT_GE(l.t.game.ai.boldness[a], 0.5f);
        EXPECT_LE(l.t.game.ai.boldness[a], 5.0f);
    }
}

TEST(Startup, StartHoldingNaOpensTheDefaultWar) {
    Loaded l;
    storeFirstStart(l.t.settings, ".");
    l.t.settings.save("start", "NA");
    load(l);
    EXPECT_EQ(l.ui.openedTitle, "Default war");
    l.t.settings.save("start", "Battle of Seven Seas");
    // A second load on the same Loaded overwrites openedTitle, so the title checked below is the
    // one from this load alone.
    load(l);
    EXPECT_EQ(l.ui.openedTitle, "Battle of Seven Seas");
}

TEST(Startup, SettingsThatDoNotConvertOpenTheSetupAndLoadingGoesOn) {
    struct Case {
        const char* key;
        const char* value; // nullptr: erase the key
    };
    // The bad settings are an unknown window state, a word that is not a flag, a missing key, a
    // number above the byte that supPersonal is decoded from, and a value that is not a number.
    const Case cases[] = {{"state", "maximised"},
                          {"toolBox", "perhaps"},
                          {"seeReshuf", nullptr},
                          {"supPersonal", "300"},
                          {"supPersonal", "x"}};
    for (const Case& c : cases) {
        // Each case starts from a fresh Loaded, so the setup count of one case does not carry into
        // the next.
        Loaded l;
        storeFirstStart(l.t.settings, ".");
        l.t.settings.save("start", "Some war that opens");
        if (c.value)
            l.t.settings.save(c.key, c.value);
        else
            l.t.settings.erase(c.key);
        load(l);
        EXPECT_EQ(l.ui.setupOpened, 2) << c.key; // the bad setting and the war that cannot open
        // A card value of 4 shows that the load went on past the bad setting.
        EXPECT_EQ(l.t.game.state.currentCardValue, 4) << c.key;
    }
}

// A war on a map that is missing or broken could never end: after "File
// error" the load offers none, not even when a setting fails too.
TEST(Startup, ABrokenCountryDataFileOffersNoWar) {
    Loaded l;
    storeFirstStart(l.t.settings, ".");
    l.t.settings.save("state", "maximised"); // fails before the file is read
    l.t.settings.erase("seeReshuf");         // and after
    l.t.game.programFolder = "/nonexistent/tarkhal";
    // Timer2 is switched on beforehand so the test can see that the failed load switches it off.
    l.t.clock.setEnabled(TimerId::Timer2, true);
    load(l);
    ASSERT_EQ(l.t.dialogs.shown.size(), 1u);
    EXPECT_EQ(l.t.dialogs.shown[0].title, "File error");
    // The refused file name is the program folder joined with Vorl44INI.dat.
    EXPECT_EQ(l.ui.refusedFile, "/nonexistent/tarkhal/Vorl44INI.dat");
    EXPECT_EQ(l.ui.refusal, "the file cannot be opened");
    EXPECT_EQ(l.ui.openedTitle, "");
    EXPECT_EQ(l.ui.setupOpened, 1); // only by the setting read before the file
    // The setup screen that the bad setting opened is not left showing.
    EXPECT_FALSE(l.t.game.setup.visible);
    EXPECT_EQ(l.t.game.state.currentMode, mode::Idle);
    EXPECT_FALSE(l.t.clock.enabled(TimerId::Timer2));

    // This control load uses the real folder and shows no dialog, so the File error above comes
    // from the folder alone.
    Loaded sound;
    storeFirstStart(sound.t.settings, ".");
    load(sound);
    EXPECT_TRUE(sound.t.dialogs.shown.empty());
    EXPECT_EQ(sound.ui.refusedFile, "");
}

TEST(Startup, SupPersonalBitsSetSpeedsAndSurviveARoundTrip) {
    // Five bits give the values 0 to 31. For example, bits = 5 means play speed 12, dice speed 300
    // and border colour on.
    for (int bits = 0; bits < 32; ++bits) {
        MemorySettings store;
        ClosingSettings closing;
        closing.personal = decodeSupPersonal(static_cast<std::uint8_t>(bits));
        closing.windowState = 2;
        closing.toolBox = false;
        storeOnClose(store, closing);
        // Decoding the bits and storing them on close gives back the same number, so no bit is
        // lost on the way.
        EXPECT_EQ(store.get("supPersonal", ""), std::to_string(bits));
        EXPECT_EQ(store.get("toolBox", ""), "False");
        EXPECT_EQ(store.get("state", ""), "2");

        Loaded l;
        storeFirstStart(l.t.settings, ".");
        l.t.settings.save("supPersonal", std::to_string(bits));
        load(l);
        EXPECT_EQ(l.t.game.state.playSpeed, (bits & 1) ? 12 : 100);
        EXPECT_EQ(l.t.game.state.diceSpeed, (bits & 2) ? 10 : 300);
        EXPECT_EQ(l.t.game.state.borderShowsColor, (bits & 4) != 0);
        EXPECT_EQ(l.ui.personal->autoScroll, (bits & 8) != 0);
        EXPECT_EQ(l.ui.personal->colourBlind, (bits & 16) != 0);
    }
}

TEST(Startup, ItalianRenamesArmiesAndMissions) {
    Loaded l;
    storeFirstStart(l.t.settings, ".");
    l.t.settings.save("language", "1");
    load(l);
    const GameState& s = l.t.game.state;
    // Army names keep their trailing space in Italian as well.
    EXPECT_EQ(s.players[1].name, "Armate rosse ");
    EXPECT_EQ(s.players[6].name, "Armate nere ");
    EXPECT_NE(s.missions[1].text.find("Armate rosse."), std::string::npos);
    EXPECT_EQ(s.missions[7].text, l.t.game.phrases[77]);

    // applyLanguage renames the armies and missions in the loaded state without a new load; s
    // still refers to that same state.
    l.t.game.language = kEnglish;
    l.t.game.applyLanguage();
    EXPECT_EQ(s.players[1].name, "The Red Army ");
    EXPECT_EQ(s.missions[1].text, "Your mission is to wipe out The Red Army.");
}

TEST(Settings, FlagAndNumberConversions) {
    EXPECT_EQ(parseFlag("True"), true);
    EXPECT_EQ(parseFlag("false"), false);
    // Besides True and false, "-1" reads as true and "0" as false; any other word gives no value.
    EXPECT_EQ(parseFlag("-1"), true);
    EXPECT_EQ(parseFlag("0"), false);
    EXPECT_EQ(parseFlag("yes"), std::nullopt);
    EXPECT_EQ(parseFlag(""), std::nullopt);
    // parseNumber ignores spaces around the digits but rejects trailing letters and an empty
    // string.
    EXPECT_EQ(parseNumber(" 12 "), 12);
    EXPECT_EQ(parseNumber("12a"), std::nullopt);
    EXPECT_EQ(parseNumber(""), std::nullopt);
}

} // namespace
} // namespace tarkhal
