// What one terminal can cost the others: its floods of lines, pings and
// refresh requests, and connections that never finish a message.
#include "arena/network_war.h"
#include "net/frame_reader.h"
#include "net/net_fixture.h"
#include "net/text_message.h"

#include <algorithm>
#include <iostream>

namespace tarkhal::test {
namespace {

// A public line from terminal `number`.
ByteBuffer line(std::uint8_t number) {
    ByteBuffer m = textMessage("hello\r\n");
    m[0] = byteOf(MessageCode::publicMessage);
    m[1] = number;
    return m;
}

// A connection the test drives byte by byte: it keeps what arrives and sends
// whatever it is told to, as a program other than the game might.
struct RawTerminal final : SocketEvents {
    RawTerminal(MemoryNetwork& net, const VirtualClock& time, const std::string& name)
        : port(net.addTerminal(name)), clock(time) {
        port.setEvents(this);
    }

    SocketPort& port;
    const VirtualClock& clock;
    FrameReader reader;
    std::vector<ByteBuffer> got;
    long long closedAt = -1;

    void connectionRequest(SocketNumber) override {}
    void connected(SocketNumber) override {}
    void dataArrived(SocketNumber, std::span<const std::uint8_t> bytes) override {
        reader.feed(bytes);
        while (std::optional<ByteBuffer> m = reader.next()) got.push_back(std::move(*m));
    }
    void closed(SocketNumber) override { closedAt = clock.nowMs(); }
    void error(SocketNumber, std::int32_t, const std::string&) override {}

