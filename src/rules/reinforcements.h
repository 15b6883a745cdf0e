// Reinforcements: units an army receives at the start of its turn, from the
// countries and whole continents it holds.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

i16 countCountries(const GameState& state, i16 army);
// Countries held divided by three, at least 3; 0 for an army without countries.
i16 baseReinforcements(const GameState& state, i16 army);
bool ownsContinent(const GameState& state, i16 continent, i16 army);
i16 continentBonus(const GameState& state, i16 army);
// Base plus continent bonus; 0 for an army without countries.
i16 findPlayerValue(const GameState& state, i16 army);

} // namespace tarkhal
