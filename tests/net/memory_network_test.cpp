// The in-memory network: connections, the promises of the socket port, and the
// faults a test can put on a connection.
#include "net/memory_network.h"

#include "net/byte_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace tarkhal {
namespace {

// Caps each deliverAll, so a test whose terminals keep answering still ends.
constexpr std::size_t kBound = 1000;

ByteBuffer counting(std::size_t n, std::uint8_t first) {
    ByteBuffer b(n);
    std::iota(b.begin(), b.end(), first);
    return b;
}

// Logs each event as its kind followed by the socket number, so "data 5 1" is five bytes on socket
// 1; bytes are gathered per socket, and onData runs after they are stored so a handler can answer
// them.
struct Recorder : SocketEvents {
    std::vector<std::string> log;
    std::map<SocketNumber, ByteBuffer> received;
    std::function<void(SocketNumber)> onData;

    void note(const std::string& what, SocketNumber s) {
        log.push_back(what + " " + std::to_string(s));
    }
    void connectionRequest(SocketNumber s) override { note("request", s); }
    void connected(SocketNumber s) override { note("connected", s); }
    void dataArrived(SocketNumber s, std::span<const std::uint8_t> bytes) override {
        note("data " + std::to_string(bytes.size()), s);
        received[s].insert(received[s].end(), bytes.begin(), bytes.end());
        if (onData) onData(s);
    }
    void closed(SocketNumber s) override { note("closed", s); }
    // Only the number is logged; the text is dropped, giving entries such as "error 2 0".
    void error(SocketNumber s, std::int32_t number, const std::string&) override {
        note("error " + std::to_string(number), s);
    }
};

using Log = std::vector<std::string>;

class MemoryNetworkTest : public ::testing::Test {
  protected:
    // Events are attached before listen so nothing is missed; listen(0) lets the network pick the
    // port, read back through localPort().
    void SetUp() override {
        host.setEvents(&hostLog);
        north.setEvents(&northLog);
        south.setEvents(&southLog);
        ASSERT_EQ(host.listen(0), ListenResult::Listening);
    }

    // Connects the client to the host as terminal n and forgets the events.
    void join(SocketPort& client, SocketNumber n) {
        ASSERT_TRUE(client.connectTo("Castle", host.localPort()));
        // The first delivery carries the request to the host so accept has one to take; the second
        // carries connected() back to the client.
        net.deliverAll(kBound);
        ASSERT_TRUE(host.accept(n));
        net.deliverAll(kBound);
        ASSERT_EQ(client.state(kHostSocket), SocketState::Connected);
        ASSERT_EQ(host.state(n), SocketState::Connected);
        forget();
    }

    void joinBoth() {
        join(north, 1);
        join(south, 2);
    }

    void forget() {
        // Replacing each Recorder also drops its onData handler and its received bytes.
        for (Recorder* r : {&hostLog, &northLog, &southLog}) *r = Recorder{};
    }

