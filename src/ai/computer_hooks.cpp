#include "ai/computer_hooks.h"

#include "ai/ai_actions.h"
#include "ai/computer_turn.h"
#include "model/game.h"
#include "model/planner_map.h"

namespace tarkhal {

void ComputerTurnHooks::startComputerTurn(Game& game) {
    tarkhal::startComputerTurn(game);
}

void ComputerTurnHooks::clearBreakthrough(Game& game) {
    clearBreakthroughPlan(game);
}

void ComputerTurnHooks::shuffleNeighbours(Game& game, i16 /*army*/) {
    tarkhal::shuffleNeighbours(game.ai.map, game.ports().random);
}

void ComputerTurnHooks::raiseStartOfTurnFlag(Game& game, i16 /*army*/) {
    game.ai.intelligent.startOfTurn = true;
}

void ComputerTurnHooks::cardsAcquired(Game& game) {
    game.ai.cardsAcquired = true;
}

void exportMapToPlanner(Game& game) {
    exportMap(game.state, game.ai.map, game.ports().random);
    game.ai.mapExported = true;
    game.ai.intelligent.startOfTurn = true;
}

} // namespace tarkhal
