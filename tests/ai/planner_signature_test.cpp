// Every result of the conquest planner on the benchmark's boards, as one
// hash: values, stored chains up to their ends, node counts, the smart player's plan, the
// board copy, the shuffled neighbour lists, the stored orders and the next
// random number after each search. Work on the planner's speed or its
// plainness must leave every result as it is.
#include "ai/planner.h"
#include "arena/planner_boards.h"
#include "arena/war_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarkhal {
namespace {

class Signature {
  public:
    void add(std::int64_t v) {
        for (int k = 0; k < 8; ++k) {
            hash_ ^= static_cast<std::uint8_t>(v >> (8 * k));
            hash_ *= 1099511628211ULL;
        }
    }
    template <typename T, std::size_t N> void add(const std::array<T, N>& values) {
        for (const T& v : values) add(v);
    }
    template <typename T, std::size_t N, std::size_t M>
    void add(const std::array<std::array<T, M>, N>& rows) {
        for (const auto& row : rows) add(row);
    }
    // A chain up to its end: what lies past the end mark is nobody's.
    void add(const StoredChain& chain) {
        std::size_t i = 0;
        for (; i < chain.conquered.size(); ++i) {
            const i16 c = chain.conquered[i];
            if (c < 1 || c > kCountries) break;
            add(chain.from[i]);
            add(c);
        }
        add(static_cast<std::int64_t>(i));
    }
    template <std::size_t N> void add(const std::array<StoredChain, N>& chains) {
        for (const StoredChain& c : chains) add(c);
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

void addSearch(Signature& sig, Game& g) {
    const ComputerPlayers& ai = g.ai;
    const PlannerResults& r = ai.results;
    sig.add(static_cast<std::int64_t>(ai.nodes));
    sig.add(r.worldValue);
    sig.add(r.world);
    sig.add(r.wipeValue);
    sig.add(r.wipe);
    sig.add(r.continentValue);
    sig.add(r.continent);
    sig.add(r.cheapestCost);
    sig.add(r.cheapest);
    sig.add(ai.conquestPlan.active);
    sig.add(ai.conquestPlan.position);
    sig.add(ai.conquestPlan.countries);
    sig.add(g.ai.a3.ownerCopy);
    sig.add(g.ai.a3.unitsCopy);
    sig.add(g.ai.a3.countryCount);
    sig.add(g.ai.a3.supporterCount);
    sig.add(g.ai.a3.supporters);
    sig.add(ai.map.shuffledNeighbours);
    sig.add(ai.map.randomOrders);
    sig.add(static_cast<std::int64_t>(g.ports().random.rnd() * 0x1.0p53));
}

TEST(PlannerSignature, EveryResultOnTheBenchmarksBoardsIsPinned) {
    const std::vector<GameState> boards = plannerBoards(TARKHAL_BIN_DIR);
    ASSERT_FALSE(boards.empty()) << "the world's data file is built beside the tests";
    const auto table = std::make_unique<WarTable>(99, TARKHAL_BIN_DIR);
    Game& g = table->game;
    Signature sig;
    for (int round = 0; round < 2; ++round)
        for (const GameState& board : boards) {
            g.state = board;
            fullSearch(g, g.ai, g.state.playerValue);
            addSearch(sig, g);
            g.state = board;
            sig.add(planSearch(g, g.ai, g.state.playerValue));
            addSearch(sig, g);
        }
    EXPECT_EQ(boards.size(), 735u);
    EXPECT_EQ(sig.value(), 0xd988f90ca241bf2dULL);
}

} // namespace
} // namespace tarkhal
