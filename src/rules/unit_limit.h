// The most units one country holds. Units are 16-bit and war files keep them
// so: the rules stop adding at this number, so that no count of units ever
// wraps round to a negative one.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

// Below the 32767 a 16-bit count holds, with room to spare for a count that
// a war file or another terminal brings in a little above it.
constexpr i16 kMaxUnits = 32000;

// How many more units fit on top of `units`: none on a full country, nor on
// one that came in above the maximum.
constexpr int roomAbove(int units) {
    return units >= kMaxUnits ? 0 : kMaxUnits - units;
}

} // namespace tarkhal
