// In a network war the turn engine runs only at the terminal that holds the
// turn; the others learn of it from the boards that arrive. Each terminal
// keeps its chronicle of the war as it sees it by looking at the board after
// what arrives, as the main window does a few times a second.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// Tells the chronicle what changed on the board since it last looked, when
// this terminal did not make the change itself: a turn held elsewhere, or
// the turn that has just come here from elsewhere. Nothing without a network.
void followWarElsewhere(Battlefield& g);

} // namespace tarkhal
