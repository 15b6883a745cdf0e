// Whole games joined over the in-memory network, one per terminal, on one
// machine's time: each with its own ports, network side and setup, as the
// program has them. Network wars in tests and the fuzz are played on it.
#pragma once

#include "arena/war_table.h"
#include "net/memory_network.h"
#include "net/remote_setup.h"
#include "net/rmote.h"
#include "net/sync.h"

#include <memory>
#include <string>
#include <vector>

namespace tarkhal {

// The network window as the core sees it, without a screen.
class QuietNetworkWindow final : public RmoteView {
  public:
    bool visible = false;
    bool unloaded = false;
    std::string ip = "Host name: Castle\n";
    void updateNetworkWindow() override {}
    bool networkWindowVisible() const override { return visible; }
    void unloadNetworkWindow() override { unloaded = true; }
    std::string ipInformation() const override { return ip; }
};

// A whole game on a network: on the in-memory one here, on real sockets in
// the headless arena.
struct NetworkTerminal {
    NetworkTerminal(SocketPort& socketPort, std::uint64_t seed, const std::string& worldFolder);
    NetworkTerminal(const NetworkTerminal&) = delete;
    NetworkTerminal& operator=(const NetworkTerminal&) = delete;

    Game& game() { return table.game; }
    // Whether the history box shows the text.
    bool saw(const std::string& text) const;

    WarTable table;
    SocketPort& port;
    QuietNetworkWindow window;
    Rmote rmote;
    NetworkSync sync;
    RemoteSetup remoteSetup;
};

// The player at a client chooses a player type in the list of army `index`
// (0..5), which claims the army for this terminal.
void claimArmy(Game& game, std::size_t index, i16 type);

constexpr std::uint16_t kTablePort = 5070;

// A host and its clients; clients join in the order they are added.
struct NetworkTable {
    explicit NetworkTable(std::string worldFolder) : world(std::move(worldFolder)) {}

    std::string world;
    MemoryNetwork net;
    std::vector<std::unique_ptr<NetworkTerminal>> terminals;
    std::vector<VirtualClock*> clocks;

    NetworkTerminal& add(const std::string& name);
    NetworkTerminal& host(const std::string& name = "Castle");
    NetworkTerminal& join(const std::string& name, const std::string& hostName = "Castle");
    // Every message on its way, timers standing still.
    void deliver();
    // Messages first, then the earliest timer of any terminal, until nothing is
    // left to do or the bound is reached; returns the steps made.
    std::size_t run(std::size_t bound);
    // One such step; false when nothing was left to do.
    bool step();
};

} // namespace tarkhal
