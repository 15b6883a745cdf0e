// The hidden "Tst1" button: times a full search for the army whose turn it is
// and shows the chain it found on the map.
#pragma once

#include "model/game_state.h"

#include <string>

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// Which stored chain to show: the world chain, or the wipe-out, continent or
// cheapest continent chain of the number given with it.
enum class ShownChain { World, WipeOut, Continent, Cheapest };

// Runs the full search, paints the chain's countries in the planner's colour,
// shows "Itterations: ..." in a message box and repaints the map as it was.
// Returns the text shown.
std::string cmdTst1_Click(Battlefield& game, ComputerPlayers& ai,
                          ShownChain which = ShownChain::World, i16 number = 0);

} // namespace tarkhal
