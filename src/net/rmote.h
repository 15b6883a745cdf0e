// Rmote: the network side of a war. It hosts or joins, numbers the terminals,
// paces and sends messages, checks who sent what, relays a client's messages
// to the others and hands each message to its handler. It reaches sockets
// through the socket port and the window through its model and view.
#pragma once

#include "lang/window_texts.h"
#include "model/battlefield.h"
#include "net/byte_buffer.h"
#include "net/flood_guard.h"
#include "net/frame_reader.h"
#include "net/message_codes.h"
#include "net/rmote_model.h"
#include "net/socket_port.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarkhal {

constexpr std::int32_t kDefaultPort = 707;
constexpr std::int32_t kMaxPortNumber = 10000;
// Terminal numbers travel in one byte.
constexpr std::int32_t kMaxTerminal = 255;
// A connection that has sent no whole message this long after it was taken,
// or has left one half sent this long, is closed.
constexpr double kStallSeconds = 30;

class Rmote final : public SocketEvents {
  public:
    // A received message that passed every check; false when the handler
    // refuses it after all (it changed nothing then).
    using Handler = std::function<bool(SocketNumber sender, const ByteBuffer& message)>;

    Rmote(Battlefield& game, SocketPort& port, RmoteView& view);
    ~Rmote() override;
    Rmote(const Rmote&) = delete;
    Rmote& operator=(const Rmote&) = delete;

    RmoteModel model;
    // Host: the highest terminal number given since listening began. New
    // connections are numbered 1, 2, 3 ... in turn; once 255 has been given,
    // each takes the lowest number whose connection has closed.
    std::int32_t connectionCount = 0;
    std::int32_t portNumber = kDefaultPort;
    std::uint8_t refreshRate = kRefreshMedium;

    // The window's handlers.
    void Form_Load();
    void optJoin_Click();
    void optHost_Click();
    void optRefresh_Click(int index);
    void txtRemName_Change(const std::string& text);
    void txtPort_Change(const std::string& text);
    void cmdConnect_Click();
    void Command1_Click(); // "&IP Info..."
    // Closing the window: false when the player keeps the connections and the
    // window is only hidden.
    [[nodiscard]] bool Form_QueryUnload();

    // Closes every connection; askedBefore skips the question.
    void disConnect(bool askedBefore);
    [[nodiscard]] std::uint8_t terminalSpeed() const { return refreshRate; }
    // Seconds between two messages to one terminal: 0.1 High, 0.2 Medium, 0.4 Low.
    [[nodiscard]] double refreshInterval() const;
    // postMessage: a plain message box, unless the window shows the line already.
    void postMessage(const std::string& messageText);
    // Appends text (ending in CR LF) to the history box.
    void addHistory(const std::string& text);
    // Appends a line of the window texts in the terminal's language.
    void addHistoryLine(WindowText id, std::initializer_list<std::string> values = {});

    // Sending, paced per terminal by the refresh rate: the message leaves now
    // or waits its turn in the terminal's outbox, which a timer empties. True
    // when it left or waits; false when the terminal is not connected, the
    // message is too long, or it carries the war's state to a terminal the
    // host has not sent a setup screen yet. The buffer's bytes 0 and 1 are
    // written with the command and the player byte.
    bool XmitBytes(std::int32_t terminal, std::uint8_t command, std::uint8_t player,
                   ByteBuffer& message);
    void XmitBytesAll(std::int32_t leaveOut, std::uint8_t command, std::uint8_t player,
                      ByteBuffer& message);
    bool XmitString(std::int32_t remoteID, std::uint8_t rmoteCommand, std::uint8_t rmotePlayer,
                    std::string_view sMessage);
    void XmitStringAll(std::int32_t myPortNmbr, std::uint8_t rmoteCommand, std::uint8_t rmotePlayer,
                       std::string_view sMessage);

    // Receiving: one whole message from the terminal on socket `index`.
    void processData(SocketNumber index, const ByteBuffer& bytBuf);
    // The handler of a code; a code without one is checked and relayed only.
    void setHandler(MessageCode code, Handler handler);
    [[nodiscard]] const Handler& handlerOf(MessageCode code) const {
        return handlers_[static_cast<std::size_t>(code)];
    }
    // Host: passes a message on to every client but its sender.
    void relay(SocketNumber sender, const ByteBuffer& message);
    // Host: asks a client for its copy of the war; its one answer is taken even
    // when that terminal does not hold the turn.
    void requestRefreshHost(std::int32_t whichTerminal);
    // The host's refresh rate rides in a spare byte of every setup screen it
    // sends, so that a client paces its first turn as the host asked.
    void stampRefreshRate(std::span<std::uint8_t> setupPacket) const;
    void takeRefreshRate(std::span<const std::uint8_t> setupPacket);
    // Host: turns down a claim, telling the claimant who holds the army.
    void releasePlayer(SocketNumber claimant, std::uint8_t armyIndex);

    // SocketEvents
    void connectionRequest(SocketNumber socket) override;
    void connected(SocketNumber socket) override;
    void dataArrived(SocketNumber socket, std::span<const std::uint8_t> bytes) override;
    void closed(SocketNumber socket) override;
    void error(SocketNumber socket, std::int32_t number, const std::string& description) override;
    bool sendWaitingNow() override;
    // Client: "Join War" was pressed. Until the war comes, whatever changes it
    // is skipped: the war carries everything sent before it, and this
    // terminal's copy is not the war's yet.
    void awaitWar() { awaitingWar_ = true; }
    // Whether any message waits in an outbox for its turn to leave.
    [[nodiscard]] bool sending() const;

  private:
    void join();
    void host();
    void lockSettings(bool enabled);
    void chooseConnectionKind(bool hostChosen);
    void backToLocalPlay(bool wasNetworked);
    void refuseConnection();
    // The sender checks of the host and the client; true when the message may go on.
    bool senderMayDo(SocketNumber index, const ByteBuffer& message);
    void dropped(SocketNumber index, std::uint8_t code, WindowText why);
    void show() { view_.updateNetworkWindow(); }

    // What this terminal keeps of one connection, by socket number.
    struct Link {
        bool inUse = false; // taken, and its closing not yet handled
        FrameReader reader; // the bytes of the message still on their way
        // Framed messages waiting for their turn to leave, oldest first, and
        // when the next may leave: one refresh interval after the last.
        std::deque<ByteBuffer> waiting;
        double nextLeave = 0;
        FloodGuard guard;
        bool refreshAsked = false; // host: a refresh was asked of it and not answered yet
        bool hasSetup = false;     // host: a setup screen has been sent to it
        // Host: the armies whose last claim from it was refused, one bit each.
        std::uint8_t refusedClaims = 0;
        // When it was taken, and when the message it is sending began (negative
        // once a whole message came, and while none is half sent).
        double openedAt = 0;
        bool spoke = false;
        double partSince = -1;
    };
    [[nodiscard]] double now() const { return game_.ports().clock.monotonicSeconds(); }
    void resetLinks() {
        links_.assign(1, Link{});
        awaitingWar_ = false;
    }
    // Host: the number for a new connection; 0 when every one is taken.
    [[nodiscard]] std::int32_t freeTerminal() const;
    [[nodiscard]] bool mayLeave(const Link& link, double at) const;
    void sendNow(std::int32_t terminal, const ByteBuffer& framed);
    // Hands every message waiting for the terminal to the port at once; true
    // when there was any.
    bool sendWaiting(std::int32_t terminal);
    // The network timer: sends what may leave, closes stalled connections, and
    // is set again for whatever comes next.
    void networkTick();
    void setNetworkTimer();
    void afterWaiting();
    // why: the line's template, with the host or terminal at {1} and the seconds at {2}.
    void closeStalled(SocketNumber socket, WindowText why);
    // Host: whether a client's line, ping or refresh request stays within its limits.
    bool withinLimits(SocketNumber index, const ByteBuffer& message);

    Battlefield& game_;
    SocketPort& port_;
    RmoteView& view_;
    std::array<Handler, 18> handlers_{};
    std::vector<Link> links_;
    bool awaitingWar_ = false;
};

} // namespace tarkhal
