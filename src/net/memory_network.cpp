/*
 * Runs whole networks of terminals inside one process for tests. Each call on a terminal's
 * SocketPort turns into an Event in one shared queue, and deliverNext hands the events out one at
 * a time to the receiving terminal's SocketEvents. A Link pairs the client end with the host end.
 * Each socket opening gets a fresh use number, so events addressed to an earlier opening of the
 * same socket number are dropped. Tests can hold or cut a link, and can merge or split the next
 * data arrival to mimic how TCP joins and splits bytes.
 */
#include "net/memory_network.h"

#include "net/byte_buffer.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <limits>
#include <map>
#include <span>
#include <utility>

namespace tarkhal {

namespace {

// Marks an event or socket that belongs to no connection.
constexpr std::size_t kNoLink = std::numeric_limits<std::size_t>::max();
// Where listen(0) starts looking, as systems choose from the high ports.
constexpr std::uint16_t kFirstChosenPort = 49152;

// Case-insensitive; ranges::equal also compares lengths, so "a" and "ab" differ.
bool sameName(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Any spelling of localhost, or a name starting "127.", reaches whichever terminal listens on the
// port, whatever its host name.
bool isLoopback(const std::string& host) {
    return sameName(host, "localhost") || host.starts_with("127.");
}

enum class Kind { request, connected, data, closed, error };

// One side of a connection. `use` tells this use of the socket from any later
// one under the same number; 0 is no use at all.
struct End {
    std::size_t terminal = 0;
    SocketNumber socket = 0;
    // Compared with the socket's current use in live(); a mismatch means the socket was closed or
    // reopened since.
    std::uint64_t use = 0;
};

struct Event {
    End to;
    // kNoLink for errors and for a client that was never linked.
    std::size_t link = kNoLink;
    Kind kind = Kind::data;
    ByteBuffer bytes;
    std::int32_t errorNumber = 0;
    std::string description;
};

struct Socket {
    SocketState state = SocketState::Closed;
    std::uint64_t use = 0;
    std::size_t link = kNoLink;
    // One-shot faults applied to the next data event that arrives at this socket; both are reset
    // once used.
    std::vector<std::size_t> splitOffsets;
    std::size_t mergeSends = 0;
};

// Made by connectTo(); the host end is the listening socket until accept().
struct Link {
    End client;
    End host;
    bool accepted = false;
    // A held link keeps its queued events in place, in order, until released.
    bool held = false;
};

} // namespace

struct MemoryNetwork::State {
    class Port;

    struct Terminal {
        std::string hostName;
        SocketEvents* events = nullptr;
        // Sockets are created on first use; a number with no entry counts as Closed.
        std::map<SocketNumber, Socket> sockets;
        std::uint16_t listeningPort = 0;
        // Requests that reached this host and wait for accept(), oldest first.
        std::deque<std::size_t> waiting;
        std::unique_ptr<Port> port;
    };

    std::vector<Terminal> terminals;
    std::vector<Link> links;
    std::deque<Event> queue;
    // Port to the index of the terminal listening on it; one listener per port across the whole
    // network.
    std::map<std::uint16_t, std::size_t> listeners;
    // Ports below this need permission; 0 requires none.
    std::uint16_t privilegedBelow = 0;
    // Starts at 1 so that use 0 always means no socket.
    std::uint64_t nextUse = 1;

    Socket* find(std::size_t t, SocketNumber s) {
        auto& sockets = terminals[t].sockets;
        const auto it = sockets.find(s);
        return it == sockets.end() ? nullptr : &it->second;
    }

    [[nodiscard]] SocketState stateOf(std::size_t t, SocketNumber s) const {
        const auto& sockets = terminals[t].sockets;
        const auto it = sockets.find(s);
        return it == sockets.end() ? SocketState::Closed : it->second.state;
    }

