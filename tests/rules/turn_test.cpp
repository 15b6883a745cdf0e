/*
 * Tests the turn cycle. Placement clicks put down up to the rate, and passing skips armies with no
 * country and wraps from army 6 to army 1. It checks that Attack is refused after a move and that
 * a computer army's buttons need the program's own press. It covers the speed keys' scaling and
 * limits, pausing, and that in a network war only the controlling terminal's map clicks act. The
 * last block checks how the first turn starts after the board deal and how a restored turn is
 * resumed.
 */
#include "rules/map_input.h"
#include "rules/reinforcements.h"
#include "rules/speed_keys.h"
#include "rules/turn.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::RulesGame;

TEST(Placement, ClicksPlaceUpToTheRateAndTheLastUnitEndsPlacement) {
    struct Case {
        const char* what;
        i16 type, rate, left;
        i16 expectPlaced, expectLeft, expectMode;
    } cases[] = {
        {"rate 50 with 7 left, human", kHuman, 50, 7, 7, 0, mode::ChooseDefender},
        {"rate 50 with 7 left, computer", kAverageComputer, 50, 7, 7, 0, mode::Idle},
        {"ALL places everything", kHuman, 9999, 12, 12, 0, mode::ChooseDefender},
        {"rate 5 with 7 left", kHuman, 5, 7, 5, 2, mode::Placing},
        {"rate 1 with the last unit", kSmartComputer, 1, 1, 1, 0, mode::Idle},
    };
    // Each click places the rate or what is left, whichever is less. Rate 5 with 7 left places 5
    // and stays in Placing. When the last unit goes, a human gets ChooseDefender and a computer
    // Idle.
    for (const Case& c : cases) {
        RulesGame t;
        t.own(5, 1, 3);
        t.army(1).playerType = c.type;
        t.s.transferNmbr = c.rate;
        t.s.playerValue = c.left;
        t.s.AutoCountry = 5;
        Map1_Click(t.game, 5, 0, 0);
        EXPECT_EQ(t.units(5), 3 + c.expectPlaced) << c.what;
        EXPECT_EQ(t.s.playerValue, c.expectLeft) << c.what;
        EXPECT_EQ(t.s.currentMode, c.expectMode) << c.what;
        // Attack, Move and Pass stay off while units remain to be placed.
        const bool buttons = c.expectLeft == 0 && c.type == kHuman;
        // The pass button lights only for a human with nothing left to place.
        EXPECT_EQ(t.view.pass, buttons) << c.what;
    }
}

TEST(Placement, LastUnitOfAHumanPromptsForTheDefender) {
    RulesGame t;
    t.own(5, 1, 3);
    t.s.playerValue = 1;
    Map1_Click(t.game, 5, 0, 0);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
    EXPECT_NE(t.view.text().find("<Click defending country>"), std::string::npos);
    // A click on a country of another army places nothing.
    t.s.currentMode = mode::Placing;
    t.s.playerValue = 4;
    Map1_Click(t.game, 6, 0, 0);
    EXPECT_EQ(t.s.playerValue, 4);
    EXPECT_EQ(t.units(6), 1);
}

TEST(Pass, SkipsArmiesWithoutCountriesAndWrapsFromSixToOne) {
    RulesGame t;
    // Armies 1, 3 and 6 hold countries; 2 holds the rest; 4 and 5 hold none.
    t.own(1, 1, 1);
    t.own(2, 3, 1);
    t.own(3, 6, 1);
    // Countries 4 to the last go to army 1, so the passes visit 1, 3, 6 and 1 again and skip every
    // other army.
    for (i16 c = 4; c <= kCountries; ++c) t.own(c, 1, 1);
    t.s.playerTurn = 6;
    t.s.currentMode = mode::ChooseDefender;
    const i16 expected[] = {1, 3, 6, 1};
    for (i16 army : expected) {
        cmdEnd_Click(t.game);
        EXPECT_EQ(t.s.playerTurn, army);
        EXPECT_EQ(t.s.currentMode, mode::Placing);
        // Each new turn starts with the reinforcement count of the army now in turn.
        EXPECT_EQ(t.s.playerValue, getPlayerValue(t.game.state));
    }
    // The turn record is taken for the army that passed.
    EXPECT_EQ(t.hooks.turnRecords, (std::vector<i16>{6, 1, 3, 6}));
}

