// Rounding as the computer players count: "nearest" rounds halves to the even
// neighbour, and draws of the form nearest(n × random) + 1 pick slots.
#pragma once

#include "model/game_state.h"
#include "model/ports.h"

#include <cmath>

namespace tarkhal {

// Halves go to the even neighbour (the default rounding mode).
inline int nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}
inline i16 nearest16(double x) {
    return static_cast<i16>(std::nearbyint(x));
}

// nearest(n × random): 0..n, the two ends half as likely as the others.
inline int nearestDraw(RandomSource& random, double n) {
    return nearest(n * random.rnd());
}

} // namespace tarkhal
