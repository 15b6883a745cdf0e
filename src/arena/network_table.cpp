/*
 * Builds a host and its clients on one in-memory network, each terminal a whole game with its own
 * window, network side and setup hooks. Every clock after the first shares time with the first
 * terminal's, and a step delivers one waiting message before any timer may fire.
 */
#include "arena/network_table.h"

#include "net/join_order.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"

namespace tarkhal {

namespace {
constexpr std::size_t kDeliveries = 100000;
} // namespace

// Members are built in declaration order, so table.game and window exist before rmote takes them,
// and rmote exists before sync and remoteSetup.
NetworkTerminal::NetworkTerminal(SocketPort& socketPort, std::uint64_t seed,
                                 const std::string& worldFolder)
    : table(seed, worldFolder), port(socketPort), rmote(table.game, port, window),
      sync(table.game, rmote), remoteSetup(table.game, rmote, sync) {
    rmote.Form_Load();
    handleJoinOrder(rmote, table.game);
    table.game.hooks.add(sync);
    table.game.hooks.add(remoteSetup);
}

bool NetworkTerminal::saw(const std::string& text) const {
    return rmote.model.history.find(text) != std::string::npos;
}

void claimArmy(Game& g, std::size_t index, i16 type) {
    g.setup.playerSelect[index] = positionOfPlayerType(type);
    g.setup.setupChanged = true;
    setupChangeCheck(g);
}

NetworkTerminal& NetworkTable::add(const std::string& name) {
    // The seed is the terminal's place counting from 1: the first added gets 1, the next 2.
    terminals.push_back(
        std::make_unique<NetworkTerminal>(net.addTerminal(name), terminals.size() + 1, world));
    VirtualClock& clock = terminals.back()->table.clock;
    // The first clock has nothing to share with; every later one follows its time.
    if (!clocks.empty()) clock.shareTimeWith(*clocks.front());
    clocks.push_back(&clock);
    return *terminals.back();
}

NetworkTerminal& NetworkTable::host(const std::string& name) {
    NetworkTerminal& h = add(name);
    h.rmote.optHost_Click();
    h.rmote.txtPort_Change(std::to_string(kTablePort));
    h.rmote.cmdConnect_Click();
    return h;
}

NetworkTerminal& NetworkTable::join(const std::string& name, const std::string& hostName) {
    NetworkTerminal& c = add(name);
    c.rmote.txtRemName_Change(hostName);
    c.rmote.txtPort_Change(std::to_string(kTablePort));
    c.rmote.cmdConnect_Click();
    deliver();
    return c;
}

void NetworkTable::deliver() {
    net.deliverAll(kDeliveries);
}

bool NetworkTable::step() {
    return net.deliverNext() || stepEarliest(clocks);
}

std::size_t NetworkTable::run(std::size_t bound) {
    std::size_t steps = 0;
    while (steps < bound && step()) ++steps;
    return steps;
}

} // namespace tarkhal
