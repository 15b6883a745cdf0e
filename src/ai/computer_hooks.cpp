/*
 * Passes the turn engine's hook calls on to the computer players' state: starting a turn, dropping
 * breakthrough and conquest plans, reshuffling the planner's neighbour lists and setting the flags
 * that later computer steps read.
 */
#include "ai/computer_hooks.h"

#include "ai/ai_actions.h"
#include "ai/computer_turn.h"
#include "model/battlefield.h"
#include "model/planner_map.h"

namespace tarkhal {

void ComputerTurnHooks::startComputerTurn(Battlefield& game) {
    tarkhal::startComputerTurn(game, ai_);
}

void ComputerTurnHooks::clearBreakthrough(Battlefield& /*game*/) {
    clearBreakthroughPlan(ai_);
}

void ComputerTurnHooks::shuffleNeighbours(Battlefield& game, i16 /*army*/) {
    tarkhal::shuffleNeighbours(ai_.map, game.ports().random);
}

void ComputerTurnHooks::raiseStartOfTurnFlag(Battlefield& /*game*/, i16 /*army*/) {
    ai_.intelligent.startOfTurn = true;
}

void ComputerTurnHooks::cardsAcquired(Battlefield& /*game*/) {
    ai_.cardsAcquired = true;
}

void ComputerTurnHooks::forgetCardsAcquired(Battlefield& /*game*/) {
    ai_.cardsAcquired = false;
}

void ComputerTurnHooks::dropPlans(Battlefield& /*game*/) {
    ai_.conquestPlan = {};
    ai_.intelligent.actionCount = 0;
    ai_.intelligent.actionIndex = 0;
}

// mapExported keeps startComputerTurn from exporting again; startOfTurn makes the intelligent
// player plan on the new copy.
void exportMapToPlanner(Battlefield& game, ComputerPlayers& ai) {
    exportMap(game.state, ai.map, game.ports().random);
    ai.mapExported = true;
    ai.intelligent.startOfTurn = true;
}

} // namespace tarkhal
