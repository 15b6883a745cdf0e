// The conquest planner: depth-first searches for chains of conquests from one
// own country, on the board copy, changing and undoing it in place.
#pragma once

#include "model/a3_board.h"
#include "model/computer_state.h"
#include "model/ports.h"

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

enum class SearchKind { Smart, Full };

// Plans for `army` with `extra` units still to place: refreshes the board copy
// and fills the results (world and wipe-out chains; the full search also the
// continent chains and the cheapest ones).
void runSearch(const GameState& state, A3Board& board, ComputerPlayers& ai, RandomSource& random,
               SearchKind kind, i16 army, int extra);

// The smart plan for playerTurn: the world chain, else the best wipe-out
// chain; sets conquestPlan. False when there is none.
bool planSearch(Battlefield& game, ComputerPlayers& ai, int extra);
// The full search for playerTurn (the intelligent player).
void fullSearch(Battlefield& game, ComputerPlayers& ai, int extra);

// After a smart search: chooses the plan from the results.
bool choosePlan(Battlefield& game, ComputerPlayers& ai);
// What wiping out `army` is worth in cards to playerTurn.
int cardGain(const GameState& s, i16 army);
// Copies a stored chain's conquered countries into the plan, position 0, active.
void copyChainToPlan(const StoredChain& chain, ConquestPlan& plan);
void clearPlan(ConquestPlan& plan, i16 position = 0);

} // namespace tarkhal
