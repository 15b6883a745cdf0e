#include "ai/planner_map.h"
#include "ai/slot_draw.h"
#include "ai_world.h"
#include "model/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace tarkhal {
namespace {

TEST(TestWorld, NeighboursAreMutualAndEntryCountriesAreTheBorderCountries) {
    test::AiGame g;
    const PlannerMap& m = g.game.ai.map;
    for (i16 c = 1; c <= kCountries; ++c) {
        bool bordersAnother = false;
        for (std::size_t s = 1; s <= 6 && m.neighbourTable[c][s]; ++s) {
            const i16 n = m.neighbourTable[c][s];
            const auto& back = m.neighbourTable[n];
            EXPECT_NE(std::find(back.begin() + 1, back.end(), c), back.end()) << c << "-" << n;
            bordersAnother |= m.continentOfCountry[n] != m.continentOfCountry[c];
        }
        EXPECT_EQ(isGate(m, c), bordersAnother) << c;
    }
}

std::multiset<i16> slots(const std::array<i16, kNeighbourSlots + 1>& list) {
    std::multiset<i16> out;
    for (std::size_t s = 1; s <= kNeighbourSlots && list[s]; ++s) out.insert(list[s]);
    return out;
}

TEST(PlannerMap, ShufflesKeepEveryNeighbourAndOrdersHoldEveryCountry) {
    test::AiGame g;
    PlannerMap& m = g.game.ai.map;
    Rng random(7);
    for (int round = 0; round < 20; ++round) {
        shuffleNeighbours(m, random);
        for (i16 c = 1; c <= kCountries; ++c)
            EXPECT_EQ(slots(m.shuffledNeighbours[c]), slots(m.neighbourTable[c])) << c;
    }
    for (int k = 0; k < kStoredOrders; ++k) {
        std::set<i16> seen(m.randomOrders[k].begin() + 1, m.randomOrders[k].end());
        EXPECT_EQ(seen.size(), 42u);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), 42);
    }
    for (i16 c : m.randomOrders[kStoredOrders]) EXPECT_EQ(c, 0); // never filled
}

// The table gives the rounded formula for every 53 bits: checked at both ends
// of every bucket of the table and on each side of every place where the
// formula steps up (near (k + 1/2) / N of the range, halves going to even).
template <int N> void expectSlotTableMatchesFormula() {
    const SlotDraw<N>& table = slotTable<N>();
    constexpr std::uint64_t top = (std::uint64_t{1} << 53) - 1;
    std::vector<std::uint64_t> bits{0, top};
    for (std::uint64_t b = 0; b < 256; ++b) {
        bits.push_back(b << 45);
        bits.push_back((b << 45) + ((std::uint64_t{1} << 45) - 1));
    }
    for (int k = 0; k < N; ++k) {
        const auto step = static_cast<std::uint64_t>(std::ldexp((k + 0.5) / N, 53));
        for (std::uint64_t d = 0; d <= 8; ++d) bits.push_back(step + d - 4);
    }
    for (const std::uint64_t x : bits)
        EXPECT_EQ(table.at(x), SlotDraw<N>::formula(x)) << "N=" << N << " bits " << x;
}

TEST(PlannerMap, SlotTableGivesTheRoundedFormula) {
    expectSlotTableMatchesFormula<5>();
    expectSlotTableMatchesFormula<41>();
}

// Any random source other than the program's generator takes the plain
// formula: both ways give the same map and use up the same draws.
TEST(PlannerMap, TheGeneratorsTableWayShufflesAsThePlainWay) {
    struct Plain final : RandomSource {
        Rng inner{5};
        double rnd() override { return inner.rnd(); }
        void seed(std::uint64_t value) override { inner.seed(value); }
        std::uint64_t draws() const override { return inner.draws(); }
    } plain;
    Rng fast(5);
    GameState s;
    test::buildTestWorld(s);
    PlannerMap a, b;
    for (int round = 0; round < 3; ++round) {
        exportMap(s, a, fast);
        exportMap(s, b, plain);
        EXPECT_EQ(a.shuffledNeighbours, b.shuffledNeighbours);
        EXPECT_EQ(a.randomOrders, b.randomOrders);
        EXPECT_EQ(fast.draws(), plain.draws());
    }
}

// The shuffle and the stored orders for seed 1 are pinned: a change here
// changes every computer war replayed from a seed.
TEST(PlannerMap, GoldenValuesForSeedOne) {
    GameState s;
    test::buildTestWorld(s);
    PlannerMap m;
    Rng random(1);
    exportMap(s, m, random);
    const std::array<i16, 8> country5{0, 4, 6, 8, 3, 7, 2, 0};
    const std::array<i16, 8> country29{0, 36, 30, 35, 31, 34, 27, 0};
    EXPECT_EQ(m.shuffledNeighbours[5], country5);
    EXPECT_EQ(m.shuffledNeighbours[29], country29);
    const std::array<i16, 10> firstOrderHead{0, 8, 17, 19, 24, 38, 10, 37, 39, 20};
    const std::array<i16, 10> lastOrderHead{0, 38, 36, 28, 5, 1, 41, 29, 21, 4};
    EXPECT_TRUE(
        std::equal(firstOrderHead.begin(), firstOrderHead.end(), m.randomOrders[0].begin()));
    EXPECT_TRUE(std::equal(lastOrderHead.begin(), lastOrderHead.end(), m.randomOrders[99].begin()));
    EXPECT_EQ(random.draws(), 9189u);
}

// A list that uses the seventh slot would never be finished by draws of
// slots 1..6; the seventh neighbour is left out as the board copy leaves it.
TEST(PlannerMap, ASeventhNeighbourCannotStallTheShuffle) {
    GameState s;
    test::buildTestWorld(s);
    s.countryRecords[5].neighbours[7] = 9;
    PlannerMap m;
    Rng random(3);
    exportMap(s, m, random);
    EXPECT_EQ(slots(m.shuffledNeighbours[5]), (std::multiset<i16>{2, 3, 4, 6, 7, 8}));
}

TEST(PlannerMap, NeighbourCopyReshufflesOnlyOnALowDraw) {
    test::AiGame g;
    PlannerMap& m = g.game.ai.map;
    const auto before = m.shuffledNeighbours;
    std::array<i16, 7> list{};
    g.t->random.script = {0.3}; // no reshuffle
    shuffledNeighboursOf(m, g.t->random, 21, list);
    EXPECT_EQ(m.shuffledNeighbours, before);
    EXPECT_TRUE(std::equal(list.begin() + 1, list.end(), before[21].begin() + 1));
    g.t->random.script = {0.29}; // reshuffle with the generator's draws
    shuffledNeighboursOf(m, g.t->random, 21, list);
    EXPECT_NE(m.shuffledNeighbours, before);
    EXPECT_TRUE(std::equal(list.begin() + 1, list.end(), m.shuffledNeighbours[21].begin() + 1));
}

} // namespace
} // namespace tarkhal
