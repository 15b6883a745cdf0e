// Message boxes that hold the war still while they are open: Timer1 and
// Timer2 stop, and afterwards run again if they ran.
#pragma once

#include "model/battlefield.h"

#include <string>

namespace tarkhal {

void messageWithTimersHeld(Battlefield& g, const std::string& text, const std::string& title);

// The army whose turn it is refuses, "AI interupt request": its name and the
// phrase, right-aligned.
void refusalWithTimersHeld(Battlefield& g, int phrase);

} // namespace tarkhal
