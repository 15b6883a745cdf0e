// The calls the turn engine makes into the computer players, the network, the
// war record and the victory display. Each of them is an observer that
// implements only the calls it cares about; the Game tells every observer its
// owner added, in the order they were added.
#pragma once

#include "model/game_state.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarkhal {

class Game;

class TurnHooks {
  public:
    virtual ~TurnHooks() = default;

    // Computer players
    // A computer army (or a remote army played here) makes its card choice and starts Timer2.
    virtual void startComputerTurn(Game& /*game*/) {}
    // Drops breakthroughFrom, breakthroughTarget and breakthroughActive.
    virtual void clearBreakthrough(Game& /*game*/) {}
    // Next army: a smart player shuffles its neighbour lists.
    virtual void shuffleNeighbours(Game& /*game*/, i16 /*army*/) {}
    // Next army: an intelligent player raises its start-of-turn flag.
    virtual void raiseStartOfTurnFlag(Game& /*game*/, i16 /*army*/) {}
    // A computer army captured cards and must reconsider them (cardsAcquired).
    virtual void cardsAcquired(Game& /*game*/) {}

    // Network
    virtual void markChanged(Game& /*game*/, i16 /*country*/, int /*priority*/) {}
    virtual void offerUpdate(Game& /*game*/) {}
    virtual void sendFullRefresh(Game& /*game*/) {}
    virtual void clearChangeList(Game& /*game*/) {}
    // IHaveWon: kind 1 from the victory checks, 2 from the start-of-turn check.
    virtual void sendWinNotice(Game& /*game*/, i16 /*kind*/) {}
    virtual void sendExchange(Game& /*game*/, i16 /*army*/, std::array<i16, 3> /*slots*/) {}
    // A received win notice has been applied (updateSent).
    virtual void markUpdateSent(Game& /*game*/) {}
    // TimerWatch: a hand-over may have been lost.
    virtual void watchdogTick(Game& /*game*/) {}

    // Setting up a network war together
    // The setup screen changed here (checkSetupForChange).
    virtual void checkSetupForChange(Game& /*game*/) {}
    // The host sends its setup screen to every client.
    virtual void sendSetupScreen(Game& /*game*/) {}
    // The host declared war: the dealt board goes to every client.
    virtual void warDeclared(Game& /*game*/) {}
    // A terminal joining a running war asks the host for it.
    virtual void requestWar(Game& /*game*/) {}
    // The host left its setup screen for the war it had.
    virtual void setupCancelled(Game& /*game*/) {}

    // War record: the copy of the state taken when a turn begins; the previous
    // copy becomes the record of the turn before.
    virtual void saveTurnRecord(Game& /*game*/, i16 /*armyWhoseTurnWasLast*/) {}

    // Victory display
    virtual void startVictoryDisplay(Game& /*game*/) {}
};

// The observers installed on a war, each told of every call in turn.
class TurnHookList {
  public:
    void add(TurnHooks& hooks) { list_.push_back(&hooks); }

    void startComputerTurn(Game& g) { each(&TurnHooks::startComputerTurn, g); }
    void clearBreakthrough(Game& g) { each(&TurnHooks::clearBreakthrough, g); }
    void shuffleNeighbours(Game& g, i16 army) { each(&TurnHooks::shuffleNeighbours, g, army); }
    void raiseStartOfTurnFlag(Game& g, i16 army) {
        each(&TurnHooks::raiseStartOfTurnFlag, g, army);
    }
    void cardsAcquired(Game& g) { each(&TurnHooks::cardsAcquired, g); }
    void markChanged(Game& g, i16 country, int priority) {
        each(&TurnHooks::markChanged, g, country, priority);
    }
    void offerUpdate(Game& g) { each(&TurnHooks::offerUpdate, g); }
    void sendFullRefresh(Game& g) { each(&TurnHooks::sendFullRefresh, g); }
    void clearChangeList(Game& g) { each(&TurnHooks::clearChangeList, g); }
    void sendWinNotice(Game& g, i16 kind) { each(&TurnHooks::sendWinNotice, g, kind); }
    void sendExchange(Game& g, i16 army, std::array<i16, 3> cardSlots) {
        each(&TurnHooks::sendExchange, g, army, cardSlots);
    }
    void markUpdateSent(Game& g) { each(&TurnHooks::markUpdateSent, g); }
    void watchdogTick(Game& g) { each(&TurnHooks::watchdogTick, g); }
    void checkSetupForChange(Game& g) { each(&TurnHooks::checkSetupForChange, g); }
    void sendSetupScreen(Game& g) { each(&TurnHooks::sendSetupScreen, g); }
    void warDeclared(Game& g) { each(&TurnHooks::warDeclared, g); }
    void requestWar(Game& g) { each(&TurnHooks::requestWar, g); }
    void setupCancelled(Game& g) { each(&TurnHooks::setupCancelled, g); }
    void saveTurnRecord(Game& g, i16 army) { each(&TurnHooks::saveTurnRecord, g, army); }
    void startVictoryDisplay(Game& g) { each(&TurnHooks::startVictoryDisplay, g); }

  private:
    // By index: an observer may add another while it is being told.
    template <class... Params, class... Args>
    void each(void (TurnHooks::*call)(Params...), Args&... args) {
        for (std::size_t i = 0; i < list_.size(); ++i) (list_[i]->*call)(args...);
    }

    std::vector<TurnHooks*> list_;
};

} // namespace tarkhal
