// The intelligent computer player: it turns a world-conquering chain of the
// full search into a list of actions and performs one per Timer2 tick.
#pragma once

namespace tarkhal {

class Game;

// Plans with the full search and builds the action list from its world chain.
void intelligentPlan(Game& g);
// One tick of the intelligent player.
void intelligentStep(Game& g);

} // namespace tarkhal
