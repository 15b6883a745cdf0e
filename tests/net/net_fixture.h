// Whole games joined over the in-memory network: each terminal is a complete
// game on its own ports with its network side, as the program has them.
#pragma once

#include "arena/arena_war.h"
#include "net/join_order.h"
#include "net/memory_network.h"
#include "net/remote_setup.h"
#include "net/rmote.h"
#include "net/sync.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarkhal::test {

class RecordingWindow final : public RmoteView {
  public:
    bool visible = false;
    bool unloaded = false;
    std::string ip = "Host name: Castle\n";
    void updateNetworkWindow() override {}
    bool networkWindowVisible() const override { return visible; }
    void unloadNetworkWindow() override { unloaded = true; }
    std::string ipInformation() const override { return ip; }
};

constexpr std::size_t kDeliveries = 100000;
constexpr std::uint16_t kTestPort = 5070;

struct Terminal {
    Terminal(MemoryNetwork& network, const std::string& name, std::uint64_t seed = 1)
        : table(seed, TARKHAL_BIN_DIR), port(network.addTerminal(name)),
          rmote(table.game, port, window), sync(table.game, rmote),
          remoteSetup(table.game, rmote, sync) {
        rmote.Form_Load();
        handleJoinOrder(rmote, table.game);
        sync.setNext(remoteSetup);
        table.hooks.setNext(sync);
    }
    Game& game() { return table.game; }
    bool saw(const std::string& text) const {
        return rmote.model.history.find(text) != std::string::npos;
    }

    WarTable table;
    SocketPort& port;
    RecordingWindow window;
    Rmote rmote;
    NetworkSync sync;
    RemoteSetup remoteSetup;
};

// A host and its clients on one machine's time; clients join in the order
// they are added.
struct Network {
    MemoryNetwork net;
    std::vector<std::unique_ptr<Terminal>> terminals;
    std::vector<VirtualClock*> clocks;

    Terminal& add(const std::string& name) {
        terminals.push_back(std::make_unique<Terminal>(net, name, terminals.size() + 1));
        VirtualClock& clock = terminals.back()->table.clock;
        if (!clocks.empty()) clock.shareTimeWith(*clocks.front());
        clocks.push_back(&clock);
        return *terminals.back();
    }
    void deliver() { net.deliverAll(kDeliveries); }
    // Messages first, then the earliest timer of any terminal, until nothing
    // is left to do or the bound is reached; returns the steps made.
    std::size_t run(std::size_t bound) {
        std::size_t steps = 0;
        while (steps < bound && (net.deliverNext() || stepEarliest(clocks))) ++steps;
        return steps;
    }

    Terminal& host(const std::string& name = "Castle") {
        Terminal& h = add(name);
        h.rmote.optHost_Click();
        h.rmote.txtPort_Change(std::to_string(kTestPort));
        h.rmote.cmdConnect_Click();
        return h;
    }
    Terminal& join(const std::string& name, const std::string& hostName = "Castle") {
        Terminal& c = add(name);
        c.rmote.txtRemName_Change(hostName);
        c.rmote.txtPort_Change(std::to_string(kTestPort));
        c.rmote.cmdConnect_Click();
        deliver();
        return c;
    }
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
