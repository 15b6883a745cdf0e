// Opening and leaving the setup screen, its option handlers, the network lock,
// the player lists and the Advanced dialog's options.
#include "setup/setup_screen.h"

#include "setup/advanced_options.h"
#include "setup/player_types.h"
#include "setup_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarkhal {
namespace {

using test::SetupGame;

TEST(PlayerTypes, ListPositionsAndTypesMapBothWays) {
    // The types are listed in list-position order, so the two functions must be each other's
    // inverse over positions 0..kExpertPosition.
    const i16 types[] = {kHuman,         kRemotePlayer,        kAverageComputer,
                         kSmartComputer, kIntelligentComputer, kExpertComputer};
    for (i16 position = 0; position <= kExpertPosition; ++position) {
        EXPECT_EQ(playerTypeOfPosition(position), types[position]);
        EXPECT_EQ(positionOfPlayerType(types[position]), position);
    }
    // Values outside the list, whether read as a position or as a type, map to -1.
    for (i16 outside : {i16{-1}, i16{6}, i16{300}}) {
        EXPECT_EQ(playerTypeOfPosition(outside), -1);
        EXPECT_EQ(positionOfPlayerType(outside), -1);
    }
}

TEST(SetupOptions, CardOptionsEnableTheirControls) {
    struct Case {
        i16 option;
        bool maxCard, checks;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SetupGame t;
        cardOption_Click(t.game, c.option);
        EXPECT_EQ(t.m.cardOption, c.option);
        EXPECT_EQ(t.m.maxCardEnabled, c.maxCard) << c.option;
        EXPECT_EQ(t.m.spinnerEnabled[7], c.maxCard) << c.option;
        EXPECT_EQ(t.m.spinnerFace[7], c.maxCard ? kFaceRest : kFaceDisabled) << c.option;
        EXPECT_EQ(t.m.cardChecksEnabled, c.checks) << c.option; // "Hidden" and "Capture"
        EXPECT_TRUE(t.m.setupChanged);
    }
}

TEST(SetupOptions, WarOptionsTakeEffectAtOnce) {
    SetupGame t;
    supplyOption_Click(t.game, 0);
    EXPECT_EQ(t.s.supplyMode, 0);
    // The extra-units check drives spinner 8, which is enabled with it and disabled without it.
    chkExtra_Click(t.game, true);
    EXPECT_TRUE(t.m.extraEnabled);
    EXPECT_EQ(t.m.spinnerFace[8], kFaceRest);
    chkExtra_Click(t.game, false);
    EXPECT_FALSE(t.m.spinnerEnabled[8]);
    // Fast play gives 12 and fast dice 10; turning them off gives back 100 and 300.
    setFastWar(t.game, true);
    setFastDice(t.game, true);
    EXPECT_EQ(t.s.playSpeed, 12);
    EXPECT_EQ(t.s.diceSpeed, 10);
    setFastWar(t.game, false);
    setFastDice(t.game, false);
    EXPECT_EQ(t.s.playSpeed, 100);
    EXPECT_EQ(t.s.diceSpeed, 300);
    t.view.background = rgb(1, 2, 3);
    setBorderShowsColor(t.game, true);
    EXPECT_TRUE(t.s.borderShowsColor);
    EXPECT_EQ(t.view.background, rgb(1, 2, 3)); // on: shows at the next turn
    setBorderShowsColor(t.game, false);
    EXPECT_FALSE(t.m.chkBorder);
    // Turning the border colour off brings back the light grey background at once.
    EXPECT_EQ(t.view.background, kLightGrey);

    // Every handler marks the setup as changed; a pointer move clears it outside a network war.
    const std::function<void(Game&)> handlers[] = {
        [](Game& g) { setupCheck_Click(g, SetupCheck::Hidden, false); },
        [](Game& g) { setupCheck_Click(g, SetupCheck::Capture, true); },
        [](Game& g) { setupCheck_Click(g, SetupCheck::Missions, true); },
        [](Game& g) { setupCheck_Click(g, SetupCheck::OptimiseDice, true); },
        [](Game& g) { firstPlayer_Click(g, false); },
        [](Game& g) { supplyOption_Click(g, 2); },
        [](Game& g) { setFastWar(g, true); },
    };
    for (const auto& handler : handlers) {
        // setupChangeCheck clears the changed flag first, so each handler must set it again on its
        // own.
        setupChangeCheck(t.game);
        EXPECT_FALSE(t.m.setupChanged);
        handler(t.game);
        EXPECT_TRUE(t.m.setupChanged);
    }
    // What the handlers leave behind: Capture sets chkVultr, firstPlayer_Click(false) clears
    // optRandom and the Hidden check ends off.
    EXPECT_FALSE(t.m.chkHidden);
    EXPECT_TRUE(t.m.chkVultr && t.m.chkMissions && t.m.chkOpDice && !t.m.optRandom);
}

// A war in memory: army 2 is a computer and its turn, mode::ChooseDefender.
void warInMemory(SetupGame& t) {
    // Odd countries go to army 2 and even ones to army 1, 21 each, while the starting countries
    // are 20 and 22, so the setup boxes show they are read from startCountries, not from a count
    // of owners.
    for (int c = 1; c <= kCountries; ++c) t.s.countryOwner[c] = static_cast<i16>(c % 2 + 1);
    t.s.playersAtWar = 2;
    t.s.playerTurn = 2;
    t.s.players[1].startCountries = 20;
    t.s.players[2].startCountries = 22;
    t.s.players[2].playerType = kSmartComputer;
    t.s.currentMode = mode::ChooseDefender;
    t.s.cardmode = 2;
    t.s.CardsUp = true;
    t.s.optimiseDefenceDice = false;
    // The padded title appears trimmed in the captions.
    t.game.warTitle = "  Border war   ";
    t.view.background = rgb(9, 9, 9);
}

TEST(OpenSetup, RemembersTheWarFillsTheScreenAndCancelGivesItBack) {
    SetupGame t;
    warInMemory(t);
    t.m.chkVultr = true;
    t.m.advOption = {true, false, true, true, false, false, false, false};
    t.clock.setInterval(TimerId::Timer2, 1600);
    t.clock.setEnabled(TimerId::Timer2, true);

    // Opening stops Timer2, shows the screen over a light grey background and fills it from the
    // war: boxes 20 and 22, card option 2 with spinner 7 on, Hidden off because the cards are up
    // and the defence-dice check off.
    mnuFileNew_Click(t.game);
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer2));
    EXPECT_TRUE(t.m.visible);
    EXPECT_EQ(t.s.currentMode, mode::BoardSetup);
    EXPECT_EQ(t.view.caption, "Tarkhal Set Up... Border war");
    EXPECT_EQ(t.view.background, kLightGrey);
    EXPECT_EQ(t.m.plrStrt[0], 20);
    EXPECT_EQ(t.m.plrStrt[1], 22);
    EXPECT_EQ(t.m.cardOption, 2);
    EXPECT_TRUE(t.m.spinnerEnabled[7]);
    EXPECT_FALSE(t.m.chkHidden);
    EXPECT_FALSE(t.m.chkOpDice);

    // A second "New war" while the screen shows keeps what was remembered.
    mnuFileNew_Click(t.game);
    // Changes on the screen that Cancel takes back.
    t.m.chkVultr = false;
    t.m.advOption[adv::WipeOutMissions] = false;
    t.m.advOption[adv::HoldMissions] = true;
    t.m.advancedVisible = true;
    // Cancel takes back the mode, caption, background, the Capture check and the Advanced options,
    // and restarts Timer2, all as remembered at the first opening.
    cmdSUPcncl_Click(t.game);
    EXPECT_FALSE(t.m.visible);
    EXPECT_FALSE(t.m.advancedVisible);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
    EXPECT_EQ(t.view.caption, "Tarkhal - Border war");
    EXPECT_EQ(t.view.background, rgb(9, 9, 9));
    EXPECT_TRUE(t.m.chkVultr);
    // The first four options as set before opening, the last four false.
    EXPECT_EQ(t.m.advOption, (std::array<bool, 8>{true, false, true, true}));
    EXPECT_TRUE(t.clock.enabled(TimerId::Timer2));
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer1));
}

