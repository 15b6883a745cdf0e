// Where each named timer's tick goes: the one routing the window, the arena
// and the tests share.
#pragma once

#include "model/ports.h"

namespace tarkhal {

class Game;

void timerTick(Game& game, TimerId id);

} // namespace tarkhal
