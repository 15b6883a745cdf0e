// Paints a dealt board in 3D and 2D from the generated files and saves the
// visible part of the map, for the README's pictures.
// Usage: tarkhal_board_shot BIN_DIR OUT_DIR
#include "display/map_renderer.h"
#include "display/palette.h"
#include "model/country_data.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarkhal_board_shot BIN_DIR OUT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace tarkhal;
    const QString bin = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    GameState state;
    if (!loadCountryData((bin + QStringLiteral("/Vorl44INI.dat")).toStdString(), state)) {
        std::fprintf(stderr, "tarkhal_board_shot: cannot read the country data file\n");
        return 1;
    }
    MapRenderer renderer(bin);
    if (!renderer.missingPictures().isEmpty()) {
        std::fprintf(stderr, "tarkhal_board_shot: missing %s\n",
                     qPrintable(renderer.missingPictures().join(u' ')));
        return 1;
    }
    // Six armies in a fixed deal, with one- to three-digit unit counts.
    for (int c = 1; c <= kCountries; ++c) {
        state.countryOwner[static_cast<size_t>(c)] = static_cast<i16>((c * 5 + c / 7) % 6 + 1);
        const int units[] = {1, 3, 7, 12, 25, 4, 150, 2, 48, 9, 6, 333, 18, 5};
        state.countryScore[static_cast<size_t>(c)] = static_cast<i16>(units[c % 14]);
    }
    bool ok = true;
    for (bool threeD : {true, false}) {
        renderer.setDisplay3D(threeD);
        renderer.advancedChangeColor(state, PaletteOptions{threeD, false, false, false}, false,
                                     false);
        const QString name =
            out + (threeD ? QStringLiteral("/board-3d.png") : QStringLiteral("/board-2d.png"));
        ok = renderer.map().copy(0, 0, 746, 509).save(name, "PNG") && ok;
    }
    return ok ? 0 : 1;
}
