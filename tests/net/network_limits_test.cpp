// What one terminal can cost the others: its floods of lines, pings and
// refresh requests, and connections that never finish a message.
#include "arena/flood_war.h"
#include "arena/raw_terminal.h"
#include "net/net_fixture.h"

#include <iostream>

namespace tarkhal::test {
namespace {

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A host, a client that plays, and a raw connection joined after them.
struct Watched : Network {
    Watched()
        : host_(host()), north(join("North")),
          watcher(net, "Watcher", [this] { return host_.table.clock.nowMs(); }) {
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
            for (int k = 0; k < 20; ++k)
                ASSERT_TRUE(lines ? n.watcher.sendLine() : n.watcher.sendPing());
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
    n.watcher.sendSetupRequest();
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
    ByteBuffer ping{byteOf(MessageCode::kickTheDog), 0, 0};
    const ByteBuffer whole = *frameMessage(ping);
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
        if (!c.first.empty()) {
            ASSERT_TRUE(n.watcher.sendBytes(c.first));
        }
        n.runTo(start + 20000);
        const long long partAt = n.now();
        if (!c.then.empty()) {
            ASSERT_TRUE(n.watcher.sendBytes(c.then));
        }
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

// Whatever kind of message it floods, a watcher does not halve the pace of
// the others' war; a flood of lines or pings ends with its connection.
TEST(NetworkLimits, AFloodingWatcherDoesNotSlowTheWarByHalf) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const FloodWarResult quiet = floodWar(seed, Flood::None, 0, TARKHAL_BIN_DIR);
        ASSERT_EQ(quiet.fault, "") << "seed " << seed;
        EXPECT_GT(quiet.handOversAMinute, 0) << "seed " << seed;
        for (Flood flood :
             {Flood::Lines, Flood::Pings, Flood::RefreshRequests, Flood::Everything}) {
            SCOPED_TRACE(floodName(flood));
            const FloodWarResult flooded = floodWar(seed, flood, 5, TARKHAL_BIN_DIR);
            std::cout << "seed " << seed << ", " << floodName(flood) << ": "
                      << flooded.handOversAMinute << " hand-overs a minute ("
                      << quiet.handOversAMinute << " without)\n";
            EXPECT_EQ(flooded.fault, "") << "seed " << seed;
            EXPECT_GE(flooded.handOversAMinute, quiet.handOversAMinute / 2) << "seed " << seed;
            EXPECT_EQ(flooded.watcherCut, flood != Flood::RefreshRequests) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace tarkhal::test
