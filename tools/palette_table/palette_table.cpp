// Prints how far apart the armies' colours look on the map: the closest two
// armies, and the army closest to the sea and to the bare land, in CIEDE2000
// for normal sight and under simulated deuteranopia, protanopia and
// tritanopia, for the standard and the colour-blind palette in 3D and 2D.
// Usage: tarkhal_palette_table [BIN_DIR]   (the folder of the map pictures)
#include "display/map_renderer.h"
#include "display/palette.h"
#include "display/palette_looks.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

using namespace tarkhal;

const char* const kArmyNames[kArmies + 1] = {"",       "Red",    "Green", "Blue",
                                             "Yellow", "Purple", "Gray"};

void printRow(const char* palette, bool threeD, Sight sight, const ArmyLooks& looks) {
    const Closest armies = closestArmies(looks, sight);
    const Closest sea = closestTo(looks, kSeaLook, sight);
    const Closest land = closestTo(looks, kLandLook, sight);
    std::printf("| %s | %s | %s | %.1f (%s, %s) | %.1f (%s) | %.1f (%s) |\n", palette,
                threeD ? "3D" : "2D", sightName(sight), armies.distance, kArmyNames[armies.one],
                kArmyNames[armies.two], sea.distance, kArmyNames[sea.one], land.distance,
                kArmyNames[land.one]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: tarkhal_palette_table [BIN_DIR]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const MapRenderer renderer(argc == 2 ? QString::fromLocal8Bit(argv[1])
                                         : QStringLiteral(TARKHAL_BIN_DIR));
    if (!renderer.missingPictures().isEmpty()) {
        std::fprintf(stderr, "tarkhal_palette_table: missing %s\n",
                     qPrintable(renderer.missingPictures().join(u' ')));
        return 1;
    }
    const std::array<ReliefShares, 3> sheets = {
        reliefShares(renderer.relief(kReliefMain), renderer.mask()),
        reliefShares(renderer.relief(kReliefLite), renderer.mask()),
        reliefShares(renderer.relief(kReliefGrey), renderer.mask())};
    std::printf("| Palette | Display | Sight | Closest armies | Closest to the sea | Closest to "
                "the land |\n|---|---|---|---|---|---|\n");
    for (bool colourBlind : {false, true})
        for (bool threeD : {true, false}) {
            GameState state;
            PaletteOptions options;
            options.display3D = threeD;
            options.colourBlind = colourBlind;
            applyPalette(state, options);
            const ArmyLooks looks = armyLooks(state, threeD, sheets);
            for (Sight sight : kSights)
                printRow(colourBlind ? "colour-blind" : "standard", threeD, sight, looks);
        }
    return 0;
}
