// Dealing the 42 countries among the armies at Declare War, with the extra
// starting units.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

constexpr int kDealAttempts = 400;

// True when one army holds every country of some continent.
bool continentWhollyOwned(const GameState& state);

// Deals every army its startCountries, one unit each, in dealOrder army by
// army, until no continent is wholly owned (at most kDealAttempts deals; the
// last one stands). Then the extra units when chkExtra is checked. Returns
// the number of deals made. The starting countries must add up to 42 at most.
int dealCountries(Battlefield& game);

// Each army with a country gets `units` more, one at a time on its own countries.
void distributeExtraUnits(Battlefield& game, i16 units);

} // namespace tarkhal
