// The board set-up display after a war is dealt or opened: one country
// painted per board-timer tick.
#pragma once

namespace tarkhal {

class Battlefield;

// Paints the next country of the deal. Returns true once all 42 are shown;
// the turn engine then ends the display and hands over the first turn.
bool boardSetupTick(Battlefield& game);

} // namespace tarkhal
