/*
 * Implements the socket port over nonblocking POSIX sockets driven by poll(). When an event is
 * already queued, pump() raises that one event. Otherwise it polls the listener, the lookup pipe,
 * the live connections and the closing ones, serves what is ready, and then raises at most one
 * event. Every event is queued through report() together with the use number its socket had when
 * the event was caused, and raiseOne() drops it if the socket has since closed or been reused.
 * Sends go into a per-connection buffer that writeTo() drains as far as the kernel takes it; a
 * socket dropped while bytes are still unsent moves to closing_ until flushClosing() has written
 * them out. Names that are not literal addresses are resolved on a detached thread that wakes the
 * poll through a pipe.
 */
#include "net/poll_port.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>

namespace tarkhal {

namespace {

// A terminal that stops reading is not allowed to make this one hold its
// messages without end: past this much unsent, its connection is lost.
constexpr std::size_t kMaxUnsent = 16u << 20;
// Bytes taken per recv() call; readFrom() keeps calling until the socket has nothing more to give.
constexpr std::size_t kReadChunk = 64u << 10;

// Adds O_NONBLOCK to the current flags. It returns false when either fcntl() call fails and leaves
// errno for the caller to read.
bool makeNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Messages are small and paced: they should leave at once, not wait for more.
void sendAtOnce(int fd) {
    // A failure to set TCP_NODELAY is ignored: the socket still works, only with small writes
    // coalesced.
    const int on = 1;
    (void)setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Turns a system error number into the text that is passed on as the reason to error().
std::string describe(int number) {
    return std::strerror(number);
}

} // namespace

// Closes every descriptor the port still owns without flushing anything, so unsent bytes of
// closing connections are discarded and no events are raised.
PollPort::~PollPort() {
    for (auto& [n, c] : connections_)
        if (c.fd >= 0) ::close(c.fd);
    for (Connection& c : closing_) ::close(c.fd);
    for (int fd : requests_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
}

// Returns the use number stamped on socket n when it was last opened, or 0 when it has no entry.
// While listening, socket 0 answers with the listener's use.
std::uint64_t PollPort::useOf(SocketNumber n) const {
    if (n == kHostSocket && listenFd_ >= 0) return listenUse_;
    const auto it = connections_.find(n);
    return it == connections_.end() ? 0 : it->second.use;
}

// Queues an event behind all earlier ones; nothing runs until raiseOne() takes it.
void PollPort::report(SocketNumber n, std::uint64_t use, std::function<void()> event) {
    waiting_.push_back(Pending{n, use, std::move(event)});
}

// An event may close sockets or open new ones: it is taken off the queue
// before it runs, and nothing is raised for a socket closed or used again since.
void PollPort::raiseOne() {
    while (!waiting_.empty()) {
        Pending next = std::move(waiting_.front());
        waiting_.pop_front();
        // Stale events, and every event while no handler is set, are thrown away. So one call
        // raises at most one event but may consume several.
        if (useOf(next.socket) != next.use || !events_) continue;
        next.event();
        return;
    }
}

// A number with no entry is Closed, and socket 0 is Listening whenever the listening descriptor is
// open.
SocketState PollPort::state(SocketNumber n) const {
    if (n == kHostSocket && listenFd_ >= 0) return SocketState::Listening;
    const auto it = connections_.find(n);
    return it == connections_.end() ? SocketState::Closed : it->second.state;
}

// Falls back to "localhost" when gethostname() fails. The last byte of the zeroed buffer is kept
// back so that a truncated name still ends in a zero.
std::string PollPort::localHostName() const {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
}

// Refused unless socket 0 is Closed. With EveryAddress it first tries a dual-stack IPv6 socket;
// when that cannot be made, or for the other settings, it binds IPv4 to loopback or to any
// address.
ListenResult PollPort::listen(std::uint16_t port) {
    if (state(kHostSocket) != SocketState::Closed) return ListenResult::Failed;
    // One socket for IPv4 and IPv6 callers alike, where the system has IPv6.
    int fd =
        where_ == ListenOn::EveryAddress ? ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    sockaddr_storage address{};
    socklen_t size = 0;
    if (fd >= 0) {
        const int off = 0;
        (void)setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        auto& a6 = reinterpret_cast<sockaddr_in6&>(address);
        a6.sin6_family = AF_INET6;
        a6.sin6_addr = in6addr_any;
        a6.sin6_port = htons(port);
        size = sizeof a6;
    } else {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return ListenResult::Failed;
        auto& a4 = reinterpret_cast<sockaddr_in&>(address);
        a4.sin_family = AF_INET;
        a4.sin_addr.s_addr = htonl(where_ == ListenOn::Loopback ? INADDR_LOOPBACK : INADDR_ANY);
        a4.sin_port = htons(port);
        size = sizeof a4;
    }
    // Lets the port be bound again right after an earlier listener on it closed, without waiting
    // for its old connections to leave TIME_WAIT.
    const int on = 1;
    (void)setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
        ::listen(fd, SOMAXCONN) != 0 || !makeNonBlocking(fd)) {
        // errno is saved before close() can change it, so permission and address-in-use failures
        // can be told apart.
        const int number = errno;
        ::close(fd);
        if (number == EACCES || number == EPERM) return ListenResult::NoPermission;
        if (number == EADDRINUSE) return ListenResult::PortInUse;
        return ListenResult::Failed;
    }
    (void)getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    // drop() runs before listenFd_ is set, so it clears only a leftover socket-0 entry and any
    // lookup, never the new descriptor.
    drop(kHostSocket);
    listenFd_ = fd;
    // The port is read back from getsockname(), so a listen on port 0 records the port the system
    // picked.
    listenPort_ = address.ss_family == AF_INET6
                      ? ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port)
                      : ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    // A fresh use number, so events queued for an earlier listener on socket 0 are dropped.
    listenUse_ = nextUse_++;
    return ListenResult::Listening;
}

// A name is looked up on a thread of its own; the port hears that it is done
// on a pipe it watches with the sockets. When socket 0 gives up before, the
// thread alone holds the lookup and throws it away at the end.
struct PollPort::Lookup {
    std::string host;
    // The thread stores this with release order after writing status and found, and finishLookup()
    // loads it with acquire, so both fields are visible once it reads true.
    std::atomic<bool> done = false;
    int status = 0;
    addrinfo* found = nullptr;
    // The thread writes one byte to wake[1], and watched() polls wake[0].
    int wake[2] = {-1, -1};
    // Runs when the last owner lets go, port or thread, so the results and the pipe are freed
    // exactly once.
    ~Lookup() {
        if (found) freeaddrinfo(found);
        for (int fd : wake)
            if (fd >= 0) ::close(fd);
    }
};

namespace {

// Hints for stream sockets of any address family, with the given getaddrinfo flags.
addrinfo hintsFor(int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    return hints;
}

} // namespace

// Leaves socket 0 with no entry and abandons any lookup.
void PollPort::failConnecting(int number, const std::string& why) {
    // The caller hears of a failure from the event loop, as of any other.
    lastError_ = why;
    connections_.erase(kHostSocket);
    lookup_.reset();
    // The event is stamped with use 0, so raiseOne() raises it only while useOf(kHostSocket) still
    // gives 0; a listen or connect that takes socket 0 first makes it stale.
    report(kHostSocket, 0, [this, number, why] { events_->error(kHostSocket, number, why); });
}

// Returns false only for an empty host or when socket 0 is not Closed. Every other failure, even
// an immediate one, returns true and arrives later as an error event.
bool PollPort::connectTo(const std::string& host, std::uint16_t port) {
    if (host.empty() || state(kHostSocket) != SocketState::Closed) return false;
    // A connection lost but not yet raised can still sit under socket 0 in the Closed state.
    // Dropping it and taking a new use number makes its queued events stale.
    drop(kHostSocket);
    Connection& c = connections_[kHostSocket];
    c.use = nextUse_++;
    c.state = SocketState::Connecting;
    const std::string service = std::to_string(port);
    // A numeric address needs no name service.
    const addrinfo numeric = hintsFor(AI_NUMERICHOST);
    // For a host that is not a literal address this lookup fails, and the name goes to a thread
    // instead.
    if (addrinfo* found = nullptr;
        getaddrinfo(host.c_str(), service.c_str(), &numeric, &found) == 0) {
        connectToFound(found);
        freeaddrinfo(found);
        return true;
    }
    auto lookup = std::make_shared<Lookup>();
    lookup->host = host;
    // Both ends are nonblocking, so the thread's single write cannot stall.
    if (pipe2(lookup->wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        const int number = errno;
        failConnecting(number, describe(number));
        return true;
    }
    lookup_ = lookup;
    // The thread captures the shared lookup and a copy of the service string, never this, so it
    // does not touch the port after detaching.
    std::thread([lookup, service] {
        const addrinfo hints = hintsFor(0);
        lookup->status = getaddrinfo(lookup->host.c_str(), service.c_str(), &hints, &lookup->found);
        lookup->done.store(true, std::memory_order_release);
        (void)::write(lookup->wake[1], "", 1);
    }).detach();
    return true;
}

void PollPort::finishLookup() {
    if (!lookup_->done.load(std::memory_order_acquire)) return;
    // Moving lookup_ out stops the pipe from being polled, while the local pointer keeps found
    // alive during connectToFound().
    const std::shared_ptr<Lookup> lookup = std::move(lookup_);
    // Here the error number is getaddrinfo's status code, not an errno.
    if (lookup->status != 0)
        return failConnecting(lookup->status, "host " + lookup->host +
                                                  " not found: " + gai_strerror(lookup->status));
    connectToFound(lookup->found);
}

// Tries exactly one address: the first IPv4 result if there is one, else the first result.
void PollPort::connectToFound(const addrinfo* found) {
    Connection& c = connections_.at(kHostSocket);
    // A host that listens on IPv4 alone is reached on its IPv4 address.
    const addrinfo* chosen = found;
    for (const addrinfo* a = found; a; a = a->ai_next)
        if (a->ai_family == AF_INET) {
            chosen = a;
            break;
        }
    const int fd = ::socket(chosen->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || !makeNonBlocking(fd)) {
        const int number = errno;
        if (fd >= 0) ::close(fd);
        return failConnecting(number, describe(number));
    }
    // A nonblocking connect usually fails with EINPROGRESS. The socket then stays Connecting until
    // poll reports it writable and finishConnecting() reads SO_ERROR.
    const int result = ::connect(fd, chosen->ai_addr, chosen->ai_addrlen);
    const int number = errno;
    if (result != 0 && number != EINPROGRESS) {
        ::close(fd);
        return failConnecting(number, describe(number));
    }
    sendAtOnce(fd);
    c.fd = fd;
    if (result == 0) {
        c.state = SocketState::Connected;
        report(kHostSocket, c.use, [this] { events_->connected(kHostSocket); });
    }
}

// Moves the oldest waiting caller onto number n, which must be above 0 and unused. No connected
// event follows, because the socket is Connected at once. It returns false when nothing is waiting
// or the port is not listening.
bool PollPort::accept(SocketNumber n) {
    if (n < 1 || state(n) != SocketState::Closed || listenFd_ < 0 || requests_.empty())
        return false;
    const int fd = requests_.front();
    requests_.pop_front();
    Connection& c = connections_[n];
    c.fd = fd;
    c.state = SocketState::Connected;
    c.use = nextUse_++;
    return true;
}

// Forgets socket n at once. For socket 0 this also abandons a lookup, stops listening and closes
// untaken requests. A Connected socket with unsent bytes moves to closing_ to be flushed; anything
// else is closed.
void PollPort::drop(SocketNumber n) {
    if (n == kHostSocket) lookup_.reset();
    if (n == kHostSocket && listenFd_ >= 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        listenPort_ = 0;
        for (int fd : requests_) ::close(fd);
        requests_.clear();
    }
    const auto it = connections_.find(n);
    if (it == connections_.end()) return;
    Connection c = std::move(it->second);
    connections_.erase(it);
    if (c.state == SocketState::Connected && !c.unsent.empty())
        closing_.push_back(std::move(c));
    else if (c.fd >= 0) // no descriptor yet while its host's name is looked up
        ::close(c.fd);
}

void PollPort::close(SocketNumber n) {
    drop(n);
}

// The message is counted even if writing it then loses the connection. The bytes queue behind
// earlier unsent ones, which keeps the order, and a write is tried immediately.
bool PollPort::send(SocketNumber n, std::span<const std::uint8_t> bytes) {
    const auto it = connections_.find(n);
    if (it == connections_.end() || it->second.state != SocketState::Connected) return false;
    Connection& c = it->second;
    ++messagesSent_;
    bytesSent_ += static_cast<long long>(bytes.size());
    c.unsent.insert(c.unsent.end(), bytes.begin(), bytes.end());
    writeTo(n, c);
    return true;
}

// True while any bytes wait in an open or a closing connection.
bool PollPort::sending() const {
    if (!closing_.empty()) return true;
    for (const auto& [n, c] : connections_)
        if (!c.unsent.empty()) return true;
    return false;
}

// Sends until everything is out or the kernel would block, then erases the sent prefix in one
// step. A zero return, or any error other than EINTR or would-block, loses the connection.
void PollPort::writeTo(SocketNumber n, Connection& c) {
    std::size_t sent = 0;
    while (sent < c.unsent.size()) {
        const ssize_t k =
            ::send(c.fd, c.unsent.data() + sent, c.unsent.size() - sent, MSG_NOSIGNAL);
        if (k > 0) {
            sent += static_cast<std::size_t>(k);
            continue;
        }
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        c.unsent.clear();
        return lose(n, c, errno, true);
    }
    c.unsent.erase(c.unsent.begin(), c.unsent.begin() + static_cast<std::ptrdiff_t>(sent));
    // Checked after writing, so it counts only what the kernel refused: for example, 17 MiB still
    // unsent after a blocked write loses the connection with ENOBUFS.
    if (c.unsent.size() > kMaxUnsent) {
        c.unsent.clear();
        lose(n, c, ENOBUFS, true);
    }
}

// Marks the connection Closed at once, so it is no longer polled or written, but keeps its entry
// and number until the queued event runs. Number 0 is an orderly close by the other side and
// raises no error(). closed() follows only when stood is true, which writeTo() and readFrom() pass
// and finishConnecting() does not.
void PollPort::lose(SocketNumber n, Connection& c, int number, bool stood) {
    // A second loss of the same connection queues nothing more.
    if (c.state == SocketState::Closed) return;
    c.state = SocketState::Closed;
    const std::uint64_t use = c.use;
    const std::string why =
        number == 0 ? std::string("the other side closed the connection") : describe(number);
    lastError_ = why;
    // The socket goes when its events have been raised, so that the number
    // cannot be taken again before they are.
    report(n, use, [this, n, use, number, why, stood] {
        if (number != 0) events_->error(n, number, why);
        if (useOf(n) != use) return; // the error's handler closed it, or used the number again
        // The state is Closed here, so drop() closes the descriptor rather than flushing its
        // unsent bytes.
        drop(n);
        if (stood) events_->closed(n);
    });
}

// SO_ERROR holds the outcome of the pending connect. A failure raises error() without closed().
void PollPort::finishConnecting(SocketNumber n, Connection& c) {
    int number = 0;
    socklen_t size = sizeof number;
    if (getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &number, &size) != 0) number = errno;
    if (number != 0) return lose(n, c, number, false);
    c.state = SocketState::Connected;
    report(n, c.use, [this, n] { events_->connected(n); });
}

// Drains everything readable and reports it as one dataArrived event, so several sends can arrive
// together. On end of stream or an error, that data is queued ahead of the loss, so handlers see
// the last bytes first.
void PollPort::readFrom(SocketNumber n, Connection& c) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[kReadChunk];
    for (;;) {
        const ssize_t k = ::recv(c.fd, chunk, sizeof chunk, 0);
        if (k > 0) {
            bytes.insert(bytes.end(), chunk, chunk + k);
            continue;
        }
        if (k < 0 && errno == EINTR) continue;
        const bool waiting = k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        // A recv() of 0 is an orderly close by the other side.
        const int number = k == 0 ? 0 : errno;
        if (!bytes.empty())
            report(n, c.use, [this, n, data = std::move(bytes)] { events_->dataArrived(n, data); });
        if (!waiting) lose(n, c, number, true);
        return;
    }
}

