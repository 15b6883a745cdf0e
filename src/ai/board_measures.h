// The board measures the computer strategies share: neighbourhood tests, the
// strength threshold, and the worth of continents and targets. The army is
// playerTurn unless one is named.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// Neighbour `slot` (1..7) of the country, 0 past the end of its list.
i16 neighbourAt(const GameState& s, i16 country, int slot);
bool ownsContinent(const GameState& s, i16 continent);
bool hasForeignNeighbour(const GameState& s, i16 country, i16 army, i16 except);
i16 firstOwnNeighbour(const GameState& s, i16 country, i16 army);
bool hasForeignNeighbourIn(const GameState& s, i16 continent, i16 country, i16 army);
int strongestForeignNeighbour(const GameState& s, i16 country);
bool safeEntry(const GameState& s, i16 country);
int meanCountryStrength(const GameState& s);
int strengthThreshold(const GameState& s);
bool autoIsAGate(const GameState& s, i16 country);
bool missionContinent(const GameState& s, i16 continent, i16 army);
bool worthKilling(const Battlefield& game, i16 country);
// May draw a random factor late in a war.
int continentValue(Battlefield& game, i16 continent, i16 army, int units);
// Lower is better; relative to AutoCountry, the country the army acts from.
int targetScore(const Battlefield& game, i16 country);
// The boldness of playerTurn, never 0.
double boldnessOf(const Battlefield& game, const ComputerPlayers& ai);
bool ownsCountry(const GameState& s, i16 country, i16 army);
i16 score(const GameState& s, i16 country);

} // namespace tarkhal