    // An end is live only while its socket still has the use it had when the event was addressed:
    // opening gives use 7, and closing it and opening it again gives a new use, so events for use
    // 7 are dropped.
    bool live(const End& end) {
        const Socket* socket = find(end.terminal, end.socket);
        return socket != nullptr && end.use != 0 && socket->use == end.use;
    }

    // Replaces whatever the entry held, so any events still aimed at the old use stop being live.
    End begin(std::size_t t, SocketNumber s, SocketState state, std::size_t link) {
        Socket& socket = terminals[t].sockets[s];
        socket = Socket{state, nextUse++, link, {}, {}};
        return End{t, s, socket.use};
    }

    void post(const End& to, std::size_t link, Kind kind, ByteBuffer bytes = {}) {
        queue.push_back(Event{to, link, kind, std::move(bytes), 0, {}});
    }

    void postError(const End& to, std::int32_t number, std::string description) {
        queue.push_back(Event{to, kNoLink, Kind::error, {}, number, std::move(description)});
    }

    void refuse(std::size_t link) { postError(links[link].client, kRefused, "Connection refused"); }

    // Returns the host end when (t, s) is the client, otherwise the client; before accept() the
    // host end is still the listening socket.
    End& otherEnd(std::size_t link, std::size_t t, SocketNumber s) {
        Link& l = links[link];
        return l.client.terminal == t && l.client.socket == s ? l.host : l.client;
    }

    // Only kHostSocket listens. The port is chosen first, then checked against privilegedBelow,
    // then against listeners: with requirePermissionBelow(1024), listen(80) gives NoPermission.
    ListenResult listen(std::size_t t, std::uint16_t port) {
        if (stateOf(t, kHostSocket) != SocketState::Closed) return ListenResult::Failed;
        if (port == 0) {
            port = kFirstChosenPort;
            while (listeners.contains(port)) {
                if (port == std::numeric_limits<std::uint16_t>::max()) return ListenResult::Failed;
                ++port;
            }
        }
        if (port < privilegedBelow) return ListenResult::NoPermission;
        if (listeners.contains(port)) return ListenResult::PortInUse;
        begin(t, kHostSocket, SocketState::Listening, kNoLink);
        listeners[port] = t;
        terminals[t].listeningPort = port;
        return ListenResult::Listening;
    }

    // As with a non-blocking socket, an unknown host or a refusal still returns true and arrives
    // later as an error event; only an empty host or a socket already in use returns false.
    bool connectTo(std::size_t t, const std::string& host, std::uint16_t port) {
        if (host.empty() || stateOf(t, kHostSocket) != SocketState::Closed) return false;
        const End client = begin(t, kHostSocket, SocketState::Connecting, kNoLink);
        const bool known = isLoopback(host) || std::ranges::any_of(terminals, [&](const auto& x) {
                               return sameName(x.hostName, host);
                           });
        if (!known) {
            postError(client, kHostNotFound, "Host not found");
            return true;
        }
        const auto listener = listeners.find(port);
        // Refused when nobody listens on the port, or when a name other than loopback belongs to a
        // terminal other than the listener.
        if (listener == listeners.end() ||
            (!isLoopback(host) && !sameName(terminals[listener->second].hostName, host))) {
            postError(client, kRefused, "Connection refused");
            return true;
        }
        const std::size_t h = listener->second;
        // Aimed at the listening socket's present use: if that socket closes before the request is
        // delivered, deliverNext drops the request and refuses it.
        const End host0{h, kHostSocket, find(h, kHostSocket)->use};
        links.push_back(Link{client, host0, false, false});
        find(t, kHostSocket)->link = links.size() - 1;
        post(host0, links.size() - 1, Kind::request);
        return true;
    }

