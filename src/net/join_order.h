// The first exchange after a client's connection stands: the host tells it
// its terminal number, the client asks for the setup screen, the host sends it.
#pragma once

#include "net/rmote.h"

namespace tarkhal {

// Installs the handlers of codes 0, 9 and 2 on the game's network side.
void handleJoinOrder(Rmote& rmote, Battlefield& game);

} // namespace tarkhal
