// "Start turn again": everything done in the turn is taken back, the card the
// previous army earned is drawn again, a computer army that has conquered
// keeps going, and a country edit stays.
#include "rules/map_input.h"
#include "rules/turn.h"
#include "setup/war_commands.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WarGame;

// Army 2 passes; army 1's turn begins with its record taken.
struct ArmyOnesTurn : WarGame {
    ArmyOnesTurn() {
        cmdEnd_Click(game);
        EXPECT_EQ(s.playerTurn, 1);
    }
    // Attack `target` from `from` with everything there, and win the throw.
    void conquer(i16 target, i16 from) {
        tfRateAll_Click(game);
        Map1_Click(game, target, 0, 0);
        Map1_Click(game, from, 0, 0);
        dice({6, 6, 6, 1, 1});
        Map1_Click(game, target, 0, 0);
        ASSERT_EQ(s.countryOwner[static_cast<std::size_t>(target)], 1);
    }
};

TEST(StartTurnAgain, TakesBackThePlacementAndTwoConquests) {
    ArmyOnesTurn t;
    const GameState start = t.s;
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0); // all nine reinforcements onto 12
    t.conquer(13, 12);
    t.conquer(14, 13);
    ASSERT_TRUE(t.s.boolIssueCard);
    const WarSettings record = t.game.warSettings;
    for (int time = 1; time <= 2; ++time) {
        mnuOptUndo_Click(t.game);
        EXPECT_EQ(t.s.countryOwner, start.countryOwner) << time;
        EXPECT_EQ(t.s.countryScore, start.countryScore) << time;
        EXPECT_EQ(t.s.players, start.players) << time;
        EXPECT_EQ(t.s.cardsInPack, start.cardsInPack) << time;
        EXPECT_EQ(t.s.playerTurn, 1) << time;
        EXPECT_EQ(t.s.playerValue, 4 + 5) << time; // counted again
        EXPECT_EQ(t.s.currentMode, mode::Placing) << time;
        EXPECT_FALSE(t.s.boolIssueCard) << time;
        EXPECT_EQ(t.s.pickUp, 0) << time;
        EXPECT_TRUE(t.game.warSettings == record) << "restoring leaves the record as it was";
    }
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(TurnRecord, EachPassKeepsTheRecordBeforeItAsThePreviousOne) {
    ArmyOnesTurn t;
    const WarSettings first = t.game.warSettings;
    EXPECT_EQ(first.snapshotPlayerTurn, 2);
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0);
    cmdEnd_Click(t.game);
    EXPECT_TRUE(t.game.previousSettings == first);
    EXPECT_EQ(t.game.warSettings.snapshotPlayerTurn, 1);
    EXPECT_EQ(t.game.warSettings.snapshotScore[12], 3 + 9);
}

TEST(StartTurnAgain, DrawsThePreviousArmysCardAgainFromTheRestoredPack) {
    WarGame t;
    t.s.boolIssueCard = true;     // army 2 conquered in its turn
    t.random.script = {0.0, 0.0}; // the first draw: kind 1
    cmdEnd_Click(t.game);
    ASSERT_EQ(t.army(2).cards[1], 1);
    ASSERT_EQ(t.s.cardsInPack[1], 13);
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 5, 0, 0);
    t.random.script = {0.0, 0.99}; // the draw again: kind 3
    mnuOptUndo_Click(t.game);
    EXPECT_EQ(t.army(2).cards[1], 3);
    EXPECT_EQ(t.army(2).cards[2], 0); // exactly one card for that turn
    EXPECT_EQ(t.s.cardsInPack, (std::array<i16, 5>{0, 14, 14, 13, 2}));
    EXPECT_EQ(t.s.countryScore[5], 3);
}

TEST(StartTurnAgain, AComputerArmyThatHasConqueredKeepsGoing) {
    struct Case {
        const char* what;
        i16 type;
        bool conquered;
        i16 mode;
        bool refused;
    } cases[] = {
        {"a computer army that has conquered", kAverageComputer, true, mode::ChooseDefender, true},
        {"an intelligent one", kIntelligentComputer, true, mode::Idle, true},
        {"a computer army that has not conquered", kSmartComputer, false, mode::ChooseDefender,
         false},
        {"a won war", kAverageComputer, true, mode::WarWon, false},
        {"a human army that has conquered", kHuman, true, mode::ChooseDefender, false},
    };
    for (const Case& c : cases) {
        ArmyOnesTurn t;
        t.game.cheats.restartAnyTurn = true;
        t.army(1).playerType = c.type;
        t.own(5, 1, 40);
        t.s.boolIssueCard = c.conquered;
        t.s.currentMode = c.mode;
        t.clock.setInterval(TimerId::Timer2, 100);
        t.clock.setEnabled(TimerId::Timer2, true);
        mnuOptUndo_Click(t.game);
        if (c.refused) {
            ASSERT_EQ(t.dialogs.shown.size(), 1u) << c.what;
            EXPECT_EQ(t.dialogs.shown[0].text, "The Red Army wants to keep going") << c.what;
            EXPECT_EQ(t.dialogs.shown[0].title, "AI interupt request") << c.what;
            EXPECT_EQ(t.s.countryScore[5], 40) << c.what;
            EXPECT_EQ(t.s.currentMode, c.mode) << c.what;
            EXPECT_TRUE(t.clock.enabled(TimerId::Timer2)) << c.what;
        } else {
            EXPECT_TRUE(t.dialogs.shown.empty()) << c.what;
            EXPECT_EQ(t.s.countryScore[5], 3) << c.what;
            EXPECT_EQ(t.s.currentMode, mode::Placing) << c.what;
        }
    }
}

