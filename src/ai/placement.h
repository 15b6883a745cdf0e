// Where a computer army places its reinforcements in mode::Placing.
#pragma once

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// Everything on one random own country that borders an enemy.
void averagePlacement(Battlefield& g);
// The plan, then the entry countries of held continents, then the launch
// point against the most valuable continent, then as the average player.
void smartPlacement(Battlefield& g, ComputerPlayers& ai);

} // namespace tarkhal
