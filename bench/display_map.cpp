// Speed of the board: a full refreshMap (42 countries in 3D with their
// numbers) and the painting of one country, against the yardstick of one
// copy of the whole 836 x 589 map picture, all measured in the same run;
// and the refresh of the board drawn at twice the density, against a copy
// of that board.
#include "display/map_renderer.h"
#include "display/palette.h"
#include "display/raster_ops.h"
#include "model/country_data.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tarkhal;

struct Board {
    explicit Board(int density) : renderer(QString::fromUtf8(TARKHAL_BIN_DIR), density) {
        if (!loadCountryData(std::string(TARKHAL_BIN_DIR) + "/" + kCountryDataFile, state))
            std::abort();
        for (int c = 1; c <= kCountries; ++c) {
            state.countryOwner[static_cast<size_t>(c)] = static_cast<i16>(c % 6 + 1);
            state.countryScore[static_cast<size_t>(c)] = static_cast<i16>(c * 37 % 400 + 1);
        }
        renderer.setDisplay3D(true);
        applyPalette(state, PaletteOptions{});
        renderer.refreshMap(state);
    }
    MapRenderer renderer;
    GameState state;
};

Board& board(int density = 1) {
    static int argc = 1;
    static char name[] = "bench_display_map";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed
    static QGuiApplication app(argc, argv);
    (void)offscreen;
    static Board b(1), fine(2);
    return density == 2 ? fine : b;
}

void copyWholeMap(benchmark::State& st, int density) {
    const QImage& map = board(density).renderer.map();
    QImage target(map.size(), map.format());
    for (auto _ : st) {
        copyPicture(target, map);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void refreshMap3D(benchmark::State& st, int density) {
    Board& b = board(density);
    for (auto _ : st) {
        b.renderer.refreshMap(b.state);
        benchmark::DoNotOptimize(b.renderer.map().constBits());
    }
}

void BM_CopyWholeMap(benchmark::State& st) {
    copyWholeMap(st, 1);
}
BENCHMARK(BM_CopyWholeMap);

void BM_RefreshMap3D(benchmark::State& st) {
    refreshMap3D(st, 1);
}
BENCHMARK(BM_RefreshMap3D);

// The 1672 x 1178 board of a screen of twice the density.
void BM_CopyWholeMapAtDensity2(benchmark::State& st) {
    copyWholeMap(st, 2);
}
BENCHMARK(BM_CopyWholeMapAtDensity2);

void BM_RefreshMap3DAtDensity2(benchmark::State& st) {
    refreshMap3D(st, 2);
}
BENCHMARK(BM_RefreshMap3DAtDensity2);

// The largest country, painted with its number, as a conquest repaints it.
void BM_PaintOneCountry3D(benchmark::State& st) {
    Board& b = board();
    int largest = 1;
    for (int c = 1; c <= kCountries; ++c) {
        const CountryRecord& r = b.state.countryRecords[static_cast<size_t>(c)];
        const CountryRecord& l = b.state.countryRecords[static_cast<size_t>(largest)];
        if (r.width * r.height > l.width * l.height) largest = c;
    }
    const Rgb colour = b.state.players[1].color;
    for (auto _ : st) {
        b.renderer.paintCountry(b.state, largest, colour);
        benchmark::DoNotOptimize(b.renderer.map().constBits());
    }
}
BENCHMARK(BM_PaintOneCountry3D);

} // namespace
