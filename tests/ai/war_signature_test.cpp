#include "war_runner.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tarkhal {
namespace {

test::WarOptions mixedWar(std::uint64_t seed) {
    test::WarOptions o;
    o.playerTypes = {1, 2, 4, 2, 1, 2};
    o.cardOption = static_cast<i16>(seed % 3);
    o.missions = seed % 2 == 0;
    o.capture = seed % 4 == 1;
    return o;
}

TEST(WarSignature, ASeedReplaysTheSameWar) {
    for (std::uint64_t seed : {4u, 9u}) {
        const test::WarResult a = test::playWar(seed, mixedWar(seed), 1500);
        const test::WarResult b = test::playWar(seed, mixedWar(seed), 1500);
        EXPECT_EQ(a.winner, b.winner);
        EXPECT_EQ(a.turns, b.turns);
        EXPECT_EQ(a.ticks, b.ticks);
        EXPECT_EQ(a.draws, b.draws);
    }
}

// One number for twenty computer wars. It changes only with a change of the
// rules or of the computer players, and the commit that changes it says so.
TEST(WarSignature, TwentyWarsGiveThePinnedSignature) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const test::WarResult r = test::playWar(seed, mixedWar(seed), 1500);
        mix(static_cast<std::uint64_t>(r.winner));
        mix(static_cast<std::uint64_t>(r.turns));
        mix(static_cast<std::uint64_t>(r.ticks));
        mix(r.draws);
    }
    std::printf("computer war signature: %llu\n", static_cast<unsigned long long>(h));
    EXPECT_EQ(h, 9229391465888442832ull)
        << "the computer wars changed; if the rules or the computer players were "
           "changed on purpose, pin the new signature printed above";
}

} // namespace
} // namespace tarkhal