    // Declared before the terminal references, so the network is built first when those members
    // are initialised from it.
    MemoryNetwork net;
    SocketPort& host = net.addTerminal("Castle");
    SocketPort& north = net.addTerminal("North");
    SocketPort& south = net.addTerminal("South");
    Recorder hostLog, northLog, southLog;
};

TEST_F(MemoryNetworkTest, HostAndTwoClientsConnectAndExchangeBytesBothWays) {
    ASSERT_TRUE(north.connectTo("castle", host.localPort()));
    ASSERT_TRUE(south.connectTo("127.0.0.1", host.localPort()));
    EXPECT_EQ(north.state(kHostSocket), SocketState::Connecting);
    EXPECT_EQ(net.deliverAll(kBound), 2u);
    // Connection requests arrive on socket 0, the listening socket, whatever number accept later
    // gives.
    EXPECT_EQ(hostLog.log, (Log{"request 0", "request 0"}));
    ASSERT_TRUE(host.accept(1));
    ASSERT_TRUE(host.accept(2));
    EXPECT_FALSE(host.accept(3)) << "no request left";
    EXPECT_EQ(net.deliverAll(kBound), 2u);
    EXPECT_EQ(northLog.log, (Log{"connected 0"}));
    EXPECT_EQ(southLog.log, (Log{"connected 0"}));

    ASSERT_TRUE(north.send(kHostSocket, counting(5, 10)));
    ASSERT_TRUE(south.send(kHostSocket, counting(3, 20)));
    ASSERT_TRUE(host.send(2, counting(4, 30)));
    ASSERT_TRUE(host.send(1, counting(2, 40)));
    ASSERT_TRUE(north.send(kHostSocket, counting(1, 50)));
    // Five sends make five deliveries, in the order the sends were called across all sockets.
    EXPECT_EQ(net.deliverAll(kBound), 5u);
    EXPECT_FALSE(net.deliverNext());

    EXPECT_EQ(hostLog.log, (Log{"request 0", "request 0", "data 5 1", "data 3 2", "data 1 1"}));
    ByteBuffer fromNorth = counting(5, 10);
    append(fromNorth, counting(1, 50));
    EXPECT_EQ(hostLog.received[1], fromNorth);
    EXPECT_EQ(hostLog.received[2], counting(3, 20));
    // A client sees the host on socket 0.
    EXPECT_EQ(northLog.received[0], counting(2, 40));
    EXPECT_EQ(southLog.received[0], counting(4, 30));
}

TEST_F(MemoryNetworkTest, TheSameCallsGiveTheSameDeliveries) {
    // Each run builds a fresh network, so equal logs show that delivery order follows only the
    // order of calls.
    const auto run = [] {
        MemoryNetwork n;
        SocketPort& h = n.addTerminal("Castle");
        SocketPort& a = n.addTerminal("North");
        SocketPort& b = n.addTerminal("South");
        Recorder hl, al, bl;
        h.setEvents(&hl);
        a.setEvents(&al);
        b.setEvents(&bl);
        EXPECT_EQ(h.listen(0), ListenResult::Listening);
        EXPECT_TRUE(a.connectTo("Castle", h.localPort()));
        EXPECT_TRUE(b.connectTo("Castle", h.localPort()));
        n.deliverAll(kBound);
        EXPECT_TRUE(h.accept(1));
        EXPECT_TRUE(h.accept(2));
        n.deliverAll(kBound);
        // 3 - s sends to the other client: data on socket 1 answers socket 2 and the reverse.
        hl.onData = [&](SocketNumber s) { EXPECT_TRUE(h.send(3 - s, counting(2, 0))); };
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(a.send(kHostSocket, counting(3, 0)));
            EXPECT_TRUE(b.send(kHostSocket, counting(4, 0)));
        }
        n.deliverAll(kBound);
        return std::vector<Log>{hl.log, al.log, bl.log};
    };
    EXPECT_EQ(run(), run());
}

TEST_F(MemoryNetworkTest, NoEventComesFromInsideACall) {
    ASSERT_TRUE(north.connectTo("Castle", host.localPort()));
    // An unknown name is still accepted by connectTo; the failure only arrives later, as error 2.
    ASSERT_TRUE(south.connectTo("Nowhere", host.localPort()));
    EXPECT_TRUE(hostLog.log.empty());
    EXPECT_TRUE(southLog.log.empty());
    ASSERT_TRUE(net.deliverNext());
    EXPECT_EQ(hostLog.log, (Log{"request 0"}));
    ASSERT_TRUE(host.accept(1));
    ASSERT_TRUE(host.send(1, counting(3, 0)));
    // Closing socket 0 stops listening but leaves accepted connection 1 in place.
    host.close(kHostSocket);
    EXPECT_TRUE(northLog.log.empty());
    EXPECT_EQ(north.state(kHostSocket), SocketState::Connecting) << "until connected() comes";

    // A handler that sends gets its answer on a later delivery, not inside its own.
    northLog.onData = [&](SocketNumber) {
        EXPECT_TRUE(north.send(kHostSocket, counting(1, 9)));
        EXPECT_TRUE(hostLog.received.empty());
    };
    net.deliverAll(kBound);
    EXPECT_EQ(northLog.log, (Log{"connected 0", "data 3 0"}));
    EXPECT_EQ(southLog.log, (Log{"error 2 0"}));
    // North's answer sent from inside its handler still arrives within the same deliverAll, on a
    // later step.
    EXPECT_EQ(hostLog.received[1], counting(1, 9));
}

