/*
 * Tests the conquest planner through its entry points. planSearch builds the smart player's plan,
 * fullSearch fills every result, and runSearch runs either kind. choosePlan picks among stored
 * wipe-outs, cardGain scores an enemy's cards, and cmdTst1_Click times a search and shows its
 * chain. Fixtures set owners and units on an AiGame board with test::give and test::giveAll, run
 * one call, then read ai.results, ai.conquestPlan and ai.nodes.
 */
#include "ai/planner.h"
#include "ai/planner_timing.h"
#include "ai_world.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarkhal {
namespace {

// Reads the board's own neighbour records, not the planner's shuffled copy.
bool adjacent(const GameState& s, i16 a, i16 b) {
    for (std::size_t k = 1; k <= kNeighbourSlots; ++k)
        if (s.countryRecords[a].neighbours[k] == b) return true;
    return false;
}

// Army 1 holds everything but Australia and its way in, 30; the 20 units on
// 29 can take all five in one chain.
struct OneChainTakesTheRest : test::AiGame {
    OneChainTakesTheRest() {
        // Everything goes to army 1 with one unit each; then 29 gets 20 units and army 2 the five
        // countries to take.
        test::giveAll(s, 1, 1);
        test::give(s, 1, {{29, 20}});
        test::give(s, 2, {{30, 1}, {39, 1}, {40, 2}, {41, 1}, {42, 1}});
        s.playerTurn = 1;
    }
};

TEST(Planner, SmartPlanFollowsTheChainThatTakesTheWorld) {
    OneChainTakesTheRest g;
    ASSERT_TRUE(planSearch(g.game, g.game.ai, 0));
    const ConquestPlan& plan = g.game.ai.conquestPlan;
    EXPECT_TRUE(plan.active);
    EXPECT_EQ(plan.position, 0);
    EXPECT_GT(g.game.ai.results.worldValue, 0);
    std::set<i16> taken;
    // 29 is army 1's only country with spare units, so every chain starts there, and each step
    // must border the one before it.
    i16 from = 29;
    std::size_t i = 0;
    // The plan's countries run until the first value below 1, which must be the end mark.
    for (; plan.countries[i] >= 1; ++i) {
        EXPECT_TRUE(adjacent(g.s, from, plan.countries[i])) << from << "->" << plan.countries[i];
        from = plan.countries[i];
        taken.insert(from);
    }
    EXPECT_EQ(taken, (std::set<i16>{30, 39, 40, 41, 42}));
    EXPECT_EQ(plan.countries[i], kChainEnd);
}

TEST(Planner, FullSearchRecordsSupportersAsExtraPairs) {
    OneChainTakesTheRest g;
    // The six units on 31 join the conquest of 30 and are recorded as the pair (31, 30) straight
    // after (29, 30). The chain then goes on from 30.
    test::give(g.s, 1, {{31, 6}}); // 31 borders 30 and joins that conquest
    fullSearch(g.game, g.game.ai, 0);
    const PlannerResults& r = g.game.ai.results;
    ASSERT_GT(r.worldValue, 0);
    EXPECT_EQ(r.world.from[0], 29);
    EXPECT_EQ(r.world.conquered[0], 30);
    EXPECT_EQ(r.world.from[1], 31);
    EXPECT_EQ(r.world.conquered[1], 30);
    EXPECT_EQ(r.world.from[2], 30);
    // The conquest that completes the world also takes army 2's last country, so both values come
    // from the same chain.
    EXPECT_EQ(r.wipeValue[2], r.worldValue); // the last conquest also wipes out army 2
    EXPECT_GT(r.continentValue[6], 0);
    // Cost adds the defenders taken plus one for each further step: 1 for 30's unit, 1 for the
    // step on, and 1 for 39's unit give 3.
    EXPECT_EQ(r.cheapestCost[6], 1 + 1 + 1); // 30, one step on, then 39's one unit
    // 99999 is the no-cost mark: army 1 already holds all of continent 1.
    EXPECT_EQ(r.cheapestCost[1], 99999);     // nothing to conquer in North America
    EXPECT_GT(g.game.ai.nodes, 0u);
}

TEST(Planner, ACountryHeldByNoArmyCountsForTheWorldAndWipesOutNobody) {
    for (const SearchKind kind : {SearchKind::Smart, SearchKind::Full}) {
        OneChainTakesTheRest byArmy;
        runSearch(byArmy.s, byArmy.game.ai.a3, byArmy.game.ai, byArmy.game.ports().random, kind, 1,
                  0);
        OneChainTakesTheRest byNone;
        // Only the way in, 30, stays with army 2: every chain ends on a
        // country of no army.
        test::give(byNone.s, 0, {{39, 1}, {40, 2}, {41, 1}, {42, 1}});
        runSearch(byNone.s, byNone.game.ai.a3, byNone.game.ai, byNone.game.ports().random, kind, 1,
                  0);
        const PlannerResults& a = byArmy.game.ai.results;
        const PlannerResults& n = byNone.game.ai.results;
        EXPECT_GT(n.worldValue, 0);
        EXPECT_EQ(n.worldValue, a.worldValue);
        EXPECT_GT(n.wipeValue[2], 0);
        // Index 0 and the armies that hold nothing keep the unset mark -99999.
        for (const std::size_t none : {0, 3, 4, 5, 6}) EXPECT_EQ(n.wipeValue[none], -99999);
    }
}

struct PaintingView final : View {
    // Records each paint in call order, so the test can read both the chain's colours and the
    // final repaint.
    std::vector<std::pair<i16, Rgb>> painted;
    void paintCountry(i16 country, Rgb color) override { painted.emplace_back(country, color); }
};

TEST(Planner, TheTimingButtonShowsTheWorldChainAndRepaints) {
    test::FakePorts<PaintingView> fakes;
    Game game{fakes.ports()};
    OneChainTakesTheRest board; // for its state
    game.state = board.s;
    game.ai.map = board.game.ai.map;
    // A distinct player colour and one shared country colour tell the chain's paints from the
    // repaint.
    game.state.players[1].color = 0xABCDEF;
    for (std::size_t c = 1; c <= kCountries; ++c) game.state.countryColor[c] = 0x111111;
    const std::string text = cmdTst1_Click(game, game.ai);
    EXPECT_EQ(text.rfind("Itterations: ", 0), 0u);
    // The shown text carries the world value as the units left.
    EXPECT_NE(text.find(", Units Left: " + std::to_string(game.ai.results.worldValue) +
                        ", Time taken: 0 ms"),
              std::string::npos);
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].text, text);
    std::set<i16> shown;
    for (const auto& [c, colour] : fakes.view.painted)
        if (colour == 0xABCDEF) shown.insert(c);
    EXPECT_EQ(shown, (std::set<i16>{30, 39, 40, 41, 42}));
    // After the chain, every country is painted back in its own colour; the last repaint is
    // country 42.
    ASSERT_GE(fakes.view.painted.size(), 42u); // then every country in its own colour again
    EXPECT_EQ(fakes.view.painted.back(), (std::pair<i16, Rgb>{42, 0x111111}));
}

