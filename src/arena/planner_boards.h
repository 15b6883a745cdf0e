// Boards from the middle of real wars for the conquest planner: the turn
// starts from the 20th to the 120th of twelve wars of six computer armies,
// Average and Smart in turn. Its benchmark and its pinned signature search
// the same boards.
#pragma once

#include "model/game_state.h"

#include <string>
#include <vector>

namespace tarkhal {

// Empty when the world's data file is not in `worldFolder`.
[[nodiscard]] std::vector<GameState> plannerBoards(const std::string& worldFolder);

} // namespace tarkhal
