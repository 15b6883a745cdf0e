#include "war_runner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarkhal {
namespace {

// Every war ends within this many turns (one turn per army). The longest over
// the seeds below is 423; the soak's longest, with other options, about 800.
constexpr int kTurnBound = 1500;

// The options change from seed to seed so that every card, supply-line,
// mission and capture rule is played.
test::WarOptions optionsFor(std::uint64_t seed, const std::array<i16, 6>& types) {
    test::WarOptions o;
    o.playerTypes = types;
    o.cardOption = static_cast<i16>(seed % 3);
    o.supplyOption = static_cast<i16>(seed / 3 % 3);
    o.missions = seed / 9 % 2 == 1;
    o.capture = seed / 2 % 2 == 1;
    o.hidden = seed % 5 != 0;
    o.extraUnits = seed % 7 == 0;
    o.optimiseDice = seed % 4 == 0;
    o.maxCardValue = static_cast<i16>(seed % 2 == 0 ? 50 : 30);
    return o;
}

void expectEveryWarEnds(const std::array<i16, 6>& types, std::uint64_t firstSeed, int seeds,
                        bool rotate) {
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(seeds);
         ++seed) {
        std::array<i16, 6> t = types;
        if (rotate) std::rotate(t.begin(), t.begin() + static_cast<long>(seed % 6), t.end());
        const test::WarResult r = test::playWar(seed, optionsFor(seed, t), kTurnBound);
        EXPECT_TRUE(r.ended) << "seed " << seed << " after " << r.turns << " turns";
        EXPECT_GE(r.winner, 1) << "seed " << seed;
        EXPECT_EQ(r.fault, "") << "seed " << seed;
    }
}

TEST(WholeWar, SixAverageArmiesAlwaysEndWithAWinner) {
    expectEveryWarEnds({1, 1, 1, 1, 1, 1}, 1, 200, false);
}

// At most one intelligent army: two that outlive everyone else would both
// pass for ever (see the test below).
TEST(WholeWar, MixedArmiesAlwaysEndWithAWinner) {
    expectEveryWarEnds({1, 2, 4, 1, 2, 2}, 1001, 200, true);
}

// An intelligent army acts only on a chain that takes the whole world and
// otherwise passes with its reinforcements unplaced, so two of them alone
// leave the board as it is.
TEST(WholeWar, TwoIntelligentArmiesAloneNeverAttack) {
    test::WarTable t(3);
    test::WarOptions o;
    o.playerTypes = {4, 4, 0, 0, 0, 0};
    test::declareWar(t, o);
    while (t.game.state.warStarting && t.clock.step()) {
    }
    const auto owners = t.game.state.countryOwner;
    const auto units = t.game.state.countryScore;
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(t.clock.step());
    EXPECT_EQ(t.game.state.countryOwner, owners);
    EXPECT_EQ(t.game.state.countryScore, units);
}

} // namespace
} // namespace tarkhal
