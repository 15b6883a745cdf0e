// What becomes of the armies of a terminal that left a network war.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// The host takes the terminal's armies over: their lists unlock and, in a war,
// they are played here as computer players from now on. An army that had the
// turn passes at once, and the others hear of the hand-over as after any pass.
void lostPlayerOwner(Battlefield& game, i16 terminal);

} // namespace tarkhal