TEST_F(MemoryNetworkTest, DeliveryStopsAtItsBoundWhenTerminalsKeepAnswering) {
    joinBoth();
    // Host and north echo each other, so deliveries would never run out without the bound.
    hostLog.onData = [&](SocketNumber s) { EXPECT_TRUE(host.send(s, counting(2, 0))); };
    northLog.onData = [&](SocketNumber) { EXPECT_TRUE(north.send(kHostSocket, counting(2, 0))); };
    ASSERT_TRUE(north.send(kHostSocket, counting(2, 0)));
    EXPECT_EQ(net.deliverAll(50), 50u);
    EXPECT_TRUE(net.deliverNext()) << "still going, only the bound stopped it";
}

TEST_F(MemoryNetworkTest, ListenAndConnectRefuseWhatCannotBeDone) {
    MemoryNetwork other;
    SocketPort& x = other.addTerminal("X");
    SocketPort& y = other.addTerminal("Y");
    ASSERT_EQ(x.listen(707), ListenResult::Listening);
    EXPECT_EQ(x.localPort(), 707);
    EXPECT_EQ(x.listen(708), ListenResult::Failed) << "already listening";
    EXPECT_EQ(y.listen(707), ListenResult::PortInUse);
    // From here on, ports below 1024 need permission; the refused listen leaves localPort at 0.
    other.requirePermissionBelow(1024);
    EXPECT_EQ(y.listen(1023), ListenResult::NoPermission);
    EXPECT_EQ(y.localPort(), 0);
    ASSERT_EQ(y.listen(0), ListenResult::Listening);
    // Port 0 picks a free port, never the 707 already in use.
    EXPECT_NE(y.localPort(), 0);
    EXPECT_NE(y.localPort(), 707);
    EXPECT_FALSE(y.connectTo("X", 707)) << "socket 0 is listening";
    y.close(kHostSocket);
    // Closing the listening socket frees it for connectTo and sets the port back to 0.
    EXPECT_EQ(y.localPort(), 0);
    // An empty host name is refused at once and the socket stays Closed.
    EXPECT_FALSE(y.connectTo("", 707));
    EXPECT_EQ(y.state(kHostSocket), SocketState::Closed);
    EXPECT_FALSE(x.accept(1)) << "no request";

    struct Case {
        std::string host;
        std::uint16_t port;
        std::string event;
    };
    // In these cases, nothing listening at the port gives error 1 and an unknown name gives error
    // 2.
    const Case cases[] = {
        {"X", 707, "request 0"},         {"localhost", 707, "request 0"},
        {"127.0.0.1", 707, "request 0"}, {"Y", 707, "error 1 0"}, // Y does not listen on it
        {"X", 709, "error 1 0"},         {"Z", 707, "error 2 0"},
    };
    for (const Case& c : cases) {
        Recorder xl, yl;
        x.setEvents(&xl);
        y.setEvents(&yl);
        ASSERT_TRUE(y.connectTo(c.host, c.port)) << c.host;
        other.deliverAll(kBound);
        // Request cases land in x's log; failures land in y's.
        const Log& got = c.event.starts_with("request") ? xl.log : yl.log;
        EXPECT_EQ(got, Log{c.event}) << c.host << ":" << c.port;
        // Closing returns socket 0 to Closed so the next case can connect again.
        y.close(kHostSocket);
        EXPECT_EQ(y.state(kHostSocket), SocketState::Closed);
    }
}

