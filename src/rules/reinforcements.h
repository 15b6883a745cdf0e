// Reinforcements: units an army receives at the start of its turn, from the
// countries and whole continents it holds.
#pragma once

#include "model/board_reads.h"

namespace tarkhal {

// Countries held divided by three, at least 3; 0 for an army without countries.
i16 baseReinforcements(const GameState& state, i16 army);
bool ownsContinent(const GameState& state, i16 continent, i16 army);
i16 continentBonus(const GameState& state, i16 army);
// Base plus continent bonus; 0 for an army without countries and for a
// number that is no army.
i16 findPlayerValue(const GameState& state, i16 army);
// The value of the army whose turn it is.
i16 getPlayerValue(const GameState& state);

} // namespace tarkhal
