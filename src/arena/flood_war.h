// How fast a war goes on while one terminal that takes no part in it floods
// the host: the hand-overs a minute of a three-terminal war at "High" on the
// in-memory network, with a watcher joined that sends a burst of one kind of
// message every 10 ms of the clock. The tests and the benchmark of the
// limits on what one terminal may send measure with it.
#pragma once

#include <cstdint>
#include <string>

namespace tarkhal {

enum class Flood { None, Lines, Pings, RefreshRequests, Everything };

[[nodiscard]] const char* floodName(Flood flood);

struct FloodWarResult {
    double handOversAMinute = 0; // on the host, from the moment the war stands
    bool watcherCut = false;     // the host closed the watcher's connection
    std::string fault;           // as playNetworkWar tells it; empty when nothing went wrong
};

// `burst` messages of the kind each 10 ms (of each of the three kinds for
// Everything), for one minute of the war.
[[nodiscard]] FloodWarResult floodWar(std::uint64_t seed, Flood flood, int burst,
                                      const std::string& worldFolder);

} // namespace tarkhal
