// Sending: messages to a terminal leave at the pace of the refresh rate, in
// the order given. What may not leave yet waits in the terminal's outbox, and
// the network timer sends it when its turn comes; nothing waits in the caller,
// so the game's timers run on whatever the terminals ask for.
#include "net/rmote.h"

#include "net/text_message.h"
#include "setup/setup_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarkhal {

namespace {
// Times are sums of intervals in seconds, read off a clock in whole
// milliseconds: a hair early is on time.
constexpr double kRounding = 1e-6;
} // namespace

double Rmote::refreshInterval() const {
    constexpr double kIntervals[] = {0.1, 0.2, 0.4}; // High, Medium, Low
    return kIntervals[refreshRate <= kRefreshLow ? refreshRate : std::uint8_t{kRefreshMedium}];
}

bool Rmote::XmitBytes(std::int32_t terminal, std::uint8_t command, std::uint8_t player,
                      ByteBuffer& message) {
    if (message.size() < 2) message.resize(2);
    message[0] = command;
    message[1] = player;
    if (terminal < 0 || static_cast<std::size_t>(terminal) >= links_.size() ||
        port_.state(terminal) != SocketState::Connected)
        return false;
    std::optional<ByteBuffer> framed = frameMessage(message);
    if (!framed) return false;
    Link& link = links_[static_cast<std::size_t>(terminal)];
    if (game_.seat.networkRole == role::Host && terminal != kHostSocket) {
        if (command == byteOf(MessageCode::setupScreen)) {
            link.hasSetup = true;
        } else if (!link.hasSetup && carriesWarState(command)) {
            // A terminal just connected still plays its own war until its
            // setup screen comes: the states of this one would not fit it.
            return false;
        }
    }
    if (link.waiting.empty() && mayLeave(link, now())) {
        sendNow(terminal, *framed);
    } else {
        link.waiting.push_back(std::move(*framed));
        if (link.waiting.size() == 1) setNetworkTimer();
    }
    return true;
}

bool Rmote::sending() const {
    return std::any_of(links_.begin(), links_.end(),
                       [](const Link& link) { return !link.waiting.empty(); });
}

bool Rmote::mayLeave(const Link& link, double at) const {
    return at + kRounding >= link.nextLeave;
}

void Rmote::sendNow(std::int32_t terminal, const ByteBuffer& framed) {
    Link& link = links_[static_cast<std::size_t>(terminal)];
    link.nextLeave = now() + refreshInterval();
    (void)port_.send(terminal, framed);
}

bool Rmote::sendWaiting(std::int32_t terminal) {
    if (terminal < 0 || static_cast<std::size_t>(terminal) >= links_.size()) return false;
    const std::deque<ByteBuffer> waiting =
        std::exchange(links_[static_cast<std::size_t>(terminal)].waiting, {});
    for (const ByteBuffer& framed : waiting) sendNow(terminal, framed);
    return !waiting.empty();
}

// The clock jumps to each message's turn, earliest first; no timer fires on the way.
bool Rmote::sendWaitingNow() {
    bool sent = false;
    for (;;) {
        Link* next = nullptr;
        std::int32_t terminal = 0;
        for (std::size_t n = 0; n < links_.size(); ++n)
            if (!links_[n].waiting.empty() && (!next || links_[n].nextLeave < next->nextLeave)) {
                next = &links_[n];
                terminal = static_cast<std::int32_t>(n);
            }
        if (!next) break;
        game_.ports().clock.waitUntil(next->nextLeave);
        const ByteBuffer framed = std::move(next->waiting.front());
        next->waiting.pop_front();
        sendNow(terminal, framed);
        sent = true;
    }
    if (!sent) return false;
    setNetworkTimer();
    afterWaiting();
    return true;
}

// A host's setup screen changed too soon after the last one was sent goes out
// once the time has come, whether or not the player moves the pointer again.
void Rmote::afterWaiting() {
    if (game_.seat.networkRole == role::Host && game_.setup.visible) setupChangeCheck(game_);
}

void Rmote::networkTick() {
    const double t = now();
    for (std::size_t n = 0; n < links_.size(); ++n) {
        Link& link = links_[n];
        while (!link.waiting.empty() && mayLeave(link, t)) {
            const ByteBuffer framed = std::move(link.waiting.front());
            link.waiting.pop_front();
            sendNow(static_cast<std::int32_t>(n), framed);
        }
    }
    afterWaiting();
    for (std::size_t n = 0; n < links_.size(); ++n) {
        const Link& link = links_[n];
        const auto socket = static_cast<SocketNumber>(n);
        if (!link.inUse) continue;
        if (!link.spoke && t - link.openedAt >= kStallSeconds)
            closeStalled(socket, WindowText::SentNothing);
        else if (link.partSince >= 0 && t - link.partSince >= kStallSeconds)
            closeStalled(socket, WindowText::LeftHalfSent);
    }
    setNetworkTimer();
}

void Rmote::setNetworkTimer() {
    double next = std::numeric_limits<double>::infinity();
    for (const Link& link : links_) {
        if (!link.waiting.empty()) next = std::min(next, link.nextLeave);
        if (!link.inUse) continue;
        if (!link.spoke) next = std::min(next, link.openedAt + kStallSeconds);
        if (link.partSince >= 0) next = std::min(next, link.partSince + kStallSeconds);
    }
    Timers& timers = game_.ports().timers;
    if (next == std::numeric_limits<double>::infinity()) return timers.setNetworkTimer(0, nullptr);
    const double ms = std::ceil((next - now()) * 1000);
    timers.setNetworkTimer(ms < 1 ? 1 : static_cast<int>(ms), [this] { networkTick(); });
}

void Rmote::XmitBytesAll(std::int32_t leaveOut, std::uint8_t command, std::uint8_t player,
                         ByteBuffer& message) {
    for (std::int32_t n = 1; n <= connectionCount; ++n)
        if (n != leaveOut) XmitBytes(n, command, player, message);
}

bool Rmote::XmitString(std::int32_t remoteID, std::uint8_t rmoteCommand, std::uint8_t rmotePlayer,
                       std::string_view sMessage) {
    ByteBuffer message = textMessage(sMessage);
    return XmitBytes(remoteID, rmoteCommand, rmotePlayer, message);
}

void Rmote::XmitStringAll(std::int32_t myPortNmbr, std::uint8_t rmoteCommand,
                          std::uint8_t rmotePlayer, std::string_view sMessage) {
    ByteBuffer message = textMessage(sMessage);
    XmitBytesAll(myPortNmbr, rmoteCommand, rmotePlayer, message);
}

} // namespace tarkhal
