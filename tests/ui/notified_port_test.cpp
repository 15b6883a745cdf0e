// The window's sockets on real TCP over the loopback address, driven by the
// window's event loop: events only from the loop, bytes whole and in order,
// closes and errors as the port's contract tells them, names looked up
// beside the loop.
#include "net/transport/local_addresses.h"
#include "net/transport/notified_port.h"
#include "window_fixture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace tarkhal {
namespace {

using test::runEventsUntil;

// Records each event as "what socket" text in order; bytes are gathered per socket, and error
// numbers and texts are kept in their order.
struct Recorder final : SocketEvents {
    std::vector<std::string> events;
    std::map<SocketNumber, std::string> bytes;
    std::vector<std::int32_t> errorNumbers;
    std::vector<std::string> errorTexts;
    // Set by the test around each call on a port: no event may come then.
    const bool* calling = nullptr;
    // Counts events that arrive while a port call is running. TearDown requires zero, so every
    // event must come from the event loop and none from inside a call.
    int duringCalls = 0;

    void note(const std::string& what, SocketNumber s) {
        if (calling && *calling) ++duringCalls;
        events.push_back(what + " " + std::to_string(s));
    }
    void connectionRequest(SocketNumber s) override { note("request", s); }
    void connected(SocketNumber s) override { note("connected", s); }
    void dataArrived(SocketNumber s, std::span<const std::uint8_t> data) override {
        // Data is not entered in events, so events lists only requests, connects, closes and
        // errors.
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

// A view over the string's bytes, valid only while the string lives. Each send here uses it within
// the same full expression.
std::span<const std::uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A host listening on the loopback address and a client, each with its events.
struct NotifiedPorts : ::testing::Test {
    bool calling = false;
    NotifiedPort host{ListenOn::Loopback};
    NotifiedPort client{ListenOn::Loopback};
    Recorder hostEvents, clientEvents;

    void SetUp() override {
        // Both recorders watch the one calling flag of the fixture.
        hostEvents.calling = clientEvents.calling = &calling;
        host.setEvents(&hostEvents);
        client.setEvents(&clientEvents);
    }
    // Runs calls on the ports with `calling` set.
    template <typename F> decltype(auto) call(F f) {
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{calling = true};
        return f();
    }
    // Listens, connects and accepts the connection as terminal 1.
    void connect() {
        // Listening on port 0 lets the system choose; the client then connects to whatever
        // localPort() reports.
        ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
        ASSERT_NE(host.localPort(), 0);
        ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", host.localPort()); }));
        // The request shows up on the host's socket 0, the one listening, and accept(1) makes it
        // terminal 1.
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

TEST_F(NotifiedPorts, BytesCrossWholeAndInOrderBothWays) {
    connect();
    // Accepting does not end listening: socket 0 still listens.
    EXPECT_EQ(host.state(0), SocketState::Listening);
    // With no request pending, accept fails. Send fails on the listening socket 0 and on the
    // unused socket 2.
    EXPECT_FALSE(call([&] { return host.accept(2); })) << "no request waits";
    EXPECT_FALSE(call([&] { return host.send(0, asBytes("x")); })) << "socket 0 only listens";
    EXPECT_FALSE(call([&] { return host.send(2, asBytes("x")); }));

    std::string up, down;
    for (int i = 0; i < 200; ++i) {
        const std::string a = "client line " + std::to_string(i) + ";";
        // The host's pieces vary in length as i*37 % 5000 plus a '|': at i = 150 that is 5550 %
        // 5000 = 550 'h's. Large and small writes are mixed in both directions.
        const std::string b = std::string(static_cast<std::size_t>(i * 37 % 5000), 'h') + "|";
        ASSERT_TRUE(call([&] { return client.send(0, asBytes(a)); }));
        ASSERT_TRUE(call([&] { return host.send(1, asBytes(b)); }));
        up += a;
        down += b;
    }
    // The loop runs until the totals are reached; the equality checks that follow prove the order
    // and the content.
    ASSERT_TRUE(runEventsUntil([&] {
        return hostEvents.bytes[1].size() >= up.size() &&
               clientEvents.bytes[0].size() >= down.size();
    }));
    EXPECT_EQ(hostEvents.bytes[1], up);
    EXPECT_EQ(clientEvents.bytes[0], down);
}

TEST_F(NotifiedPorts, TheOtherSideClosingIsToldOnlyThere) {
    connect();
    // Closing its own socket gives the client no closed event; only the host, on terminal 1, is
    // told.
    call([&] { client.close(0); });
    EXPECT_EQ(client.state(0), SocketState::Closed);
    ASSERT_TRUE(runEventsUntil([&] { return hostEvents.has("closed 1"); }));
    EXPECT_EQ(host.state(1), SocketState::Closed);
    EXPECT_FALSE(clientEvents.has("closed 0"));
    // The number serves a new connection, this time to a name looked up.
    ASSERT_TRUE(call([&] { return client.connectTo("localhost", host.localPort()); }));
    ASSERT_TRUE(runEventsUntil([&] { return hostEvents.events.back() == "request 0"; }));
    EXPECT_TRUE(call([&] { return host.accept(1); }));
}

// The request waits while the client sends and leaves: taking it brings what
// came meanwhile, after the call.
TEST_F(NotifiedPorts, ARequestTakenLateBringsItsBytesAndItsClose) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", host.localPort()); }));
    ASSERT_TRUE(runEventsUntil(
        [&] { return hostEvents.has("request 0") && clientEvents.has("connected 0"); }));
    ASSERT_TRUE(call([&] { return client.send(0, asBytes("early")); }));
    call([&] { client.close(0); });
    // The client's bytes and its close both happen while the request is still waiting to be
    // accepted.
    test::runEventsFor(200);
    ASSERT_TRUE(call([&] { return host.accept(1); }));
    // Right after accept only the request has been reported: the data and the close wait for the
    // event loop.
    EXPECT_EQ(hostEvents.events, std::vector<std::string>{"request 0"});
    ASSERT_TRUE(runEventsUntil([&] { return hostEvents.has("closed 1"); }));
    EXPECT_EQ(hostEvents.bytes[1], "early");
    EXPECT_EQ(host.state(1), SocketState::Closed);
}

TEST_F(NotifiedPorts, NothingComesForASocketClosedOnTheBytesBeforeItsClose) {
    struct ClosingOnData final : SocketEvents {
        NotifiedPort& port;
        std::vector<std::string> events;
        explicit ClosingOnData(NotifiedPort& p) : port(p) {}
        void connectionRequest(SocketNumber) override { events.emplace_back("request"); }
        void connected(SocketNumber) override { events.emplace_back("connected"); }
        // Closing the socket from inside dataArrived must stop any further event for it, including
        // the close the client already sent.
        void dataArrived(SocketNumber s, std::span<const std::uint8_t>) override {
            events.emplace_back("data");
            port.close(s);
        }
        void closed(SocketNumber) override { events.emplace_back("closed"); }
        void error(SocketNumber, std::int32_t, const std::string&) override {
            events.emplace_back("error");
        }
    } closer(host);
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
    EXPECT_EQ(closer.events, (std::vector<std::string>{"request", "data"}));
    // The port is detached before the local handler goes out of scope, since the fixture's port
    // outlives it.
    host.setEvents(nullptr);
}

TEST_F(NotifiedPorts, BytesSentJustBeforeAHostClosesStillArrive) {
    connect();
    const std::string last(100000, 'z');
    // The send and both closes run in one call, so the host closes right after a large send.
    EXPECT_TRUE(call([&] {
        const bool sent = host.send(1, asBytes(last));
        host.close(1);
        host.close(0);
        return sent;
    }));
    // Closing socket 0 ends listening, and localPort() then reports 0.
    EXPECT_EQ(host.state(0), SocketState::Closed);
    EXPECT_EQ(host.localPort(), 0);
    ASSERT_TRUE(runEventsUntil([&] { return clientEvents.has("closed 0"); }));
    EXPECT_EQ(clientEvents.bytes[0], last);
    EXPECT_EQ(client.state(0), SocketState::Closed);
    // The host's own closes give it no closed events.
    EXPECT_EQ(hostEvents.events, std::vector<std::string>{"request 0"});
}

TEST_F(NotifiedPorts, ARefusedConnectionIsAnErrorAndLeavesSocketZeroClosed) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    // A port taken from a listen that is then closed, so nothing is listening on it.
    const std::uint16_t unused = host.localPort();
    call([&] { host.close(0); });
    ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", unused); }));
    // A second connect while the first is pending fails because socket 0 is busy.
    EXPECT_FALSE(call([&] { return client.connectTo("127.0.0.1", unused); })) << "socket 0 busy";
    ASSERT_TRUE(runEventsUntil([&] { return !clientEvents.events.empty(); }));
    EXPECT_EQ(clientEvents.events, std::vector<std::string>{"error 0"});
    EXPECT_EQ(clientEvents.errorNumbers[0], ECONNREFUSED);
    EXPECT_FALSE(clientEvents.errorTexts[0].empty());
    EXPECT_EQ(client.state(0), SocketState::Closed);
    // An empty host name is refused at the call itself.
    EXPECT_FALSE(call([&] { return client.connectTo("", unused); }));
}

TEST_F(NotifiedPorts, ListeningTellsWhyItFailed) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    // A second listen on the same port fails as Failed. Another port on the host's port reports
    // PortInUse and is left closed with local port 0.
    EXPECT_EQ(call([&] { return host.listen(0); }), ListenResult::Failed) << "already listening";
    EXPECT_EQ(call([&] { return client.listen(host.localPort()); }), ListenResult::PortInUse);
    EXPECT_EQ(client.state(0), SocketState::Closed);
    EXPECT_EQ(client.localPort(), 0);
    EXPECT_FALSE(host.localHostName().empty());
}

// The lookup runs beside the event loop: the call returns at once, and the
// failure comes from the loop with the name in its description.
TEST_F(NotifiedPorts, AHostNameThatDoesNotResolveIsAnErrorFromTheLoop) {
    QElapsedTimer clock;
    clock.start();
    // The lookup runs beside the event loop, so the call returns within 500 ms and leaves the
    // socket Connecting.
    ASSERT_TRUE(call([&] { return client.connectTo("no-such-host.invalid", 5070); }));
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(client.state(0), SocketState::Connecting);
    EXPECT_FALSE(call([&] { return client.connectTo("127.0.0.1", 5070); })) << "socket 0 busy";
    // The wait allows up to 60000 ms for the resolver to give up.
    ASSERT_TRUE(runEventsUntil([&] { return !clientEvents.events.empty(); }, 60000));
    EXPECT_EQ(clientEvents.events, std::vector<std::string>{"error 0"});
    EXPECT_NE(clientEvents.errorTexts[0].find("no-such-host.invalid"), std::string::npos)
        << clientEvents.errorTexts[0];
    EXPECT_EQ(client.state(0), SocketState::Closed);
}

// Closed while its name is looked up, socket 0 hears nothing more of that
// lookup and serves the next connection.
TEST_F(NotifiedPorts, ALookupGivenUpLeavesNothingBehind) {
    ASSERT_EQ(call([&] { return host.listen(0); }), ListenResult::Listening);
    ASSERT_TRUE(call([&] { return client.connectTo("localhost", host.localPort()); }));
    // Closing during the lookup leaves no events on either side, even after 200 ms of the loop.
    call([&] { client.close(0); });
    EXPECT_EQ(client.state(0), SocketState::Closed);
    test::runEventsFor(200);
    EXPECT_TRUE(clientEvents.events.empty());
    EXPECT_TRUE(hostEvents.events.empty()) << "no connection was made";
    ASSERT_TRUE(call([&] { return client.connectTo("127.0.0.1", host.localPort()); }));
    ASSERT_TRUE(runEventsUntil([&] { return clientEvents.has("connected 0"); }));
    // The reused socket reports only its new connect and nothing from the lookup that was given
    // up.
    EXPECT_EQ(clientEvents.events, std::vector<std::string>{"connected 0"});
}

// The network window's "IP Info": this computer's name first, then every
// interface's addresses, the loopback among them.
TEST(LocalAddresses, NameThisComputerAndItsLoopback) {
    const std::string lines = localAddresses("North");
    // rfind from position 0 returning 0 means the text starts with the host name line for the name
    // passed in.
    EXPECT_EQ(lines.rfind("Host name: North\n", 0), 0u) << lines;
    EXPECT_NE(lines.find(": 127.0.0.1"), std::string::npos) << lines;
}

} // namespace
} // namespace tarkhal
