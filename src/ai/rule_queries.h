// The few rule answers the planner needs: what a set of cards is worth and
// whether an army may be wiped out.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

class Game;

// Value of the three card kinds as a set, 0 when they are none.
int cardSetValue(Game& game, i16 a, i16 b, i16 c);
// Wiping out an army can never hand another army its mission.
bool plannerMayWipeOut(const Game& game);
// The army is the target of playerTurn's mission.
bool plannerIsTarget(const Game& game, i16 army);

} // namespace tarkhal