TEST_F(MemoryNetworkTest, AcceptTakesOnlyAClosedNumberFromOne) {
    join(north, 1);
    ASSERT_TRUE(south.connectTo("Castle", host.localPort()));
    net.deliverAll(kBound);
    // Numbers 0 and below are refused, as is one already connected; none of the refusals uses up
    // the waiting request.
    EXPECT_FALSE(host.accept(0));
    EXPECT_FALSE(host.accept(-1));
    EXPECT_FALSE(host.accept(1)) << "terminal 1 is connected";
    EXPECT_TRUE(host.accept(2)) << "the request still waits after the refusals";
}

TEST_F(MemoryNetworkTest, SendFailsOnEverySocketThatIsNotConnected) {
    ASSERT_TRUE(north.connectTo("Castle", host.localPort()));
    const ByteBuffer bytes = counting(4, 0);
    EXPECT_FALSE(host.send(kHostSocket, bytes)) << "listening";
    EXPECT_FALSE(north.send(kHostSocket, bytes)) << "connecting";
    EXPECT_FALSE(host.send(5, bytes)) << "never used";
    EXPECT_FALSE(south.send(kHostSocket, bytes)) << "closed";
    // Numbers never used or out of any range report Closed.
    for (const SocketNumber s : {-1, 1, 255, 100000}) {
        EXPECT_EQ(host.state(s), SocketState::Closed) << s;
    }
    net.deliverAll(kBound);
    EXPECT_EQ(hostLog.log, (Log{"request 0"})) << "nothing was sent";
}

TEST_F(MemoryNetworkTest, AfterCloseNoEventComesForTheSocket) {
    joinBoth();
    ASSERT_TRUE(north.send(kHostSocket, counting(6, 0)));
    ASSERT_TRUE(host.send(1, counting(2, 0)));
    // A second close of the same number leaves nothing else to observe.
    host.close(1);
    host.close(1);
    EXPECT_EQ(host.state(1), SocketState::Closed);
    EXPECT_FALSE(host.send(1, counting(2, 0)));
    net.deliverAll(kBound);
    EXPECT_TRUE(hostLog.log.empty()) << "not even the bytes on their way";
    // Bytes sent before the close still arrive, then the close.
    EXPECT_EQ(northLog.log, (Log{"data 2 0", "closed 0"}));
    EXPECT_EQ(north.state(kHostSocket), SocketState::Closed);
    EXPECT_FALSE(north.send(kHostSocket, counting(1, 0)));
    EXPECT_TRUE(southLog.log.empty());

    // The number can be used again at once; nothing of its last use reaches it.
    SocketPort& east = net.addTerminal("East");
    ASSERT_TRUE(east.connectTo("Castle", host.localPort()));
    net.deliverAll(kBound);
    forget();
    // South's bytes are in flight to host socket 2 when it closes; the same number then goes to
    // east, and those bytes must not reach it.
    ASSERT_TRUE(south.send(kHostSocket, counting(3, 0)));
    host.close(2);
    ASSERT_TRUE(host.accept(2));
    net.deliverAll(kBound);
    EXPECT_TRUE(hostLog.log.empty());
    EXPECT_EQ(host.state(2), SocketState::Connected);
    EXPECT_EQ(east.state(kHostSocket), SocketState::Connected);
}

TEST_F(MemoryNetworkTest, StoppingListeningRefusesTheWaitingRequests) {
    ASSERT_TRUE(north.connectTo("Castle", host.localPort()));
    // Only north's request is delivered; south's is still in flight when listening stops.
    ASSERT_TRUE(net.deliverNext());
    ASSERT_TRUE(south.connectTo("Castle", host.localPort()));
    host.close(kHostSocket);
    EXPECT_EQ(host.localPort(), 0);
    net.deliverAll(kBound);
    EXPECT_EQ(hostLog.log, (Log{"request 0"}));
    // Both requests are refused with error 1, the delivered but unaccepted one and the undelivered
    // one alike.
    EXPECT_EQ(northLog.log, (Log{"error 1 0"}));
    EXPECT_EQ(southLog.log, (Log{"error 1 0"}));
    EXPECT_EQ(north.state(kHostSocket), SocketState::Closed);
}

