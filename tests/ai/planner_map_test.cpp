/*
 * Checks the planner's map copy. Neighbour lists must be mutual, and the gate flag must mark
 * exactly the countries that border another continent. Reshuffles must keep each country's
 * neighbours, and the stored random orders must each hold every country once. The values and draw
 * count for seed 1 are pinned. A seventh neighbour must never stall the shuffle. The neighbour
 * copy must reshuffle only on a low draw. Each test builds its board and map through test::AiGame
 * or exportMap and drives the shuffles with an Rng.
 */
#include "ai_world.h"
#include "model/planner_map.h"
#include "model/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace tarkhal {
namespace {

TEST(TestWorld, NeighboursAreMutualAndEntryCountriesAreTheBorderCountries) {
    test::AiGame g;
    const PlannerMap& m = g.game.ai.map;
    // Countries run from 1 to kCountries; slot 0 of every list is left unused.
    for (i16 c = 1; c <= kCountries; ++c) {
        bool bordersAnother = false;
        // A list ends at its first zero or after six slots, whichever comes first.
        for (std::size_t s = 1; s <= 6 && m.neighbourTable[c][s]; ++s) {
            const i16 n = m.neighbourTable[c][s];
            const auto& back = m.neighbourTable[n];
            // The search starts at index 1 so that the unused slot 0 is never taken for a
            // neighbour.
            EXPECT_NE(std::find(back.begin() + 1, back.end(), c), back.end()) << c << "-" << n;
            bordersAnother |= m.continentOfCountry[n] != m.continentOfCountry[c];
        }
        // isGate must be true exactly when at least one neighbour lies on another continent.
        EXPECT_EQ(isGate(m, c), bordersAnother) << c;
    }
}

// A multiset, so a neighbour listed twice or dropped would make two lists differ even if their
// sets match.
std::multiset<i16> slots(const std::array<i16, kNeighbourSlots + 1>& list) {
    std::multiset<i16> out;
    for (std::size_t s = 1; s <= kNeighbourSlots && list[s]; ++s) out.insert(list[s]);
    return out;
}

TEST(PlannerMap, ShufflesKeepEveryNeighbourAndOrdersHoldEveryCountry) {
    test::AiGame g;
    PlannerMap& m = g.game.ai.map;
    Rng random(7);
    // Twenty rounds check that repeated reshuffles, each starting from the last one, never lose or
    // duplicate a neighbour.
    for (int round = 0; round < 20; ++round) {
        shuffleNeighbours(m, random);
        for (i16 c = 1; c <= kCountries; ++c)
            EXPECT_EQ(slots(m.shuffledNeighbours[c]), slots(m.neighbourTable[c])) << c;
    }
    for (int k = 0; k < kStoredOrders; ++k) {
        // Forty-two distinct values with smallest 1 and largest 42 can only be the countries 1 to
        // 42, each once.
        std::set<i16> seen(m.randomOrders[k].begin() + 1, m.randomOrders[k].end());
        EXPECT_EQ(seen.size(), 42u);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), 42);
    }
    // The row at index kStoredOrders lies past the stored orders and stays all zeros.
    for (i16 c : m.randomOrders[kStoredOrders]) EXPECT_EQ(c, 0); // never filled
}

// The shuffle and the stored orders for seed 1 are pinned: a change here
// changes every computer war replayed from a seed.
TEST(PlannerMap, GoldenValuesForSeedOne) {
    GameState s;
    test::buildTestWorld(s);
    PlannerMap m;
    Rng random(1);
    exportMap(s, m, random);
    // Eight entries: slot 0 and slot 7 stay zero around the six shuffled neighbours.
    const std::array<i16, 8> country5{0, 4, 6, 8, 3, 7, 2, 0};
    const std::array<i16, 8> country29{0, 36, 30, 35, 31, 34, 27, 0};
    EXPECT_EQ(m.shuffledNeighbours[5], country5);
    EXPECT_EQ(m.shuffledNeighbours[29], country29);
    const std::array<i16, 10> firstOrderHead{0, 8, 17, 19, 24, 38, 10, 37, 39, 20};
    const std::array<i16, 10> lastOrderHead{0, 38, 36, 28, 5, 1, 41, 29, 21, 4};
    EXPECT_TRUE(
        std::equal(firstOrderHead.begin(), firstOrderHead.end(), m.randomOrders[0].begin()));
    EXPECT_TRUE(std::equal(lastOrderHead.begin(), lastOrderHead.end(), m.randomOrders[99].begin()));
    // The total draw count pins the shuffle's consumption too: one draw more or less anywhere
    // changes it.
    EXPECT_EQ(random.draws(), 9189u);
}

// A list that uses the seventh slot would never be finished by draws of
// slots 1..6; the seventh neighbour is left out as the board copy leaves it.
TEST(PlannerMap, ASeventhNeighbourCannotStallTheShuffle) {
    GameState s;
    test::buildTestWorld(s);
    // Gives country 5 a seventh neighbour, 9, that the shuffle must not wait for.
    s.countryRecords[5].neighbours[7] = 9;
    PlannerMap m;
    Rng random(3);
    exportMap(s, m, random);
    // Only the six original neighbours come back; 9 is absent.
    EXPECT_EQ(slots(m.shuffledNeighbours[5]), (std::multiset<i16>{2, 3, 4, 6, 7, 8}));
}

TEST(PlannerMap, NeighbourCopyReshufflesOnlyOnALowDraw) {
    test::AiGame g;
    PlannerMap& m = g.game.ai.map;
    const auto before = m.shuffledNeighbours;
    std::array<i16, 7> list{};
    // A scripted draw of 0.3 leaves the stored shuffle alone and only copies country 21's list
    // out.
    g.t->random.script = {0.3}; // no reshuffle
    shuffledNeighboursOf(m, g.t->random, 21, list);
    EXPECT_EQ(m.shuffledNeighbours, before);
    EXPECT_TRUE(std::equal(list.begin() + 1, list.end(), before[21].begin() + 1));
    // 0.29 falls below the cut, which lies above 0.29 and at or below 0.3, so the map is
    // reshuffled and the copy follows the new list.
    g.t->random.script = {0.29}; // reshuffle with the generator's draws
    shuffledNeighboursOf(m, g.t->random, 21, list);
    EXPECT_NE(m.shuffledNeighbours, before);
    EXPECT_TRUE(std::equal(list.begin() + 1, list.end(), m.shuffledNeighbours[21].begin() + 1));
}

} // namespace
} // namespace tarkhal