    bool accept(std::size_t t, SocketNumber s) {
        auto& waiting = terminals[t].waiting;
        // Needs a socket number of at least 1 that is closed, at least one waiting request, and a
        // listener that still listens; the oldest request is taken.
        if (s < 1 || stateOf(t, s) != SocketState::Closed || waiting.empty()) return false;
        if (stateOf(t, kHostSocket) != SocketState::Listening) return false;
        const std::size_t link = waiting.front();
        waiting.pop_front();
        Link& l = links[link];
        l.host = begin(t, s, SocketState::Connected, link);
        l.accepted = true;
        // A client that gave up while its request waited is gone by the time it is taken.
        if (live(l.client)) {
            post(l.client, link, Kind::connected);
        } else {
            post(l.host, link, Kind::closed);
        }
        return true;
    }

    // Closing a listener frees its port and refuses every request already delivered to it;
    // requests still in the queue are refused by deliverNext. Closing an accepted connection tells
    // the other end. Resetting the socket to its default clears its use, so none of its queued
    // events can still be delivered.
    void close(std::size_t t, SocketNumber s) {
        Socket* socket = find(t, s);
        if (socket == nullptr || socket->state == SocketState::Closed) return;
        if (socket->state == SocketState::Listening) {
            listeners.erase(terminals[t].listeningPort);
            terminals[t].listeningPort = 0;
            for (const std::size_t link : terminals[t].waiting) refuse(link);
            terminals[t].waiting.clear();
        } else if (socket->link != kNoLink && links[socket->link].accepted) {
            post(otherEnd(socket->link, t, s), socket->link, Kind::closed);
        }
        *socket = Socket{};
    }

    bool send(std::size_t t, SocketNumber s, std::span<const std::uint8_t> bytes) {
        const Socket* socket = find(t, s);
        // Only a Connected socket sends; the bytes are copied into one data event for the other
        // end.
        if (socket == nullptr || socket->state != SocketState::Connected) return false;
        post(otherEnd(socket->link, t, s), socket->link, Kind::data,
             ByteBuffer(bytes.begin(), bytes.end()));
        return true;
    }

    // The socket's connection, if it has one.
    std::size_t linkOf(const SocketPort& port, SocketNumber s, std::size_t& t);

    bool setHeld(const SocketPort& port, SocketNumber s, bool held) {
        std::size_t t = 0;
        const std::size_t link = linkOf(port, s, t);
        if (link == kNoLink) return false;
        links[link].held = held;
        return true;
    }

    bool cut(const SocketPort& port, SocketNumber s) {
        std::size_t t = 0;
        const std::size_t link = linkOf(port, s, t);
        if (link == kNoLink || stateOf(t, s) != SocketState::Connected) return false;
        // Every queued event of the link, in either direction, is discarded before the one close
        // or error below is posted.
        std::erase_if(queue, [&](const Event& e) { return e.link == link; });
        links[link].held = false;
        const End other = otherEnd(link, t, s);
        // The client may not have heard yet that it is connected; to it the
        // connection then never stood.
        if (stateOf(other.terminal, other.socket) == SocketState::Connected) {
            post(other, link, Kind::closed);
        } else {
            postError(other, kLost, "Connection lost");
        }
        *find(t, s) = Socket{};
        return true;
    }

    // Joins later data events on the same link to the same end into the one at at, until sends
    // events in all (counting the first) are joined. Events on other ways are stepped over, but a
    // close or error on the same way stops the merge, so data never jumps past it. With sends = 3,
    // the first and the next two data events become one.
    void mergeInto(std::size_t at, std::size_t sends) {
        // Copied, as erasing from the queue moves its events.
        const End to = queue[at].to;
        const std::size_t link = queue[at].link;
        for (std::size_t j = at + 1; j < queue.size() && sends > 1;) {
            const Event& e = queue[j];
            const bool sameWay =
                e.link == link && e.to.terminal == to.terminal && e.to.socket == to.socket;
            if (!sameWay) {
                ++j;
                continue;
            }
            if (e.kind != Kind::data) break;
            append(queue[at].bytes, e.bytes);
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(j));
            --sends;
        }
    }