TEST_F(MemoryNetworkTest, AClientThatGivesUpBeforeAcceptIsClosedAtOnce) {
    ASSERT_TRUE(north.connectTo("Castle", host.localPort()));
    net.deliverAll(kBound);
    // North gives up before accept, yet accept still succeeds; the host then hears closed on 1,
    // and north hears nothing more.
    north.close(kHostSocket);
    ASSERT_TRUE(host.accept(1));
    net.deliverAll(kBound);
    EXPECT_EQ(hostLog.log, (Log{"request 0", "closed 1"}));
    EXPECT_TRUE(northLog.log.empty());
}

TEST_F(MemoryNetworkTest, ASplitAtAnyOffsetGivesTheSameBytesInOrder) {
    joinBoth();
    const ByteBuffer message = counting(9, 1);
    const ByteBuffer after = counting(3, 100);
    // Offsets 0 and 9 cut nothing, giving two data events for the two sends; any offset inside the
    // message adds a third.
    for (std::size_t at = 0; at <= message.size(); ++at) {
        forget();
        ASSERT_TRUE(net.splitNextArrival(host, 1, {at}));
        ASSERT_TRUE(north.send(kHostSocket, message));
        ASSERT_TRUE(north.send(kHostSocket, after));
        net.deliverAll(kBound);
        ByteBuffer expected = message;
        append(expected, after);
        EXPECT_EQ(hostLog.received[1], expected) << at;
        const bool inside = at > 0 && at < message.size();
        EXPECT_EQ(hostLog.log.size(), inside ? 3u : 2u) << at;
    }

    // Several offsets, some unusable: they are left out.
    forget();
    // Only 2 and 5 cut the nine bytes into 2, 3 and 4; the repeated 2, the 1 coming after 2, the 9
    // at the end and the 40 beyond it are left out.
    ASSERT_TRUE(net.splitNextArrival(north, 0, {2, 2, 1, 5, 9, 40}));
    ASSERT_TRUE(host.send(1, message));
    net.deliverAll(kBound);
    EXPECT_EQ(northLog.log, (Log{"data 2 0", "data 3 0", "data 4 0"}));
    EXPECT_EQ(northLog.received[0], message);
}

TEST_F(MemoryNetworkTest, AMergeJoinsTheSendsOfOneWayOnly) {
    joinBoth();
    // Only north's sends to host socket 1 are merged: its first three 2-byte sends become one
    // 6-byte event and the fourth arrives alone, while south's sends and the host's sends pass
    // untouched.
    ASSERT_TRUE(net.mergeNextArrivals(host, 1, 3));
    for (std::uint8_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(north.send(kHostSocket, counting(2, static_cast<std::uint8_t>(10 * i))));
        ASSERT_TRUE(south.send(kHostSocket, counting(1, 0)));
        ASSERT_TRUE(host.send(1, counting(1, 0)));
    }
    net.deliverAll(kBound);
    EXPECT_EQ(std::count(hostLog.log.begin(), hostLog.log.end(), "data 6 1"), 1);
    EXPECT_EQ(std::count(hostLog.log.begin(), hostLog.log.end(), "data 2 1"), 1);
    EXPECT_EQ(std::count(hostLog.log.begin(), hostLog.log.end(), "data 1 2"), 4);
    EXPECT_EQ(northLog.log.size(), 4u);
    ByteBuffer expected;
    for (std::uint8_t i = 0; i < 4; ++i)
        append(expected, counting(2, static_cast<std::uint8_t>(10 * i)));
    EXPECT_EQ(hostLog.received[1], expected);

    // Fewer on their way than asked for: those there are come together; a close
    // after them is not swallowed.
    forget();
    // Five are asked for but only two are sent; they join into one 4-byte event, and the close
    // still comes on its own.
    ASSERT_TRUE(net.mergeNextArrivals(north, 0, 5));
    ASSERT_TRUE(host.send(1, counting(2, 0)));
    ASSERT_TRUE(host.send(1, counting(2, 0)));
    host.close(1);
    net.deliverAll(kBound);
    EXPECT_EQ(northLog.log, (Log{"data 4 0", "closed 0"}));
}

