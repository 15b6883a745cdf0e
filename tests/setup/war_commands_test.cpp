// Opening wars: missing files, a war saved on the setup screen, the enabling of
// "Start turn again", the default war at start-up; and "&Reset war".
#include "rules/turn.h"
#include "setup/declare_war.h"
#include "setup/setup_screen.h"
#include "setup/war_commands.h"
#include "setup/war_folder.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarkhal {
namespace {

using test::ScriptedWarDialogs;
using test::WarGame;

TEST(OpenWar, AMissingFileIsReportedAndChangesNothing) {
    WarGame t;
    cmdEnd_Click(t.game);
    const WarSettings record = t.game.warSettings;
    EXPECT_FALSE(openChosenWar(t.game, "   "));
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_FALSE(openChosenWar(t.game, "Lost war"));
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Lost war has been deleted or corrupted");
    EXPECT_EQ(t.dialogs.shown[0].title, "Missing file");
    EXPECT_TRUE(t.game.warSettings == record);
    EXPECT_EQ(t.s.playerTurn, 1);
    EXPECT_FALSE(openStartWar(t.game, "Default war")); // at start-up without a word
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
}

TEST(OpenWar, AWarSavedOnTheSetupScreenWithoutABoardOpensTheSetupScreen) {
    WarGame planner;
    planner.s.countryOwner.fill(0); // no war was ever declared
    mnuFileNew_Click(planner.game);
    planner.game.setup.plrStrt = {10, 10, 10, 12, 0, 0, 4, 50, 20};
    planner.game.setup.cardOption = 0;
    planner.game.setup.chkMissions = true;
    ScriptedWarDialogs d(planner.game);
    d.typed = "Plans";
    mnuFileWarAs_Click(planner.game, d);
    ASSERT_FALSE(planner.game.warSettings.holdsWar());

    WarGame t; // a war in progress opens the plans
    t.game.programFolder = planner.game.programFolder;
    cmdEnd_Click(t.game);
    ScriptedWarDialogs open(t.game);
    open.chosen = "Plans";
    t.game.setup.advancedVisible = true;
    mnuFileLoadWar_Click(t.game, open);
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_FALSE(t.game.setup.advancedVisible);
    EXPECT_TRUE(t.game.setup.visible);
    EXPECT_EQ(t.game.setup.plrStrt, planner.game.setup.plrStrt);
    EXPECT_EQ(t.game.setup.cardOption, 0);
    EXPECT_TRUE(t.game.setup.chkMissions);
    EXPECT_EQ(t.s.currentMode, mode::BoardSetup);
    EXPECT_EQ(t.s.countryOwner[1], 0); // the old board is not left behind the new title
    EXPECT_FALSE(t.game.warSettings.holdsWar());
    EXPECT_FALSE(t.view.startTurnAgain);
    EXPECT_EQ(t.view.caption, "Tarkhal Set Up... Plans");
    cmdSUPcncl_Click(t.game); // with no war to go back to, the setup screen stays
    EXPECT_TRUE(t.game.setup.visible);
}

TEST(OpenWar, AWarSavedBehindTheSetupScreenWaitsThereUntilCancel) {
    WarGame saver;
    cmdEnd_Click(saver.game);
    mnuFileNew_Click(saver.game);
    ASSERT_TRUE(saveWar(saver.game, "Behind", "", false));
    WarGame t;
    t.game.programFolder = saver.game.programFolder;
    ASSERT_TRUE(openChosenWar(t.game, "Behind"));
    EXPECT_TRUE(t.game.setup.visible);
    EXPECT_EQ(t.s.currentMode, mode::BoardSetup);
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer2));
    EXPECT_EQ(t.view.caption, "Tarkhal Set Up... Behind");
    cmdSUPcncl_Click(t.game);
    EXPECT_FALSE(t.game.setup.visible);
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_EQ(t.s.playerTurn, 1);
}

