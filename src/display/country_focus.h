// The keyboard's way over the map: from a country, the country an arrow key
// leads to, along the map and across the sea lanes between neighbours.
#pragma once

#include "model/game_state.h"

#include <QPoint>

namespace tarkhal {

// The centre of country c's number: where the focus mark is drawn and where a
// key press "clicks".
QPoint countryFocusPoint(const GameState& state, i16 country);

// The country that lies nearest in the direction (dx, dy), one of the four
// arrows; a neighbour across the map's edge counts as lying beyond that edge,
// and neighbours come before farther countries. 0 when none lies that way.
i16 countryInDirection(const GameState& state, i16 from, int dx, int dy);

} // namespace tarkhal
