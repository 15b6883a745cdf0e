// The war chronicle and the charts windows in long wars. The chronicle: one
// refresh after a new event with 50, 4 000 and 16 000 entries (the lines
// shown, the odds and the luck), and the luck lines alone at the same
// lengths for their share. The charts: the memory the window holds more
// after 200 redraws, each after a new turn, of a war already 500 turns long,
// against what a window drawn afresh holds more at 700 turns than at 500;
// and the time of one such redraw, alone and with the charts painted.
#include "rules/chronicle_text.h"
#include "support/fake_ports.h"
#include "ui/charts_window.h"
#include "ui/chronicle_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace tarkhal;

QApplication& application() {
    static int argc = 1;
    static char name[] = "bench_display_war_windows";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed
    static QApplication app(argc, argv);
    (void)offscreen;
    return app;
}

// What the program's event loop does after a refresh: laying out, painting,
// deleting what was let go.
void runEvents() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A war of two armies written into the chronicle one entry at a time, in
// turns of eight: the turn, two placements, three throws, a conquest, a move.
struct ChronicledWar {
    test::TestGame t;
    GameState& s = t.game.state;
    Chronicle& c = t.game.chronicle;
    int step = 0;

    ChronicledWar() {
        t.game.applyLanguage();
        for (i16 k = 1; k <= kCountries; ++k) {
            auto& name = s.countryRecords[static_cast<std::size_t>(k)].name;
            name.fill(' ');
            const std::string n = "Country " + std::to_string(k);
            std::copy(n.begin(), n.end(), name.begin());
            s.countryOwner[static_cast<std::size_t>(k)] = k % 2 == 0 ? 1 : 2;
            s.countryScore[static_cast<std::size_t>(k)] = 5;
        }
        c.warBegins(s);
    }
    void grow(std::size_t entries) {
        while (c.entries().size() < entries) addOne();
    }
    void addOne() {
        const i16 army = s.playerTurn, enemy = army == 1 ? i16{2} : i16{1};
        const i16 own = army == 1 ? i16{2} : i16{1}, target = static_cast<i16>(own + 1);
        switch (step++ % 8) {
        case 0:
            s.playerTurn = enemy;
            c.turnBegins(s);
            break;
        case 1:
        case 2:
            c.placed(s, static_cast<i16>(own + 2 * (step % 8)), 3); // two countries of its own
            break;
        case 3:
        case 4:
        case 5:
            s.firstCountry = target;
            s.secondCountry = own;
            s.diceValues = {0, 6, 4, 2, 5, 3};
            s.pickUp = 4;
            c.thrown(s, enemy, 5, 5);
            break;
        case 6: // taken and, for the next turns' sake, given back
            s.countryOwner[static_cast<std::size_t>(target)] = army;
            c.conquered(s, target, enemy);
            s.countryOwner[static_cast<std::size_t>(target)] = enemy;
            break;
        default:
            c.moved(s, own, static_cast<i16>(own + 2), 2);
            break;
        }
    }
};

// The chronicle open at the bottom of a war of `entries` entries.
struct OpenChronicle {
    ChronicledWar war;
    ChronicleWindow window{war.t.game, nullptr};
    explicit OpenChronicle(std::size_t entries) {
        war.grow(entries);
        window.show();
        window.refresh();
        runEvents();
    }
};

// A refresh after each new entry, as shown; every 64 entries the war is
// written again at its length, untimed.
void BM_ChronicleRefresh(benchmark::State& st) {
    application();
    const auto entries = static_cast<std::size_t>(st.range(0));
    auto open = std::make_unique<OpenChronicle>(entries);
    for (auto _ : st) {
        open->war.addOne();
        open->window.refresh();
        runEvents();
        if (open->war.c.entries().size() >= entries + 64) {
            st.PauseTiming();
            open.reset();
            open = std::make_unique<OpenChronicle>(entries);
            st.ResumeTiming();
        }
    }
    st.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ChronicleRefresh)->Arg(50)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void BM_LuckLines(benchmark::State& st) {
    ChronicledWar war;
    war.grow(static_cast<std::size_t>(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(luckLines(war.c, war.s, war.t.game.phrases));
}
BENCHMARK(BM_LuckLines)->Arg(50)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// Six armies at war, seven countries each; every turn a unit more somewhere.
struct LongWar {
    test::TestGame t;
    GameState& s = t.game.state;
    explicit LongWar(int turns = 500) {
        t.game.applyLanguage();
        for (i16 c = 1; c <= kCountries; ++c) {
            s.countryOwner[static_cast<std::size_t>(c)] = static_cast<i16>(c % kArmies + 1);
            s.countryScore[static_cast<std::size_t>(c)] = 3;
        }
        t.game.chronicle.warBegins(s);
        for (int turn = 0; turn < turns; ++turn) nextTurn();
    }
    void nextTurn() {
        s.playerTurn = static_cast<i16>(s.playerTurn % kArmies + 1);
        t.game.chronicle.turnBegins(s);
        ++s.countryScore[static_cast<std::size_t>(s.playerTurn)];
    }
};

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// The memory a window holds with the charts of a war drawn once.
double drawnOnce(int turns) {
    LongWar war(turns);
    const auto before = static_cast<double>(heapInUse());
    ChartsWindow window(war.t.game, nullptr);
    window.refresh();
    runEvents();
    return static_cast<double>(heapInUse()) - before;
}

void BM_ChartsMemoryAfter200Redraws(benchmark::State& st) {
    application();
    for (auto _ : st) {
        st.PauseTiming();
        LongWar war;
        ChartsWindow window(war.t.game, nullptr);
        window.refresh();
        runEvents();
        const std::size_t before = heapInUse();
        st.ResumeTiming();
        for (int redraw = 0; redraw < 200; ++redraw) {
            war.nextTurn();
            window.refresh();
            runEvents();
        }
        st.PauseTiming();
        const auto grown = static_cast<double>(heapInUse()) - static_cast<double>(before);
        st.counters["bytes_grown"] = grown;
        st.counters["bytes_per_redraw"] = grown / 200;
        st.counters["afresh_700_less_500"] = drawnOnce(700) - drawnOnce(500);
        st.ResumeTiming();
    }
}
BENCHMARK(BM_ChartsMemoryAfter200Redraws)->Iterations(1)->Unit(benchmark::kMillisecond);

// paint: 0 the redraw alone, 1 with the window painted.
void BM_ChartsRedraw(benchmark::State& st) {
    application();
    LongWar war;
    ChartsWindow window(war.t.game, nullptr);
    window.resize(640, 760);
    window.refresh();
    for (auto _ : st) {
        war.nextTurn();
        window.refresh();
        if (st.range(0) == 1) benchmark::DoNotOptimize(window.grab());
        runEvents();
    }
}
BENCHMARK(BM_ChartsRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
