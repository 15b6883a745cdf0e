// The intelligent computer player: it turns a world-conquering chain of the
// full search into a list of actions and performs one per Timer2 tick.
#pragma once

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// Plans with the full search and builds the action list from its world chain.
void intelligentPlan(Battlefield& g, ComputerPlayers& ai);
// One tick of the intelligent player.
void intelligentStep(Battlefield& g, ComputerPlayers& ai);

} // namespace tarkhal
