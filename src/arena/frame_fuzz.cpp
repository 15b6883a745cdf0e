/*
 * Fuzzes the network message handling. An in-memory network holds a host and two client terminals
 * running the real game, plus two raw ports that send whatever they are given. Rig builds and
 * connects them all. Side wraps each message handler to count calls and to check that a message
 * fits the state before passing it on. fuzzFrames sends frames alternately to the host and to the
 * client joined to the raw host. Each frame is a mutated good message, random bytes or a bad
 * length, sometimes delivered in two parts. After each delivery, checkSides looks for broken
 * state. The first fault ends the run.
 */
#include "arena/frame_fuzz.h"

#include "arena/arena_war.h"
#include "arena/network_table.h"
#include "arena/war_table.h"
#include "model/board_reads.h"
#include "net/frame_reader.h"
#include "net/memory_network.h"
#include "net/message_checks.h"
#include "net/refresh_message.h"
#include "net/rmote.h"
#include "net/text_message.h"
#include "setup/setup_packet.h"

#include <memory>
#include <ostream>
#include <random>

namespace tarkhal {

namespace {

// The real host listens on the first port, the raw host on the second.
constexpr std::uint16_t kHostPort = 5070;
constexpr std::uint16_t kRawHostPort = 5071;
// Terminals keep their numbers while the host listens: a table of new ones is
// set up before the numbers run out.
constexpr std::int32_t kRenumberAt = 250;
// No frame may set the terminals talking for longer than this.
constexpr std::size_t kDeliveries = 10000;
// Byte values a mutation may write into one position of a message.
constexpr std::uint8_t kInteresting[] = {0, 1, 2, 5, 6, 7, 8, 10, 11, 12, 13, 42, 43, 254, 255};

// A whole game with its network side as the program has it, each handler
// first checking that what it is given fits.
struct Side : NetworkTerminal {
    Side(MemoryNetwork& net, const std::string& name, std::uint64_t seed, const std::string& world,
         FrameFuzzReport& report, long long& count)
        : NetworkTerminal(net.addTerminal(name), seed, world) {
        window.visible = true; // no message boxes
        // Codes 0..17 that have message info get a wrapper. The old handler is captured before it
        // is replaced, so it still runs, and a code with no handler answers true.
        for (std::uint8_t c = 0; c <= 17; ++c) {
            const auto code = static_cast<MessageCode>(c);
            if (!messageInfo(c)) continue;
            // count is a counter in the report: the host and the victim add to handled, the
            // friendly client to relayed.
            rmote.setHandler(code, [this, &report, &count, name, inner = rmote.handlerOf(code)](
                                       SocketNumber sender, const ByteBuffer& m) {
                ++count;
                // A message that does not fit is recorded but still handed on.
                if (!messageFits(m, table.game.state))
                    report.faults.push_back(name +
                                            " was handed a message that does not fit (code " +
                                            std::to_string(m[0]) + ")");
                return inner ? inner(sender, m) : true;
            });
        }
    }
};

// The raw host the client joins: it takes every connection and says nothing
// but what the fuzz sends.
struct RawHost final : SocketEvents {
    SocketPort* port = nullptr;
    SocketNumber socket = 0;
    void connectionRequest(SocketNumber) override {
        // socket only advances when accept succeeds, so it holds the last accepted socket, which
        // the fuzz sends on.
        if (port->accept(socket + 1)) ++socket;
    }
    void connected(SocketNumber) override {}
    void dataArrived(SocketNumber, std::span<const std::uint8_t>) override {}
    void closed(SocketNumber) override {}
    void error(SocketNumber, std::int32_t, const std::string&) override {}
};

struct Rig {
    // The members are built in the order they are declared, so net exists before any terminal is
    // added to it.
    Rig(std::uint64_t seed, const std::string& world, FrameFuzzReport& report)
        : host(net, "Castle", seed, world, report, report.handled),
          friendly(net, "North", seed + 1, world, report, report.relayed),
          victim(net, "South", seed + 2, world, report, report.handled),
          attacker(net.addTerminal("Raider")), rawHostPort(net.addTerminal("Keep")) {
        ArenaOptions options;
        options.playerTypes = {kAverageComputer, kAverageComputer, kAverageComputer, 0, 0, 0};
        warDeclared = declareArenaWar(host.table.game, options);
        // Up to 100000 ticks are allowed for the host's board set-up to finish.
        for (int tick = 0; tick < 100000 && host.table.game.state.warStarting; ++tick)
            host.table.clock.step();
        host.table.clock.setEnabled(TimerId::Timer2, false);
        // The friendly client holds the same war, so it judges relayed state as the host does.
        friendly.table.game.state = host.table.game.state;

        // The host starts listening on kHostPort before the friendly client joins it.
        host.rmote.optHost_Click();
        host.rmote.txtPort_Change(std::to_string(kHostPort));
        host.rmote.cmdConnect_Click();
        join(friendly, "Castle", kHostPort);
        rawHost.port = &rawHostPort;
        rawHostPort.setEvents(&rawHost);
        (void)rawHostPort.listen(kRawHostPort);
        // The victim joins the raw host, so everything it receives comes from the fuzz.
        join(victim, "Keep", kRawHostPort);
    }

