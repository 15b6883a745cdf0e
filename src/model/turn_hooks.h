// The calls the turn engine makes into the computer players, the network, the
// war record and the victory display. Each of them is an observer that
// implements only the calls it cares about; the battlefield tells every observer its
// owner added, in the order they were added.
#pragma once

#include "model/game_state.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarkhal {

class Battlefield;

class TurnHooks {
  public:
    virtual ~TurnHooks() = default;

    // Computer players
    // A computer army (or a remote army played here) makes its card choice and starts Timer2.
    virtual void startComputerTurn(Battlefield& /*game*/) {}
    // Drops breakthroughFrom, breakthroughTarget and breakthroughActive.
    virtual void clearBreakthrough(Battlefield& /*game*/) {}
    // Next army: a smart player shuffles its neighbour lists.
    virtual void shuffleNeighbours(Battlefield& /*game*/, i16 /*army*/) {}
    // Next army: an intelligent player raises its start-of-turn flag.
    virtual void raiseStartOfTurnFlag(Battlefield& /*game*/, i16 /*army*/) {}
    // A computer army captured cards and must reconsider them (cardsAcquired).
    virtual void cardsAcquired(Battlefield& /*game*/) {}
    // The turn's leftovers are cleared: no cards captured this turn any more.
    virtual void forgetCardsAcquired(Battlefield& /*game*/) {}
    // Another war is in memory: the conquest plan and the intelligent
    // player's action list are dropped.
    virtual void dropPlans(Battlefield& /*game*/) {}

    // Network
    virtual void markChanged(Battlefield& /*game*/, i16 /*country*/, int /*priority*/) {}
    virtual void offerUpdate(Battlefield& /*game*/) {}
    virtual void sendFullRefresh(Battlefield& /*game*/) {}
    virtual void clearChangeList(Battlefield& /*game*/) {}
    // IHaveWon: kind 1 from the victory checks, 2 from the start-of-turn check.
    virtual void sendWinNotice(Battlefield& /*game*/, i16 /*kind*/) {}
    virtual void sendExchange(Battlefield& /*game*/, i16 /*army*/, std::array<i16, 3> /*slots*/) {}
    // A received win notice has been applied (updateSent).
    virtual void markUpdateSent(Battlefield& /*game*/) {}
    // TimerWatch: a hand-over may have been lost.
    virtual void watchdogTick(Battlefield& /*game*/) {}

    // Setting up a network war together
    // The setup screen changed here (checkSetupForChange).
    virtual void checkSetupForChange(Battlefield& /*game*/) {}
    // The host sends its setup screen to every client.
    virtual void sendSetupScreen(Battlefield& /*game*/) {}
    // The host declared war: the dealt board goes to every client.
    virtual void warDeclared(Battlefield& /*game*/) {}
    // A terminal joining a running war asks the host for it.
    virtual void requestWar(Battlefield& /*game*/) {}
    // The host left its setup screen for the war it had.
    virtual void setupCancelled(Battlefield& /*game*/) {}

    // War record: the copy of the state taken when a turn begins; the previous
    // copy becomes the record of the turn before.
    virtual void saveTurnRecord(Battlefield& /*game*/, i16 /*armyWhoseTurnWasLast*/) {}

    // Victory display
    virtual void startVictoryDisplay(Battlefield& /*game*/) {}
};

// The observers installed on a war, each told of every call in turn.
class TurnHookList {
  public:
    void add(TurnHooks& hooks) { list_.push_back(&hooks); }

    void startComputerTurn(Battlefield& g) { each(&TurnHooks::startComputerTurn, g); }
    void clearBreakthrough(Battlefield& g) { each(&TurnHooks::clearBreakthrough, g); }
    void shuffleNeighbours(Battlefield& g, i16 army) {
        each(&TurnHooks::shuffleNeighbours, g, army);
    }
    void raiseStartOfTurnFlag(Battlefield& g, i16 army) {
        each(&TurnHooks::raiseStartOfTurnFlag, g, army);
    }
    void cardsAcquired(Battlefield& g) { each(&TurnHooks::cardsAcquired, g); }
    void forgetCardsAcquired(Battlefield& g) { each(&TurnHooks::forgetCardsAcquired, g); }
    void dropPlans(Battlefield& g) { each(&TurnHooks::dropPlans, g); }
    void markChanged(Battlefield& g, i16 country, int priority) {
        each(&TurnHooks::markChanged, g, country, priority);
    }
    void offerUpdate(Battlefield& g) { each(&TurnHooks::offerUpdate, g); }
    void sendFullRefresh(Battlefield& g) { each(&TurnHooks::sendFullRefresh, g); }
    void clearChangeList(Battlefield& g) { each(&TurnHooks::clearChangeList, g); }
    void sendWinNotice(Battlefield& g, i16 kind) { each(&TurnHooks::sendWinNotice, g, kind); }
    void sendExchange(Battlefield& g, i16 army, std::array<i16, 3> cardSlots) {
        each(&TurnHooks::sendExchange, g, army, cardSlots);
    }
    void markUpdateSent(Battlefield& g) { each(&TurnHooks::markUpdateSent, g); }
    void watchdogTick(Battlefield& g) { each(&TurnHooks::watchdogTick, g); }
    void checkSetupForChange(Battlefield& g) { each(&TurnHooks::checkSetupForChange, g); }
    void sendSetupScreen(Battlefield& g) { each(&TurnHooks::sendSetupScreen, g); }
    void warDeclared(Battlefield& g) { each(&TurnHooks::warDeclared, g); }
    void requestWar(Battlefield& g) { each(&TurnHooks::requestWar, g); }
    void setupCancelled(Battlefield& g) { each(&TurnHooks::setupCancelled, g); }
    void saveTurnRecord(Battlefield& g, i16 army) { each(&TurnHooks::saveTurnRecord, g, army); }
    void startVictoryDisplay(Battlefield& g) { each(&TurnHooks::startVictoryDisplay, g); }

  private:
    // By index: an observer may add another while it is being told.
    template <class... Params, class... Args>
    void each(void (TurnHooks::*call)(Params...), Args&... args) {
        for (std::size_t i = 0; i < list_.size(); ++i) (list_[i]->*call)(args...);
    }

    std::vector<TurnHooks*> list_;
};

} // namespace tarkhal
