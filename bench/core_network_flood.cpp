// What one terminal flooding the host costs the others' war: a three-terminal
// war at "High" on the in-memory network, its hand-overs a minute of the
// clock with and without a watcher that sends five messages of one kind
// every 10 ms (public lines, pings, refresh requests, or all three). The
// clock is the game's own, so the figures are the same on every machine;
// "ratio" is flooded over quiet, averaged over the seeds, and "cut" the
// share of wars in which the host closed the watcher's connection.
#include "arena/flood_war.h"

#include <benchmark/benchmark.h>

namespace tarkhal {
namespace {

constexpr std::uint64_t kSeeds = 10;

void FloodedWar(benchmark::State& state) {
    const auto flood = static_cast<Flood>(state.range(0));
    double quiet = 0, flooded = 0, ratio = 0, cut = 0;
    for (auto _ : state) {
        quiet = flooded = ratio = cut = 0;
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const FloodWarResult without = floodWar(seed, Flood::None, 0, TARKHAL_BIN_DIR);
            const FloodWarResult with = floodWar(seed, flood, 5, TARKHAL_BIN_DIR);
            if (!without.fault.empty() || !with.fault.empty()) {
                state.SkipWithError((without.fault + with.fault).c_str());
                return;
            }
            quiet += without.handOversAMinute;
            flooded += with.handOversAMinute;
            ratio += with.handOversAMinute / without.handOversAMinute;
            cut += with.watcherCut ? 1 : 0;
        }
    }
    const auto n = static_cast<double>(kSeeds);
    state.SetLabel(floodName(flood));
    state.counters["quiet_per_min"] = quiet / n;
    state.counters["flooded_per_min"] = flooded / n;
    state.counters["ratio"] = ratio / n;
    state.counters["cut"] = cut / n;
}
BENCHMARK(FloodedWar)
    ->DenseRange(static_cast<int>(Flood::Lines), static_cast<int>(Flood::Everything))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarkhal
