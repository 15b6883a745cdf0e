// The network side of whole games over the in-memory network: joining and
// leaving, the window's rules, pacing, relay and the message boundaries.
#include "net/net_fixture.h"

#include "ai/computer_turn.h"
#include "net/frame_reader.h"
#include "net/text_message.h"
#include "support/fake_ports.h"

#include <algorithm>
#include <numeric>

namespace tarkhal::test {
namespace {

// Passed as XmitString's kind for public lines; the publicMessage handler that Lines installs
// receives these.
constexpr std::uint8_t kPublic = 1;

// Returns a copy of the texts shown in message boxes, in the order they were shown.
std::vector<std::string> shown(Terminal& t) {
    return t.table.dialogs.shown;
}

bool showed(Terminal& t, const std::string& text) {
    const auto& s = t.table.dialogs.shown;
    return std::find(s.begin(), s.end(), text) != s.end();
}

// The public lines a terminal's handler received, as "sender:text".
struct Lines {
    std::vector<std::string> got;
    void listen(Terminal& t) {
        // The results show that m[1] holds the sender's terminal number. For example, terminal 2
        // sending "hello\r\n" is recorded as "2:hello\r\n".
        t.rmote.setHandler(MessageCode::publicMessage, [this](SocketNumber, const ByteBuffer& m) {
            got.push_back(std::to_string(m[1]) + ":" + messageText(m));
            return true;
        });
    }
};

TEST(Rmote, ClientsAreNumberedInTurnAndANumberIsNeverGivenTwice) {
    Network n;
    Terminal& host = n.host();
    EXPECT_EQ(host.game().seat.networkRole, role::Host);
    EXPECT_EQ(host.rmote.model.connectButton, ConnectButton::Disconnect);
    EXPECT_FALSE(host.rmote.model.settingsEnabled);
    EXPECT_TRUE(host.saw("Listening for connections on port 5070.\r\n"));

    Terminal& first = n.join("North");
    // Joining by "localhost" reaches the same host as joining by its name.
    Terminal& second = n.join("South", "localhost");
    Terminal& third = n.join("East");
    EXPECT_EQ(first.game().seat.myTerminal, 1);
    EXPECT_EQ(second.game().seat.myTerminal, 2);
    EXPECT_EQ(third.game().seat.myTerminal, 3);
    EXPECT_TRUE(first.saw("Connecting to Castle.\r\nConnection established.\r\n"));
    EXPECT_TRUE(first.saw(" >> Your are Terminal 1\r\n"));
    EXPECT_EQ(first.game().seat.networkRole, role::Client);
    EXPECT_TRUE(first.game().setup.visible) << "the host's setup screen arrived";
    EXPECT_TRUE(host.saw("Terminal 3 has connected.\r\n"));
    // The host's window is hidden: each connection was also told in a message box.
    EXPECT_TRUE(showed(host, "Terminal 2 has connected."));

    // Cuts South's connection from the client side; the host learns of it only when messages are
    // delivered.
    ASSERT_TRUE(n.net.cut(second.port, kHostSocket));
    n.deliver();
    EXPECT_TRUE(host.saw("Terminal 2 has disconnected.\r\n"));
    EXPECT_TRUE(showed(host, "Terminal 2 has disconnected."));
    Terminal& fourth = n.join("West");
    // West gets 4, not the freed 2. Numbers are not reused while numbers never given remain, and
    // connectionCount counts numbers given, not connections open.
    EXPECT_EQ(fourth.game().seat.myTerminal, 4);
    EXPECT_EQ(host.rmote.connectionCount, 4);
}

TEST(Rmote, AVisibleWindowKeepsConnectionsToItsHistory) {
    Network n;
    Terminal& host = n.host();
    // With the host's window visible, connections are reported only in its history and no message
    // box appears.
    host.window.visible = true;
    n.join("North");
    EXPECT_TRUE(host.saw("Terminal 1 has connected.\r\n"));
    EXPECT_TRUE(shown(host).empty());
}

TEST(Rmote, AClientWhoseHostQuitsPlaysAloneAgainWithEveryArmyFree) {
    Network n;
    Terminal& host = n.host();
    Terminal& client = n.join("North");
    Game& g = client.game();
    // Leaves the client with an army owned by terminal 1 and a disabled list, so the test can
    // check that losing the host clears both.
    g.seat.playerOwner[3] = 1;
    g.setup.playerSelectEnabled[4] = false;

    ASSERT_TRUE(host.rmote.Form_QueryUnload()); // the host quits; its question is answered yes
    n.deliver();
    EXPECT_EQ(g.seat.networkRole, role::Alone);
    EXPECT_EQ(g.seat.myTerminal, 0);
    EXPECT_TRUE(client.saw("Connection has been lost.\r\n"));
    EXPECT_TRUE(showed(client, "Connection has been lost."));
    EXPECT_EQ(g.seat.playerOwner, (std::array<i16, kArmies + 1>{}));
    EXPECT_TRUE(std::ranges::all_of(g.setup.playerSelectEnabled, [](bool on) { return on; }));
    EXPECT_TRUE(g.setup.framesEnabled);
    EXPECT_TRUE(client.rmote.model.settingsEnabled);
    EXPECT_EQ(client.rmote.model.connectButton, ConnectButton::Connect);
    // When the host quit, it saved the port it had listened on.
    EXPECT_EQ(host.table.settings.get("lastPort", ""), std::to_string(kTestPort));
}

TEST(Rmote, ATerminalThatLeavesWithTheTurnIsPassedAndPlayedOnByTheHost) {
    Network n;
    Terminal& host = n.host();
    n.join("North");
    Terminal& leaver = n.join("South");
    Game& g = host.game();
    declareHumanWar(host.table);
    const i16 army = g.state.playerTurn;
    // Hands the army whose turn it is to South (terminal 2) as a remote player, so South leaves
    // while holding the turn.
    g.seat.playerOwner[static_cast<std::size_t>(army)] = 2;
    g.state.players[static_cast<std::size_t>(army)].playerType = kRemotePlayer;

    ASSERT_TRUE(n.net.cut(leaver.port, kHostSocket));
    n.deliver();
    EXPECT_NE(g.state.playerTurn, army) << "the turn was passed at once";
    EXPECT_EQ(g.seat.playerOwner[static_cast<std::size_t>(army)], 0);
    // The type stays remote player, but owner 0 means the host's computer plays the army, as the
    // check on playedByComputerHere(g) confirms.
    EXPECT_EQ(g.state.players[static_cast<std::size_t>(army)].playerType, kRemotePlayer);
    // Its next turn is the host's computer player's.
    g.state.playerTurn = army;
    EXPECT_TRUE(playedByComputerHere(g));
}

TEST(Rmote, ConnectingTwiceAsksWhetherToClose) {
    Network n;
    n.host();
    Terminal& client = n.join("North");
    client.table.dialogs.shown.clear();
    // Pressing connect while already connected asks first. The fixture's dialogs answer yes, so
    // the connection closes on delivery.
    client.rmote.cmdConnect_Click();
    ASSERT_EQ(shown(client), std::vector<std::string>{"Do you want to close the connection?"});
    n.deliver();
    EXPECT_TRUE(client.saw("Connection closed.\r\n"));
    EXPECT_EQ(client.game().seat.networkRole, role::Alone);
}

TEST(Rmote, ThePortBoxTakesNumbersUpTo10000) {
    Network n;
    Terminal& t = n.add("Castle");
    const struct {
        const char* typed;
        const char* box;
        std::int32_t port;
    } cases[] = {{"5070", "5070", 5070},    {"10001", "", 5070}, {"abc", "", 5070},
                 {"10000", "10000", 10000}, {"-1", "", 10000},   {"", "", 10000}};
    // The cases run in order on one window. Text that is not accepted empties the box but keeps
    // the last accepted number; for example, after "10000", both "-1" and "" leave 10000.
    for (const auto& c : cases) {
        t.rmote.txtPort_Change(c.typed);
        EXPECT_EQ(t.rmote.model.portText, c.box) << c.typed;
        EXPECT_EQ(t.rmote.portNumber, c.port) << c.typed;
    }
}

// 10001 empties the box while the last number kept is 1000: nothing may
// listen or connect on a port the player no longer sees.
TEST(Rmote, AnEmptyPortBoxIsRefused) {
    for (const bool hosting : {true, false}) {
        Network n;
        Terminal& t = n.add("Castle");
        if (hosting)
            t.rmote.optHost_Click();
        else
            t.rmote.txtRemName_Change("Tower");
        // Typed one digit at a time: "1000" is the last number kept, then "10001" empties the box.
        for (const char* typed : {"1", "10", "100", "1000", "10001"}) t.rmote.txtPort_Change(typed);
        ASSERT_EQ(t.rmote.model.portText, "");
        t.rmote.cmdConnect_Click();
        EXPECT_EQ(shown(t), std::vector<std::string>{"Please enter a port number from 0 to 10000"});
        // Nothing was opened, for hosting or for connecting.
        EXPECT_EQ(t.port.state(kHostSocket), SocketState::Closed) << hosting;
        EXPECT_EQ(t.game().seat.networkRole, role::Alone);
        EXPECT_EQ(t.rmote.model.connectButton,
                  hosting ? ConnectButton::Listen : ConnectButton::Connect);
    }
}

TEST(Rmote, ListeningThatFailsSaysWhy) {
    Network n;
    n.host();
    Terminal& second = n.add("Castle2");
    second.rmote.optHost_Click();
    second.rmote.txtPort_Change(std::to_string(kTestPort));
    second.rmote.cmdConnect_Click();
    EXPECT_EQ(shown(second),
              std::vector<std::string>{"Another aplication could be using this port"});
    EXPECT_EQ(second.game().seat.networkRole, role::Alone);

    // From here the network refuses ports below 1024 without permission, and the second message
    // box gives the range the player can use.
    n.net.requirePermissionBelow(1024);
    second.rmote.txtPort_Change("707");
    second.rmote.cmdConnect_Click();
    ASSERT_EQ(shown(second).size(), 2u);
    EXPECT_NE(shown(second)[1].find("from 1024 to 10000"), std::string::npos);
    // The button stays on Listen, so the player can try another port.
    EXPECT_EQ(second.rmote.model.connectButton, ConnectButton::Listen);
}

TEST(Rmote, AHostOnPortZeroSaysWhichPortItListensOn) {
    Network n;
    Terminal& host = n.add("Castle");
    host.rmote.optHost_Click();
    host.rmote.txtPort_Change("0");
    host.rmote.cmdConnect_Click();
    const std::string port = std::to_string(host.port.localPort());
    EXPECT_TRUE(host.saw("Listening for connections on port " + port + ".\r\n"));
    EXPECT_TRUE(host.saw("The system chose port " + port + "."));
}

TEST(Rmote, TheWindowRemembersItsSettings) {
    Network n;
    Terminal& t = n.add("North");
    t.table.settings.save("lastHost", "Castle");
    t.table.settings.save("lastPort", "4000");
    t.table.settings.save("rfrsRate", "2");
    // Form_Load reads the three saved values written just above into the window.
    t.rmote.Form_Load();
    EXPECT_EQ(t.rmote.model.hostName, "Castle");
    EXPECT_EQ(t.rmote.model.portText, "4000");
    EXPECT_EQ(t.rmote.terminalSpeed(), kRefreshLow);
    // rfind with position 0 returning 0 means the history begins with this line.
    EXPECT_EQ(t.rmote.model.history.rfind("Terminal Host Name is \"North\"\r\n", 0), 0u);
    t.rmote.txtRemName_Change("Tower");
    t.rmote.optRefresh_Click(0);
    // Answering yes on unload saves the host name and refresh choice now in the window, replacing
    // the values saved before.
    ASSERT_TRUE(t.rmote.Form_QueryUnload());
    EXPECT_EQ(t.table.settings.get("lastHost", ""), "Tower");
    EXPECT_EQ(t.table.settings.get("rfrsRate", ""), "0");

    t.rmote.txtRemName_Change("");
    // With the host name emptied, connecting is refused with a message box.
    t.rmote.cmdConnect_Click();
    EXPECT_EQ(shown(t).back(), "Please enter the name or IP address of the host");
}

// Past 255 connections come and gone, a host still numbers new ones: each
// takes the lowest number whose connection has closed.
TEST(Rmote, NumbersOfClosedConnectionsAreUsedAgainOnceAllHaveBeenGiven) {
    Network n;
    Terminal& host = n.host();
    // Keeps the window visible, so the many connections below go to the history instead of message
    // boxes.
    host.window.visible = true;
    // Every connection except 3 and 7 is closed right away. Once all kMaxTerminal numbers have
    // been given, each new one takes the lowest closed number, which keeps coming back to 1.
    for (int k = 1; k <= kMaxTerminal + 5; ++k) {
        SocketPort& c = n.net.addTerminal("C" + std::to_string(k));
        ASSERT_TRUE(c.connectTo("Castle", kTestPort));
        n.deliver();
        ASSERT_EQ(c.state(kHostSocket), SocketState::Connected) << "connection " << k;
        if (k != 7 && k != 3) c.close(kHostSocket);
        n.deliver();
    }
    EXPECT_FALSE(host.saw("refused"));
    Terminal& late = n.join("Late");
    // Trace: 1 and 2 are closed and free, 3 is held by connection 3, so the three late joins get
    // 1, 2 and then 4.
    EXPECT_EQ(late.game().seat.myTerminal, 1) << "the lowest number free";
    EXPECT_EQ(n.join("Later").game().seat.myTerminal, 2);
    EXPECT_EQ(n.join("Latest").game().seat.myTerminal, 4) << "3 is still connected";
    // connectionCount stops at kMaxTerminal once numbers are reused.
    EXPECT_EQ(host.rmote.connectionCount, kMaxTerminal);
}

TEST(Rmote, TheTwoHundredAndFiftySixthConnectionIsRefused) {
    Network n;
    Terminal& host = n.host();
    MemoryNetwork& net = n.net;
    std::vector<SocketPort*> clients;
    // Opens kMaxTerminal + 1 connections and keeps every one of them open.
    for (int k = 1; k <= kMaxTerminal + 1; ++k) {
        SocketPort& c = net.addTerminal("C" + std::to_string(k));
        ASSERT_TRUE(c.connectTo("Castle", kTestPort));
        clients.push_back(&c);
        n.deliver();
    }
    EXPECT_EQ(host.rmote.connectionCount, kMaxTerminal);
    EXPECT_EQ(clients[kMaxTerminal - 1]->state(kHostSocket), SocketState::Connected);
    // The connection after the last free number is closed by the host.
    EXPECT_EQ(clients[kMaxTerminal]->state(kHostSocket), SocketState::Closed);
    EXPECT_TRUE(host.saw("A connection was refused"));
}

// Pacing: the clock is watched for anybody waiting on it.
class WatchedClock final : public Clock {
  public:
    // Wraps a VirtualClock, passing every call through and counting the calls to waitUntil.
    explicit WatchedClock(VirtualClock& inner) : inner_(inner) {}
    double monotonicSeconds() const override { return inner_.monotonicSeconds(); }
    std::uint64_t seedValue() const override { return inner_.seedValue(); }
    void waitUntil(double seconds) override {
        ++waits;
        inner_.waitUntil(seconds);
    }
    // Counts blocking waits. Pacing must leave this at 0, because the sender never stops to wait.
    int waits = 0;

  private:
    VirtualClock& inner_;
};

// Messages given at once wait in the terminal's outbox and leave one interval
// apart on the network timer, while the sender goes on and the turn timers run.
TEST(Rmote, MessagesToOneTerminalLeaveOneIntervalApartWhileTheTurnTimersRun) {
    MemoryNetwork net;
    TestGame t;
    WatchedClock clock(t.clock);
    // The watched clock fills one of the Game's clock slots, so any waitUntil made through that
    // slot is counted.
    Game g{Ports{t.random, t.clock, clock, t.settings, t.dialogs, t.events, t.view}};
    RecordingWindow window;
    SocketPort& hostPort = net.addTerminal("Castle");
    Rmote host(g, hostPort, window);
    host.Form_Load();
    host.optHost_Click();
    host.optRefresh_Click(kRefreshLow);
    host.txtPort_Change("5070");
    host.cmdConnect_Click();
    SocketPort& client = net.addTerminal("North");
    // Rebuilds whole messages from the raw bytes with FrameReader and notes the virtual time at
    // which each one is complete.
    struct Arrivals : SocketEvents {
        VirtualClock* clock = nullptr;
        std::vector<long long> at;
        FrameReader reader;
        void connectionRequest(SocketNumber) override {}
        void connected(SocketNumber) override {}
        void dataArrived(SocketNumber, std::span<const std::uint8_t> bytes) override {
            reader.feed(bytes);
            while (reader.next()) at.push_back(clock->nowMs());
        }
        void closed(SocketNumber) override {}
        void error(SocketNumber, std::int32_t, const std::string&) override {}
    } arrivals;
    arrivals.clock = &t.clock;
    client.setEvents(&arrivals);
    ASSERT_TRUE(client.connectTo("Castle", 5070));
    while (net.deliverNext()) {
    }
    // Before any line is sent, the only message the client has received is its terminal number.
    ASSERT_EQ(arrivals.at.size(), 1u) << "the terminal number";

    int timer1Ticks = 0;
    // Counts Timer1 ticks to show that the turn timers keep running while messages wait.
    t.clock.setHandler([&](TimerId id) { timer1Ticks += id == TimerId::Timer1; });
    t.clock.setInterval(TimerId::Timer1, 50);
    t.clock.setEnabled(TimerId::Timer1, true);
    const long long given = t.clock.nowMs();
    for (const char* line : {"one\r\n", "two\r\n", "three\r\n"})
        ASSERT_TRUE(host.XmitString(1, kPublic, 0, line));
    // No virtual time passed and nothing waited: the three lines were only queued.
    EXPECT_EQ(t.clock.nowMs(), given);
    EXPECT_EQ(clock.waits, 0);
    // Alternates between delivering everything ready and stepping the virtual clock, with a cap of
    // five virtual seconds.
    while (arrivals.at.size() < 4 && t.clock.nowMs() < given + 5000) {
        while (net.deliverNext()) {
        }
        ASSERT_TRUE(t.clock.step());
    }
    ASSERT_EQ(arrivals.at.size(), 4u);
    // Compares the gaps second-to-third and third-to-fourth arrival, that is, between the three
    // lines; the first line is not measured against the terminal number.
    for (std::size_t k = 2; k < 4; ++k) EXPECT_GE(arrivals.at[k] - arrivals.at[k - 1], 400);
    // For example, if the last line arrived 900 ms after it was given, Timer1 must have ticked at
    // least 900 / 50 - 1 = 17 times.
    EXPECT_GE(timer1Ticks, (arrivals.at[3] - given) / 50 - 1) << "Timer1 ran all along";
    EXPECT_TRUE(t.clock.enabled(TimerId::Timer1));
    EXPECT_EQ(clock.waits, 0);
}

TEST(Rmote, AClientsPublicLineReachesEveryOtherClientUnderItsOwnNumber) {
    Network n;
    Terminal& host = n.host();
    Terminal& a = n.join("North");
    Terminal& b = n.join("South");
    Terminal& c = n.join("East");
    Lines atHost, atA, atB, atC;
    atHost.listen(host);
    atA.listen(a);
    atB.listen(b);
    atC.listen(c);
    // Terminal 2 sends to the host under its own number, and the host relays the line to every
    // other client.
    ASSERT_TRUE(b.rmote.XmitString(kHostSocket, kPublic, 2, "hello\r\n"));
    n.deliver();
    EXPECT_EQ(atHost.got, std::vector<std::string>{"2:hello\r\n"});
    EXPECT_EQ(atA.got, std::vector<std::string>{"2:hello\r\n"});
    EXPECT_EQ(atC.got, std::vector<std::string>{"2:hello\r\n"});
    EXPECT_TRUE(atB.got.empty()) << "not sent back to its sender";

    // A code the game does not know is passed to no one and changes nothing.
    ByteBuffer unknown{0, 0, 7};
    // Uses a code the game does not handle; the message is neither relayed nor treated as a
    // dropped message.
    ASSERT_TRUE(b.rmote.XmitBytes(kHostSocket, 18, 2, unknown));
    n.deliver();
    EXPECT_EQ(atA.got.size(), 1u);
    EXPECT_FALSE(host.saw("dropped"));
}

TEST(Rmote, MessagesCutAnywhereOrJoinedArriveWholeAndInOrder) {
    const std::string line = "a line long enough to cut\r\n";
    // A framed message is the length prefix, two header bytes and the text. Each cut from 1 to
    // framed - 1 splits the host's next arrival in two.
    const std::size_t framed = kLengthPrefix + 2 + line.size();
    for (std::size_t cut = 1; cut < framed; ++cut) {
        Network n;
        Terminal& host = n.host();
        Terminal& client = n.join("North");
        Lines got;
        got.listen(host);
        ASSERT_TRUE(n.net.splitNextArrival(host.port, 1, {cut}));
        ASSERT_TRUE(client.rmote.XmitString(kHostSocket, kPublic, 1, line));
        n.deliver();
        ASSERT_EQ(got.got, std::vector<std::string>{"1:" + line}) << "cut at " << cut;
    }
    Network n;
    Terminal& host = n.host();
    Terminal& client = n.join("North");
    Lines got;
    got.listen(host);
    // Joins the host's next three arrivals into one read, so one read carries three whole
    // messages.
    ASSERT_TRUE(n.net.mergeNextArrivals(host.port, 1, 3));
    for (const char* text : {"one\r\n", "two\r\n", "three\r\n"})
        ASSERT_TRUE(client.rmote.XmitString(kHostSocket, kPublic, 1, text));
    n.deliver();
    EXPECT_EQ(got.got, (std::vector<std::string>{"1:one\r\n", "1:two\r\n", "1:three\r\n"}));
}

TEST(Rmote, ALengthOutsideTheLimitsClosesThatConnection) {
    Network n;
    Terminal& host = n.host();
    Terminal& a = n.join("North");
    Terminal& b = n.join("South");
    // Its length gives a 1-byte message, below the limit, so the host closes only that sender's
    // connection and says how long the message claimed to be.
    const ByteBuffer tooShort{1, 0, 0, 0, 9};
    ASSERT_TRUE(a.port.send(kHostSocket, tooShort));
    n.deliver();
    EXPECT_TRUE(host.saw("Terminal 1 sent a message 1 bytes long; its connection is closed."));
    EXPECT_TRUE(host.saw("Terminal 1 has disconnected."));
    EXPECT_EQ(a.game().seat.networkRole, role::Alone) << "the client learns its connection is gone";
    // The other client's connection is untouched.
    EXPECT_EQ(b.port.state(kHostSocket), SocketState::Connected);
}

TEST(Rmote, TerminalsShareOneTimeAndEachKeepsItsTimers) {
    Network n;
    Terminal& host = n.host();
    Terminal& client = n.join("North");
    VirtualClock& h = host.table.clock;
    VirtualClock& c = client.table.clock;
    std::vector<std::string> fired;
    h.setHandler([&](TimerId) { fired.push_back("host at " + std::to_string(h.nowMs())); });
    c.setHandler([&](TimerId) {
        fired.push_back("client at " + std::to_string(c.nowMs()));
        // The client's handler turns off Timer3 after its first firing, so only the host's timer
        // keeps firing.
        c.setEnabled(TimerId::Timer3, false);
    });
    const long long start = h.nowMs();
    h.setInterval(TimerId::Timer1, 300);
    h.setEnabled(TimerId::Timer1, true);
    c.setInterval(TimerId::Timer3, 100);
    c.setEnabled(TimerId::Timer3, true);
    // Each step runs to the next timer due on the shared time: the client's at 100, then the
    // host's at 300 and 600.
    EXPECT_EQ(n.run(3), 3u) << "the host's timer runs on";
    EXPECT_EQ(fired, (std::vector<std::string>{"client at " + std::to_string(start + 100),
                                               "host at " + std::to_string(start + 300),
                                               "host at " + std::to_string(start + 600)}));
    // The client's clock moved on with the host's, though its own timer had stopped.
    EXPECT_EQ(c.nowMs(), start + 600);
}

TEST(Rmote, AFloodOfBadMessagesKeepsTheHistoryToItsLimit) {
    Network n;
    Terminal& host = n.host();
    Terminal& client = n.join("North");
    // Floods the host with code-0 messages, which only the host may send, so each one is dropped
    // with a line in the history.
    for (int k = 0; k < 5000; ++k) {
        ByteBuffer forged{0, 0, 'x'};
        ASSERT_TRUE(client.rmote.XmitBytes(kHostSocket, 0, 1, forged));
    }
    n.deliver();
    const std::string& h = host.rmote.model.history;
    // The history is trimmed to kHistoryLimit by dropping whole lines from the front, so it still
    // begins at a line start, and historyDropped records that some were removed.
    EXPECT_LE(h.size(), kHistoryLimit);
    EXPECT_GT(host.rmote.model.historyDropped, 0u);
    EXPECT_TRUE(h.ends_with("A message with code 0 from terminal 1 was dropped: only the host "
                            "sends it.\r\n"));
    EXPECT_TRUE(h.starts_with("A message with code 0")) << "whole lines go";
}

} // namespace
} // namespace tarkhal::test
