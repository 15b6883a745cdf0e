// Rounding as the computer players count: "nearest" rounds halves to the even
// neighbour, and draws of the form nearest(n × random) + 1 pick slots.
#pragma once

#include "model/game_state.h"
#include "model/ports.h"

#include <cmath>

namespace tarkhal {

// Halves go to the even neighbour, as nearbyint in the default rounding mode,
// without the library call: adding and taking away 2^52 leaves no bits for a
// fraction, so the sum is rounded there; beyond 2^52 every double is whole.
inline double roundHalfEven(double x) {
    constexpr double kNoFraction = 0x1p52;
    if (!(std::fabs(x) < kNoFraction)) return x;
    return x >= 0 ? (x + kNoFraction) - kNoFraction : (x - kNoFraction) + kNoFraction;
}
inline int nearest(double x) {
    return static_cast<int>(roundHalfEven(x));
}
inline i16 nearest16(double x) {
    return static_cast<i16>(roundHalfEven(x));
}

// nearest(n × random): 0..n, the two ends half as likely as the others.
inline int nearestDraw(RandomSource& random, double n) {
    return nearest(n * random.rnd());
}

} // namespace tarkhal
