// The socket port on real TCP over the loopback address: events only from the
// event loop, bytes whole and in order, closes and errors as the port's
// contract tells them.
#include "net/transport/tcp_port.h"
#include "window_fixture.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarkhal {
namespace {

using test::runEventsUntil;

// Logs each event as "name socket". Bytes are appended per socket, and error numbers and texts go
// into two parallel lists. Any callback that comes while the shared flag is set counts in
// duringCalls, which TearDown requires to be zero.
struct Recorder final : SocketEvents {
    std::vector<std::string> events;
    std::map<SocketNumber, std::string> bytes;
    std::vector<std::int32_t> errorNumbers;
    std::vector<std::string> errorTexts;
    // Set by the test around each call on a port: no event may come then.
    const bool* calling = nullptr;
    // Callbacks that came from inside a port call rather than from the event loop.
    int duringCalls = 0;

    void note(const std::string& what, SocketNumber s) {
        if (calling && *calling) ++duringCalls;
        events.push_back(what + " " + std::to_string(s));
    }
    void connectionRequest(SocketNumber s) override { note("request", s); }
    void connected(SocketNumber s) override { note("connected", s); }
    // Data is kept out of the events list, so event sequences compare without it. Appending makes
    // the result the same however the bytes were split into chunks.
    void dataArrived(SocketNumber s, std::span<const std::uint8_t> data) override {
        if (calling && *calling) ++duringCalls;
        bytes[s].append(data.begin(), data.end());
    }
    void closed(SocketNumber s) override { note("closed", s); }
    void error(SocketNumber s, std::int32_t number, const std::string& text) override {
        note("error", s);
        errorNumbers.push_back(number);
        errorTexts.push_back(text);
    }
    bool has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

// Views the string's characters as bytes without copying. For a temporary such as asBytes("x"),
// the span stays valid until the end of the full expression, which covers the send it is passed
// to.
std::span<const std::uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A host listening on the loopback address and a client, each with its events.
struct TcpPorts : ::testing::Test {
    bool calling = false;
    TcpPort host{QHostAddress::LocalHost};
    TcpPort client{QHostAddress::LocalHost};
    Recorder hostEvents, clientEvents;