TEST(OpenSetup, AfterAWonWarKeepsTheBackgroundAndWithoutAWarCancelStays) {
    SetupGame t;
    warInMemory(t);
    // After a won war the setup screen keeps the war's background instead of switching to light
    // grey.
    t.s.currentMode = mode::WarWon;
    openSetup(t.game);
    EXPECT_EQ(t.view.background, rgb(9, 9, 9));

    SetupGame fresh; // start-up without a war: Cancel leaves the screen up
    fresh.s.currentMode = mode::Idle;
    mnuFileNew_Click(fresh.game);
    cmdSUPcncl_Click(fresh.game);
    EXPECT_TRUE(fresh.m.visible);
    EXPECT_EQ(fresh.s.currentMode, mode::BoardSetup);
}

TEST(OpenSetup, TheCaptionSpeaksTheGamesLanguage) {
    SetupGame t;
    warInMemory(t);
    t.game.language = kItalian;
    t.game.applyLanguage();
    mnuFileNew_Click(t.game);
    // The caption's opening words follow the language chosen, while the war title stays as it is.
    EXPECT_EQ(t.view.caption, "Tarkhal Preparazione... Border war");
}

TEST(EnableSetupControls, LocksAndUnlocksTheScreen) {
    SetupGame t;
    // Card option 1 keeps spinner 7 off even after the screen is unlocked again.
    cardOption_Click(t.game, 1); // "Fixed": the card-value spinner stays off
    chkExtra_Click(t.game, true);
    enableSetupControls(t.game, false);
    EXPECT_FALSE(t.m.framesEnabled || t.m.cancelEnabled || t.m.declareEnabled);
    EXPECT_FALSE(t.m.missionOptionsEnabled || t.view.warCommands);
    // Locking turns spinners 0..8 to their disabled face.
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(t.m.spinnerFace[k], kFaceDisabled) << k;
    EXPECT_TRUE(t.m.spinnerEnabled[9]); // the player lists stay with changePlayerList

    enableSetupControls(t.game, true);
    EXPECT_TRUE(t.m.framesEnabled && t.m.cancelEnabled && t.m.declareEnabled);
    EXPECT_TRUE(t.m.missionOptionsEnabled && t.view.warCommands);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(t.m.spinnerFace[k], kFaceRest) << k;
    EXPECT_EQ(t.m.spinnerFace[7], kFaceDisabled);
    EXPECT_EQ(t.m.spinnerFace[8], kFaceRest);
    EXPECT_FALSE(t.m.joinCaption);

    t.game.seat.networkRole =
        role::Client; // a client joining a network war: "Join &War" stays usable
    t.s.currentMode = mode::Joining;
    enableSetupControls(t.game, false);
    // A client joining a network war gets the join caption and keeps the declare button while the
    // rest is locked.
    EXPECT_TRUE(t.m.joinCaption);
    EXPECT_TRUE(t.m.declareEnabled);
}

