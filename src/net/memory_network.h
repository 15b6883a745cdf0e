// An in-memory network of terminals behind the socket port, for tests that play
// whole network wars in one process: nothing moves until the test delivers it.
#pragma once

#include "net/socket_port.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarkhal {

// Every event a port causes waits in one queue, in the order it was caused,
// and comes out only through deliverNext(); so a run is the same every time.
// All terminals share one space of port numbers, as if on one machine, so a
// loopback name ("localhost", "127.x.x.x") reaches whoever listens on the port;
// a terminal's host name (any letter case) reaches only that terminal.
//
// The faults name a connection by one of its ends: a port and its socket.
class MemoryNetwork {
  public:
    // The error numbers error() reports.
    static constexpr std::int32_t kRefused = 1;
    static constexpr std::int32_t kHostNotFound = 2;
    static constexpr std::int32_t kLost = 3;

    MemoryNetwork();
    ~MemoryNetwork();
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    // A new terminal named hostName; its port lives as long as the network.
    [[nodiscard]] SocketPort& addTerminal(const std::string& hostName);

    // Listening on a port below this one is refused for lack of permission,
    // as for a program without administrator rights; by default nothing is.
    void requirePermissionBelow(std::uint16_t port);

    // Hands the oldest event that is not held to its socket's events; false when
    // none is due. Events for a socket closed or used again since are dropped
    // on the way and do not count.
    bool deliverNext();
    // Delivers until nothing is due or maxDeliveries are made, so that terminals
    // that keep answering each other still stop; returns how many were made.
    // The timers stand still meanwhile: when nothing else is due, the terminals
    // send the messages their pacing holds back (SocketEvents::sendWaitingNow).
    std::size_t deliverAll(std::size_t maxDeliveries);

    // The next bytes arriving at this end come in parts, cut at the given
    // offsets into them; offsets not strictly inside, or not increasing, are
    // left out. False when the socket has no connection.
    [[nodiscard]] bool splitNextArrival(const SocketPort& port, SocketNumber socket,
                                        std::vector<std::size_t> offsets);
    // The next `sends` sends towards this end arrive as one (fewer if fewer are
    // on their way when it is delivered). False when the socket has no connection.
    [[nodiscard]] bool mergeNextArrivals(const SocketPort& port, SocketNumber socket,
                                         std::size_t sends);
    // Holds every event of the connection, both ways, until release(); events
    // of other connections pass. False when the socket has no connection.
    [[nodiscard]] bool hold(const SocketPort& port, SocketNumber socket);
    [[nodiscard]] bool release(const SocketPort& port, SocketNumber socket);
    // The connection is lost at this end: everything on its way is dropped, this
    // socket is Closed with no event and the other end gets closed(). False
    // when the socket is not Connected.
    [[nodiscard]] bool cut(const SocketPort& port, SocketNumber socket);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tarkhal
