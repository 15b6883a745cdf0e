#include "ai/computer_hooks.h"

#include "ai/ai_actions.h"
#include "ai/computer_turn.h"
#include "ai/planner_map.h"
#include "model/game.h"
#include "setup/war_settings.h"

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

// The turn record lives in the war record; whatever was installed before hears of it too.
void ComputerTurnHooks::saveTurnRecord(Game& game, i16 army) {
    takeTurnRecord(game, army);
    next_->saveTurnRecord(game, army);
}

void exportMapToPlanner(Game& game) {
    exportMap(game.state, game.ai.map, game.ports().random);
    game.ai.mapExported = true;
    game.ai.intelligent.startOfTurn = true;
}

} // namespace tarkhal
