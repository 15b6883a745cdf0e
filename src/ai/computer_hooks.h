// The computer players' side of the turn engine's hooks. Calls for the
// network, the war record and the victory display go on to the hooks that
// were installed before.
#pragma once

#include "model/turn_hooks.h"

namespace tarkhal {

class ComputerTurnHooks final : public TurnHooks {
  public:
    void startComputerTurn(Game& game) override;
    void clearBreakthrough(Game& game) override;
    void shuffleNeighbours(Game& game, i16 army) override;
    void raiseStartOfTurnFlag(Game& game, i16 army) override;
    void cardsAcquired(Game& game) override;
};

// Start-up: fills the planner's copy of the map (after the map corrections),
// shuffles its neighbour lists and makes the stored orders.
void exportMapToPlanner(Game& game);

} // namespace tarkhal