TEST(StartTurnAgain, KeepsACountryEditAndDoesNothingWithoutARecord) {
    ArmyOnesTurn t;
    t.own(20, 1, 7); // the country editor changes the board and takes the record
    takeTurnRecordInTurn(t.game);
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 20, 0, 0);
    mnuOptUndo_Click(t.game);
    EXPECT_EQ(t.s.countryOwner[20], 1);
    EXPECT_EQ(t.s.countryScore[20], 7);
    EXPECT_EQ(t.s.playerTurn, 1);
    EXPECT_EQ(t.s.playerValue, 13 / 3 + 5);

    WarGame fresh; // no turn has begun: nothing to go back to
    fresh.own(5, 2, 9);
    mnuOptUndo_Click(fresh.game);
    EXPECT_EQ(fresh.s.countryScore[5], 9);
    EXPECT_EQ(fresh.s.playerTurn, 2);
}

TEST(StartTurnAgain, TheBorderShowsTheColourOfAHumanArmyOnly) {
    ArmyOnesTurn t;
    t.s.borderShowsColor = true;
    takeTurnRecordInTurn(t.game);
    mnuOptUndo_Click(t.game);
    EXPECT_EQ(t.view.background, t.army(1).displayColor);
    t.game.setup.visible = true; // a record taken behind the setup screen shows it again
    takeTurnRecordInTurn(t.game);
    t.game.setup.visible = false;
    mnuOptUndo_Click(t.game);
    EXPECT_TRUE(t.game.setup.visible);
    EXPECT_EQ(t.view.background, kLightGrey);
}

TEST(StartTurnAgain, TheCaptionFollowsTheSetupScreen) {
    ArmyOnesTurn t;
    t.game.setup.visible = true; // New war pressed, the record was taken without it
    t.view.caption = "Tarkhal Set Up... ";
    mnuOptUndo_Click(t.game);
    EXPECT_FALSE(t.game.setup.visible);
    EXPECT_EQ(t.view.caption.rfind("Tarkhal - ", 0), 0u) << t.view.caption;
}

// Army 4 passes to army 1, whose mission is to wipe out army 3 (one unit on
// country 13). Army 2 already wiped out its own target, army 5, and waits for
// its next turn to win; an army must complete its own mission.
struct WipeOutTurn : WarGame {
    WipeOutTurn() {
        s.missionsOn = true;
        game.setup.advOption = {true, true, true, false};
        own(13, 3, 1);
        for (i16 c = 30; c <= kCountries; ++c) own(c, 4, 2);
        s.playersAtWar = 4;
        army(1).mission = 3;
        army(2).mission = 5;
        s.missionDoneBits = 1u << 2;
        s.playerTurn = 4;
        cmdEnd_Click(game);
        EXPECT_EQ(s.playerTurn, 1);
        tfRateAll_Click(game);
        Map1_Click(game, 12, 0, 0);
        tfRateAll_Click(game);
        Map1_Click(game, 13, 0, 0);
        Map1_Click(game, 12, 0, 0);
        dice({6, 6, 6, 1});
        Map1_Click(game, 13, 0, 0);
        EXPECT_EQ(s.countryOwner[13], 1);
        EXPECT_EQ(s.missionDoneBits, (1u << 1) | (1u << 2)); // army 1 wins next turn
    }
};

TEST(StartTurnAgain, TakesBackAWipeOutWinAndKeepsTheWinsOfOtherArmies) {
    WipeOutTurn t;
    mnuOptUndo_Click(t.game);
    EXPECT_EQ(t.s.countryOwner[13], 3);
    EXPECT_EQ(t.s.missionDoneBits, 1u << 2);
    EXPECT_EQ(t.army(1).mission, 3);
    EXPECT_EQ(t.army(2).mission, 5) << "army 2's own wipe-out still counts";
}

// When a war is won the record goes back to the start of the winner's turn,
// army 1's as well, and "Start turn again" is offered only with restartAnyTurn.
TEST(VictoryDisplay, TakesTheRecordOfTheWinnersTurnAndOffersItsRestartOnlyToAll) {
    for (const bool anyTurn : {false, true}) {
        ArmyOnesTurn t;
        t.game.cheats.restartAnyTurn = anyTurn;
        t.view.startTurnAgain = !anyTurn;
        ASSERT_TRUE(beginVictoryDisplay(t.game));
        EXPECT_EQ(t.s.currentMode, mode::VictoryShown);
        EXPECT_EQ(t.game.warSettings.snapshotPlayerTurn, 0);
        EXPECT_EQ(t.view.startTurnAgain, anyTurn);
        EXPECT_FALSE(beginVictoryDisplay(t.game)) << "once per war";
        mnuOptUndo_Click(t.game);
        EXPECT_EQ(t.s.playerTurn, 1);
        EXPECT_EQ(t.s.currentMode, mode::Placing);
    }
}

} // namespace
} // namespace tarkhal
