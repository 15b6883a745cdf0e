// The turn engine's hooks that the window answers: the victory display,
// dissolved onto the map once a war is won. Calls it does not answer go on
// to the hooks installed before it.
#pragma once

#include "rules/turn_hooks.h"

#include <functional>

namespace tarkhal {

class BoardView;

class VictoryRun final : public TurnHooks {
  public:
    VictoryRun(BoardView& board, TurnHooks& next = noTurnHooks()) : board_(board), next_(&next) {}
    void setNext(TurnHooks& next) { next_ = &next; }

    void startVictoryDisplay(Game& game) override;
    // Called once the victory is shown, unless the same setup goes to war again at once.
    std::function<void()> afterVictory;

    void startComputerTurn(Game& g) override { next_->startComputerTurn(g); }
    void clearBreakthrough(Game& g) override { next_->clearBreakthrough(g); }
    void shuffleNeighbours(Game& g, i16 army) override { next_->shuffleNeighbours(g, army); }
    void raiseStartOfTurnFlag(Game& g, i16 army) override { next_->raiseStartOfTurnFlag(g, army); }
    void cardsAcquired(Game& g) override { next_->cardsAcquired(g); }
    void markChanged(Game& g, i16 country, int priority) override {
        next_->markChanged(g, country, priority);
    }
    void offerUpdate(Game& g) override { next_->offerUpdate(g); }
    void sendFullRefresh(Game& g) override { next_->sendFullRefresh(g); }
    void clearChangeList(Game& g) override { next_->clearChangeList(g); }
    void sendWinNotice(Game& g, i16 kind) override { next_->sendWinNotice(g, kind); }
    void sendExchange(Game& g, i16 army, std::array<i16, 3> chosen) override {
        next_->sendExchange(g, army, chosen);
    }
    void markUpdateSent(Game& g) override { next_->markUpdateSent(g); }
    void watchdogTick(Game& g) override { next_->watchdogTick(g); }
    void checkSetupForChange(Game& g) override { next_->checkSetupForChange(g); }
    void sendSetupScreen(Game& g) override { next_->sendSetupScreen(g); }
    void warDeclared(Game& g) override { next_->warDeclared(g); }
    void requestWar(Game& g) override { next_->requestWar(g); }
    void setupCancelled(Game& g) override { next_->setupCancelled(g); }
    void saveTurnRecord(Game& g, i16 army) override { next_->saveTurnRecord(g, army); }

  private:
    BoardView& board_;
    TurnHooks* next_;
};

} // namespace tarkhal
