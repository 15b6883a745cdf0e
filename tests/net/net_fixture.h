// Whole games joined over the in-memory network: each terminal is a complete
// game on its own ports with its network side, as the program has them.
#pragma once

#include "arena/arena_war.h"
#include "arena/network_table.h"
#include "net/memory_network.h"
#include "net/remote_setup.h"
#include "net/rmote.h"
#include "net/sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarkhal::test {

using RecordingWindow = QuietNetworkWindow;
using Terminal = NetworkTerminal;

constexpr std::size_t kDeliveries = 100000;
constexpr std::uint16_t kTestPort = kTablePort;

// A host and its clients on the program's own world.
struct Network : NetworkTable {
    Network() : NetworkTable(TARKHAL_BIN_DIR) {}
};

// The host declares a war of three armies and, once the board is dealt, makes
// them human, so that nothing moves until the test says so.
inline void declareHumanWar(WarTable& table) {
    ArenaOptions options;
    options.playerTypes = {kAverageComputer, kAverageComputer, kAverageComputer, 0, 0, 0};
    ASSERT_TRUE(declareArenaWar(table.game, options));
    for (int tick = 0; tick < 100000 && table.game.state.warStarting; ++tick)
        ASSERT_TRUE(table.clock.step());
    ASSERT_FALSE(table.game.state.warStarting);
    for (i16 a = 1; a <= 3; ++a)
        table.game.state.players[static_cast<std::size_t>(a)].playerType = kHuman;
    table.clock.setEnabled(TimerId::Timer2, false);
}

} // namespace tarkhal::test
