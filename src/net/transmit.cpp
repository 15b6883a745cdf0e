// Sending: every message to a terminal waits until one refresh interval has
// passed since the last one to it, with the game's two turn timers stopped
// meanwhile, then leaves whole behind its length.
#include "net/rmote.h"

#include "net/text_message.h"

namespace tarkhal {

double Rmote::refreshInterval() const {
    constexpr double kIntervals[] = {0.1, 0.2, 0.4}; // High, Medium, Low
    return kIntervals[refreshRate <= kRefreshLow ? refreshRate : std::uint8_t{kRefreshMedium}];
}

void Rmote::pause(bool& timer1, bool& timer2) {
    Timers& t = game_.ports().timers;
    timer1 = t.enabled(TimerId::Timer1);
    timer2 = t.enabled(TimerId::Timer2);
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
}

void Rmote::resume(bool timer1, bool timer2) {
    Timers& t = game_.ports().timers;
    t.setEnabled(TimerId::Timer1, timer1);
    t.setEnabled(TimerId::Timer2, timer2);
}

bool Rmote::XmitBytes(std::int32_t terminal, std::uint8_t command, std::uint8_t player,
                      ByteBuffer& message) {
    if (message.size() < 2) message.resize(2);
    message[0] = command;
    message[1] = player;
    if (terminal < 0 || static_cast<std::size_t>(terminal) >= nextSendTime.size()) return false;
    Clock& clock = game_.ports().clock;
    double& due = nextSendTime[static_cast<std::size_t>(terminal)];
    due += refreshInterval();
    if (due > clock.monotonicSeconds()) {
        bool timer1 = false, timer2 = false;
        pause(timer1, timer2);
        clock.waitUntil(due);
        due = clock.monotonicSeconds();
        resume(timer1, timer2);
    } else {
        due = clock.monotonicSeconds();
    }
    bool sent = false;
    if (port_.state(terminal) == SocketState::Connected) {
        const std::optional<ByteBuffer> framed = frameMessage(message);
        sent = framed && port_.send(terminal, *framed);
    }
    game_.ports().events.letPendingEventsRun();
    return sent;
}

void Rmote::XmitBytesAll(std::int32_t leaveOut, std::uint8_t command, std::uint8_t player,
                         ByteBuffer& message) {
    // A send lets events run, and one of them may close every connection.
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
