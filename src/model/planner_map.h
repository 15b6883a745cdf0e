// The conquest planner's static copy of the map: continents, neighbour slots,
// entry countries, the shuffled neighbour lists and the stored country orders.
#pragma once

#include "model/game_state.h"
#include "model/ports.h"

#include <array>

namespace tarkhal {

constexpr int kStoredOrders = 100; // orders 0..99; order 100 exists and stays empty

struct PlannerMap {
    std::array<i16, kCountries + 1> continentOfCountry{};
    std::array<std::array<i16, kNeighbourSlots + 1>, kCountries + 1> neighbourTable{};
    std::array<bool, kCountries + 1> gateFlags{};
    // Positions 1..6, ended by the first 0.
    std::array<std::array<i16, kNeighbourSlots + 1>, kCountries + 1> shuffledNeighbours{};
    std::array<std::array<i16, kCountries + 1>, kStoredOrders + 1> randomOrders{};
};

// Fills the static copy from the world model; call after the map corrections.
// Then shuffles the neighbour lists and makes the stored orders.
void exportMap(const GameState& state, PlannerMap& map, RandomSource& random);

// Neighbours of every country in a random order. Only slots 1..6 are shuffled,
// as the board copy reads them; a seventh slot would never be drawn.
void shuffleNeighbours(PlannerMap& map, RandomSource& random);
// The hundred stored orders of the 42 countries.
void makeStoredOrders(PlannerMap& map, RandomSource& random);

// Copies one of the stored orders (nearest(99 × random)) into list[1..42].
void randomCountryOrder(const PlannerMap& map, RandomSource& random,
                        std::array<i16, kCountries + 1>& list);
// With probability 0.3 reshuffles every list first; copies the country's
// shuffled neighbours into list[1..6].
void shuffledNeighboursOf(PlannerMap& map, RandomSource& random, i16 country,
                          std::array<i16, 7>& list);
bool isGate(const PlannerMap& map, i16 country);

} // namespace tarkhal
