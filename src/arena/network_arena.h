// The arena on a real network: a host without a window that sets up and
// declares wars for the clients that join it, and clients without a window
// that claim armies and play them with computer players.
#pragma once

#include "arena/arena_cli.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarkhal {

struct NetworkArenaRun {
    ArenaRun local; // the war options, the wars, the first seed and the checks
    bool hosting = false;
    std::uint16_t port = 0;
    std::string hostName; // the host a client joins
    // Client: the armies (0..5) it claims and the computer player for each.
    std::vector<std::pair<std::size_t, i16>> claims;
    double waitSeconds = 60;
    std::uint8_t refreshRate = 1; // 0 high, 1 medium, 2 low
    bool trace = false;
    double timeScale = 1;
    double turnLimit = 0; // clock seconds a turn may take; 0 for no limit
    bool hostile = false; // client: attacks the war as well as playing its armies
};

// Whether the arguments ask for a war on the network.
bool isNetworkArenaRun(const std::vector<std::string>& args);

// Reads the arguments of a network war; on a mistake returns nothing and
// writes why to `error`.
std::optional<NetworkArenaRun> parseNetworkArenaArguments(const std::vector<std::string>& args,
                                                          std::string& error);

const char* networkArenaUsage();

// The hash of a war's state as a refresh packs it, without the event log and
// the bits that are each terminal's own.
std::uint64_t hashSharedState(const GameState& state);

// Runs the host or the client to the end; returns the exit code: 0 when every
// war ended with a winner, 1 when one did not or a connection failed or was
// lost, 2 when the run could not begin.
int runNetworkArena(const NetworkArenaRun& run, const std::string& worldFolder, std::ostream& out,
                    std::ostream& log);

} // namespace tarkhal
