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
#include "ai/computer_hooks.h"
#include "ai/computer_turn.h"
#include "ai/planner.h"
#include "model/country_data.h"
#include "model/game.h"
#include "model/memory_settings.h"
#include "model/random.h"
#include "model/virtual_clock.h"
#include "model/world.h"
#include "rules/board_timer.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace tarkhal {
namespace {

class SilentDialogs final : public Dialogs {
  public:
    void message(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return true; }
    bool askOkCancel(const std::string&, const std::string&, MessageIcon) override { return true; }
};

class NoPump final : public EventPump {
  public:
    void letPendingEventsRun() override {}
};

struct Table {
    Rng random;
    VirtualClock clock;
    MemorySettings settings;
    SilentDialogs dialogs;
    NoPump events;
    View view;
    Game game{Ports{random, clock, clock, settings, dialogs, events, view}};
    ComputerTurnHooks hooks;
    bool mapLoaded = false;

    explicit Table(std::uint64_t seed) : random(seed) {
        GameState& s = game.state;
        mapLoaded = loadCountryData(std::string(TARKHAL_BIN_DIR) + "/" + kCountryDataFile, s);
        applyAllMapCorrections(s);
        buildContinents(s);
        game.phrases.build(kEnglish);
        applyArmyNames(s, game.phrases);
        buildMissions(s, game.phrases);
        game.drawBoldness();
        exportMapToPlanner(game);
        game.hooks = &hooks;
        clock.setHandler([this](TimerId id) {
            if (id == TimerId::Timer1) Timer1_Timer(game);
            if (id == TimerId::Timer2) Timer2_Timer(game);
            if (id == TimerId::tmrFindCPUspeed) tmrFindCPUspeed_Timer(game);
        });
    }
};

struct Boards {
    std::vector<GameState> states;
    bool mapLoaded = false;
};

// Turn starts of average and smart armies in wars of six.
const Boards& midWarBoards() {
    static const Boards boards = [] {
        Boards b;
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            auto t = std::make_unique<Table>(seed);
            b.mapLoaded = t->mapLoaded;
            if (!t->mapLoaded) break;
            SetupModel& m = t->game.setup;
            for (std::size_t a = 0; a < kArmies; ++a) {
                m.plrStrt[a] = 7;
                m.playerSelect[a] =
                    positionOfPlayerType(a % 2 == 0 ? kAverageComputer : kSmartComputer);
            }
            cardOption_Click(t->game, static_cast<i16>(seed % 3));
            setFastWar(t->game, true);
            setFastDice(t->game, true);
            cmdSetupOk_Click(t->game);
            GameState& s = t->game.state;
            int turns = 0;
            i16 last = s.playerTurn;
            while (turns < 120 && t->clock.step()) {
                if (s.currentMode == 13 || s.currentMode == 18) break;
                if (s.playerTurn == last || s.warStarting) continue;
                last = s.playerTurn;
                if (++turns >= 20) b.states.push_back(s);
            }
        }
        return b;
    }();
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
    const Boards& boards = midWarBoards();
    if (!boards.mapLoaded || boards.states.empty()) {
        st.SkipWithError("the world data file was not found beside the benchmark");
        return;
    }
    Table table(99);
    Game& g = table.game;
    std::uint64_t nodes = 0, bareNodes = 0;
    double slowest = 0, plannerSeconds = 0, bareSeconds = 0;
    std::size_t i = 0;
    for (auto _ : st) {
        g.state = boards.states[i++ % boards.states.size()];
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
    st.counters["boards"] = static_cast<double>(boards.states.size());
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
