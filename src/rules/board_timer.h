// The board timer Timer1: the board set-up display, the automatic dice and
// the pause before the victory display.
#pragma once

#include "model/game.h"

namespace tarkhal {

void Timer1_Timer(Game& g);

} // namespace tarkhal
