// The calls the turn engine makes into the computer players, the network, the
// war record and the victory display. Each does nothing until its owner
// installs a TurnHooks of its own on the Game.
#pragma once

#include "model/game_state.h"

#include <array>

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

// The hooks of a game that has nothing installed.
inline TurnHooks& noTurnHooks() {
    static TurnHooks none;
    return none;
}

} // namespace tarkhal
