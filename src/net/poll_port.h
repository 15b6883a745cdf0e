// TCP sockets of every terminal: the system's sockets, made non-blocking and
// watched with poll() by pump(), or by another event loop through watched()
// and serve(). Nothing happens behind the caller's back: events are raised
// one at a time, never from inside a call on the port. Host names are looked
// up on a thread of their own, so that no call waits for the name service.
#pragma once

#include "net/socket_port.h"

#include <poll.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct addrinfo;

namespace tarkhal {

// Where a host listens: on every address of the computer, or, in tests, on
// the loopback address alone.
enum class ListenOn { EveryAddress, Loopback };

class PollPort final : public SocketPort {
  public:
    explicit PollPort(ListenOn where = ListenOn::EveryAddress) : where_(where) {}
    ~PollPort() override;
    PollPort(const PollPort&) = delete;
    PollPort& operator=(const PollPort&) = delete;

    // Raises the oldest event that came; when none waits, first waits up to
    // `timeoutMs` for something to happen on the sockets. One event at a
    // time, so that the caller may look at the game between any two.
    void pump(int timeoutMs);
    // For an event loop of the caller's: the descriptors to watch now and
    // what for (POLLIN, POLLOUT). The list changes with every call on the port.
    [[nodiscard]] std::vector<pollfd> watched() const;
    // Takes in what the loop saw on watched descriptors (`revents` set);
    // the events it brings wait for raiseOne().
    void serve(std::span<const pollfd> ready);
    // Whether events wait to be raised.
    [[nodiscard]] bool eventsWaiting() const { return !waiting_.empty(); }
    // Raises the oldest waiting event, if any.
    void raiseOne();
    // Whether bytes handed to send() are still waiting to leave.
    [[nodiscard]] bool sending() const;
    // What the system said last about a socket that failed, for messages.
    [[nodiscard]] const std::string& lastError() const { return lastError_; }
    // Messages and bytes handed to send() so far.
    [[nodiscard]] long long messagesSent() const { return messagesSent_; }
    [[nodiscard]] long long bytesSent() const { return bytesSent_; }

    void setEvents(SocketEvents* events) override { events_ = events; }
    [[nodiscard]] ListenResult listen(std::uint16_t port) override;
    [[nodiscard]] bool connectTo(const std::string& host, std::uint16_t port) override;
    [[nodiscard]] bool accept(SocketNumber socket) override;
    void close(SocketNumber socket) override;
    [[nodiscard]] bool send(SocketNumber socket, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] SocketState state(SocketNumber socket) const override;
    [[nodiscard]] std::uint16_t localPort() const override { return listenPort_; }
    [[nodiscard]] std::string localHostName() const override;

  private:
    struct Connection {
        int fd = -1;
        SocketState state = SocketState::Closed;
        std::vector<std::uint8_t> unsent;
        std::uint64_t use = 0;
    };
    struct Pending {
        SocketNumber socket;
        std::uint64_t use;
        std::function<void()> event;
    };
    struct Lookup;

    void report(SocketNumber socket, std::uint64_t use, std::function<void()> event);
    // Socket 0 gives up connecting with the system's word for why.
    void failConnecting(int number, const std::string& why);
    // Socket 0 connects to the first IPv4 address found, else to the first.
    void connectToFound(const addrinfo* found);
    void finishLookup();
    void serveOne(int fd, short got);
    void takeRequests();
    void finishConnecting(SocketNumber n, Connection& c);
    void readFrom(SocketNumber n, Connection& c);
    void writeTo(SocketNumber n, Connection& c);
    // The connection failed or the other side went: no more events come for
    // it after the ones this reports.
    void lose(SocketNumber n, Connection& c, int number, bool stood);
    void drop(SocketNumber n);
    void flushClosing();
    std::uint64_t useOf(SocketNumber n) const;

    ListenOn where_;
    SocketEvents* events_ = nullptr;
    // The name socket 0 waits for; the thread looking it up holds it too.
    std::shared_ptr<Lookup> lookup_;
    int listenFd_ = -1;
    std::uint16_t listenPort_ = 0;
    std::uint64_t listenUse_ = 0;
    std::uint64_t nextUse_ = 1;
    std::deque<int> requests_; // connections taken in, waiting for accept()
    std::map<SocketNumber, Connection> connections_;
    // Closed here with bytes still to leave: they are written out before the
    // socket goes, as a closed window's sockets do.
    std::vector<Connection> closing_;
    std::deque<Pending> waiting_;
    std::string lastError_;
    long long messagesSent_ = 0;
    long long bytesSent_ = 0;
};

} // namespace tarkhal
