// The palettes as the map shows them, measured: the colour-blind palette
// keeps every two armies, and every army and the sea or the land, apart for
// every sight; the standard palette does not, which is why it exists.
#include "display/map_renderer.h"
#include "display/palette.h"
#include "display/palette_looks.h"
#include "world_fixture.h"

#include <numeric>

namespace tarkhal {
namespace {

// The least CIEDE2000 distance the colour-blind palette must keep, for
// normal sight and each simulated dichromacy. Its closest colours, Purple and
// the sea for a deuteranope, are 18.0 apart; the standard palette's Green and
// Yellow are 23 apart for normal sight, and 3.5 for a protanope.
constexpr double kLeastDistance = 17.5;

class PaletteLooksTest : public ::testing::Test {
  protected:
    ArmyLooks looks(bool display3D, bool colourBlind) {
        GameState state;
        applyPalette(state, PaletteOptions{display3D, false, false, false, colourBlind});
        return armyLooks(state, display3D, sheets);
    }

    MapRenderer renderer{QString::fromUtf8(TARKHAL_BIN_DIR)};
    std::array<ReliefShares, 3> sheets{reliefShares(renderer.relief(kReliefMain), renderer.mask()),
                                       reliefShares(renderer.relief(kReliefLite), renderer.mask()),
                                       reliefShares(renderer.relief(kReliefGrey), renderer.mask())};
};

TEST_F(PaletteLooksTest, TheColourBlindPaletteKeepsEveryColourApartForEverySight) {
    for (bool threeD : {true, false}) {
        const ArmyLooks blind = looks(threeD, true);
        for (Sight sight : kSights) {
            const auto trace = testing::Message() << (threeD ? "3D, " : "2D, ") << sightName(sight);
            const Closest armies = closestArmies(blind, sight);
            EXPECT_GE(armies.distance, kLeastDistance)
                << trace << ": armies " << armies.one << " and " << armies.two;
            const Closest sea = closestTo(blind, kSeaLook, sight);
            EXPECT_GE(sea.distance, kLeastDistance) << trace << ": army " << sea.one << ", sea";
            const Closest land = closestTo(blind, kLandLook, sight);
            EXPECT_GE(land.distance, kLeastDistance) << trace << ": army " << land.one << ", land";
        }
    }
}

TEST_F(PaletteLooksTest, TheStandardPaletteConfusesGreenAndYellowAndBlueAndTheSea) {
    const ArmyLooks standard = looks(true, false);
    const Closest protanope = closestArmies(standard, Sight::Protanopia);
    EXPECT_EQ(protanope.one, 2);
    EXPECT_EQ(protanope.two, 4);
    EXPECT_LT(protanope.distance, 5);
    const Closest sea = closestTo(standard, kSeaLook, Sight::Normal);
    EXPECT_EQ(sea.one, 3);
    EXPECT_LT(sea.distance, 12);
}

// The relief sheets lighten flat ground by 64, 24 and 150, a little more or
// less on the slopes; the map paints the sea and the land in the colours
// measured against.
TEST_F(PaletteLooksTest, ReliefSharesAndTheMapsOwnColours) {
    const int flat[3] = {64, 24, 150};
    for (std::size_t k = 0; k < sheets.size(); ++k) {
        const ReliefShares& shares = sheets[k];
        EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-9);
        double below = 0;
        int median = 0;
        while (below + shares[static_cast<std::size_t>(median)] < 0.5)
            below += shares[static_cast<std::size_t>(median++)];
        EXPECT_NEAR(median, flat[k], 2) << "sheet " << k;
    }
    int sea = 0, land = 0;
    const QImage& map = renderer.background();
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            const QRgb p = map.pixel(x, y);
            sea += p == qRgb(kSeaLook.r, kSeaLook.g, kSeaLook.b);
            land += p == qRgb(kLandLook.r, kLandLook.g, kLandLook.b);
        }
    EXPECT_GT(sea, map.width() * map.height() / 3);
    EXPECT_GT(land, map.width() * map.height() / 5);
}

} // namespace
} // namespace tarkhal