TEST(Planner, ChainsEndWhenTheMovingUnitsNoLongerOutnumberTheDefenders) {
    test::AiGame g;
    test::giveAll(g.s, 2, 5);
    // 13's six units leave five to move, which only equal the five defenders, so no conquest is
    // tried and no node is counted.
    test::give(g.s, 1, {{13, 6}}); // 5 spare units against 5 on 11 and 12
    g.s.playerTurn = 1;
    EXPECT_FALSE(planSearch(g.game, g.game.ai, 0));
    EXPECT_EQ(g.game.ai.nodes, 0u);
    (void)planSearch(g.game, g.game.ai, 1); // one more unit to place: 6 against 5
    EXPECT_GT(g.game.ai.nodes, 0u);
}

TEST(Planner, ChoosesTheWipeOutOfHighestScoreAndNeverOneWorthNothing) {
    struct Case {
        // Indexed by army; index 0 is unused, and -99999 marks an army with no wipe-out.
        std::array<int, 7> wipe;
        bool missions;
        i16 mission; // of army 1
        i16 chosen;  // 0: no plan
    };
    // An army wiped out for 0 or less is never chosen, equal scores go to the lower army, and with
    // missions on and the mission on army 5 no wipe-out is chosen here.
    const Case cases[] = {
        {{0, -99999, 0, -3, -99999, -99999, -99999}, false, 0, 0},
        {{0, -99999, 0, 1, -99999, -99999, -99999}, false, 0, 3},
        {{0, -99999, 4, 6, -99999, 6, -99999}, false, 0, 3}, // first of equal scores
        {{0, -99999, 4, 6, -99999, 2, -99999},
         true,
         5,
         0}, // missions on: wiping out may hand over a win
    };
    for (const Case& c : cases) {
        test::AiGame g;
        g.s.playerTurn = 1;
        g.s.missionsOn = c.missions;
        g.s.players[1].mission = c.mission;
        ComputerPlayers& ai = g.game.ai;
        ai.plannerArmy = 1;
        ai.results.worldValue = 0;
        ai.results.wipeValue = c.wipe;
        for (i16 a = 1; a <= kArmies; ++a) {
            // Each army's stored chain starts at country 10 + army, so the plan's first country
            // shows which wipe-out was chosen.
            ai.results.wipe[a].conquered[0] = static_cast<i16>(10 + a);
            ai.results.wipe[a].conquered[1] = kChainEnd;
        }
        EXPECT_EQ(choosePlan(g.game, g.game.ai), c.chosen != 0);
        if (c.chosen) {
            EXPECT_EQ(ai.conquestPlan.countries[0], 10 + c.chosen);
        }
    }
}

