// Speed of the conquest planner on boards taken from the middle of real
// wars: six computer armies play on the world map, and every turn start
// between the 20th and the 120th turn is kept. Reports nodes per second and
// the slowest search; the full search should stay below 20 ms.
//
// The yardstick is a bare depth-first search over the same graph, run on the
// same board right after each planner search in the same loop: the same
// roots, the same shuffled neighbours and the same depth, each country not
// yet held conquered (owner and units changed and undone in place), and
// nothing else: no unit bound, no supporters, no chain, no results. Its trees
// are large, so its nodes a second are what a node costs at the least.
// "vs_bare" is the planner's nodes a second over the bare search's.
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
class BareSearch {
  public:
    BareSearch(A3Board& board, const PlannerMap& map, i16 army, int maxDepth)
        : owner_(board.ownerCopy), units_(board.unitsCopy), shuffled_(map.shuffledNeighbours),
          army_(army), maxDepth_(maxDepth) {}

    std::uint64_t run(int extra) {
        nodes_ = 0;
        for (std::size_t c = 1; c <= kCountries; ++c) {
            if (owner_[c] != army_) continue;
            const i16 units = units_[c];
            if (extra + units - 1 <= 2) continue;
            units_[c] = 1;
            step(static_cast<i16>(c), 0);
            units_[c] = units;
        }
        return nodes_;
    }

  private:
    void step(i16 from, int depth) {
        const auto& list = shuffled_[static_cast<std::size_t>(from)];
        for (std::size_t s = 1; s <= 6 && list[s] != 0; ++s) {
            const auto x = static_cast<std::size_t>(list[s]);
            if (owner_[x] == army_) continue;
            const i16 defenders = units_[x];
            ++nodes_;
            const i16 former = owner_[x];
            owner_[x] = army_;
            units_[x] = 1;
            if (depth < maxDepth_) step(list[s], depth + 1);
            units_[x] = defenders;
            owner_[x] = former;
        }
    }

    std::array<i16, kCountries + 1>& owner_;
    std::array<i16, kCountries + 1>& units_;
    const std::array<std::array<i16, kNeighbourSlots + 1>, kCountries + 1>& shuffled_;
    i16 army_;
    int maxDepth_;
    std::uint64_t nodes_ = 0;
};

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
            fullSearch(g, g.state.playerValue);
        else
            benchmark::DoNotOptimize(planSearch(g, g.state.playerValue));
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        plannerSeconds += took.count() / 1000;
        st.SetIterationTime(took.count() / 1000);
        nodes += g.ai.nodes;
        // The yardstick on the board copy the planner has just refreshed.
        BareSearch bare(g.a3, g.ai.map, g.state.playerTurn, kind == SearchKind::Full ? 9 : 7);
        const auto bareStart = std::chrono::steady_clock::now();
        bareNodes += bare.run(g.state.playerValue);
        bareSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - bareStart).count();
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
