// This terminal's seat in a network war: its role, its number and which
// terminal controls each army. Without a network every army is played here.
#pragma once

#include "model/game_state.h"
#include "model/network_role.h"

#include <array>

namespace tarkhal {

struct NetworkSeat {
    i16 networkRole = role::Alone;
    i16 myTerminal = 0;
    std::array<i16, kArmies + 1> playerOwner{};
};

// The chat commands' switches, all off at start and after a network war.
struct CheatSwitches {
    bool seeAllCards = false, seeAllMissions = false, editorOn = false;
    bool restartAnyTurn = false, autoRestart = false, testViewerOn = false;
};

} // namespace tarkhal