    // Offsets should rise: one at or below the previous cut, or at or past the end, is skipped.
    // Ten bytes with offsets {4, 4, 12} become bytes 0..3 and 4..9. Parts are inserted at at + 1
    // from the last to the first, which leaves them in order.
    void splitAt(std::size_t at, const std::vector<std::size_t>& offsets) {
        const ByteBuffer whole = std::move(queue[at].bytes);
        std::vector<ByteBuffer> parts;
        std::size_t from = 0;
        for (const std::size_t cut : offsets) {
            if (cut <= from || cut >= whole.size()) continue;
            parts.emplace_back(whole.begin() + static_cast<std::ptrdiff_t>(from),
                               whole.begin() + static_cast<std::ptrdiff_t>(cut));
            from = cut;
        }
        parts.emplace_back(whole.begin() + static_cast<std::ptrdiff_t>(from), whole.end());
        queue[at].bytes = std::move(parts.front());
        for (std::size_t i = parts.size() - 1; i >= 1; --i) {
            Event part = queue[at];
            part.bytes = std::move(parts[i]);
            queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(at + 1), std::move(part));
        }
    }

    // Merges then splits bytes that are about to be delivered, as the test asked.
    void applyFaults(std::size_t at) {
        Socket& socket = *find(queue[at].to.terminal, queue[at].to.socket);
        if (socket.mergeSends > 0) mergeInto(at, std::exchange(socket.mergeSends, 0));
        if (!socket.splitOffsets.empty()) splitAt(at, std::exchange(socket.splitOffsets, {}));
    }

    // deliverNext has checked the end is live, so the socket entry exists. A closed or error event
    // resets the receiver to Closed with use 0.
    void deliver(Event e) {
        Terminal& terminal = terminals[e.to.terminal];
        Socket& socket = terminal.sockets[e.to.socket];
        SocketEvents* events = terminal.events;
        const SocketNumber s = e.to.socket;
        switch (e.kind) {
        case Kind::request:
            terminal.waiting.push_back(e.link);
            if (events != nullptr) events->connectionRequest(s);
            break;
        case Kind::connected:
            socket.state = SocketState::Connected;
            if (events != nullptr) events->connected(s);
            break;
        case Kind::data:
            if (events != nullptr) events->dataArrived(s, e.bytes);
            break;
        case Kind::closed:
            socket = Socket{};
            if (events != nullptr) events->closed(s);
            break;
        case Kind::error:
            socket = Socket{};
            if (events != nullptr) events->error(s, e.errorNumber, e.description);
            break;
        }
    }

    // Delivers at most one event: the first whose link is not held and whose end is still live.
    // Events to dead ends are discarded on the way. Returns false when nothing could be delivered.
    bool deliverNext() {
        std::size_t at = 0;
        while (at < queue.size()) {
            if (queue[at].link != kNoLink && links[queue[at].link].held) {
                ++at;
                continue;
            }
            if (!live(queue[at].to)) {
                const Event dropped = std::move(queue[at]);
                queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(at));
                // A request that finds nobody listening any more is refused.
                if (dropped.kind == Kind::request) refuse(dropped.link);
                continue;
            }
            if (queue[at].kind == Kind::data) applyFaults(at);
            Event e = std::move(queue[at]);
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(at));
            deliver(std::move(e));
            return true;
        }
        return false;
    }
};

// Binds a terminal index to the shared state; every call is forwarded with that index.
class MemoryNetwork::State::Port final : public SocketPort {
  public:
    Port(State& network, std::size_t terminal) : network_(network), terminal_(terminal) {}