    // Its terminal number, once the host has given it.
    std::uint8_t number() const {
        for (const ByteBuffer& m : got)
            if (m[0] == byteOf(MessageCode::terminalNumber)) return m[1];
        return 0;
    }
    int count(MessageCode c) const {
        return static_cast<int>(std::count_if(
            got.begin(), got.end(), [c](const ByteBuffer& m) { return m[0] == byteOf(c); }));
    }
    void sendBytes(std::span<const std::uint8_t> bytes) { ASSERT_TRUE(port.send(0, bytes)); }
    void send(MessageCode c, ByteBuffer message) {
        message[0] = byteOf(c);
        sendBytes(*frameMessage(message));
    }
    void sendLine() { sendBytes(*frameMessage(line(number()))); }
    void sendPing() { send(MessageCode::kickTheDog, ByteBuffer{0, 0, 0}); }
    void sendRefreshRequest() { send(MessageCode::requestRefresh, ByteBuffer{0, 0, 0}); }
};

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A host, a client that plays, and a raw connection joined after them.
struct Watched : Network {
    Watched() : host_(host()), north(join("North")), watcher(net, host_.table.clock, "Watcher") {
        EXPECT_TRUE(watcher.port.connectTo("Castle", kTestPort));
        deliver();
    }
    Terminal& host_;
    Terminal& north;
    RawTerminal watcher;
    long long now() const { return host_.table.clock.nowMs(); }
    // Messages as they come and timers as they fall due, the network's among
    // them, up to the moment.
    void runTo(long long ms) {
        for (;;) {
            while (net.deliverNext()) {
            }
            std::optional<long long> due;
            for (const VirtualClock* c : clocks)
                if (const std::optional<long long> d = c->nextDue(); d && (!due || *d < *due))
                    due = d;
            if (!due || *due > ms) break;
            stepEarliest(clocks);
        }
        host_.table.clock.waitUntil(static_cast<double>(ms) / 1000);
    }
};

// Lines and pings past the limit are ignored with one history line a second;
// a terminal that keeps it up for ten seconds is disconnected, and the others
// see no more of its flood than the limit lets through.
TEST(NetworkLimits, AFloodOfLinesOrPingsIsIgnoredThenDisconnected) {
    const std::string told = "Terminal 2 sends lines and pings faster than it may";
    const std::string cut =
        "Terminal 2 kept sending too much for 10 seconds; its connection is closed.";
    for (bool lines : {true, false}) {
        SCOPED_TRACE(lines ? "lines" : "pings");
        Watched n;
        ASSERT_EQ(n.watcher.number(), 2);
        std::size_t atNorth = 0;
        n.north.rmote.setHandler(MessageCode::publicMessage, [&](SocketNumber, const ByteBuffer&) {
            ++atNorth;
            return true;
        });
        const long long start = n.now();
        while (n.watcher.closedAt < 0 && n.now() < start + 15000) {
            for (int k = 0; k < 20; ++k) lines ? n.watcher.sendLine() : n.watcher.sendPing();
            n.runTo(n.now() + 100);
            const std::string& history = n.host_.rmote.model.history;
            const long long seconds = (n.now() - start) / 1000;
            ASSERT_LE(occurrences(history, told), seconds + 1) << "at most one a second";
        }
        const std::string& history = n.host_.rmote.model.history;
        EXPECT_GE(occurrences(history, told), 9);
        EXPECT_EQ(occurrences(history, cut), 1);
        EXPECT_GE(n.watcher.closedAt - start, 10000);
        EXPECT_LT(n.watcher.closedAt - start, 11500);
        EXPECT_EQ(n.host_.port.state(2), SocketState::Closed);
        if (lines) {
            EXPECT_LE(atNorth, 40u + 12u * 2u) << "a burst, then a trickle";
        }
    }
}

// A terminal asking for a refresh again and again has one asked at a time:
// the next is heard once the refresh it asked for has left.
TEST(NetworkLimits, OneRefreshRequestIsPendingAtATime) {
    Watched n;
    n.watcher.send(MessageCode::setupRequest, ByteBuffer{0, 0});
    declareHumanWar(n.host_.table);
    const int before = n.watcher.count(MessageCode::refresh);
    for (int k = 0; k < 50; ++k) n.watcher.sendRefreshRequest();
    n.runTo(n.now() + 5000);
    const int answered = n.watcher.count(MessageCode::refresh) - before;
    EXPECT_GE(answered, 1);
    EXPECT_LE(answered, 2) << "one left at once, one waited its turn, the rest were ignored";
    n.watcher.sendRefreshRequest();
    n.runTo(n.now() + 5000);
    EXPECT_EQ(n.watcher.count(MessageCode::refresh) - before, answered + 1)
        << "heard again once the last refresh left";
}

// A connection that sends no whole message in its first 30 seconds, or leaves
// one half sent for 30 seconds, is closed with a line in the history; one
// that has spoken may stay silent.
TEST(NetworkLimits, AConnectionStalledFor30SecondsIsClosed) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> first, then; // sent at once, and after 20 seconds
        const char* line;                      // in the host's history; none: stays open
    };
    const ByteBuffer whole = *frameMessage(line(2));
    const std::vector<std::uint8_t> half(whole.begin(), whole.begin() + 6);
    const std::vector<std::uint8_t> rest(whole.begin() + 6, whole.end());
    const Case cases[] = {
        {"silent", {}, {}, "Terminal 2 sent no message in 30 seconds; its connection is closed."},
        {"half sent", whole, half,
         "Terminal 2 left a message half sent for 30 seconds; its connection is closed."},
        {"half, then whole", half, rest, nullptr},
        {"spoke, then quiet", whole, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Watched n;
        ASSERT_EQ(n.watcher.number(), 2);
        const long long start = n.now();
        if (!c.first.empty()) n.watcher.sendBytes(c.first);
        n.runTo(start + 20000);
        const long long partAt = n.now();
        if (!c.then.empty()) n.watcher.sendBytes(c.then);
        n.runTo(start + 120000);
        if (!c.line) {
            EXPECT_EQ(n.watcher.closedAt, -1);
            continue;
        }
        EXPECT_TRUE(n.host_.saw(c.line)) << n.host_.rmote.model.history;
        const long long since = c.then.empty() ? start : partAt;
        EXPECT_GE(n.watcher.closedAt - since, 30000);
        EXPECT_LE(n.watcher.closedAt - since, 30100);
    }
}

// Hand-overs on the host a minute of virtual time, from the moment the war
// stands, with a watcher joined that sends `burst` refresh requests, lines
// and pings each 10 ms (none when 0).
double handOversAMinute(std::uint64_t seed, int burst) {
    NetworkWarOptions o;
    o.seed = seed;
    o.refreshRate = kRefreshHigh;
    o.types = {kAverageComputer, kAverageComputer, kAverageComputer, kNoArmy, kNoArmy, kNoArmy};
    o.holders = {0, 1, 2, 0, 0, 0};
    std::unique_ptr<RawTerminal> watcher;
    long long start = -1, lastBurst = 0, end = 0;
    i16 turn = 0;
    int handOvers = 0;
    bool asked = false;
    constexpr long long kMinute = 60000;
    o.everyStep = [&](NetworkTable& t, std::size_t) {
        const Game& h = t.terminals[0]->game();
        const long long now = t.clocks[0]->nowMs();
        if (!watcher) {
            watcher = std::make_unique<RawTerminal>(t.net, *t.clocks[0], "Watcher");
            EXPECT_TRUE(watcher->port.connectTo("Castle", kTablePort));
        }
        if (start < 0 && !h.state.warStarting) {
            start = now;
            turn = h.state.playerTurn;
        }
        if (start < 0 || now >= start + kMinute) return;
        end = now;
        if (h.state.playerTurn != turn) ++handOvers;
        turn = h.state.playerTurn;
        const std::uint8_t number = watcher->number();
        if (number != 0 && watcher->count(MessageCode::setupScreen) == 0 && !asked) {
            watcher->send(MessageCode::setupRequest, ByteBuffer{0, 0});
            asked = true;
        }
        if (burst == 0 || number == 0 || watcher->closedAt >= 0 || now < lastBurst + 10) return;
        lastBurst = now;
        for (int k = 0; k < burst; ++k) {
            watcher->sendRefreshRequest();
            watcher->sendLine();
            watcher->sendPing();
        }
    };
    const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
    EXPECT_EQ(r.fault, "") << "seed " << seed;
    EXPECT_GT(end, start);
    return end > start ? handOvers * static_cast<double>(kMinute) / static_cast<double>(end - start)
                       : 0;
}

TEST(NetworkLimits, AFloodingWatcherDoesNotSlowTheWarsHandOversByHalf) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const double quiet = handOversAMinute(seed, 0);
        const double flooded = handOversAMinute(seed, 5);
        std::cout << "seed " << seed << ": " << quiet << " hand-overs a minute, " << flooded
                  << " with a flooding watcher\n";
        EXPECT_GT(quiet, 0) << "seed " << seed;
        EXPECT_GE(flooded, quiet / 2) << "seed " << seed;
    }
}

} // namespace
} // namespace tarkhal::test
