/*
 * Measures how many hand-overs a minute a three-computer network war makes while an extra raw
 * terminal floods the host. floodWar configures playNetworkWar and hooks its everyStep callback.
 * On each step the callback connects the watcher on first use, starts the minute once the host's
 * war leaves set-up, and counts changes of playerTurn. It also asks for the setup screen once the
 * watcher has a number and sends a burst every 10 clock milliseconds. Afterwards the count is
 * scaled to a full minute over the time actually seen.
 */
#include "arena/flood_war.h"

#include "arena/network_table.h"
#include "arena/network_war.h"
#include "arena/raw_terminal.h"

#include <memory>

namespace tarkhal {

const char* floodName(Flood flood) {
    switch (flood) {
    case Flood::None:
        return "nothing";
    case Flood::Lines:
        return "public lines";
    case Flood::Pings:
        return "pings";
    case Flood::RefreshRequests:
        return "refresh requests";
    case Flood::Everything:
        return "all three";
    }
    // Only reached for a value outside the enum, which yields an empty name.
    return "";
}

namespace {

void sendOne(RawTerminal& watcher, Flood flood) {
    switch (flood) {
    case Flood::None:
        break;
    case Flood::Lines:
        watcher.sendLine();
        break;
    case Flood::Pings:
        watcher.sendPing();
        break;
    case Flood::RefreshRequests:
        watcher.sendRefreshRequest();
        break;
    // A burst of n here sends 3n messages.
    case Flood::Everything:
        watcher.sendLine();
        watcher.sendPing();
        watcher.sendRefreshRequest();
        break;
    }
}

} // namespace

FloodWarResult floodWar(std::uint64_t seed, Flood flood, int burst,
                        const std::string& worldFolder) {
    // Both are in milliseconds of the host's virtual clock.
    constexpr long long kMinute = 60000;
    constexpr long long kBurstEvery = 10;
    NetworkWarOptions o;
    o.seed = seed;
    o.refreshRate = kRefreshHigh;
    o.types = {kAverageComputer, kAverageComputer, kAverageComputer, kNoArmy, kNoArmy, kNoArmy};
    o.holders = {0, 1, 2, 0, 0, 0};
    std::unique_ptr<RawTerminal> watcher;
    // start stays -1 until the host's war has left set-up.
    long long start = -1, lastBurst = 0, end = 0;
    i16 turn = 0;
    int handOvers = 0;
    bool asked = false;
    o.everyStep = [&](NetworkTable& t, std::size_t) {
        const Game& h = t.terminals[0]->game();
        const VirtualClock& clock = *t.clocks[0];
        const long long now = clock.nowMs();
        if (!watcher) {
            // The watcher is made on the first step and reads time from the host's clock.
            watcher =
                std::make_unique<RawTerminal>(t.net, "Watcher", [&clock] { return clock.nowMs(); });
            watcher->port.connectTo("Castle", kTablePort);
        }
        if (start < 0 && !h.state.warStarting) {
            start = now;
            turn = h.state.playerTurn;
        }
        // Steps after the minute change nothing, so end is the last step inside it.
        if (start < 0 || now >= start + kMinute) return;
        end = now;
        if (h.state.playerTurn != turn) ++handOvers;
        turn = h.state.playerTurn;
        const std::uint8_t number = watcher->number();
        // It watches as a terminal that joined would: with the setup screen.
        if (number != 0 && !asked) asked = watcher->sendSetupRequest();
        // No burst is sent before the watcher has a number, after its connection closed, or within
        // 10 ms of the last one.
        if (number == 0 || watcher->closedAt >= 0 || now < lastBurst + kBurstEvery) return;
        lastBurst = now;
        for (int k = 0; k < burst; ++k) sendOne(*watcher, flood);
    };
    const NetworkWarResult r = playNetworkWar(o, worldFolder);
    FloodWarResult result;
    result.fault = r.fault;
    result.watcherCut = watcher && watcher->closedAt >= 0;
    // The count is scaled to the time observed: 20 hand-overs over 30000 ms gives 20*60000/30000 =
    // 40. When end does not exceed start, the rate stays 0.
    if (end > start)
        result.handOversAMinute =
            handOvers * static_cast<double>(kMinute) / static_cast<double>(end - start);
    return result;
}

} // namespace tarkhal
