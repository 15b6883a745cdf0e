// The computer players' side of the turn engine's hooks. Calls for the
// network, the war record and the victory display go on to the hooks that
// were installed before.
#pragma once

#include "model/computer_state.h"
#include "model/turn_hooks.h"

namespace tarkhal {

class ComputerTurnHooks final : public TurnHooks {
  public:
    explicit ComputerTurnHooks(ComputerPlayers& ai) : ai_(ai) {}
    void startComputerTurn(Battlefield& game) override;
    void clearBreakthrough(Battlefield& game) override;
    void shuffleNeighbours(Battlefield& game, i16 army) override;
    void raiseStartOfTurnFlag(Battlefield& game, i16 army) override;
    void cardsAcquired(Battlefield& game) override;
    void forgetCardsAcquired(Battlefield& game) override;
    void dropPlans(Battlefield& game) override;

  private:
    ComputerPlayers& ai_;
};

// Start-up: fills the planner's copy of the map (after the map corrections),
// shuffles its neighbour lists and makes the stored orders.
void exportMapToPlanner(Battlefield& game, ComputerPlayers& ai);

} // namespace tarkhal
