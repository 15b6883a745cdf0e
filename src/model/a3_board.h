// The computer players' working copy of the board: owners, units and, for
// every country the planning army does not hold, the own countries it could
// be attacked from. Plain arrays, so the planner can change and undo fast.
#pragma once

#include "model/game_state.h"

#include <array>

namespace tarkhal {

struct A3Board {
    std::array<i16, kCountries + 1> ownerCopy{};
    std::array<i16, kCountries + 1> unitsCopy{};
    std::array<i16, kArmies + 1> countryCount{};
    std::array<i16, kCountries + 1> supporterCount{};
    std::array<std::array<i16, 7>, kCountries + 1> supporters{}; // slots 1..6
    // Card table: column = army, row = slot 1..10.
    std::array<std::array<i16, kCardSlots + 1>, kArmies + 1> cards{};
};

// Refreshes the board copy for the given army.
void A3UpdateMap(const GameState& state, A3Board& board, i16 army);
// Copies the army's ten card slots into the board's card table.
void LoadCards(const GameState& state, A3Board& board, i16 army);

} // namespace tarkhal
