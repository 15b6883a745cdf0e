// The planner against its first, plain form (reference_planner): on random
// boards, in a long run of searches of both kinds on the same computer
// players, each search finds the same values and chains, counts the same
// nodes, leaves the same board copy and neighbour lists, and draws the same
// random numbers.
#include "ai/reference_planner.h"
#include "arena/war_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarkhal::test {
namespace {

// A value still at kUnsetValue, or a cost still at kNoCost, means no chain was stored, so that
// chain is not compared.
constexpr int kUnsetValue = -99999;
constexpr int kNoCost = 99999;

// The countries of a stored chain, up to its end.
std::vector<std::pair<i16, i16>> chainOf(const StoredChain& chain) {
    std::vector<std::pair<i16, i16>> pairs;
    for (std::size_t i = 0; i < chain.conquered.size(); ++i) {
        const i16 c = chain.conquered[i];
        // The first entry outside 1..kCountries is the end mark; entries after it are left over
        // from earlier chains.
        if (c < 1 || c > kCountries) break;
        pairs.emplace_back(chain.from[i], c);
    }
    return pairs;
}

void expectSameResults(const PlannerResults& a, const PlannerResults& b) {
    EXPECT_EQ(a.worldValue, b.worldValue);
    // The world chain is stored only once some value beats the starting 0.
    if (a.worldValue > 0) {
        EXPECT_EQ(chainOf(a.world), chainOf(b.world)) << "world";
    }
    EXPECT_EQ(a.wipeValue, b.wipeValue);
    EXPECT_EQ(a.continentValue, b.continentValue);
    EXPECT_EQ(a.cheapestCost, b.cheapestCost);
    // Armies and continents are counted from 1, so index 0 never holds a chain.
    for (std::size_t k = 1; k <= kArmies; ++k) {
        if (a.wipeValue[k] != kUnsetValue) {
            EXPECT_EQ(chainOf(a.wipe[k]), chainOf(b.wipe[k])) << "wipe-out of " << k;
        }
    }
    for (std::size_t k = 1; k <= kContinents; ++k) {
        if (a.continentValue[k] != kUnsetValue) {
            EXPECT_EQ(chainOf(a.continent[k]), chainOf(b.continent[k])) << "continent " << k;
        }
        if (a.cheapestCost[k] != kNoCost) {
            EXPECT_EQ(chainOf(a.cheapest[k]), chainOf(b.cheapest[k])) << "cheapest " << k;
        }
    }
}

TEST(PlannerOracle, FindsWhatThePlainSearchFindsOnRandomBoards) {
    const auto table = std::make_unique<WarTable>(5, TARKHAL_BIN_DIR);
    ASSERT_TRUE(table->worldLoaded);
    const Game& g = table->game;
    // Both players start as copies of the same computer players, so their maps and stored orders
    // match before the first search.
    auto planner = std::make_unique<ComputerPlayers>(g.ai);
    auto reference = std::make_unique<ComputerPlayers>(g.ai);
    A3Board plannerBoard, referenceBoard;
    // The planner and the reference use the same seed, so their draws line up. Boards come from a
    // third generator, so building a board never shifts either stream.
    Rng plannerRandom(17), referenceRandom(17), boards(23);
    // Scales one board draw by n and truncates it to an integer.
    auto draw = [&boards](int n) { return static_cast<int>(boards.rnd() * n); };
    // One state is reused; each round rewrites the owner and units of every country.
    GameState s = g.state;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("board " + std::to_string(round));
        const int armies = 2 + draw(5);
        const int most = 1 + draw(40);
        for (std::size_t c = 1; c <= kCountries; ++c) {
            s.countryOwner[c] = static_cast<i16>(1 + draw(armies));
            s.countryScore[c] = static_cast<i16>(1 + draw(most));
        }
        const auto army = static_cast<i16>(1 + draw(armies));
        const int extra = draw(25);
        // Searches of both kinds alternate at random on the same players, so the shuffles and
        // orders left by one kind feed the next search.
        const SearchKind kind = draw(2) == 0 ? SearchKind::Smart : SearchKind::Full;
        runSearch(s, plannerBoard, *planner, plannerRandom, kind, army, extra);
        referenceSearch(s, referenceBoard, *reference, referenceRandom, kind, army, extra);
        EXPECT_EQ(planner->nodes, reference->nodes);
        expectSameResults(planner->results, reference->results);
        EXPECT_EQ(plannerBoard.ownerCopy, referenceBoard.ownerCopy);
        EXPECT_EQ(plannerBoard.unitsCopy, referenceBoard.unitsCopy);
        EXPECT_EQ(planner->map.shuffledNeighbours, reference->map.shuffledNeighbours);
        EXPECT_EQ(planner->map.randomOrders, reference->map.randomOrders);
        EXPECT_EQ(plannerRandom.draws(), referenceRandom.draws());
        // Stops at the first failing board, since later boards start from states and streams that
        // have already drifted apart.
        if (HasFailure()) return;
    }
}

} // namespace
} // namespace tarkhal::test
