// The values of the setup screen and of the Advanced war options dialog, kept
// apart from their widgets: Declare War, war files and the setup packet read
// and write this model.
#pragma once

#include "model/game_state.h"

#include <array>

namespace tarkhal {

struct SetupModel {
    // plrStrt(0..5) starting countries of armies 1..6, (6) number of players,
    // (7) maximum card value, (8) extra units.
    std::array<i16, 9> plrStrt{7, 7, 7, 7, 7, 7, 6, 50, 20};
    // List position of each army's PlayerSelect box (0 human, 1 remote, 2 average, 3 smart, 4 intelligent).
    std::array<i16, 6> playerSelect{};
    bool optRandom = true; // first player random, else Player 1
    bool chkHidden = true;
    bool chkVultr = false; // Capture
    i16 cardOption = 1;    // 0 None, 1 Fixed, 2 Increasing
    bool chkMissions = false;
    i16 supplyOption = 1; // 0 supply lines, 1 limit supply lines, 2 none
    bool chkFast = false;
    bool chkFastDice = false;
    bool chkOpDice = false;
    bool chkBorder = false;
    bool chkExtra = false;
    // Advanced war options: 0..3 mission options, 4..7 graphics options.
    std::array<bool, 8> advOption{true, true, false, true, false, false, false, false};
};

} // namespace tarkhal