TEST_F(MemoryNetworkTest, AHeldConnectionWaitsWhileOthersPass) {
    joinBoth();
    // Holding stops both directions of north's connection, so only south's byte is delivered.
    ASSERT_TRUE(net.hold(north, kHostSocket));
    ASSERT_TRUE(north.send(kHostSocket, counting(1, 1)));
    ASSERT_TRUE(host.send(1, counting(1, 2)));
    ASSERT_TRUE(south.send(kHostSocket, counting(1, 3)));
    ASSERT_TRUE(north.send(kHostSocket, counting(2, 4)));
    EXPECT_EQ(net.deliverAll(kBound), 1u);
    EXPECT_EQ(hostLog.log, (Log{"data 1 2"}));
    EXPECT_FALSE(net.deliverNext());

    // Naming the host's end releases the connection too, and the three held sends arrive in send
    // order.
    ASSERT_TRUE(net.release(host, 1)) << "either end names the connection";
    EXPECT_EQ(net.deliverAll(kBound), 3u);
    EXPECT_EQ(hostLog.log, (Log{"data 1 2", "data 1 1", "data 2 1"}));
    EXPECT_EQ(northLog.log, (Log{"data 1 0"}));
}

TEST_F(MemoryNetworkTest, ACutClosesTheOtherEndOnlyAndDropsWhatWasOnItsWay) {
    joinBoth();
    // The hold keeps bytes in flight so that the cut can drop them.
    ASSERT_TRUE(net.hold(north, kHostSocket));
    ASSERT_TRUE(north.send(kHostSocket, counting(3, 0)));
    ASSERT_TRUE(host.send(1, counting(3, 0)));
    // North's end closes at once without an event; the host learns of it only by delivery, and
    // everything on its way in either direction, including the host's later send, is dropped.
    ASSERT_TRUE(net.cut(north, kHostSocket));
    EXPECT_EQ(north.state(kHostSocket), SocketState::Closed);
    EXPECT_EQ(host.state(1), SocketState::Connected) << "until it hears";
    EXPECT_TRUE(host.send(1, counting(1, 0))) << "it does not know yet";
    net.deliverAll(kBound);
    EXPECT_EQ(hostLog.log, (Log{"closed 1"}));
    EXPECT_EQ(host.state(1), SocketState::Closed);
    EXPECT_TRUE(northLog.log.empty());
    EXPECT_TRUE(southLog.log.empty());
    // Neither end can be cut twice, and a listening socket cannot be held.
    EXPECT_FALSE(net.cut(north, kHostSocket));
    EXPECT_FALSE(net.cut(host, 1));
    EXPECT_FALSE(net.hold(host, kHostSocket)) << "listening is no connection";

    // A client that never heard it was connected hears of a lost connection.
    ASSERT_TRUE(north.connectTo("Castle", host.localPort()));
    net.deliverAll(kBound);
    ASSERT_TRUE(host.accept(3));
    // The cut comes before connected() reaches north, so north hears error 3 instead of closed.
    ASSERT_TRUE(net.cut(host, 3));
    forget();
    net.deliverAll(kBound);
    EXPECT_EQ(northLog.log, (Log{"error 3 0"}));
    EXPECT_TRUE(hostLog.log.empty());
}

TEST_F(MemoryNetworkTest, ATerminalWithoutEventsStillChangesState) {
    // With no events attached, deliveries still happen and are counted, and north's state still
    // becomes Connected.
    north.setEvents(nullptr);
    ASSERT_TRUE(north.connectTo("Castle", host.localPort()));
    net.deliverAll(kBound);
    ASSERT_TRUE(host.accept(1));
    ASSERT_TRUE(host.send(1, counting(2, 0)));
    EXPECT_EQ(net.deliverAll(kBound), 2u);
    EXPECT_EQ(north.state(kHostSocket), SocketState::Connected);
}

} // namespace
} // namespace tarkhal
