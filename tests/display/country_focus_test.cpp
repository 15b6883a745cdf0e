// The keyboard's way over the map: every country is reached by arrows, and
// the sea lanes over the map's edge are crossed the way they lead.
#include "display/country_focus.h"
#include "display/map_renderer.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace tarkhal {
namespace {

constexpr std::array<std::array<int, 2>, 4> kArrows{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

TEST(CountryFocus, ArrowsReachEveryCountryFromAnyCountry) {
    const GameState s = test::loadedWorld();
    for (i16 start = 1; start <= kCountries; ++start) {
        std::array<bool, kCountries + 1> seen{};
        std::vector<i16> queue{start};
        seen[static_cast<std::size_t>(start)] = true;
        for (std::size_t at = 0; at < queue.size(); ++at) {
            for (const auto& [dx, dy] : kArrows) {
                const i16 next = countryInDirection(s, queue[at], dx, dy);
                ASSERT_GE(next, 0);
                ASSERT_LE(next, kCountries);
                if (next == 0 || seen[static_cast<std::size_t>(next)]) continue;
                seen[static_cast<std::size_t>(next)] = true;
                queue.push_back(next);
            }
        }
        EXPECT_EQ(queue.size(), std::size_t{kCountries}) << "from country " << start;
    }
}

TEST(CountryFocus, LanesOverTheMapsEdgeAreCrossedTowardsThatEdge) {
    const GameState s = test::loadedWorld();
    int lanes = 0;
    for (i16 a = 1; a <= kCountries; ++a) {
        for (const i16 b : s.countryRecords[static_cast<std::size_t>(a)].neighbours) {
            if (b < 1 || b > kCountries) continue;
            const int dx = countryFocusPoint(s, b).x() - countryFocusPoint(s, a).x();
            if (std::abs(dx) <= MapRenderer::kMapWidth / 2) continue;
            ++lanes;
            // b lies far right of a: the lane leaves a by the left edge.
            EXPECT_EQ(countryInDirection(s, a, dx > 0 ? -1 : 1, 0), b) << a << " to " << b;
        }
    }
    EXPECT_GT(lanes, 0);
}

TEST(CountryFocus, NoCountryNoWay) {
    const GameState s = test::loadedWorld();
    EXPECT_EQ(countryInDirection(s, 0, 1, 0), 0);
    EXPECT_EQ(countryInDirection(s, kCountries + 1, 1, 0), 0);
    EXPECT_TRUE(countryFocusPoint(s, 0).isNull());
}

} // namespace
} // namespace tarkhal
