// How the network core reaches TCP sockets, and how socket events come back to
// it, so that the program's sockets and an in-memory network for tests can both
// stand behind it. Sockets are numbered as the game numbers terminals.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarkhal {

// Socket 0 is the listening socket on a host and the connection to the host
// on a client; socket N >= 1 (host only) is the connection to terminal N.
using SocketNumber = std::int32_t;
constexpr SocketNumber kHostSocket = 0;

enum class SocketState { Closed, Listening, Connecting, Connected };

// Why socket 0 is or is not listening: a port below 1024 needs administrator
// rights on most systems, and the player is told so in other words than for a
// port another program holds.
enum class ListenResult { Listening, PortInUse, NoPermission, Failed };

// Events arrive later from the event loop, one at a time, never from inside a
// call on the port. Each names the socket it happened on; that number, not
// any byte received, is who sent the data.
class SocketEvents {
  public:
    virtual ~SocketEvents() = default;
    // Someone asks to connect to the listening socket; accept() takes the
    // request. A request that is not accepted waits until listening stops.
    virtual void connectionRequest(SocketNumber socket) = 0;
    // A connection started by connectTo() stands.
    virtual void connected(SocketNumber socket) = 0;
    // The bytes that came on a connection, in order, cut anywhere: one message
    // may come in parts and several may come together.
    virtual void dataArrived(SocketNumber socket, std::span<const std::uint8_t> bytes) = 0;
    // The other side closed the connection or it was lost; the socket is
    // Closed already. Not reported for a close() made here.
    virtual void closed(SocketNumber socket) = 0;
    // Something went wrong on the socket: the system's number and its
    // description, for the line in the history. The socket's state tells what
    // is left of it.
    virtual void error(SocketNumber socket, std::int32_t number,
                       const std::string& description) = 0;
    // Only a network that moves everything on its way in one go, with the
    // timers standing still, asks this: messages held back by their pacing are
    // handed to the port, the clock moved on to the turn of each as if it had
    // come. True when any were.
    virtual bool sendWaitingNow() { return false; }
};

class SocketPort {
  public:
    virtual ~SocketPort() = default;

    // Where events go from now on; nullptr drops them.
    virtual void setEvents(SocketEvents* events) = 0;

    // Socket 0 listens on `port` (0 lets the system choose one). Anything but
    // Listening leaves everything as it was (Failed when socket 0 is not Closed).
    [[nodiscard]] virtual ListenResult listen(std::uint16_t port) = 0;

    // Socket 0 starts connecting to host:port; connected() or error() follows.
    // False when it cannot even start (socket 0 is not Closed, no host name).
    [[nodiscard]] virtual bool connectTo(const std::string& host, std::uint16_t port) = 0;

    // Takes the oldest waiting connection request onto socket `socket`, which
    // must be >= 1 and Closed; it is Connected afterwards. False when there is
    // no request or the number cannot be used; nothing changes then.
    [[nodiscard]] virtual bool accept(SocketNumber socket) = 0;

    // Closes the socket (and, for socket 0 on a host, stops listening and
    // drops waiting requests); no event comes for it afterwards, not even for
    // bytes already on their way. Closing a Closed or unknown socket does nothing.
    virtual void close(SocketNumber socket) = 0;

    // Hands the bytes of one framed message to a Connected socket in one go;
    // they leave after everything sent on it before. False, and nothing sent,
    // when the socket is not Connected.
    [[nodiscard]] virtual bool send(SocketNumber socket, std::span<const std::uint8_t> bytes) = 0;

    // Closed for a socket number never used.
    [[nodiscard]] virtual SocketState state(SocketNumber socket) const = 0;

    // The port socket 0 listens on (the chosen one after listen(0)); 0 when it
    // is not listening.
    [[nodiscard]] virtual std::uint16_t localPort() const = 0;

    // This machine's name, as the history shows it.
    [[nodiscard]] virtual std::string localHostName() const = 0;
};

} // namespace tarkhal
