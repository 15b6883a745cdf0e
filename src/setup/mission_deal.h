// Dealing the secret missions at Declare War: conquer-and-hold missions by
// draw, or wipe-out missions chained into rings of targets.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// Every army's mission 0; wipe-out missions available for the armies at war,
// missions 7..13 available.
void clearMissions(GameState& state);
// Applies "Include army wipe out missions." and "Include conquer and hold
// missions."; with neither checked both are checked again.
void applyMissionOptions(Battlefield& game);
void dealMissions(Battlefield& game);

} // namespace tarkhal