TEST(ChangePlayerList, EnablesTheListsAndKeepsEveryArmysType) {
    SetupGame t;
    t.m.playerSelect = {0, 1, 2, 3, 4, 2};
    // Every list and its spinner, 9..14, are disabled first, so the test shows that
    // changePlayerList turns each back on.
    for (std::size_t i = 0; i < 6; ++i) {
        t.m.playerSelectEnabled[i] = false;
        setSpinnerEnabled(t.m, static_cast<int>(9 + i), false);
    }
    changePlayerList(t.game);
    // Re-enabling the lists leaves every chosen position as it was.
    EXPECT_EQ(t.m.playerSelect, (std::array<i16, 6>{0, 1, 2, 3, 4, 2}));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(t.m.playerSelectEnabled[i]);
        EXPECT_EQ(t.m.spinnerFace[9 + i], kFaceRest);
    }
}

TEST(AdvancedOptions, StoredAsABitSetWithTheDefaultForAnythingElse) {
    struct Case {
        const char* stored; // nullptr: no setting
        std::array<bool, 8> options;
    } cases[] = {
        {nullptr, {true, true, false, true}},
        {"11", {true, true, false, true}},
        {"255", {true, true, true, true, true, true, true, true}},
        {"130", {false, true, false, false, false, false, false, true}},
        {"256", {true, true, false, true}},
        {"-1", {true, true, false, true}},
        {"many", {true, true, false, true}},
    };
    for (const Case& c : cases) {
        SetupGame t;
        if (c.stored) t.settings.save("supAdvanced", c.stored);
        loadAdvancedOptions(t.game);
        EXPECT_EQ(t.m.advOption, c.options) << (c.stored ? c.stored : "none");
        // Storing and loading again must give back the same options, also after a fallback.
        storeAdvancedOptions(t.game);
        loadAdvancedOptions(t.game);
        EXPECT_EQ(t.m.advOption, c.options);
    }
}

TEST(AdvancedOptions, MissionOptionsOnlyFromTheSetupScreenAndColoursAtOnce) {
    struct Case {
        bool setupVisible;
        i16 networkRole;
        bool enabled;
    } cases[] = {{true, role::Alone, true},
                 {false, role::Alone, false},
                 {true, role::Host, true},
                 {true, role::Client, false}};
    for (const Case& c : cases) {
        SetupGame t;
        t.m.visible = c.setupVisible;
        t.game.seat.networkRole = c.networkRole;
        cmdAdvanced_Click(t.game);
        EXPECT_TRUE(t.m.advancedVisible);
        EXPECT_EQ(t.m.missionOptionsEnabled, c.enabled);
    }
    SetupGame t;
    for (int i = 0; i < 8; ++i) {
        t.m.setupChanged = false;
        advOption_Click(t.game, i, true);
        // Options 4..6 are colours: each calls advancedChangeColor at once, bringing the count to
        // 1, 2 and 3, and leaves the setup unchanged, while every other option marks the setup as
        // changed without a colour change.
        const bool colour = i >= 4 && i <= 6;
        EXPECT_EQ(t.view.colorChanges, colour ? i - 3 : (i < 4 ? 0 : 3)) << i;
        EXPECT_EQ(t.m.setupChanged, !colour) << i;
    }
    // OK closes the Advanced dialog.
    advancedOk_Click(t.game);
    EXPECT_FALSE(t.m.advancedVisible);
}

} // namespace
} // namespace tarkhal
