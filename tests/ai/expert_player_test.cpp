#include "ai/expert_player.h"
#include "ai/expert_simulation.h"
#include "ai/quiet_war.h"
#include "war_runner.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarkhal {
namespace {

// Runs the war until the expert (army 1) is about to choose a target.
bool untilTheExpertChoosesATarget(test::WarTable& table) {
    const GameState& s = table.game.state;
    for (int tick = 0; tick < 100000; ++tick) {
        if (!s.warStarting && s.playerTurn == 1 && s.currentMode == mode::ChooseDefender)
            return true;
        if (!table.clock.step()) return false;
    }
    return false;
}

// The play-outs work on a copy with dice of their own: the war, its random
// stream and the computer players' memory are as they were, and the same
// seed plays a candidate out to the same value.
TEST(ExpertPlayer, PlayOutsLeaveTheWarAsItWas) {
    auto table = std::make_unique<test::WarTable>(5);
    test::WarOptions o;
    o.playerTypes = {kExpertComputer, kSmartComputer, kAverageComputer, 0, 0, 0};
    o.missions = true;
    test::declareWar(*table, o);
    ASSERT_TRUE(untilTheExpertChoosesATarget(*table));
    Game& game = table->game;
    const GameState before = game.state;
    const ConquestPlan plan = game.ai.conquestPlan;
    const auto draws = table->random.draws();
    const auto entries = game.chronicle.entries().size();

    PlayOutTable playOuts(game, game.ai);
    const Candidate asSmart = [](Battlefield&, ComputerPlayers&) {};
    const Candidate stop = [](Battlefield& b, ComputerPlayers&) {
        b.state.currentMode = mode::ComputerMove;
    };
    const std::uint64_t seed = playOutSeed(game.state, table->random.draws());
    for (int k = 0; k < 3; ++k) {
        const double a = playOuts.playOut(asSmart, nthSeed(seed, k));
        EXPECT_EQ(playOuts.playOut(asSmart, nthSeed(seed, k)), a);
        EXPECT_GE(a, 0.0);
        EXPECT_LE(a, 1.0);
        (void)playOuts.playOut(stop, nthSeed(seed, k));
    }
    EXPECT_TRUE(game.state == before);
    EXPECT_EQ(table->random.draws(), draws);
    EXPECT_EQ(game.ai.conquestPlan.countries, plan.countries);
    EXPECT_EQ(game.ai.conquestPlan.position, plan.position);
    EXPECT_EQ(game.chronicle.entries().size(), entries);
    EXPECT_EQ(playOutSeed(game.state, table->random.draws()), seed);
}

// A war of an expert against a smart army, for `ticks` timer ticks. With
// `ahead`, every decision of the expert is first worked out on a copy with
// the default budget, as the window's thinking thread does, while the war's
// own budget is one play-out: the war must come out as if it had thought
// with the default budget itself.
struct Played {
    GameState state;
    std::uint64_t draws = 0;
    int answered = 0;
};
Played playExpertWar(int budget, bool ahead, int ticks) {
    auto table = std::make_unique<test::WarTable>(12);
    test::WarOptions o;
    o.playerTypes = {kExpertComputer, kSmartComputer, 0, 0, 0, 0};
    test::declareWar(*table, o);
    Game& game = table->game;
    game.ai.expertRollouts = budget;
    Played played;
    for (int tick = 0; tick < ticks; ++tick) {
        if (ahead && expertThinksNext(game, game.ai)) {
            QuietWar copy(game);
            copy.copy(game, game.ai, 0);
            copy.ai().expertRollouts = kExpertRollouts;
            game.ai.expertAnswer = thinkAhead(copy.war(), copy.ai(), table->random.draws());
            ++played.answered;
        }
        if (!table->clock.step()) break;
    }
    played.state = game.state;
    played.draws = table->random.draws();
    return played;
}

TEST(ExpertPlayer, DecisionsWorkedOutAheadOnACopyMakeTheSameWar) {
    constexpr int kTicks = 3000;
    const Played thought = playExpertWar(kExpertRollouts, false, kTicks);
    const Played ahead = playExpertWar(1, true, kTicks);
    const Played hasty = playExpertWar(1, false, kTicks);
    EXPECT_GT(ahead.answered, 20);
    EXPECT_TRUE(ahead.state == thought.state);
    EXPECT_EQ(ahead.draws, thought.draws);
    // The war's own budget would have made another war.
    EXPECT_FALSE(hasty.state == thought.state);
}

} // namespace
} // namespace tarkhal
