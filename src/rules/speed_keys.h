// The keys "+", "-" and "p": speed of the computer turns and the dice, and pause.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

void Form_KeyPress(Battlefield& g, char key);

// Pauses, or resumes with the timers as they were. With stopNow true it only pauses.
void pausePlay(Battlefield& g, bool stopNow);

} // namespace tarkhal
