// The keys "+", "-" and "p": speed of the computer turns and the dice, and pause.
#pragma once

#include "model/game.h"

namespace tarkhal {

void Form_KeyPress(Game& g, char key);

// Pauses, or resumes with the timers as they were. With stopNow true it only pauses.
void pausePlay(Game& g, bool stopNow);

} // namespace tarkhal