TEST(OpenWar, StartTurnAgainIsOnForAHumanArmyAndOtherwiseAsRestartAnyTurnSays) {
    struct Case {
        i16 type;
        bool restartAnyTurn, enabled;
    } cases[] = {{kHuman, false, true},
                 {kAverageComputer, false, false},
                 {kIntelligentComputer, true, true},
                 {kRemotePlayer, false, false}};
    for (const Case& c : cases) {
        WarGame t;
        t.army(1).playerType = c.type;
        takeTurnRecord(t.game, 2);
        ASSERT_TRUE(saveWar(t.game, "Whose turn", "", false));
        t.game.cheats.restartAnyTurn = c.restartAnyTurn;
        t.view.startTurnAgain = !c.enabled;
        ASSERT_TRUE(openStartWar(t.game, "Whose turn"));
        EXPECT_EQ(t.s.playerTurn, 1);
        EXPECT_EQ(t.view.startTurnAgain, c.enabled) << c.type << " " << c.restartAnyTurn;
    }
}

TEST(OpenWar, EndsABoardSetUpDisplayThatIsStillRunning) {
    WarGame t;
    cmdEnd_Click(t.game);
    ASSERT_TRUE(saveWar(t.game, "Saved", "", false));
    t.game.setup.visible = true;
    cmdSetupOk_Click(t.game); // a new war is being dealt
    ASSERT_TRUE(t.s.warStarting);
    ASSERT_TRUE(openChosenWar(t.game, "Saved"));
    EXPECT_FALSE(t.s.warStarting);
    EXPECT_FALSE(t.clock.enabled(TimerId::tmrFindCPUspeed));
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer1));
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    t.clock.runUntil(10000); // nothing of the abandoned deal comes back
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_EQ(t.s.playerTurn, 1);
}

TEST(OpenWar, AWonWarInMemoryGivesWayToTheOpenedOne) {
    WarGame t;
    cmdEnd_Click(t.game);
    ASSERT_TRUE(saveWar(t.game, "Saved", "", false));
    t.s.currentMode = mode::VictoryShown; // the victory display has run
    t.s.victoryShown = true;
    ASSERT_TRUE(openChosenWar(t.game, "Saved"));
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_EQ(t.s.playerTurn, 1);
    EXPECT_FALSE(t.s.victoryShown);
}

// An installed game keeps its wars in the user's folder, apart from its data:
// saving, listing, opening and a file copied there by hand all go there.
TEST(OpenWar, WarsLiveInTheWarFolderWhenItIsApartFromTheData) {
    WarGame t;
    test::TempFolder wars;
    t.game.warFolder = wars.path.string();
    cmdEnd_Click(t.game);
    ASSERT_TRUE(saveWar(t.game, "Saved", "", false));
    EXPECT_TRUE(warFileExists(wars.path.string(), "Saved"));
    EXPECT_FALSE(warFileExists(t.folder.path.string(), "Saved"));
    std::filesystem::copy_file(warFilePath(wars.path.string(), "Saved"),
                               warFilePath(wars.path.string(), "Copied by hand"));
    ASSERT_TRUE(openChosenWar(t.game, "Copied by hand"));
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_EQ(t.s.playerTurn, 1);
}

TEST(ResetWar, AsksInTheMiddleOfAWarAndDeclaresItAgain) {
    WarGame t;
    t.dialogs.answer = false;
    mnuFileReset_Click(t.game);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Do you really want to quit this war?");
    EXPECT_EQ(t.dialogs.shown[0].title, "Are you sure?");
    EXPECT_FALSE(t.s.warStarting);
    t.dialogs.answer = true;
    mnuFileReset_Click(t.game);
    EXPECT_TRUE(t.s.warStarting);
    EXPECT_EQ(t.s.currentMode, mode::BoardSetup);

    WarGame won; // a war that is over goes without the question
    won.s.currentMode = mode::WarWon;
    mnuFileReset_Click(won.game);
    EXPECT_TRUE(won.dialogs.shown.empty());
    EXPECT_TRUE(won.s.warStarting);
}

} // namespace
} // namespace tarkhal
