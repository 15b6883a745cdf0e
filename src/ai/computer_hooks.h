// The computer players' side of the turn engine's hooks. Calls for the
// network, the war record and the victory display go on to the hooks that
// were installed before.
#pragma once

#include "rules/turn_hooks.h"

namespace tarkhal {

class ComputerTurnHooks final : public TurnHooks {
  public:
    explicit ComputerTurnHooks(TurnHooks& next = noTurnHooks()) : next_(&next) {}
    void setNext(TurnHooks& next) { next_ = &next; }

    void startComputerTurn(Game& game) override;
    void clearBreakthrough(Game& game) override;
    void shuffleNeighbours(Game& game, i16 army) override;
    void raiseStartOfTurnFlag(Game& game, i16 army) override;
    void cardsAcquired(Game& game) override;

    void markChanged(Game& g, i16 country, int priority) override {
        next_->markChanged(g, country, priority);
    }
    void offerUpdate(Game& g) override { next_->offerUpdate(g); }
    void sendFullRefresh(Game& g) override { next_->sendFullRefresh(g); }
    void clearChangeList(Game& g) override { next_->clearChangeList(g); }
    void sendWinNotice(Game& g, i16 kind) override { next_->sendWinNotice(g, kind); }
    void sendExchange(Game& g, i16 army, std::array<i16, 3> cardSlots) override {
        next_->sendExchange(g, army, cardSlots);
    }
    void markUpdateSent(Game& g) override { next_->markUpdateSent(g); }
    void watchdogTick(Game& g) override { next_->watchdogTick(g); }
    void checkSetupForChange(Game& g) override { next_->checkSetupForChange(g); }
    void sendSetupScreen(Game& g) override { next_->sendSetupScreen(g); }
    void warDeclared(Game& g) override { next_->warDeclared(g); }
    void requestWar(Game& g) override { next_->requestWar(g); }
    void setupCancelled(Game& g) override { next_->setupCancelled(g); }
    void saveTurnRecord(Game& g, i16 army) override;
    void startVictoryDisplay(Game& g) override { next_->startVictoryDisplay(g); }

  private:
    TurnHooks* next_;
};

// Start-up: fills the planner's copy of the map (after the map corrections),
// shuffles its neighbour lists and makes the stored orders.
void exportMapToPlanner(Game& game);

} // namespace tarkhal
