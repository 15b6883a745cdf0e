// The armies' colours as the map shows them, measured.
#include "display/palette_looks.h"

namespace tarkhal {

namespace {

// Rgb keeps red in its low byte.
Srgb srgb(Rgb c) {
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
            static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

// Light adds up on the eye, so the relief's average is taken in linear light.
LinearRgb reliefLook(Srgb brush, const ReliefShares& shares) {
    // When the mask has land the shares sum to 1, so this is a weighted mean; with no land every
    // share is 0, and so is the result.
    LinearRgb sum;
    for (unsigned l = 0; l < shares.size(); ++l) {
        const auto lit = [l](std::uint8_t channel) {
            // The OR works as the renderer's does: a channel of 160 with lightening 16 gives 176,
            // but with lightening 32 it stays 160 because that bit is already set.
            return linearFromChannel(static_cast<std::uint8_t>(channel | l));
        };
        sum.r += shares[l] * lit(brush.r);
        sum.g += shares[l] * lit(brush.g);
        sum.b += shares[l] * lit(brush.b);
    }
    return sum;
}

} // namespace

ReliefShares reliefShares(const QImage& sheet, const QImage& mask) {
    ReliefShares shares{};
    double land = 0;
    // Only the overlap of mask and sheet is scanned, and both are read at the same point, so the
    // two must line up.
    for (int y = 0; y < mask.height() && y < sheet.height(); ++y)
        for (int x = 0; x < mask.width() && x < sheet.width(); ++x) {
            if ((mask.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) continue;
            // The sheet is grey: the brush is ORed with NOT the sheet.
            shares[static_cast<std::size_t>(255 - qRed(sheet.pixel(x, y)))] += 1;
            land += 1;
        }
    if (land > 0)
        for (double& s : shares) s /= land;
    return shares;
}

ArmyLooks armyLooks(const GameState& state, bool display3D,
                    const std::array<ReliefShares, 3>& sheets) {
    ArmyLooks looks;
    for (std::size_t a = 1; a <= kArmies; ++a) {
        const PlayerRecord& p = state.players[a];
        const Srgb colour = srgb(p.color);
        // A texture outside the three sheets, or 2D display, gives the flat colour.
        const auto sheet = static_cast<std::size_t>(p.texture);
        looks[a - 1] = display3D && sheet < sheets.size() ? reliefLook(colour, sheets[sheet])
                                                          : linearFromSrgb(colour);
    }
    return looks;
}

Closest closestArmies(const ArmyLooks& looks, Sight sight) {
    // Starting from 1e9 lets the first pair replace it; the strict comparison keeps the first pair
    // found when two distances tie.
    Closest closest{1e9, 0, 0};
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            const double d = distanceSeen(looks[a], looks[b], sight);
            if (d < closest.distance)
                closest = {d, static_cast<int>(a + 1), static_cast<int>(b + 1)};
        }
    return closest;
}

Closest closestTo(const ArmyLooks& looks, Srgb other, Sight sight) {
    Closest closest{1e9, 0, 0};
    for (std::size_t a = 0; a < looks.size(); ++a) {
        const double d = distanceSeen(looks[a], linearFromSrgb(other), sight);
        // two stays 0 here.
        if (d < closest.distance) closest = {d, static_cast<int>(a + 1), 0};
    }
    return closest;
}

} // namespace tarkhal
