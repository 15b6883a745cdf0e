/*
 * When this terminal did not make the change itself, it passes the board to the chronicle so it
 * can note what changed since it last looked.
 */
#include "rules/chronicle_follow.h"

namespace tarkhal {

void followWarElsewhere(Battlefield& g) {
    const GameState& s = g.state;
    if (g.seat.networkRole == role::Alone || s.warStarting) return;
    if (!g.controlsArmy(s.playerTurn) || s.playerTurn != g.chronicle.seenTurn())
        g.chronicle.follow(s);
}

} // namespace tarkhal
