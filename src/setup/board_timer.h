// The board timer Timer1: the board set-up display, the automatic dice and
// the pause before the victory display.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

void Timer1_Timer(Battlefield& g);

// Shows the rest of the deal at once and hands the first turn over: another
// terminal whose display ended sooner is already playing.
void finishBoardSetupDisplay(Battlefield& g);

} // namespace tarkhal