// Accepts every caller waiting on the listener. Each one joins requests_, where accept() takes
// them in arrival order, and raises its own connectionRequest event.
void PollPort::takeRequests() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return; // EAGAIN, or a caller who gave up before being taken in
        sendAtOnce(fd);
        requests_.push_back(fd);
        // Stamped with the listener's use, so these events are dropped if listening stops first.
        report(kHostSocket, listenUse_, [this] { events_->connectionRequest(kHostSocket); });
    }
}

// Makes one send attempt per closing connection on each serve. A connection stays while bytes
// remain and the send either made progress or would block; otherwise it is closed and removed with
// no event.
void PollPort::flushClosing() {
    for (std::size_t i = 0; i < closing_.size();) {
        Connection& c = closing_[i];
        const ssize_t k = ::send(c.fd, c.unsent.data(), c.unsent.size(), MSG_NOSIGNAL);
        if (k > 0) c.unsent.erase(c.unsent.begin(), c.unsent.begin() + k);
        const bool blocked = k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        if (!c.unsent.empty() && (k > 0 || blocked)) {
            ++i;
            continue;
        }
        ::close(c.fd);
        closing_.erase(closing_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Rebuilt on every pump, listener first. Write readiness is asked only while connecting or holding
// unsent bytes, so an idle connection does not wake the poll.
std::vector<pollfd> PollPort::watched() const {
    std::vector<pollfd> watched;
    if (listenFd_ >= 0) watched.push_back({listenFd_, POLLIN, 0});
    if (lookup_) watched.push_back({lookup_->wake[0], POLLIN, 0});
    for (const auto& [n, c] : connections_) {
        if (c.state == SocketState::Closed || c.fd < 0) continue;
        short wanted = POLLIN;
        if (c.state == SocketState::Connecting || !c.unsent.empty()) wanted |= POLLOUT;
        watched.push_back({c.fd, wanted, 0});
    }
    for (const Connection& c : closing_) watched.push_back({c.fd, POLLOUT, 0});
    return watched;
}

// Finds the owner of a ready descriptor. Writing comes before reading, so a loss found while
// writing skips the read. POLLHUP and POLLERR go to readFrom(), whose recv() then sees the end or
// the error.
void PollPort::serveOne(int fd, short got) {
    if (fd == listenFd_) return takeRequests();
    if (lookup_ && fd == lookup_->wake[0]) return finishLookup();
    // Sockets closing are written to by flushClosing() alone.
    for (auto& [n, c] : connections_) {
        if (c.fd != fd || c.state == SocketState::Closed) continue;
        if (c.state == SocketState::Connecting) return finishConnecting(n, c);
        if (got & POLLOUT) writeTo(n, c);
        if (c.state != SocketState::Closed && (got & (POLLIN | POLLHUP | POLLERR))) readFrom(n, c);
        return;
    }
}

void PollPort::serve(std::span<const pollfd> ready) {
    for (const pollfd& p : ready)
        if (p.revents != 0) serveOne(p.fd, p.revents);
    // Runs on every serve, whether or not any closing descriptor was reported ready.
    flushClosing();
}

// While any event waits, a pump raises one and does not poll, so handlers see events one at a
// time. A failed or timed-out poll clears revents, which leaves serve() only flushing closing
// connections.
void PollPort::pump(int timeoutMs) {
    if (!waiting_.empty()) return raiseOne();
    std::vector<pollfd> ready = watched();
    if (::poll(ready.data(), ready.size(), timeoutMs) <= 0)
        for (pollfd& p : ready) p.revents = 0;
    serve(ready);
    // Raises at most one of the events just found; the rest wait for later pumps.
    raiseOne();
}

} // namespace tarkhal