TEST(Pass, AnEmptyBoardEndsTheSearchForTheNextArmy) {
    RulesGame t;
    for (i16 c = 1; c <= kCountries; ++c) t.own(c, 0, 0);
    t.s.currentMode = mode::ChooseDefender;
    // No army holds a country, so the next-army search must stop rather than loop.
    cmdEnd_Click(t.game); // must return rather than search for ever
    EXPECT_EQ(t.s.playerTurn, 1);
}

TEST(Buttons, AttackIsRefusedAfterMoveUntilTheNextTurn) {
    RulesGame t;
    t.own(1, 1, 5);
    t.s.currentMode = mode::ChooseDefender;
    cmdMove_Click(t.game);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDestination);
    EXPECT_FALSE(t.view.attack);
    cmdAttack_Click(t.game);
    // Attack is refused after Move, and passing restores the permission for the next army.
    EXPECT_EQ(t.s.currentMode, mode::ChooseDestination);
    cmdEnd_Click(t.game);
    EXPECT_TRUE(t.s.attackAllowed);
}

TEST(Buttons, AComputerArmysButtonsNeedTheProgramsOwnPress) {
    RulesGame t;
    t.army(1).playerType = kAverageComputer;
    t.s.currentMode = mode::Idle;
    cmdAttack_Click(t.game);
    // A computer army's Attack does nothing until the program itself marks the press.
    EXPECT_EQ(t.s.currentMode, mode::Idle);
    t.s.boolAutoPressed = true;
    cmdAttack_Click(t.game);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
}

TEST(SpeedKeys, ScaleSpeedsAndTimersWithinTheirLimits) {
    struct Case {
        char key;
        i16 playSpeed, diceSpeed;
        int timer2, timer1;
        i16 expectPlay, expectDice;
        int expectTimer2, expectTimer1;
    } cases[] = {
        {'+', 100, 300, 1600, 300, 67, 200, 1067, 200},
        {'=', 3, 10, 48, 10, 3, 7, 48, 7},           // playSpeed 3 stays 3
        {'-', 300, 10, 4800, 10, 300, 15, 4800, 15}, // playSpeed 300 stays 300
        {'_', 100, 299, 3, 299, 150, 448, 4, 448},
        {'+', 100, 300, 3, 4, 67, 200, 1, 3}, // an interval falling below 3 becomes 1
        {'x', 100, 300, 2, 300, 100, 300, 1, 300},
    };
    // '+' and '=' scale by two thirds: 100 to 67 and 1600 to 1067. '-' and '_' scale by three
    // halves: 100 to 150 and 299 to 448. playSpeed stays within 3 and 300, and any interval that
    // would fall below 3, even after an unknown key, becomes 1.
    for (const Case& c : cases) {
        RulesGame t;
        t.s.playSpeed = c.playSpeed;
        t.s.diceSpeed = c.diceSpeed;
        t.clock.setInterval(TimerId::Timer2, c.timer2);
        t.clock.setInterval(TimerId::Timer1, c.timer1);
        t.clock.setEnabled(TimerId::Timer2, true);
        Form_KeyPress(t.game, c.key);
        EXPECT_EQ(t.s.playSpeed, c.expectPlay) << c.key << c.playSpeed;
        EXPECT_EQ(t.s.diceSpeed, c.expectDice) << c.key << c.diceSpeed;
        EXPECT_EQ(t.clock.interval(TimerId::Timer2), c.expectTimer2) << c.key << c.timer2;
        EXPECT_EQ(t.clock.interval(TimerId::Timer1), c.expectTimer1) << c.key << c.timer1;
        EXPECT_TRUE(t.timerOn(TimerId::Timer2));
        // Timer2 keeps running after a speed key, while Timer1 ends switched off.
        EXPECT_FALSE(t.timerOn(TimerId::Timer1));
    }
}

