// Long runs of whole wars, kept out of the test command. Run them with
//   tarkhal_core_tests --gtest_also_run_disabled_tests --gtest_filter='WarSoak.*'
// and TARKHAL_SOAK_SEEDS=<n> (default 200) for the number of wars per line.
#include "war_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarkhal {
namespace {

int soakSeeds() {
    const char* v = std::getenv("TARKHAL_SOAK_SEEDS");
    return v ? std::max(1, std::atoi(v)) : 200;
}

struct Tally {
    int ended = 0, maxTurns = 0;
    std::array<int, 5> winsByType{}; // by playerType of the winner
    long long turns = 0;
};

Tally run(const std::array<i16, 6>& types, bool swapSides, int seeds, int cardOption) {
    Tally t;
    for (int seed = 1; seed <= seeds; ++seed) {
        std::array<i16, 6> sides = types;
        // Half of the wars with the armies' colours swapped, so neither side
        // always gets the same deal and temperament.
        if (swapSides && seed % 2 == 0) std::swap(sides[0], sides[1]);
        test::WarOptions o;
        o.playerTypes = sides;
        o.cardOption = static_cast<i16>(cardOption);
        const test::WarResult r = test::playWar(static_cast<std::uint64_t>(seed), o, 1500);
        EXPECT_EQ(r.fault, "") << "seed " << seed;
        if (!r.ended) continue;
        ++t.ended;
        t.turns += r.turns;
        t.maxTurns = std::max(t.maxTurns, r.turns);
        if (r.winner >= 1) ++t.winsByType[static_cast<std::size_t>(sides[r.winner - 1])];
    }
    return t;
}

void report(const char* what, const Tally& t, int seeds) {
    std::printf("%-46s ended %d/%d; won by Average %d, Smart %d, Intelligent %d; turns mean "
                "%.0f, max %d\n",
                what, t.ended, seeds, t.winsByType[kAverageComputer], t.winsByType[kSmartComputer],
                t.winsByType[kIntelligentComputer],
                t.ended ? static_cast<double>(t.turns) / t.ended : 0.0, t.maxTurns);
}

TEST(WarSoak, DISABLED_OneOnOneAndSixArmyWars) {
    const int seeds = soakSeeds();
    for (int cards : {1, 2}) {
        const std::string c = cards == 1 ? " (fixed cards)" : " (increasing cards)";
        report(("Smart vs Average" + c).c_str(), run({2, 1, 0, 0, 0, 0}, true, seeds, cards),
               seeds);
        report(("Intelligent vs Smart" + c).c_str(), run({4, 2, 0, 0, 0, 0}, true, seeds, cards),
               seeds);
        report(("six Average" + c).c_str(), run({1, 1, 1, 1, 1, 1}, false, seeds, cards), seeds);
        report(("Average, Smart, Intelligent" + c).c_str(),
               run({1, 2, 4, 1, 2, 2}, false, seeds, cards), seeds);
    }
}

} // namespace
} // namespace tarkhal