TEST(Planner, MissionTargetWinsOverAnyCardGain) {
    test::AiGame g;
    g.s.playerTurn = 1;
    g.s.missionsOn = true;
    g.game.setup.advOption[adv::MustCompleteOwn] =
        true; // must complete own mission: wiping out is safe
    g.s.players[1].mission = 5;
    g.s.players[2].cards = {0, 4, 4, 1, 2, 3};
    ComputerPlayers& ai = g.game.ai;
    ai.plannerArmy = 1;
    ai.results.worldValue = 0;
    // The mission's target, army 5, is worth 1 against 30 at index 1, yet its chain is still the
    // one chosen.
    ai.results.wipeValue = {0, 30, -99999, -99999, -99999, 1, -99999};
    ai.results.wipe[5].conquered = {33, kChainEnd};
    ASSERT_TRUE(choosePlan(g.game, g.game.ai));
    EXPECT_EQ(ai.conquestPlan.countries[0], 33);
}

TEST(Planner, CardGainByHandsOfBothArmies) {
    struct Case {
        // Hands are counted from index 1; unused slots stay zero.
        std::array<i16, 11> theirs, mine;
        i16 cardmode, value;
        int gain;
    };
    // Gain counts the cards taken plus the best set the merged hand can make. For example, {4, 1}
    // with {1} gives two cards plus a wild 1-2-3 worth 10. With increasing cards, the set is worth
    // the current value, here 12.
    const Case cases[] = {
        {{}, {0, 1, 2, 3}, 1, 4, 0},                // nothing to take
        {{0, 4}, {}, 1, 4, 1},                      // one card, nothing to make
        {{0, 1, 2}, {}, 1, 4, 2 + 4},               // a pair of three makes 1-1-1
        {{0, 4, 1}, {0, 1}, 1, 4, 2 + 10},          // a wild makes 1-2-3
        {{0, 1, 1}, {0, 2, 2}, 1, 4, 2 + 6},        // four in all: 2-2-2
        {{0, 1, 2, 3}, {0, 1, 1}, 1, 4, 3 + 8},     // five: 3-3-3
        {{0, 1, 1, 1}, {0, 2, 2, 2}, 1, 4, 3 + 10}, // six: 1-2-3
        {{0, 1, 2}, {}, 2, 12, 2 + 12},             // increasing: the current value
    };
    for (const Case& c : cases) {
        test::AiGame g;
        g.s.playerTurn = 1;
        g.s.cardmode = c.cardmode;
        g.s.currentCardValue = c.value;
        g.s.players[2].cards = c.theirs;
        g.s.players[1].cards = c.mine;
        EXPECT_EQ(cardGain(g.game.state, 2), c.gain);
    }
}

} // namespace
} // namespace tarkhal
