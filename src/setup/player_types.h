// The player-type lists of the setup screen: list position to playerType and
// back. Position 1 is "Remote player" (type 3), which is why they differ.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

constexpr i16 kPlayerPositions = 6; // the window's list: positions 0..5
constexpr i16 kRemotePosition = 1;
constexpr i16 kIntelligentPosition = 4;
// The expert computer player (type 5) comes last, after the other five.
constexpr i16 kExpertPosition = 5;

// Position 0..5 to playerType; -1 for a position outside the list.
constexpr i16 playerTypeOfPosition(i16 position) {
    constexpr i16 types[kPlayerPositions] = {kHuman,         kRemotePlayer,        kAverageComputer,
                                             kSmartComputer, kIntelligentComputer, kExpertComputer};
    return position >= 0 && position <= kExpertPosition ? types[position] : i16{-1};
}

// playerType 0..5 to its list position; -1 for an unknown type.
constexpr i16 positionOfPlayerType(i16 type) {
    constexpr i16 positions[kPlayerPositions] = {0, 2, 3, 1, 4, kExpertPosition};
    return type >= 0 && type <= kExpertComputer ? positions[type] : i16{-1};
}

} // namespace tarkhal
