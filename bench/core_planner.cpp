// Speed of the conquest planner on boards taken from the middle of real
// wars: six computer armies play on the world map, and every turn start
// between the 20th and the 120th turn is kept. Reports nodes per second and
// the slowest search; the full search should stay below 20 ms.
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

void search(benchmark::State& st, SearchKind kind) {
    const Boards& boards = midWarBoards();
    if (!boards.mapLoaded || boards.states.empty()) {
        st.SkipWithError("the world data file was not found beside the benchmark");
        return;
    }
    Table table(99);
    Game& g = table.game;
    std::uint64_t nodes = 0;
    double slowest = 0;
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
        nodes += g.ai.nodes;
    }
    st.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    st.counters["slowest_ms"] = slowest;
    st.counters["boards"] = static_cast<double>(boards.states.size());
}

void BM_FullSearch(benchmark::State& st) {
    search(st, SearchKind::Full);
}
void BM_PlanSearch(benchmark::State& st) {
    search(st, SearchKind::Smart);
}

BENCHMARK(BM_FullSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanSearch)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarkhal
