// The network window's algorithms and the connection events: hosting,
// joining, numbering the terminals, and what a closed connection leaves.
#include "net/rmote.h"

#include "ai/computer_turn.h"
#include "model/spoken_text.h"
#include "net/lost_player_owner.h"
#include "setup/setup_screen.h"

#include <algorithm>
#include <charconv>

namespace tarkhal {

namespace {

// History lines end with a carriage return and a line feed.
const std::string kCrLf = "\r\n";
constexpr std::uint16_t kFirstOrdinaryPort = 1024;

// Accepts only a whole decimal number from 0 to kMaxPortNumber. Empty text, a number below zero or
// trailing characters fail. On "80x", port is set to 80 but the result is false, so callers must
// reset or discard port on failure. Port 0 is allowed and lets the system choose.
bool parsePort(const std::string& text, std::int32_t& port) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, port);
    return ec == std::errc{} && at == end && port >= 0 && port <= kMaxPortNumber;
}

} // namespace

Rmote::Rmote(Battlefield& game, SocketPort& port, RmoteView& view)
    : game_(game), port_(port), view_(view), links_(1) {
    port_.setEvents(this);
}

Rmote::~Rmote() {
    // Unregistering here means the port raises no event into this object once it is gone.
    port_.setEvents(nullptr);
    game_.ports().timers.setNetworkTimer(0, nullptr);
}

void Rmote::addHistory(const std::string& text) {
    std::string& h = model.history;
    h += text;
    if (h.size() > kHistoryLimit) {
        // The oldest whole lines go, down to three quarters of the limit.
        std::size_t cut = h.find('\n', h.size() - kHistoryLimit * 3 / 4);
        // Example: with a limit of 1000 and 1100 characters held, the search starts at 350. A
        // newline at 400 cuts 401 characters and keeps 699. With no newline past that point, the
        // whole history goes.
        cut = cut == std::string::npos ? h.size() : cut + 1;
        h.erase(0, cut);
        // historyDropped totals the characters cut by every trim since the window loaded.
        model.historyDropped += cut;
    }
    show();
}

void Rmote::addHistoryLine(WindowText id, std::initializer_list<std::string> values) {
    addHistory(spokenText(game_, id, values) + kCrLf);
}

void Rmote::postMessage(const std::string& messageText) {
    if (!view_.networkWindowVisible())
        game_.ports().dialogs.message(messageText, "Tarkhal", MessageIcon::None);
}

// ---- the window --------------------------------------------------------------

void Rmote::Form_Load() {
    SettingsStore& settings = game_.ports().settings;
    resetLinks();
    connectionCount = 0;
    // A stored port that does not parse falls back to kDefaultPort.
    if (!parsePort(settings.get("lastPort", std::to_string(kDefaultPort)), portNumber))
        portNumber = kDefaultPort;
    model.portText = std::to_string(portNumber);
    game_.seat.myTerminal = 0;
    refreshRate = kRefreshMedium;
    resetPlayerOwners(game_);
    model.hostName = settings.get("lastHost", "");
    model.historyDropped = 0;
    model.history = spokenText(game_, WindowText::TerminalHostName, {port_.localHostName()}) +
                    kCrLf + spokenText(game_, WindowText::ClickIpInfo) + kCrLf + kCrLf;
    const std::string rate = settings.get("rfrsRate", "1");
    // A stored rate of "0" or "2" is taken as is; anything else, including a missing one, gives 1.
    optRefresh_Click(rate == "0" ? 0 : rate == "2" ? 2 : 1);
    chooseConnectionKind(false);
}

void Rmote::optJoin_Click() {
    chooseConnectionKind(false);
}

void Rmote::optHost_Click() {
    chooseConnectionKind(true);
}

void Rmote::chooseConnectionKind(bool hostChosen) {
    model.hostChosen = hostChosen;
    // The button label changes only while socket 0 is closed, so an open connection keeps its
    // Disconnect button.
    if (port_.state(kHostSocket) == SocketState::Closed)
        model.connectButton = hostChosen ? ConnectButton::Listen : ConnectButton::Connect;
    model.refreshEnabled = hostChosen;
    show();
}

void Rmote::optRefresh_Click(int index) {
    // Indices outside kRefreshHigh..kRefreshLow are ignored and the previous rate stays.
    if (index < kRefreshHigh || index > kRefreshLow) return;
    refreshRate = static_cast<std::uint8_t>(index);
    show();
}

void Rmote::txtRemName_Change(const std::string& text) {
    model.hostName = text;
}

void Rmote::txtPort_Change(const std::string& text) {
    std::int32_t port = 0;
    // Invalid text empties the shown port but leaves portNumber at the last good value, and
    // cmdConnect_Click will not connect while the box is empty.
    if (parsePort(text, port)) {
        portNumber = port;
        model.portText = text;
    } else {
        model.portText.clear();
    }
    show();
}

void Rmote::lockSettings(bool enabled) {
    model.settingsEnabled = enabled;
    show();
}

void Rmote::cmdConnect_Click() {
    // The button toggles: with socket 0 open it disconnects, asking first.
    if (port_.state(kHostSocket) != SocketState::Closed) return disConnect(false);
    // The box empties when a number past the limit is typed, and the number
    // kept from the typing before is not one the player sees.
    if (model.portText.empty()) {
        game_.ports().dialogs.message(
            spokenText(game_, WindowText::EnterPort, {std::to_string(kMaxPortNumber)}),
            spokenText(game_, WindowText::MissingInformation), MessageIcon::Warning);
        return;
    }
    if (model.hostChosen)
        host();
    else
        join();
}

void Rmote::join() {
    Dialogs& dialogs = game_.ports().dialogs;
    if (model.hostName.empty()) {
        dialogs.message(spokenText(game_, WindowText::EnterHost),
                        spokenText(game_, WindowText::MissingInformation), MessageIcon::Warning);
        return;
    }
    // Any earlier connection on socket 0 is closed and the links are reset before the new attempt.
    port_.close(kHostSocket);
    resetLinks();
    game_.ports().events.letPendingEventsRun();
    // A false return means the attempt could not start, and the window is unloaded. A connection
    // that fails later is reported through error().
    if (!port_.connectTo(model.hostName, static_cast<std::uint16_t>(portNumber))) {
        dialogs.message(spokenText(game_, WindowText::RestartSession),
                        spokenText(game_, WindowText::AddressViolationError), MessageIcon::Error);
        view_.unloadNetworkWindow();
        return;
    }
    model.connectButton = ConnectButton::Disconnect;
    lockSettings(false);
    addHistoryLine(WindowText::ConnectingTo, {model.hostName});
    // The role becomes Client before the connection stands, because connected() and error() act
    // only for a client.
    game_.seat.networkRole = role::Client;
    changePlayerList(game_);
    enableSetupControls(game_, false);
}

void Rmote::host() {
    connectionCount = 0;
    resetPlayerOwners(game_);
    const ListenResult result = port_.listen(static_cast<std::uint16_t>(portNumber));
    // Only a port that needs administrator rights gets its own message; every other failure is
    // reported as the port being in use.
    if (result != ListenResult::Listening) {
        Dialogs& dialogs = game_.ports().dialogs;
        const std::string title = spokenText(game_, WindowText::AddressViolation);
        if (result == ListenResult::NoPermission)
            dialogs.message(
                spokenText(game_, WindowText::PortForAdministrator, {std::to_string(portNumber)}),
                title, MessageIcon::Warning);
        else
            dialogs.message(spokenText(game_, WindowText::PortInUse), title, MessageIcon::Warning);
        return;
    }
    resetLinks();
    addHistoryLine(WindowText::ListeningOn, {std::to_string(port_.localPort())});
    // Port 0 asks the system for a port, so the port it chose is reported too.
    if (portNumber == 0)
        addHistoryLine(WindowText::SystemChosePort, {std::to_string(port_.localPort())});
    model.connectButton = ConnectButton::Disconnect;
    game_.seat.networkRole = role::Host;
    game_.seat.myTerminal = 0;
    changePlayerList(game_);
    endJoining(game_);
    enableSetupControls(game_, true);
    resetPlayerOwners(game_);
    lockSettings(false);
}

void Rmote::disConnect(bool askedBefore) {
    // The question is skipped when askedBefore is set or when nothing is networked.
    if (!askedBefore && game_.seat.networkRole != role::Alone) {
        const bool isHost = game_.seat.networkRole == role::Host;
        if (!game_.ports().dialogs.askYesNo(
                spokenText(game_, isHost ? WindowText::CloseAllConnections
                                         : WindowText::CloseTheConnection),
                spokenText(game_, WindowText::Disconnect), MessageIcon::None))
            return;
    }
    // This is read before anything is reset, so backToLocalPlay knows whether a network war was
    // left.
    const bool wasNetworked = game_.seat.networkRole != role::Alone;
    resetPlayerOwners(game_);
    // What waits in the outboxes leaves before the connections close.
    for (SocketNumber n = 0; n <= connectionCount; ++n) sendWaiting(n);
    // Socket 0 is closed first, so a host takes no new terminal while the numbered sockets close.
    port_.close(kHostSocket);
    chooseConnectionKind(false);
    game_.ports().events.letPendingEventsRun();
    // With no terminals numbered, a client, or a host that nobody joined, is done here.
    if (connectionCount == 0) {
        resetLinks();
        game_.ports().timers.setNetworkTimer(0, nullptr);
        addHistoryLine(WindowText::ConnectionClosed);
        lockSettings(true);
        backToLocalPlay(wasNetworked);
        return;
    }
    // connectionCount is the highest number ever handed out, so some of these sockets may already
    // be closed.
    for (SocketNumber n = 1; n <= connectionCount; ++n) port_.close(n);
    game_.ports().events.letPendingEventsRun();
    connectionCount = 0;
    resetLinks();
    game_.ports().timers.setNetworkTimer(0, nullptr);
    backToLocalPlay(wasNetworked);
    addHistoryLine(WindowText::AllConnectionsClosed);
    lockSettings(true);
}

// Every army is played here again. After a network war, an army whose turn
// was being played elsewhere is taken up by this terminal's computer player,
// so the war goes on.
void Rmote::backToLocalPlay(bool wasNetworked) {
    game_.seat.networkRole = role::Alone;
    game_.seat.myTerminal = 0;
    changePlayerList(game_);
    endJoining(game_);
    enableSetupControls(game_, true);
    resetPlayerOwners(game_);
    model.connectButton = model.hostChosen ? ConnectButton::Listen : ConnectButton::Connect;
    show();
    // A board still being set out hands the turn over itself once it stands.
    const Timers& timers = game_.ports().timers;
    // The computer starts a turn only when the setup screen is hidden, no war is starting, this
    // terminal's computer plays the army in turn and Timer2 is not enabled.
    if (wasNetworked && !game_.setup.visible && !game_.state.warStarting &&
        playedByComputerHere(game_) && !timers.enabled(TimerId::Timer2))
        game_.hooks.startComputerTurn(game_);
}

bool Rmote::Form_QueryUnload() {
    SettingsStore& settings = game_.ports().settings;
    settings.save("lastHost", model.hostName);
    settings.save("lastPort", std::to_string(portNumber));
    settings.save("rfrsRate", std::to_string(refreshRate));
    // Settings are saved even if the player then declines to close; returning false keeps the
    // window open.
    if (port_.state(kHostSocket) != SocketState::Closed &&
        !game_.ports().dialogs.askYesNo(spokenText(game_, WindowText::CloseAllConnections),
                                        "Tarkhal", MessageIcon::None))
        return false;
    disConnect(true);
    game_.seat.networkRole = role::Alone;
    return true;
}

namespace {
constexpr std::size_t kRateByte = 21; // unused by the setup screen itself
} // namespace

void Rmote::stampRefreshRate(std::span<std::uint8_t> setupPacket) const {
    // The rate is stored plus one, so that 0 reads as no stamp: rate 1 goes out as 2. A packet too
    // short to reach the byte is left as it is.
    if (setupPacket.size() > kRateByte)
        setupPacket[kRateByte] = static_cast<std::uint8_t>(refreshRate + 1);
}

void Rmote::takeRefreshRate(std::span<const std::uint8_t> setupPacket) {
    // Only a client takes the host's rate; the host keeps its own choice.
    if (game_.seat.networkRole != role::Client || setupPacket.size() <= kRateByte) return;
    const int stamped = setupPacket[kRateByte];
    // A stamp of 0 or out of range changes nothing; a stamp of 2 selects rate 1.
    if (stamped >= 1 && stamped <= kRefreshLow + 1) optRefresh_Click(stamped - 1);
}

void Rmote::Command1_Click() {
    const std::string info = view_.ipInformation();
    if (info.empty())
        game_.ports().dialogs.message(spokenText(game_, WindowText::NoIpInformation), "Tarkhal",
                                      MessageIcon::Warning);
    else
        game_.ports().dialogs.message(info, spokenText(game_, WindowText::IpInformation),
                                      MessageIcon::Information);
}

// ---- connection events -------------------------------------------------------

std::int32_t Rmote::freeTerminal() const {
    // Numbers grow from 1 up to kMaxTerminal. After that, the lowest number whose link is idle and
    // whose socket is closed is reused, and 0 means none is free. Example: with 255 handed out and
    // terminal 7 gone, the next connection becomes terminal 7.
    if (connectionCount < kMaxTerminal) return connectionCount + 1;
    for (std::int32_t n = 1; n <= kMaxTerminal; ++n)
        if (!links_[static_cast<std::size_t>(n)].inUse && port_.state(n) == SocketState::Closed)
            return n;
    return 0;
}

void Rmote::connectionRequest(SocketNumber socket) {
    // Connection requests come only on the host's listening socket.
    if (socket != kHostSocket || game_.seat.networkRole != role::Host) return;
    const std::int32_t n = freeTerminal();
    if (n == 0) return refuseConnection();
    // connectionCount grows to cover a new number but never shrinks here, and links_ grows with
    // it.
    connectionCount = std::max(connectionCount, n);
    links_.resize(static_cast<std::size_t>(connectionCount) + 1);
    // If accept fails, an error is shown and the link is not marked in use.
    if (!port_.accept(n)) {
        game_.ports().dialogs.message(spokenText(game_, WindowText::ErrorOccurred), "Tarkhal",
                                      MessageIcon::Error);
        return;
    }
    Link& link = links_[static_cast<std::size_t>(n)];
    // The link is reset so that nothing from a former terminal with this number carries over.
    link = Link{};
    link.inUse = true;
    link.openedAt = now();
    setNetworkTimer();
    game_.ports().events.letPendingEventsRun();
    // The text is the host's; the terminal words its number in its own language.
    XmitString(n, byteOf(MessageCode::terminalNumber), static_cast<std::uint8_t>(n),
               "Terminal " + std::to_string(n) + kCrLf);
    const std::string text = spokenText(game_, WindowText::TerminalConnected, {std::to_string(n)});
    addHistory(text + kCrLf);
    postMessage(text);
}

// A terminal number takes one byte: a connection while 255 terminals are
// connected gets none and is closed at once, on a socket past the numbered ones.
void Rmote::refuseConnection() {
    // A socket past kMaxTerminal never belongs to a numbered terminal, so it can take the
    // connection and drop it.
    const SocketNumber spare = kMaxTerminal + 1;
    if (port_.accept(spare)) port_.close(spare);
    addHistoryLine(WindowText::TooManyTerminals, {std::to_string(kMaxTerminal)});
}

void Rmote::connected(SocketNumber socket) {
    if (socket != kHostSocket || game_.seat.networkRole != role::Client) return;
    // The host speaks first; only a message it leaves half sent is watched.
    links_[0] = Link{};
    links_[0].inUse = true;
    links_[0].spoke = true;
    addHistoryLine(WindowText::ConnectionEstablished);
}

void Rmote::closeStalled(SocketNumber socket, WindowText why) {
    // Socket 0 is named as the host only on a client; in every other case the socket's number is
    // given.
    const std::string who =
        socket == kHostSocket && game_.seat.networkRole == role::Client
            ? spokenText(game_, WindowText::TheHost)
            : spokenText(game_, WindowText::TheTerminal, {std::to_string(socket)});
    addHistoryLine(why, {who, std::to_string(static_cast<int>(kStallSeconds))});
    // closed() runs after the close, so the loss is handled the same way as a connection the other
    // side ended.
    port_.close(socket);
    closed(socket);
}

void Rmote::closed(SocketNumber socket) {
    // The socket is closed here too, so a loss reported by the port and a close made locally end
    // the same way.
    port_.close(socket);
    // On a host, only numbered sockets up to connectionCount reach this branch; other sockets and
    // roles get only the close.
    if (game_.seat.networkRole == role::Host && socket >= 1 && socket <= connectionCount) {
        links_[static_cast<std::size_t>(socket)] = Link{};
        const std::string text =
            spokenText(game_, WindowText::TerminalDisconnected, {std::to_string(socket)});
        addHistory(text + kCrLf);
        lostPlayerOwner(game_, static_cast<i16>(socket));
        postMessage(text);
    } else if (game_.seat.networkRole == role::Client && socket == kHostSocket) {
        // A client that loses its host drops every link and plays on alone.
        resetLinks();
        lockSettings(true);
        backToLocalPlay(true);
        addHistoryLine(WindowText::ConnectionLost);
        postMessage(spokenText(game_, WindowText::ConnectionLost));
    }
}

void Rmote::error(SocketNumber socket, std::int32_t number, const std::string& description) {
    addHistoryLine(WindowText::SocketError,
                   {std::to_string(socket), std::to_string(number), description});
    // A client whose connection failed before it stood is not joined to anything.
    if (game_.seat.networkRole == role::Client && socket == kHostSocket &&
        port_.state(kHostSocket) == SocketState::Closed) {
        resetLinks();
        lockSettings(true);
        backToLocalPlay(true);
    }
}

void Rmote::dataArrived(SocketNumber socket, std::span<const std::uint8_t> bytes) {
    // Bytes for a socket without a link are ignored.
    if (socket < 0 || static_cast<std::size_t>(socket) >= links_.size()) return;
    Link& fed = links_[static_cast<std::size_t>(socket)];
    // A link is watched while it has not yet spoken or while a message is half read. The timer is
    // set again only when this changes.
    const bool watchedBefore = !fed.spoke || fed.partSince >= 0;
    fed.reader.feed(bytes);
    // Handlers may send, let events run, close this socket or every socket:
    // the link is looked up afresh for each message.
    while (static_cast<std::size_t>(socket) < links_.size()) {
        Link& link = links_[static_cast<std::size_t>(socket)];
        FrameReader& reader = link.reader;
        std::optional<ByteBuffer> message = reader.next();
        if (message) {
            link.spoke = true;
            // A whole message ends any half-read one, so its timing stops.
            link.partSince = -1;
            processData(socket, *message);
            continue;
        }
        // When the reader refuses a message length, it is replaced and the connection is closed.
        if (reader.broken()) {
            addHistoryLine(WindowText::MessageTooLong,
                           {std::to_string(socket), std::to_string(reader.refusedLength())});
            link.reader = FrameReader{};
            port_.close(socket);
            closed(socket);
            return;
        }
        // A message half sent is timed from its first bytes, however slowly
        // the rest trickles in.
        if (!reader.midMessage())
            link.partSince = -1;
        else if (link.partSince < 0)
            link.partSince = now();
        const bool watched = !link.spoke || link.partSince >= 0;
        // Only links in use touch the timer, and only when watching starts or stops.
        if (link.inUse && watched != watchedBefore) setNetworkTimer();
        return;
    }
}

} // namespace tarkhal