    // Both recorders watch the one flag, so a callback from either port during any call is
    // counted.
    void SetUp() override {
        hostEvents.calling = clientEvents.calling = &calling;
        host.setEvents(&hostEvents);
        client.setEvents(&clientEvents);
    }
    // Runs calls on the ports with `calling` set.
    template <typename F> decltype(auto) call(F f) {
        // The flag is set and bound in one step. The destructor clears it after f returns, or if f
        // throws, and decltype(auto) passes f's result through unchanged, void included.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{calling = true};
        return f();
    }
    // Listens, connects and accepts the connection as terminal 1.
    void connect() {
        // Port 0 lets the system pick a free port, which is then read back through localPort.
        ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
        ASSERT_NE(host.localPort(), 0);
        ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", host.localPort()); }));
        // A request comes in on the listening socket 0, and accept gives the connection the number
        // 1.
        ASSERT_TRUE(runEventsUntil([&] { return hostEvents.has("request 0"); }));
        ASSERT_TRUE(call([&] { return host.accept(1); }));
        ASSERT_TRUE(runEventsUntil([&] { return clientEvents.has("connected 0"); }));
        EXPECT_EQ(host.state(1), SocketState::Connected);
        EXPECT_EQ(client.state(0), SocketState::Connected);
    }
    void TearDown() override {
        EXPECT_EQ(hostEvents.duringCalls, 0);
        EXPECT_EQ(clientEvents.duringCalls, 0);
    }
};

TEST_F(TcpPorts, BytesCrossWholeAndInOrderBothWays) {
    connect();
    // Accepting leaves socket 0 listening.
    EXPECT_EQ(host.state(0), SocketState::Listening);
    EXPECT_FALSE(call([&] { return host.accept(2); })) << "no request waits";
    EXPECT_FALSE(call([&] { return host.send(0, asBytes("x")); })) << "socket 0 only listens";
    EXPECT_FALSE(call([&] { return host.send(2, asBytes("x")); }));

    std::string up, down;
    for (int i = 0; i < 200; ++i) {
        const std::string a = "client line " + std::to_string(i) + ";";
        // Lengths vary with i: i = 0 sends a bare "|", and i = 150 sends 5550 % 5000 = 550 h's and
        // then "|".
        const std::string b = std::string(static_cast<std::size_t>(i * 37 % 5000), 'h') + "|";
        ASSERT_TRUE(call([&] { return client.send(0, asBytes(a)); }));
        ASSERT_TRUE(call([&] { return host.send(1, asBytes(b)); }));
        up += a;
        down += b;
    }
    // The wait is on sizes only. The equality checks that follow then catch reordered, lost or
    // extra bytes.
    ASSERT_TRUE(runEventsUntil([&] {
        return hostEvents.bytes[1].size() >= up.size() &&
               clientEvents.bytes[0].size() >= down.size();
    }));
    EXPECT_EQ(hostEvents.bytes[1], up);
    EXPECT_EQ(clientEvents.bytes[0], down);
}

TEST_F(TcpPorts, TheOtherSideClosingIsToldOnlyThere) {
    connect();
    // A local close reports nothing on the closing side; only the peer is told.
    call([&] { client.close(0); });
    EXPECT_EQ(client.state(0), SocketState::Closed);
    ASSERT_TRUE(runEventsUntil([&] { return hostEvents.has("closed 1"); }));
    EXPECT_EQ(host.state(1), SocketState::Closed);
    EXPECT_FALSE(clientEvents.has("closed 0"));
    // The number serves a new connection.
    ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", host.localPort()); }));
    // An older "request 0" is already logged, so has() would pass at once. Checking the newest
    // event waits for the new request.
    ASSERT_TRUE(runEventsUntil([&] { return hostEvents.events.back() == "request 0"; }));
    // Socket number 1 was freed by the close, so it can be used again.
    EXPECT_TRUE(call([&] { return host.accept(1); }));
}

// The request waits while the client sends and leaves: taking it brings what
// came meanwhile, after the call.
TEST_F(TcpPorts, ARequestTakenLateBringsItsBytesAndItsClose) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", host.localPort()); }));
    // The client counts as connected even though the host has not accepted.
    ASSERT_TRUE(runEventsUntil(
        [&] { return hostEvents.has("request 0") && clientEvents.has("connected 0"); }));
    ASSERT_TRUE(call([&] { return client.send(0, asBytes("early")); }));
    call([&] { client.close(0); });
    // The bytes and the close reach the host while the request is still waiting.
    test::runEventsFor(200);
    ASSERT_TRUE(call([&] { return host.accept(1); }));
    // Accept itself delivers nothing beyond the earlier request. The data and the close come
    // later, from the event loop.
    EXPECT_EQ(hostEvents.events, std::vector<std::string>{"request 0"});
    ASSERT_TRUE(runEventsUntil([&] { return hostEvents.has("closed 1"); }));
    EXPECT_EQ(hostEvents.bytes[1], "early");
    EXPECT_EQ(host.state(1), SocketState::Closed);
}

TEST_F(TcpPorts, NothingComesForASocketClosedOnTheBytesBeforeItsClose) {
    struct ClosingOnData final : SocketEvents {
        TcpPort& port;
        std::vector<std::string> events;
        explicit ClosingOnData(TcpPort& p) : port(p) {}
        void connectionRequest(SocketNumber) override { events.emplace_back("request"); }
        void connected(SocketNumber) override { events.emplace_back("connected"); }
        void dataArrived(SocketNumber s, std::span<const std::uint8_t>) override {
            events.emplace_back("data");
            port.close(s);
        }
        void closed(SocketNumber) override { events.emplace_back("closed"); }
        void error(SocketNumber, std::int32_t, const std::string&) override {
            events.emplace_back("error");
        }
    } closer(host);
    // These calls are not made through call(), and the fixture's host recorder is detached, so
    // events go only to this handler.
    host.setEvents(&closer);
    ASSERT_EQ(host.listen(0), ListenResult::Listening);
    ASSERT_TRUE(client.connectTo("127.0.0.1", host.localPort()));
    ASSERT_TRUE(runEventsUntil([&] { return !closer.events.empty(); }));
    ASSERT_TRUE(runEventsUntil([&] { return clientEvents.has("connected 0"); }));
    ASSERT_TRUE(client.send(0, asBytes("bad")));
    client.close(0);
    test::runEventsFor(200);
    ASSERT_TRUE(host.accept(1));
    test::runEventsFor(200);
    // The close that was already pending for socket 1 is not reported, because the handler closed
    // the socket itself when the data came.
    EXPECT_EQ(closer.events, (std::vector<std::string>{"request", "data"}));
    // Detached before closer goes out of scope, because the port lives on in the fixture.
    host.setEvents(nullptr);
}

TEST_F(TcpPorts, BytesSentJustBeforeAHostClosesStillArrive) {
    connect();
    const std::string last(100000, 'z');
    // Both closes follow the send at once. The client must still get all 100000 bytes before its
    // close event.
    EXPECT_TRUE(call([&] {
        const bool sent = host.send(1, asBytes(last));
        host.close(1);
        host.close(0);
        return sent;
    }));
    EXPECT_EQ(host.state(0), SocketState::Closed);
    // Closing the listening socket sets the local port back to 0.
    EXPECT_EQ(host.localPort(), 0);
    ASSERT_TRUE(runEventsUntil([&] { return clientEvents.has("closed 0"); }));
    EXPECT_EQ(clientEvents.bytes[0], last);
    EXPECT_EQ(client.state(0), SocketState::Closed);
    // The host's own closes are not reported to the host.
    EXPECT_EQ(hostEvents.events, std::vector<std::string>{"request 0"});
}

TEST_F(TcpPorts, ARefusedConnectionIsAnErrorAndLeavesSocketZeroClosed) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    // A port the system gave out and then freed, so nothing listens on it when the client tries.
    const std::uint16_t unused = host.localPort();
    call([&] { host.close(0); });
    // The connect is only started here, so it succeeds. A second one fails while socket 0 is still
    // busy with it.
    ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", unused); }));
    EXPECT_FALSE(call([&] { return client.connectTo("127.0.0.1", unused); })) << "socket 0 busy";
    ASSERT_TRUE(runEventsUntil([&] { return !clientEvents.events.empty(); }));
    // A refused connection gives an error and no "closed" event.
    EXPECT_EQ(clientEvents.events, std::vector<std::string>{"error 0"});
    // The number is Qt's own socket error value.
    EXPECT_EQ(clientEvents.errorNumbers[0], QAbstractSocket::ConnectionRefusedError);
    EXPECT_FALSE(clientEvents.errorTexts[0].empty());
    EXPECT_EQ(client.state(0), SocketState::Closed);
    // An empty host name is turned down at once, now that socket 0 is free again.
    EXPECT_FALSE(call([&] { return client.connectTo("", unused); }));
}

TEST_F(TcpPorts, ListeningTellsWhyItFailed) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    EXPECT_EQ(call([&] { return host.listen(0); }), ListenResult::Failed) << "already listening";
    // The client tries to listen on the port the host already holds. That gives PortInUse and
    // leaves the client with no socket and no port.
    EXPECT_EQ(call([&] { return client.listen(host.localPort()); }), ListenResult::PortInUse);
    EXPECT_EQ(client.state(0), SocketState::Closed);
    EXPECT_EQ(client.localPort(), 0);
    EXPECT_FALSE(host.localHostName().empty());
}

} // namespace
} // namespace tarkhal
