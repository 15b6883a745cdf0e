/*
 * Drives the poll port from Qt's event loop instead of its own poll call. After every call into
 * the port and every event it raises, follow makes the Qt notifiers match the descriptors and
 * directions the port watches now. A notifier's activation serves that single descriptor and
 * direction, and waiting events are raised one per queued pass through raiseNext. Each event
 * reaches the listener only after follow has run.
 */
#include "net/transport/notified_port.h"

#include <QSocketNotifier>

#include <iterator>

namespace tarkhal {

namespace {

// Nulling the slot lets follow treat the direction as unwatched and build a new notifier if it is
// wanted again.
void retire(QSocketNotifier*& n) {
    if (!n) return;
    // It may be the one whose signal runs now.
    n->setEnabled(false);
    n->deleteLater();
    n = nullptr;
}

} // namespace

NotifiedPort::NotifiedPort(ListenOn where) : port_(where) {
    port_.setEvents(this);
}

NotifiedPort::~NotifiedPort() = default;

// Any event other than POLLIN makes a write notifier; the activation reports back the descriptor
// and direction it was made for.
QSocketNotifier* NotifiedPort::notifier(int fd, short what) {
    auto* n = new QSocketNotifier(
        fd, what == POLLIN ? QSocketNotifier::Read : QSocketNotifier::Write, &owner_);
    QObject::connect(n, &QSocketNotifier::activated, &owner_,
                     [this, fd, what] { ready(fd, what); });
    return n;
}

void NotifiedPort::follow() {
    std::map<int, short> wanted;
    // Entries for the same descriptor merge their event bits.
    for (const pollfd& p : port_.watched()) wanted[p.fd] |= p.events;
    for (auto it = notifiers_.begin(); it != notifiers_.end();) {
        const auto w = wanted.find(it->first);
        const short events = w == wanted.end() ? 0 : w->second;
        if (!(events & POLLIN)) retire(it->second.read);
        if (!(events & POLLOUT)) retire(it->second.write);
        // A descriptor with no notifier left leaves the map.
        it = it->second.read || it->second.write ? std::next(it) : notifiers_.erase(it);
    }
    for (const auto& [fd, events] : wanted) {
        Notifiers& n = notifiers_[fd];
        if ((events & POLLIN) && !n.read) n.read = notifier(fd, POLLIN);
        if ((events & POLLOUT) && !n.write) n.write = notifier(fd, POLLOUT);
    }
    // Only one raise is posted at a time; raiseNext clears the flag and follows again, posting
    // another while events still wait.
    if (raisePosted_ || !port_.eventsWaiting()) return;
    raisePosted_ = true;
    QMetaObject::invokeMethod(
        &owner_, [this] { raiseNext(); }, Qt::QueuedConnection);
}

void NotifiedPort::ready(int fd, short what) {
    // Hands the port exactly the event the notifier saw, as poll would report it.
    const pollfd seen{fd, what, what};
    port_.serve(std::span(&seen, 1));
    follow();
}

void NotifiedPort::raiseNext() {
    raisePosted_ = false;
    port_.raiseOne();
    follow();
}

void NotifiedPort::setEvents(SocketEvents* events) {
    events_ = events;
}

ListenResult NotifiedPort::listen(std::uint16_t port) {
    const ListenResult result = port_.listen(port);
    follow();
    return result;
}

bool NotifiedPort::connectTo(const std::string& host, std::uint16_t port) {
    const bool started = port_.connectTo(host, port);
    follow();
    return started;
}

bool NotifiedPort::accept(SocketNumber socket) {
    const bool taken = port_.accept(socket);
    follow();
    return taken;
}

void NotifiedPort::close(SocketNumber socket) {
    port_.close(socket);
    follow();
}

bool NotifiedPort::send(SocketNumber socket, std::span<const std::uint8_t> bytes) {
    const bool sent = port_.send(socket, bytes);
    follow();
    return sent;
}

SocketState NotifiedPort::state(SocketNumber socket) const {
    return port_.state(socket);
}

void NotifiedPort::connectionRequest(SocketNumber socket) {
    follow();
    if (events_) events_->connectionRequest(socket);
}

void NotifiedPort::connected(SocketNumber socket) {
    follow();
    if (events_) events_->connected(socket);
}

void NotifiedPort::dataArrived(SocketNumber socket, std::span<const std::uint8_t> bytes) {
    follow();
    if (events_) events_->dataArrived(socket, bytes);
}

void NotifiedPort::closed(SocketNumber socket) {
    follow();
    if (events_) events_->closed(socket);
}

// With no listener set, events are still followed but go nowhere.
void NotifiedPort::error(SocketNumber socket, std::int32_t number, const std::string& description) {
    follow();
    if (events_) events_->error(socket, number, description);
}

} // namespace tarkhal
