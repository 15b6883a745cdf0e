// Receiving: who may send what, the layout check, the host's relay, the
// handler of the code and what the code does to the watchdog.
#include "net/rmote.h"

#include "model/spoken_text.h"
#include "net/message_checks.h"
#include "rules/board.h"

#include <algorithm>

namespace tarkhal {

namespace {

using enum MessageCode;

bool oneOf(std::uint8_t c, std::initializer_list<MessageCode> codes) {
    for (MessageCode m : codes)
        if (c == byteOf(m)) return true;
    return false;
}

constexpr int kWatchdogInterval = 5000;
// A terminal's lines and pings, relayed to every other, may take this share
// of what the pacing lets through to a terminal, so that the war keeps most.
constexpr double kShareOfPacing = 0.25;

} // namespace

void Rmote::setHandler(MessageCode c, Handler handler) {
    handlers_[byteOf(c)] = std::move(handler);
}

void Rmote::dropped(SocketNumber index, std::uint8_t c, WindowText why) {
    addHistoryLine(WindowText::MessageDropped,
                   {std::to_string(c), std::to_string(index), spokenText(game_, why)});
}

// The sender is the socket the message came on. A host trusts a client with
// its own lines, claims and the turn it holds; a client hears only the host.
bool Rmote::senderMayDo(SocketNumber index, const ByteBuffer& m) {
    const std::uint8_t c = m[0];
    if (game_.seat.networkRole == role::Client) {
        if (oneOf(c, {setupRequest, requestWar})) {
            dropped(index, c, WindowText::OnlyClientSends);
            return false;
        }
        return true;
    }
    if (game_.seat.networkRole != role::Host || index < 1) return false;
    if (messageInfo(c)->direction == Direction::HostToClient) {
        dropped(index, c, WindowText::OnlyHostSends);
        return false;
    }
    if (oneOf(c, {publicMessage, update, privateMessage}) && m[1] != index) {
        dropped(index, c, WindowText::NamesAnotherSender);
        return false;
    }
    if (oneOf(c, {refresh, update, iHaveWon, changeCards})) {
        const i16 turn = game_.state.playerTurn;
        const bool holdsTurn =
            isArmy(turn) &&
            game_.seat.playerOwner[static_cast<std::size_t>(turn)] == static_cast<i16>(index);
        bool& asked = links_[static_cast<std::size_t>(index)].refreshAsked;
        const bool answersRequest = c == byteOf(refresh) && asked;
        if (!holdsTurn && !answersRequest) {
            dropped(index, c, WindowText::NotHoldingTurn);
            return false;
        }
        if (!holdsTurn) asked = false;
    }
    return true;
}

// What a client may repeat at will costs the others through the host's relays
// and answers: its lines and pings are limited in number and bytes a second,
// and a refresh request is not heard while a refresh waits to leave for it
// (everything after that refresh follows it there).
bool Rmote::withinLimits(SocketNumber index, const ByteBuffer& m) {
    if (game_.seat.networkRole != role::Host || index < 1) return true;
    Link& link = links_[static_cast<std::size_t>(index)];
    const std::uint8_t c = m[0];
    if (c == byteOf(MessageCode::requestRefresh))
        return std::none_of(link.waiting.begin(), link.waiting.end(), [](const ByteBuffer& f) {
            return f[kLengthPrefix] == byteOf(MessageCode::refresh);
        });
    if (!oneOf(c, {publicMessage, privateMessage, kickTheDog})) return true;
    switch (link.guard.admit(now(), m.size(), kShareOfPacing / refreshInterval())) {
    case FloodGuard::Verdict::Pass:
        return true;
    case FloodGuard::Verdict::Drop:
        return false;
    case FloodGuard::Verdict::DropAndTell:
        addHistoryLine(WindowText::SendsTooFast, {std::to_string(index)});
        return false;
    case FloodGuard::Verdict::Disconnect:
        addHistoryLine(
            WindowText::SentTooMuch,
            {std::to_string(index), std::to_string(static_cast<int>(FloodGuard::kFloodSeconds))});
        port_.close(index);
        closed(index);
        return false;
    }
    return false;
}

void Rmote::processData(SocketNumber index, const ByteBuffer& bytBuf) {
    if (bytBuf.size() < 2 || index < 0 || static_cast<std::size_t>(index) >= links_.size()) return;
    const std::uint8_t c = bytBuf[0];
    const std::optional<MessageInfo> info = messageInfo(c);
    if (!info) return; // a code the game does not know
    if (awaitingWar_ && carriesWarState(c)) return;
    if (c == byteOf(warSettings) || c == byteOf(ownerScoreOrder)) awaitingWar_ = false;
    if (!senderMayDo(index, bytBuf)) return;
    if (!messageFits(bytBuf, game_.state)) return dropped(index, c, WindowText::DoesNotFit);
    if (!withinLimits(index, bytBuf)) return;

    if (game_.seat.networkRole == role::Host && c == byteOf(claimPlayer)) {
        const std::uint8_t army = bytBuf[1];
        const std::uint8_t claimant = bytBuf[2];
        const i16 owner = game_.seat.playerOwner[static_cast<std::size_t>(army) + 1];
        Link& link = links_[static_cast<std::size_t>(index)];
        const auto bit = static_cast<std::uint8_t>(1u << army);
        const bool refused = (link.refusedClaims & bit) != 0;
        link.refusedClaims &= static_cast<std::uint8_t>(~bit);
        if (claimant != 0 && claimant != index) return releasePlayer(index, army);
        if (claimant == 0 && owner != static_cast<i16>(index)) {
            // A give-back that crossed the refusal of its claim on the way
            // changes nothing: the army stays where the host left it.
            if (refused) return;
            return dropped(index, c, WindowText::NotHoldingArmy);
        }
    }
    if (game_.seat.networkRole == role::Host && info->relay == Relay::Yes) relay(index, bytBuf);

    const Handler& handler = handlers_[c];
    if (handler && !handler(index, bytBuf)) dropped(index, c, WindowText::CannotBeApplied);

    Timers& timers = game_.ports().timers;
    if (info->watchdog != Watchdog::Untouched) timers.setEnabled(TimerId::TimerWatch, false);
    if (info->watchdog == Watchdog::OffAt5000)
        timers.setInterval(TimerId::TimerWatch, kWatchdogInterval);
}

void Rmote::relay(SocketNumber sender, const ByteBuffer& message) {
    ByteBuffer copy = message;
    XmitBytesAll(sender, copy[0], copy[1], copy);
}

void Rmote::requestRefreshHost(std::int32_t whichTerminal) {
    if (game_.seat.networkRole != role::Host || whichTerminal < 1 ||
        whichTerminal > connectionCount)
        return;
    links_[static_cast<std::size_t>(whichTerminal)].refreshAsked = true;
    ByteBuffer message{0, 0, 0};
    XmitBytes(whichTerminal, byteOf(requestRefresh), 0, message);
}

void Rmote::releasePlayer(SocketNumber claimant, std::uint8_t armyIndex) {
    if (armyIndex >= kArmies) return;
    const i16 owner = game_.seat.playerOwner[static_cast<std::size_t>(armyIndex) + 1];
    if (game_.seat.networkRole == role::Host && claimant >= 1 &&
        static_cast<std::size_t>(claimant) < links_.size())
        links_[static_cast<std::size_t>(claimant)].refusedClaims |=
            static_cast<std::uint8_t>(1u << armyIndex);
    ByteBuffer message{0, 0, static_cast<std::uint8_t>(claimant), static_cast<std::uint8_t>(owner)};
    XmitBytes(claimant, byteOf(MessageCode::releasePlayer), armyIndex, message);
}

} // namespace tarkhal
