// "&See mission": an army's mission for its own player, and answers for those
// who try to see someone else's.
#pragma once

#include "model/game.h"

namespace tarkhal {

void mnuMissionSee_Click(Game& g);

} // namespace tarkhal
