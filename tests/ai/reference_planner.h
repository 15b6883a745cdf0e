// The conquest planner's search as it was first written: plain depth-first
// searches over the board copy, with no work saved. The planner must find
// exactly what this finds; the tests compare the two on random boards. It
// shares none of the planner's search code on purpose, only the board copy
// and the map's shuffles, which both draw from.
#pragma once

#include "ai/planner.h"

namespace tarkhal::test {

// As runSearch.
void referenceSearch(const GameState& state, A3Board& board, ComputerPlayers& ai,
                     RandomSource& random, SearchKind kind, i16 army, int extra);

} // namespace tarkhal::test
