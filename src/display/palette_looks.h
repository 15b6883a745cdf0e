// How the armies' colours look on the map and how close the closest of them
// come for each sight: what the palette table prints and the palette tests
// hold to.
#pragma once

#include "display/colour_science.h"
#include "model/game_state.h"

#include <QImage>

#include <array>

namespace tarkhal {

// The sea and the bare land as the map picture paints them.
inline constexpr Srgb kSeaLook{0, 0, 255};
inline constexpr Srgb kLandLook{242, 234, 211};

// The share of a relief sheet's land pixels (white on the mask) at each
// lightening 0..255 that the sheet ORs into a brush.
using ReliefShares = std::array<double, 256>;
ReliefShares reliefShares(const QImage& sheet, const QImage& mask);

// Armies 1..6 as the map shows them, in linear light: in 3D the brush as its
// relief sheet tints it, averaged over the land; in 2D the flat colour.
using ArmyLooks = std::array<LinearRgb, kArmies>;
ArmyLooks armyLooks(const GameState& state, bool display3D,
                    const std::array<ReliefShares, 3>& sheets);

// The closest two armies (1..6) for a sight, or the army closest to another
// colour (two is 0).
struct Closest {
    double distance = 0;
    int one = 0, two = 0;
};
Closest closestArmies(const ArmyLooks& looks, Sight sight);
Closest closestTo(const ArmyLooks& looks, Srgb other, Sight sight);

} // namespace tarkhal
