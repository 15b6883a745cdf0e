// Speed of the conquest planner on boards taken from the middle of real
// wars: six computer armies play on the world map, and every turn start
// between the 20th and the 120th turn is kept. Reports nodes per second and
// the slowest search; the full search should stay below 20 ms.
//
// The yardstick is a bare depth-first search over the same graph, run on the
// same board right after each planner search in the same loop: the same
// roots, the same shuffled neighbours and the same depth, each country not
// yet held conquered and undone in place, and nothing else: no unit bound,
// no supporters, no chain, no results. It takes the liberties the planner
// takes: the countries held as a 64-bit mask, neighbour lists of bytes, and
// the depth a constant of each copy of the step. Its trees are large, so its
// nodes a second are what a node costs at the least. "vs_bare" is the
// planner's nodes a second over the bare search's.
#include "ai/planner.h"
#include "arena/planner_boards.h"
#include "arena/war_table.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace tarkhal {
namespace {

// Turn starts of Average and Smart armies in wars of six.
const std::vector<GameState>& midWarBoards() {
    static const std::vector<GameState> boards = plannerBoards(TARKHAL_BIN_DIR);
    return boards;
}

// The bare search: conquers and undoes in place, counting nodes.
template <int MaxDepth> class BareSearch {
  public:
    BareSearch(const A3Board& board, const PlannerMap& map, i16 army, int extra) {
        for (std::size_t c = 1; c <= kCountries; ++c) {
            if (board.ownerCopy[c] == army) {
                held_ |= std::uint64_t{1} << c;
                if (extra + board.unitsCopy[c] - 1 > 2)
                    roots_.push_back(static_cast<std::uint8_t>(c));
            }
            for (std::size_t s = 1; s <= kShuffledSlots; ++s)
                lists_[c][s - 1] = static_cast<std::uint8_t>(map.shuffledNeighbours[c][s]);
        }
    }

    std::uint64_t run() {
        nodes_ = 0;
        for (std::uint8_t c : roots_) step<0>(c);
        return nodes_;
    }

  private:
    static constexpr std::size_t kShuffledSlots = 6;

    template <int Depth> void step(std::uint8_t from) {
        for (std::uint8_t x : lists_[from]) {
            if (x == 0) break;
            const std::uint64_t bit = std::uint64_t{1} << x;
            if (held_ & bit) continue;
            ++nodes_;
            held_ |= bit;
            if constexpr (Depth < MaxDepth) step<Depth + 1>(x);
            held_ &= ~bit;
        }
    }

    std::uint64_t held_ = 0;
    std::vector<std::uint8_t> roots_;
    std::array<std::array<std::uint8_t, kShuffledSlots>, kCountries + 1> lists_{};
    std::uint64_t nodes_ = 0;
};

template <int MaxDepth> std::uint64_t bareSearch(const Game& g, double& seconds) {
    // Timed from its setup, as the planner is.
    const auto start = std::chrono::steady_clock::now();
    BareSearch<MaxDepth> bare(g.ai.a3, g.ai.map, g.state.playerTurn, g.state.playerValue);
    const std::uint64_t nodes = bare.run();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return nodes;
}

void search(benchmark::State& st, SearchKind kind) {
    const std::vector<GameState>& boards = midWarBoards();
    if (boards.empty()) {
        st.SkipWithError("the world data file was not found beside the benchmark");
        return;
    }
    const auto table = std::make_unique<WarTable>(99, TARKHAL_BIN_DIR);
    Game& g = table->game;
    std::uint64_t nodes = 0, bareNodes = 0;
    double slowest = 0, plannerSeconds = 0, bareSeconds = 0;
    std::size_t i = 0;
    for (auto _ : st) {
        g.state = boards[i++ % boards.size()];
        const auto start = std::chrono::steady_clock::now();
        if (kind == SearchKind::Full)
            fullSearch(g, g.ai, g.state.playerValue);
        else
            benchmark::DoNotOptimize(planSearch(g, g.ai, g.state.playerValue));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        plannerSeconds += took.count() / 1000;
        st.SetIterationTime(took.count() / 1000);
        nodes += g.ai.nodes;
        // The yardstick on the board copy the planner has just refreshed.
        bareNodes += kind == SearchKind::Full ? bareSearch<9>(g, bareSeconds)
                                              : bareSearch<7>(g, bareSeconds);
    }
    // The reported time is the planner's alone (manual time); the bare search
    // runs beside it untimed by the library.
    if (plannerSeconds > 0) st.counters["nodes/s"] = static_cast<double>(nodes) / plannerSeconds;
    st.counters["slowest_ms"] = slowest;
    if (plannerSeconds > 0 && bareSeconds > 0 && bareNodes > 0) {
        const double planner = static_cast<double>(nodes) / plannerSeconds;
        const double bareRate = static_cast<double>(bareNodes) / bareSeconds;
        st.counters["bare_nodes/s"] = bareRate;
        st.counters["vs_bare"] = planner / bareRate;
    }
    st.counters["boards"] = static_cast<double>(boards.size());
}

void BM_FullSearch(benchmark::State& st) {
    search(st, SearchKind::Full);
}
void BM_PlanSearch(benchmark::State& st) {
    search(st, SearchKind::Smart);
}

BENCHMARK(BM_FullSearch)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_PlanSearch)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
} // namespace tarkhal