    void setEvents(SocketEvents* events) override { network_.terminals[terminal_].events = events; }
    ListenResult listen(std::uint16_t port) override { return network_.listen(terminal_, port); }
    bool connectTo(const std::string& host, std::uint16_t port) override {
        return network_.connectTo(terminal_, host, port);
    }
    bool accept(SocketNumber socket) override { return network_.accept(terminal_, socket); }
    void close(SocketNumber socket) override { network_.close(terminal_, socket); }
    bool send(SocketNumber socket, std::span<const std::uint8_t> bytes) override {
        return network_.send(terminal_, socket, bytes);
    }
    SocketState state(SocketNumber socket) const override {
        return network_.stateOf(terminal_, socket);
    }
    std::uint16_t localPort() const override { return network_.terminals[terminal_].listeningPort; }
    std::string localHostName() const override { return network_.terminals[terminal_].hostName; }

  private:
    State& network_;
    std::size_t terminal_;
};

// Finds the terminal by the address of its port and sets t; kNoLink when the port is not from this
// network or the socket has no link.
std::size_t MemoryNetwork::State::linkOf(const SocketPort& port, SocketNumber s, std::size_t& t) {
    for (t = 0; t < terminals.size(); ++t) {
        if (terminals[t].port.get() != &port) continue;
        const Socket* socket = find(t, s);
        return socket == nullptr ? kNoLink : socket->link;
    }
    return kNoLink;
}

MemoryNetwork::MemoryNetwork() : state_(std::make_unique<State>()) {}

MemoryNetwork::~MemoryNetwork() = default;

SocketPort& MemoryNetwork::addTerminal(const std::string& hostName) {
    const std::size_t t = state_->terminals.size();
    // The terminal is pushed first and its port made after, because the Port stores an index
    // rather than a reference to the Terminal, which may move when the vector grows. The port
    // lives behind a unique_ptr, so the returned reference stays valid.
    state_->terminals.push_back(State::Terminal{hostName, nullptr, {}, 0, {}, nullptr});
    state_->terminals[t].port = std::make_unique<State::Port>(*state_, t);
    return *state_->terminals[t].port;
}

void MemoryNetwork::requirePermissionBelow(std::uint16_t port) {
    state_->privilegedBelow = port;
}

bool MemoryNetwork::deliverNext() {
    return state_->deliverNext();
}

// When nothing can be delivered, each terminal with events is asked to send what it still holds.
// The loop ends when a round delivers and sends nothing, or after maxDeliveries; returns the
// number delivered.
std::size_t MemoryNetwork::deliverAll(std::size_t maxDeliveries) {
    std::size_t made = 0;
    while (made < maxDeliveries) {
        if (state_->deliverNext()) {
            ++made;
            continue;
        }
        bool sent = false;
        for (auto& terminal : state_->terminals)
            if (terminal.events != nullptr) sent |= terminal.events->sendWaitingNow();
        if (!sent) break;
    }
    return made;
}

// The offsets apply to the next data that arrives at this port's socket, not to what it sends.
bool MemoryNetwork::splitNextArrival(const SocketPort& port, SocketNumber socket,
                                     std::vector<std::size_t> offsets) {
    std::size_t t = 0;
    if (state_->linkOf(port, socket, t) == kNoLink) return false;
    state_->find(t, socket)->splitOffsets = std::move(offsets);
    return true;
}

// The count includes the first arrival; 0 or 1 joins nothing.
bool MemoryNetwork::mergeNextArrivals(const SocketPort& port, SocketNumber socket,
                                      std::size_t sends) {
    std::size_t t = 0;
    if (state_->linkOf(port, socket, t) == kNoLink) return false;
    state_->find(t, socket)->mergeSends = sends;
    return true;
}

// Holds both directions of the socket's link until release().
bool MemoryNetwork::hold(const SocketPort& port, SocketNumber socket) {
    return state_->setHeld(port, socket, true);
}

bool MemoryNetwork::release(const SocketPort& port, SocketNumber socket) {
    return state_->setHeld(port, socket, false);
}

// Fails unless this socket is Connected.
bool MemoryNetwork::cut(const SocketPort& port, SocketNumber socket) {
    return state_->cut(port, socket);
}

} // namespace tarkhal
