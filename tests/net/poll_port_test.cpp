// The sockets of a terminal without a window, on real TCP over 127.0.0.1.
#include "net/poll_port.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarkhal {
namespace {

// Records each event as its name joined to the socket number. For example, connectionRequest on
// socket 0 becomes "request0". Received bytes are appended across calls, so data that arrives over
// several reads can be compared as one stream.
struct Recorder final : SocketEvents {
    std::vector<std::string> events;
    std::vector<std::uint8_t> data;
    std::function<void()> onData;
    void connectionRequest(SocketNumber s) override { add("request", s); }
    void connected(SocketNumber s) override { add("connected", s); }
    void dataArrived(SocketNumber s, std::span<const std::uint8_t> bytes) override {
        data.insert(data.end(), bytes.begin(), bytes.end());
        add("data", s);
        // The hook runs after the event is recorded, so a test can act from inside a dataArrived
        // call, for example by closing the socket.
        if (onData) onData();
    }
    void closed(SocketNumber s) override { add("closed", s); }
    void error(SocketNumber s, std::int32_t, const std::string&) override { add("error", s); }
    void add(const char* what, SocketNumber s) { events.push_back(what + std::to_string(s)); }
    bool saw(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
};

// Pumps both ports until the condition holds, for at most about five seconds.
bool pumpUntil(PollPort& a, PollPort& b, const std::function<bool()>& done) {
    // Each round first checks the condition. Then it lets a wait up to 5 ms and polls b without
    // waiting, so 1000 rounds come to about five seconds.
    for (int i = 0; i < 1000 && !done(); ++i) {
        a.pump(5);
        b.pump(0);
    }
    // Checks once more, so a condition reached during the last round still counts.
    return done();
}

struct PollPortPair : ::testing::Test {
    PollPort host, client;
    Recorder hostEvents, clientEvents;
    void SetUp() override {
        host.setEvents(&hostEvents);
        client.setEvents(&clientEvents);
        // Port 0 lets the system choose the port, which localPort then reports; that is why the
        // next line requires it to be nonzero.
        ASSERT_EQ(host.listen(0), ListenResult::Listening);
        ASSERT_NE(host.localPort(), 0);
        ASSERT_TRUE(client.connectTo("127.0.0.1", host.localPort()));
        EXPECT_TRUE(clientEvents.events.empty()) << "no event from inside a call";
        // The request arrives on the host's listening socket 0, and accepting it as number 1 makes
        // socket 1 the host's side of this connection.
        ASSERT_TRUE(pumpUntil(host, client, [&] { return hostEvents.saw("request0"); }));
        ASSERT_TRUE(host.accept(1));
        ASSERT_TRUE(pumpUntil(host, client, [&] { return clientEvents.saw("connected0"); }));
        EXPECT_EQ(host.state(1), SocketState::Connected);
        EXPECT_EQ(client.state(kHostSocket), SocketState::Connected);
    }
};

TEST_F(PollPortPair, BytesGoBothWaysInOrderAndTheLastOnesOutliveTheClose) {
    std::vector<std::uint8_t> big(300000);
    // The byte pattern is i * 7 truncated to a byte, for example i = 37 gives 259, stored as 3, so
    // reordered or lost chunks show up in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(client.send(kHostSocket, big));
    ASSERT_TRUE(client.send(kHostSocket, std::vector<std::uint8_t>{1, 2, 3}));
    // The host must receive the 300000 bytes followed by 1, 2, 3, in that order.
    big.insert(big.end(), {1, 2, 3});
    ASSERT_TRUE(pumpUntil(client, host, [&] { return hostEvents.data.size() == big.size(); }));
    EXPECT_EQ(hostEvents.data, big);
    // Two send calls count as two messages, however the bytes were split on the wire.
    EXPECT_EQ(client.messagesSent(), 2);

    const std::vector<std::uint8_t> last{9, 8, 7};
    ASSERT_TRUE(host.send(1, last));
    host.close(1);
    // Once socket 1 is closed, sending on it fails. The bytes queued before the close must still
    // reach the client before it sees closed0.
    EXPECT_FALSE(host.send(1, last));
    ASSERT_TRUE(pumpUntil(host, client, [&] { return clientEvents.saw("closed0"); }));
    EXPECT_EQ(clientEvents.data, last);
    EXPECT_EQ(client.state(kHostSocket), SocketState::Closed);
    EXPECT_FALSE(hostEvents.saw("closed1")) << "a close made here is not reported";
}

TEST_F(PollPortPair, NothingIsRaisedForASocketClosedWhileItsEventsWait) {
    // The host closes socket 1 from inside its own dataArrived, while the client's close is
    // already on its way.
    hostEvents.onData = [&] { host.close(1); };
    ASSERT_TRUE(client.send(kHostSocket, std::vector<std::uint8_t>{4, 5}));
    client.close(kHostSocket);
    ASSERT_TRUE(pumpUntil(host, client, [&] { return hostEvents.saw("data1"); }));
    // Extra pumps give any close event still queued for socket 1 a chance to be raised.
    for (int i = 0; i < 20; ++i) host.pump(5);
    EXPECT_FALSE(hostEvents.saw("closed1"));
    EXPECT_EQ(host.state(1), SocketState::Closed);
    EXPECT_TRUE(host.accept(1) == false) << "no request waits";
}

TEST(PollPort, FailuresAreToldAsTheSystemSaysThem) {
    PollPort first, second, client;
    Recorder events;
    client.setEvents(&events);
    ASSERT_EQ(first.listen(0), ListenResult::Listening);
    // A second listener on a port in use gets PortInUse and its socket stays closed.
    EXPECT_EQ(second.listen(first.localPort()), ListenResult::PortInUse);
    EXPECT_EQ(second.state(kHostSocket), SocketState::Closed);
    EXPECT_EQ(first.listen(0), ListenResult::Failed) << "listening already";

    const std::uint16_t port = first.localPort();
    first.close(kHostSocket);
    // Closing the listening socket resets the reported local port to 0.
    EXPECT_EQ(first.localPort(), 0);
    // connectTo succeeds even with nothing listening. The refusal only arrives later, during pump,
    // as an error event.
    ASSERT_TRUE(client.connectTo("127.0.0.1", port));
    for (int i = 0; i < 200 && events.events.empty(); ++i) client.pump(5);
    // The refusal raises exactly one event, an error, and no close.
    EXPECT_EQ(events.events, std::vector<std::string>{"error0"});
    EXPECT_EQ(client.state(kHostSocket), SocketState::Closed);
    EXPECT_FALSE(client.lastError().empty());
    // An empty host name is refused at once, without raising any event.
    EXPECT_FALSE(client.connectTo("", port));
}

// Names are looked up beside the caller: pumping brings the connection, or
// the failure with the name in it.
TEST(PollPort, NamesAreLookedUpWhileThePortIsPumped) {
    PollPort host(ListenOn::Loopback), client;
    Recorder hostEvents, clientEvents;
    host.setEvents(&hostEvents);
    client.setEvents(&clientEvents);
    ASSERT_EQ(host.listen(0), ListenResult::Listening);
    ASSERT_TRUE(client.connectTo("localhost", host.localPort()));
    // A connection by name starts in Connecting, because the lookup happens while the port is
    // pumped rather than inside the call.
    EXPECT_EQ(client.state(kHostSocket), SocketState::Connecting);
    ASSERT_TRUE(pumpUntil(client, host, [&] { return hostEvents.saw("request0"); }));
    ASSERT_TRUE(host.accept(1));
    ASSERT_TRUE(pumpUntil(client, host, [&] { return clientEvents.saw("connected0"); }));
    client.close(kHostSocket);

    // A name under the reserved .invalid domain never resolves.
    ASSERT_TRUE(client.connectTo("no-such-host.invalid", host.localPort()));
    // Up to 6000 pumps of 10 ms, about a minute, because a failed lookup can be slow.
    for (int i = 0; i < 6000 && !clientEvents.saw("error0"); ++i) client.pump(10);
    // connected0 is left over from the first connection. The close made locally before it added no
    // closed0, and the failed lookup adds only error0.
    EXPECT_EQ(clientEvents.events, (std::vector<std::string>{"connected0", "error0"}));
    EXPECT_NE(client.lastError().find("no-such-host.invalid"), std::string::npos);
    EXPECT_EQ(client.state(kHostSocket), SocketState::Closed);
}

} // namespace
} // namespace tarkhal
