/*
 * Tests the computer turn driver from outside: computerTimerTick and computerStep each advance
 * army 1's turn by one step, startComputerTurn prepares the turn, and some tests run whole wars on
 * a WarTable by stepping its clock. computerArmyToPlay puts each hand-built board into a two-army
 * war with army 1 to act in a given mode. The tests then compare the state before and after a
 * step, or check that a war reaches mode::WarWon or mode::VictoryShown.
 */
#include "ai/computer_turn.h"
#include "ai/intelligent_player.h"
#include "ai_world.h"
#include "model/world.h"
#include "rules/card_panel.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "war_runner.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarkhal {
namespace {

// Army 2 is always an average computer and only two armies are at war, whatever the board; the
// caller chooses army 1's type and the mode the next step acts on.
void computerArmyToPlay(GameState& s, i16 type, i16 mode) {
    s.players[1].playerType = type;
    s.players[2].playerType = kAverageComputer;
    s.playersAtWar = 2;
    s.playerTurn = 1;
    s.currentMode = mode;
    s.warStarting = false;
}

TEST(ComputerTurn, TicksAtTheEndOfAWarOrForAHumanDoNothing) {
    struct Case {
        i16 mode, type;
        bool timerAfter;
    };
    const Case cases[] = {{mode::VictoryShown, kSmartComputer, true},
                          {mode::WarWon, kSmartComputer, false},
                          {mode::Placing, kHuman, false}};
    for (const Case& c : cases) {
        test::AiGame g;
        test::giveAll(g.s, 2, 3);
        test::give(g.s, 1, {{40, 5}});
        computerArmyToPlay(g.s, c.type, c.mode);
        g.s.playerValue = 4;
        // Timer2 is armed first so each case shows whether the tick turns it off: it stays on once
        // victory is shown, and goes off when the war is won or the army to act is human.
        g.t->clock.setInterval(TimerId::Timer2, 100);
        g.t->clock.setEnabled(TimerId::Timer2, true);
        const GameState before = g.s;
        computerTimerTick(g.game, g.game.ai);
        EXPECT_EQ(g.t->clock.enabled(TimerId::Timer2), c.timerAfter) << c.mode;
        EXPECT_EQ(g.s.currentMode, before.currentMode);
        EXPECT_EQ(g.s.countryScore, before.countryScore);
        EXPECT_EQ(g.s.playerValue, before.playerValue);
    }
}

TEST(ComputerTurn, StartsWithItsPaceAndTheMapCopyEvenIfStartUpSkippedIt) {
    // A bare TestGame with the world built by hand rather than AiGame, so the planner's map starts
    // unexported, as when start-up skipped it; the turn itself must export it and set Timer2 to 16
    // × playSpeed.
    auto t = std::make_unique<test::TestGame>();
    test::buildTestWorld(t->game.state);
    test::giveAll(t->game.state, 2, 1);
    test::give(t->game.state, 1, {{40, 3}});
    computerArmyToPlay(t->game.state, kSmartComputer, mode::Placing);
    startComputerTurn(t->game, t->game.ai);
    EXPECT_TRUE(t->game.ai.mapExported);
    EXPECT_EQ(t->game.ai.map.continentOfCountry[42], 6);
    EXPECT_TRUE(t->clock.enabled(TimerId::Timer2));
    EXPECT_EQ(t->clock.interval(TimerId::Timer2), 16 * t->game.state.playSpeed);
}

TEST(ComputerTurn, AHumanPressingButtonsInAComputerTurnChangesNothing) {
    test::WarTable t(11);
    test::WarOptions o;
    o.playerTypes = {1, 2, 0, 0, 0, 0};
    test::declareWar(t, o);
    GameState& s = t.game.state;
    for (int stop = 0; stop < 60; ++stop) {
        // Seven clock steps between rounds of presses; rounds at the end of the war or while it is
        // starting are skipped, so every round falls inside a computer army's turn.
        for (int i = 0; i < 7; ++i) (void)t.clock.step();
        if (s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown || s.warStarting)
            continue;
        const GameState before = s;
        cmdAttack_Click(t.game);
        cmdMove_Click(t.game);
        cmdEnd_Click(t.game);
        cmdExchange_Click(t.game);
        tfRateAll_Click(t.game);
        EXPECT_EQ(s.currentMode, before.currentMode) << stop;
        EXPECT_EQ(s.playerTurn, before.playerTurn);
        EXPECT_EQ(s.transferNmbr, before.transferNmbr);
        EXPECT_EQ(s.attackAllowed, before.attackAllowed);
        EXPECT_EQ(s.countryScore, before.countryScore);
    }
}

TEST(ComputerTurn, AnAverageArmyPlacesEverythingOnOneBorderCountry) {
    test::AiGame g;
    test::giveAll(g.s, 2, 3);
    test::give(g.s, 1, {{39, 2}, {40, 2}, {41, 2}, {42, 2}});
    computerArmyToPlay(g.s, kAverageComputer, mode::Placing);
    // Seven units to place while army 1 holds only Australia at 2 each; one step places them all
    // and leaves the army in mode::Idle.
    g.s.playerValue = 7;
    const auto before = g.s.countryScore;
    computerStep(g.game, g.game.ai);
    EXPECT_EQ(g.s.playerValue, 0);
    EXPECT_EQ(g.s.currentMode, mode::Idle);
    EXPECT_EQ(g.s.countryScore[39], before[39] + 7); // the only own country next to an enemy
}

TEST(ComputerTurn, TheSmartArmyFollowsTheChainThatTakesTheWorld) {
    test::WarTable t(5);
    GameState& s = t.game.state;
    // Army 1 starts with every country at one unit and 14 on 29; army 2 then takes 30 and all of
    // Australia, so one chain of conquests from beside 30 can take the whole world.
    test::giveAll(s, 1, 1);
    test::give(s, 1, {{29, 14}});
    test::give(s, 2, {{30, 1}, {39, 1}, {40, 2}, {41, 1}, {42, 1}});
    computerArmyToPlay(s, kSmartComputer, mode::Placing);
    s.playerValue = 6;
    startComputerTurn(t.game, t.game.ai);
    i16 placedOn = 0;
    // Ticks at most 400 times while it is army 1's turn and the war is undecided; placedOn records
    // the first country that gained exactly the 6 units to place in a single tick.
    for (int i = 0; i < 400 && s.playerTurn == 1 && s.currentMode != mode::WarWon &&
                    s.currentMode != mode::VictoryShown;
         ++i) {
        const auto before = s.countryScore;
        ASSERT_TRUE(t.clock.step());
        for (i16 c = 1; c <= kCountries; ++c)
            if (placedOn == 0 && s.countryScore[c] == before[c] + 6) placedOn = c;
    }
    EXPECT_TRUE(s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown)
        << s.currentMode << " " << s.playerTurn;
    for (i16 c = 1; c <= kCountries; ++c) EXPECT_EQ(s.countryOwner[c], 1) << c;
    // Everything went next to 30, the first country of the chain.
    EXPECT_TRUE(placedOn == 29 || placedOn == 31 || placedOn == 33) << placedOn;
}

TEST(ComputerTurn, CardsCapturedAreReconsideredBeforeAnythingElse) {
    test::AiGame g;
    test::giveAll(g.s, 2, 3);
    test::give(g.s, 1, {{39, 9}, {40, 2}});
    computerArmyToPlay(g.s, kSmartComputer, mode::Battle);
    // Six cards with cardsAcquired set, as after taking a beaten army's cards; the first step
    // chooses a set before any fighting goes on.
    g.s.players[1].cards = {0, 1, 2, 3, 1, 1, 2};
    g.s.cardmode = 1;
    g.game.ai.cardsAcquired = true;
    computerStep(g.game, g.game.ai);
    EXPECT_EQ(g.s.currentMode, mode::ComputerMark); // a set chosen; mode::Battle is not thrown
    EXPECT_FALSE(g.game.ai.cardsAcquired);
    EXPECT_TRUE(g.s.attackAllowed);
}

// Also after a card has been earned this turn: planning again would find the
// same nothing on every tick and the war would stand still.
TEST(IntelligentPlayer, PassesAtOnceWithoutAChainToTheWholeWorld) {
    for (bool cardEarned : {false, true}) {
        test::AiGame g;
        test::giveAll(g.s, 2, 3);
        test::give(g.s, 1, {{40, 3}, {41, 3}, {42, 3}});
        computerArmyToPlay(g.s, kIntelligentComputer, cardEarned ? mode::Idle : mode::Placing);
        // Either five units still to place, or none in mode::Idle with a card already earned; in
        // both the turn passes to army 2 and the three countries keep their 9 units, so nothing is
        // placed.
        g.s.playerValue = cardEarned ? 0 : 5;
        g.s.boolIssueCard = cardEarned;
        g.game.ai.intelligent.startOfTurn = true;
        computerStep(g.game, g.game.ai);
        EXPECT_EQ(g.s.playerTurn, 2) << cardEarned;
        EXPECT_EQ(g.s.countryScore[40] + g.s.countryScore[41] + g.s.countryScore[42], 9);
    }
}

TEST(IntelligentPlayer, TooManyLossesStopThePlanAndWithdrawTheAttackers) {
    test::AiGame g;
    test::giveAll(g.s, 2, 3);
    test::give(g.s, 1, {{29, 1}});
    test::give(g.s, 2, {{30, 10}});
    computerArmyToPlay(g.s, kIntelligentComputer, mode::Battle);
    g.s.firstCountry = 30;
    g.s.pickUp = 5;
    IntelligentState& in = g.game.ai.intelligent;
    in.startOfTurn = false;
    in.actions[0] = {3, 30, 29, 9999};
    in.actionCount = 1;
    in.actionIndex = 0;
    // 11 attacker losses against none stop the plan: the step returns the 5 units picked up to 29,
    // giving 1 + 5 = 6, and leaves 30's 10 alone.
    in.attackerLosses = 11;
    in.defenderLosses = 0;
    computerStep(g.game, g.game.ai);
    EXPECT_EQ(g.s.pickUp, 0);
    EXPECT_EQ(g.s.countryScore[29], 6);
    EXPECT_EQ(g.s.countryScore[30], 10);
    EXPECT_EQ(in.defenderLosses, in.attackerLosses); // the next plan starts even
    EXPECT_EQ(in.actions[0].kind, 0);                // and it is a pass
}

// 39's list has lost 41, which 41 still lists: the smart players' moves that
// the rules refuse for ever without the bound. Every war still comes to an end.
TEST(ComputerTurn, AOneSidedNeighbourListNoLongerStopsAWar) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        test::WarTable t(seed);
        GameState& s = t.game.state;
        // Drops 41 from 39's list while 41 still lists 39; exportMapToPlanner then copies the
        // changed map so the computer players plan on the same one-sided list the rules use.
        s.countryRecords[39].neighbours = {0, 30, 40};
        exportMapToPlanner(t.game, t.game.ai);
        test::WarOptions o;
        o.playerTypes = {kSmartComputer, kSmartComputer, kSmartComputer, kSmartComputer, 0, 0};
        o.supplyOption = static_cast<i16>(seed % 3);
        test::declareWar(t, o);
        // Half a million ticks bound each war; one still running then fails the check below.
        // supplyOption cycles through 0, 1 and 2 over the seeds.
        long long ticks = 0;
        while (ticks < 500000 && s.currentMode != mode::WarWon &&
               s.currentMode != mode::VictoryShown && t.clock.step())
            ++ticks;
        EXPECT_TRUE(s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown)
            << "seed " << seed << ": mode " << s.currentMode << ", army " << s.playerTurn;
    }
}

} // namespace

} // namespace tarkhal
