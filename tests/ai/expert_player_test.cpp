#include "ai/expert_simulation.h"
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
    const std::uint64_t seed = playOutSeed(game);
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
    EXPECT_EQ(playOutSeed(game), seed);
}

} // namespace
} // namespace tarkhal
