// "&See mission": an army's mission for its own player, and answers for those
// who try to see someone else's.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

void mnuMissionSee_Click(Battlefield& g);

} // namespace tarkhal
