// "AI interupt request": a computer army in the middle of its turn refuses
// "Start turn again" with a message box instead.
#pragma once

namespace tarkhal {

class Battlefield;

// True when the army whose turn it is, a computer army that has conquered a
// country this turn, wants to keep going: the box has been shown with both
// timers held, and the command must not act.
bool computerWantsToKeepGoing(Battlefield& game);

} // namespace tarkhal
