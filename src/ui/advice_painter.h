// Advice drawn on the map, white edged in black to stand out on every army's
// colour and on the sea: a ring and "+n" on each country to place on, an
// arrow from each attacking country to the one attacked with the odds of
// taking it, and an arrow for a move with the units it moves.
#pragma once

#include "ai/advice.h"

#include <QPainter>

namespace tarkhal {

void paintAdvice(QPainter& painter, const GameState& s, const Advice& advice);

} // namespace tarkhal
