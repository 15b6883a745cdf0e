// Whole network wars: set up together, played across a host and two clients,
// the copies compared at every refresh and checked after every step.
#include "arena/network_table.h"
#include "arena/network_war.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Armies spread over the three terminals: every kind of computer player and
// scripted humans, at every refresh rate.
NetworkWarOptions variedWar(std::uint64_t seed, std::uint8_t refreshRate) {
    NetworkWarOptions o;
    o.seed = seed;
    o.refreshRate = refreshRate;
    constexpr i16 kinds[] = {kAverageComputer, kSmartComputer, kIntelligentComputer, kHuman};
    const int armies = 3 + static_cast<int>(seed % 4);
    for (std::size_t a = 0; a < kArmies; ++a) {
        o.types[a] = static_cast<int>(a) < armies ? kinds[(seed + a) % 4] : kNoArmy;
        o.holders[a] = static_cast<int>((seed + a) % 3);
    }
    // The intelligent player hardly attacks: an average one keeps every war moving.
    o.types[0] = kAverageComputer;
    o.missions = seed % 5 == 0;
    o.cardOption = static_cast<i16>(seed % 3);
    return o;
}

TEST(NetworkWar, WarsOnThreeTerminalsStayInStepAndEndAlike) {
    int compared = 0;
    for (std::uint8_t rate : {kRefreshHigh, kRefreshMedium, kRefreshLow})
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            const NetworkWarResult r = playNetworkWar(variedWar(seed, rate), TARKHAL_BIN_DIR);
            ASSERT_EQ(r.fault, "") << "seed " << seed << ", rate " << int{rate};
            EXPECT_TRUE(r.ended) << "seed " << seed << ", rate " << int{rate} << " after "
                                 << r.steps << " steps";
            compared += r.refreshesCompared;
        }
    EXPECT_GT(compared, 3000);
}

} // namespace
} // namespace tarkhal
