// What one army can know of a war. A copy that has passed through
// hideWhatArmyCannotSee holds the board, the army's own cards and mission and
// whatever every player sees, and in place of the rest a fresh deal that fits
// what the army has seen: reasoning on the copy learns nothing a player at
// the table could not know.
#pragma once

#include "model/game_state.h"
#include "model/ports.h"

namespace tarkhal {

// Deals again, from `random`, the other armies' missions (all but those
// already done, which every player was told of) and, while cards are hidden,
// the kinds of their cards among themselves and the pack; the number of cards
// each army holds stays as it is.
void hideWhatArmyCannotSee(GameState& s, i16 army, RandomSource& random);

} // namespace tarkhal