    void join(Side& side, const std::string& hostName, std::uint16_t port) {
        side.rmote.txtRemName_Change(hostName);
        side.rmote.txtPort_Change(std::to_string(port));
        side.rmote.cmdConnect_Click();
        // Delivers until the network falls quiet or kDeliveries is reached.
        net.deliverAll(kDeliveries);
    }

    // The raider holds the turn, so state it sends gets past the sender checks.
    void connectAttacker() {
        // Any old connection is closed first. If the new one fails, the turn's owner is left
        // unchanged.
        attacker.close(kHostSocket);
        if (!attacker.connectTo("Castle", kHostPort)) return;
        net.deliverAll(kDeliveries);
        Game& g = host.table.game;
        // The army on turn is given to the host's latest connection number.
        if (isArmy(g.state.playerTurn))
            g.seat.playerOwner[static_cast<std::size_t>(g.state.playerTurn)] =
                static_cast<i16>(host.rmote.connectionCount);
    }

    MemoryNetwork net;
    Side host, friendly, victim;
    SocketPort& attacker;
    SocketPort& rawHostPort;
    RawHost rawHost;
    bool warDeclared = false;
};

ByteBuffer withHeader(std::uint8_t code, std::uint8_t player, ByteBuffer m) {
    // Messages shorter than two bytes are padded, so the code and player bytes always exist.
    if (m.size() < 2) m.resize(2);
    m[0] = code;
    m[1] = player;
    return m;
}

// Good messages of every code, the material of the mutations.
std::vector<ByteBuffer> corpus(Rig& rig, std::uint8_t terminal) {
    Game& g = rig.host.table.game;
    const GameState& s = g.state;
    // For the code 5 messages, turn - 1 wraps to 255 when turn is 0.
    const auto turn = static_cast<std::uint8_t>(s.playerTurn);
    const ByteBuffer refresh = packForRefresh(g, kRefreshMedium);
    ByteBuffer setup = packSetupScreen(g);
    return {
        withHeader(0, 1, textMessage("Terminal 1\r\n")),
        withHeader(1, terminal, textMessage("hello\r\n")),
        withHeader(2, 0, setup),
        ByteBuffer{3, 0, terminal, 0},
        ByteBuffer{4, 0},
        ByteBuffer{5, static_cast<std::uint8_t>(turn - 1), terminal},
        ByteBuffer{5, static_cast<std::uint8_t>(turn - 1), 0},
        withHeader(6, 0, refresh),
        ByteBuffer{7, 0, 0},
        ByteBuffer{8, terminal, 5, static_cast<std::uint8_t>(s.countryOwner[5]), 3, 0, 255, turn, 4,
                   0, 0, 0, 255},
        ByteBuffer{9, 0},
        withHeader(10, 1, refresh),
        withHeader(11, 0, refresh),
        ByteBuffer{12, turn, 1, 2, 3},
        ByteBuffer{13, 0, 0},
        ByteBuffer{14, 0},
        ByteBuffer{15, terminal, 0},
        withHeader(17, terminal, textMessage("73hello\r\n")),
    };
}

void mutate(ByteBuffer& m, std::mt19937_64& rng) {
    // From zero to three changes, so about a quarter of messages go out unchanged.
    const int changes = static_cast<int>(rng() % 4);
    for (int k = 0; k < changes; ++k) {
        switch (rng() % 6) {
        case 0:
            // XOR with 1..255 always changes the byte.
            m[rng() % m.size()] ^= static_cast<std::uint8_t>(1 + rng() % 255);
            break;
        case 1:
            m[rng() % m.size()] = kInteresting[rng() % std::size(kInteresting)];
            break;
        case 2:
            // The new size lies in 2..size: a 10-byte message becomes 2 + (0..8) bytes, never
            // shorter than its header.
            m.resize(2 + rng() % (m.size() - 1));
            break;
        case 3:
            for (auto n = rng() % 9; n > 0; --n) m.push_back(static_cast<std::uint8_t>(rng()));
            break;
        case 4:
            // Codes up to 19 reach past the codes in the corpus.
            m[0] = static_cast<std::uint8_t>(rng() % 20);
            break;
        default:
            m[1] = static_cast<std::uint8_t>(rng() % 8);
            break;
        }
    }
}

ByteBuffer randomMessage(std::mt19937_64& rng) {
    // From 2 to 301 bytes, with the code byte forced below 20.
    ByteBuffer m(2 + rng() % 300);
    for (auto& b : m) b = static_cast<std::uint8_t>(rng());
    m[0] = static_cast<std::uint8_t>(m[0] % 20);
    return m;
}

// A length the reader must refuse: the connection is closed.
ByteBuffer brokenFrame(std::mt19937_64& rng) {
    // Four little-endian length bytes, then two payload bytes.
    const std::uint32_t lengths[] = {0, 1, kMaxMessageSize + 1, 0xFFFFFFFFu};
    const std::uint32_t n = lengths[rng() % std::size(lengths)];
    return {static_cast<std::uint8_t>(n),
            static_cast<std::uint8_t>(n >> 8),
            static_cast<std::uint8_t>(n >> 16),
            static_cast<std::uint8_t>(n >> 24),
            1,
            2};
}

void checkSides(Rig& rig, FrameFuzzReport& r, long long frame) {
    const auto fault = [&](const std::string& what) {
        r.faults.push_back("frame " + std::to_string(frame) + ": " + what);
    };
    for (Side* side : {&rig.host, &rig.friendly, &rig.victim}) {
        const GameState& s = side->table.game.state;
        if (s.countryOwner[1] == 0) continue; // no war dealt here yet
        if (const std::string broken = brokenInvariant(s, false); !broken.empty())
            fault(side->port.localHostName() + ": " + broken);
    }
    // A "dropped" note in the friendly client's history means the host relayed something it should
    // have held back.
    if (rig.friendly.rmote.model.history.find("dropped") != std::string::npos)
        fault("the host passed on a message its other client had to drop");
    for (Side* side : {&rig.host, &rig.friendly, &rig.victim})
        if (side->rmote.model.history.size() > kHistoryLimit)
            fault("the history outgrew its limit");
    const SetupModel& m = rig.victim.table.game.setup;
    for (std::size_t i = 0; i < kArmies; ++i)
        if (m.plrStrt[i] < 0 || m.plrStrt[i] > kCountries) fault("client: starting countries");
    // The client's setup must keep the army count at most kArmies and the top card value within
    // 10..200.
    if (m.plrStrt[6] > kArmies || m.plrStrt[7] < 10 || m.plrStrt[7] > 200)
        fault("client: setup values");
}

} // namespace

FrameFuzzReport fuzzFrames(const FrameFuzzOptions& o, const std::string& worldFolder) {
    FrameFuzzReport r;
    std::mt19937_64 rng(o.seed);
    // Each replacement rig takes the next seed after this one.
    std::uint64_t rigSeed = o.seed * 7919;
    auto rig = std::make_unique<Rig>(rigSeed, worldFolder, r);
    if (!rig->warDeclared) r.faults.push_back("the host's war could not be declared");
    // The run stops at the first fault.
    for (long long frame = 0; frame < o.frames && r.faults.empty(); ++frame) {
        // The report is shared, so counts and faults carry over into the new rig.
        if (rig->host.rmote.connectionCount >= kRenumberAt) {
            rig = std::make_unique<Rig>(++rigSeed, worldFolder, r);
        }
        // Even frames go to the host from the Raider port, and odd ones to the victim from the raw
        // host.
        const bool toHost = frame % 2 == 0;
        SocketPort& from = toHost ? rig->attacker : rig->rawHostPort;
        const SocketNumber socket = toHost ? kHostSocket : rig->rawHost.socket;
        if (toHost && from.state(kHostSocket) != SocketState::Connected) rig->connectAttacker();
        // A victim that fell back to being alone rejoins the raw host.
        if (!toHost && rig->victim.table.game.seat.networkRole == role::Alone)
            rig->join(rig->victim, "Keep", kRawHostPort);
        const auto terminal =
            static_cast<std::uint8_t>(toHost ? rig->host.rmote.connectionCount : 0);

        ByteBuffer framed;
        // About one frame in 2000 has a bad length. It is counted as a closed connection before it
        // is sent.
        if (rng() % 2000 == 0) {
            framed = brokenFrame(rng);
            ++r.connectionsLost;
        } else {
            ByteBuffer m;
            if (rng() % 20 == 0) {
                m = randomMessage(rng);
            } else {
                const std::vector<ByteBuffer> good = corpus(*rig, terminal);
                m = good[rng() % good.size()];
            }
            mutate(m, rng);
            framed = *frameMessage(m);
        }
        // Now and then the frame arrives in two parts.
        if (rng() % 10 == 0) {
            const SocketPort& to = toHost ? rig->host.port : rig->victim.port;
            const SocketNumber at = toHost ? rig->host.rmote.connectionCount : kHostSocket;
            (void)rig->net.splitNextArrival(to, at, {1 + rng() % (framed.size() - 1)});
        }
        ++r.frames;
        // A frame that cannot be sent is counted but not checked.
        if (!from.send(socket, framed)) continue;
        // Reaching the cap means delivery was still going when it stopped.
        if (rig->net.deliverAll(kDeliveries) == kDeliveries)
            r.faults.push_back("frame " + std::to_string(frame) +
                               ": the terminals never fell quiet");
        checkSides(*rig, r, frame);
        // Byte 4 is the code, just after the four length bytes. Only the latest fault gets this
        // note.
        if (!r.faults.empty() && framed.size() > 4)
            r.faults.back() += " (after a message with code " + std::to_string(framed[4]) + ")";
    }
    return r;
}

void printFrameFuzzReport(std::ostream& out, const FrameFuzzReport& r) {
    // Prints the counters on one line, then each fault, then a closing verdict.
    out << "frames: " << r.frames << " sent, " << r.handled << " handled, " << r.relayed
        << " passed on by the host, " << r.connectionsLost
        << " connections closed for a bad length\n";
    for (const std::string& f : r.faults) out << "FAULT " << f << "\n";
    out << (r.faults.empty() ? "frames: no faults\n" : "frames: FAULTS\n");
}

} // namespace tarkhal