TEST(Pause, PTwiceGivesTheTimersBackExactly) {
    // All four on/off combinations of the two timers must come back unchanged, with their
    // intervals, after a pause and resume.
    for (bool timer1 : {false, true})
        for (bool timer2 : {false, true}) {
            RulesGame t;
            t.clock.setInterval(TimerId::Timer1, 300);
            t.clock.setInterval(TimerId::Timer2, 1600);
            t.clock.setEnabled(TimerId::Timer1, timer1);
            t.clock.setEnabled(TimerId::Timer2, timer2);
            Form_KeyPress(t.game, 'p');
            EXPECT_TRUE(t.s.paused);
            EXPECT_FALSE(t.timerOn(TimerId::Timer1));
            EXPECT_FALSE(t.timerOn(TimerId::Timer2));
            EXPECT_NE(t.view.text().find("> PAUSED <"), std::string::npos);
            pausePlay(t.game, true); // a pause request while paused changes nothing
            EXPECT_TRUE(t.s.paused);
            Form_KeyPress(t.game, 'P');
            EXPECT_FALSE(t.s.paused);
            EXPECT_EQ(t.timerOn(TimerId::Timer1), timer1);
            EXPECT_EQ(t.timerOn(TimerId::Timer2), timer2);
            EXPECT_EQ(t.clock.interval(TimerId::Timer1), 300);
            EXPECT_EQ(t.clock.interval(TimerId::Timer2), 1600);
            EXPECT_EQ(t.s.playSpeed, 100);
        }
}

TEST(MapClick, OnlyTheControllingTerminalActsInANetworkWar) {
    RulesGame t;
    t.own(5, 1, 3);
    t.s.playerValue = 3;
    t.game.seat.networkRole = role::Client;
    t.game.seat.myTerminal = 2;
    t.game.seat.playerOwner[1] = 1;
    // Army 1 belongs to terminal 1, so this client, terminal 2, ignores the click; once army 1 is
    // given to terminal 2, the click places a unit.
    Map1_Click(t.game, 5, 0, 0);
    EXPECT_EQ(t.units(5), 3);
    t.game.seat.playerOwner[1] = 2;
    Map1_Click(t.game, 5, 0, 0);
    EXPECT_EQ(t.units(5), 4);
}

} // namespace
} // namespace tarkhal

namespace tarkhal {
namespace {

TEST(TurnStart, TheEndOfTheBoardSetUpHandsTheFirstTurnOver) {
    test::RulesGame t;
    for (i16 c = 1; c <= 12; ++c) t.own(c, 1, 1);
    t.s.currentMode = mode::BoardSetup;
    t.s.warStarting = true;
    // With the last country of the deal next, one clock step ends the board setup and hands over
    // the first turn.
    t.s.dealStep = kCountries; // the last country of the deal is shown next
    t.s.dealOrder[kCountries] = 1;
    t.clock.setInterval(TimerId::Timer1, 100);
    t.clock.setEnabled(TimerId::Timer1, true);
    t.clock.step();
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_FALSE(t.s.warStarting);
    EXPECT_FALSE(t.timerOn(TimerId::Timer1));
    // Countries 1 to 9 make North America whole, so twelve countries give 4 plus its bonus of 5.
    EXPECT_EQ(t.s.playerValue, 4 + 5);                     // twelve countries, North America whole
    EXPECT_EQ(t.hooks.turnRecords, (std::vector<i16>{0})); // resuming it starts with army 1
    EXPECT_EQ(t.hooks.computerStarts, 1);
    EXPECT_NE(t.view.text().find("'s turn."), std::string::npos);
}

TEST(TurnStart, ResumingARestoredTurnHandsItToTheNextArmy) {
    test::RulesGame t;
    t.own(1, 1, 1);
    t.army(1).color = 0x0000FF;
    t.army(2).color = 0x00FF00;
    t.s.playerTurn = 0; // the turn before army 1
    t.s.pickUp = 4;
    t.s.victoryShown = true;
    t.s.boolIssueCard = false;
    t.s.moveState[3] = 2;
    // playerTurn 0 is the turn before army 1, so resuming moves on to army 1. It clears the
    // pick-up, the victory flag and the supply marks, and redraws country colours from the army
    // colours.
    resumeTurn(t.game);
    EXPECT_EQ(t.s.playerTurn, 1);
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_EQ(t.s.pickUp, 0);
    EXPECT_FALSE(t.s.victoryShown);
    EXPECT_EQ(t.s.moveState[3], 0);
    EXPECT_EQ(t.s.countryColor[1], 0x0000FFu);
    EXPECT_EQ(t.s.countryColor[2], 0x00FF00u);
}

} // namespace
} // namespace tarkhal
