/*
 * Runs the arena on real TCP sockets, either as a host or as a client, each built on one headless
 * terminal. The host listens and, for each war, seeds that war, fills the setup, waits for every
 * remote army to be claimed or for a wall-time limit, declares the war and passes until the war is
 * over. The client connects, claims its armies on each setup screen, joins, and starts watching a
 * war when its settings or its owner-score-order message is accepted. On either side a WarWatch
 * counts hand-overs through the terminal's state-shared callback, checks invariants, stops a turn
 * that runs past the limit, and prints each war's result line.
 */
#include "arena/network_arena.h"

#include "arena/headless_terminal.h"
#include "arena/hostile_acts.h"
#include "net/refresh_message.h"
#include "rules/board.h"
#include "setup/declare_war.h"
#include "setup/setup_screen.h"

#include <csignal>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>

namespace tarkhal {

bool isNetworkArenaRun(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--host" || a == "--join") return true;
    return false;
}

std::uint64_t hashSharedState(const GameState& s) {
    // Hashes exactly the bytes a refresh would pack, so terminals that hold the same shared state
    // report the same hash.
    return hashRefreshState(packRefreshState(s, 0));
}

namespace {

// The most wall milliseconds a single pass waits for a timer or a socket.
constexpr int kPassMs = 50;

// The signal handler only sets this flag; the cut itself is done later by the pass loop, outside
// the handler.
volatile std::sig_atomic_t cutAsked = 0;
extern "C" void askForCut(int) {
    cutAsked = 1;
}

// The host closes the connection of its newest terminal when asked by signal.
void cutIfAsked(HeadlessTerminal& h) {
    // Clears the flag first so that one signal cuts at most one connection.
    if (cutAsked == 0) return;
    cutAsked = 0;
    Rmote& rmote = h.terminal.rmote;
    // Searches from the highest socket number down to 1 and closes only the first connected socket
    // it finds; if none is connected, nothing is closed.
    for (SocketNumber n = rmote.connectionCount; n >= 1; --n)
        if (h.port.state(n) == SocketState::Connected) {
            rmote.closed(n); // as the system tells of a connection lost
            return;
        }
}

void reportTraffic(const HeadlessTerminal& t, long long turns, std::ostream& out) {
    out << "sent " << t.port.messagesSent() << " messages, " << t.port.bytesSent() << " bytes";
    // Per-turn averages are printed only when turns were counted, which avoids dividing by zero:
    // 1200 messages in 40 turns prints 30.0 messages a turn.
    if (turns > 0)
        out << " in " << turns << " turns (" << std::fixed << std::setprecision(1)
            << static_cast<double>(t.port.messagesSent()) / static_cast<double>(turns)
            << " messages, " << static_cast<double>(t.port.bytesSent()) / static_cast<double>(turns)
            << " bytes a turn)";
    out << "\n";
}

std::string hex(std::uint64_t value) {
    std::ostringstream text;
    // Always sixteen hex digits, zero-padded, so board and state hashes line up in the output.
    text << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

// What one terminal sees of the wars it takes part in: hand-overs, faults,
// turns that do not end, and the end of each war.
class WarWatch {
  public:
    WarWatch(HeadlessTerminal& terminal, const NetworkArenaRun& run, std::ostream& out)
        : t_(terminal), run_(run), out_(out) {
        // The callback captures this watch, so the watch must outlive every state share the
        // terminal makes while it is in use.
        t_.terminal.sync.stateShared = [this] { handedOver(); };
    }

    void begin() {
        running_ = true;
        handOvers_ = 0;
        // -1 matches no army, so the first turn the war shares counts as a hand-over.
        lastArmy_ = -1;
        lastProgress_ = t_.clockSeconds();
        fault_.clear();
    }
    [[nodiscard]] bool running() const { return running_; }

    // After every pass: the state's rules, and a turn that takes too long.
    void check() {
        const GameState& s = t_.game().state;
        // Progress is reset whenever the army in turn differs from the last one handed over, or
        // while the war is still starting; stuck therefore measures clock time since the current
        // turn was counted.
        if (s.playerTurn != lastArmy_ || s.warStarting) lastProgress_ = t_.clockSeconds();
        // Only the first broken invariant is kept for the war.
        if (run_.local.checkInvariants && fault_.empty())
            fault_ = brokenInvariant(s, t_.terminal.table.view.anyOn());
    }
    [[nodiscard]] bool stuck() const {
        // A limit of 0 turns this check off; with a limit of 30 and last progress at 100, the turn
        // is stuck from clock second 130 onward.
        return run_.turnLimit > 0 && t_.clockSeconds() - lastProgress_ > run_.turnLimit;
    }

    // The war is over here (or stopped): its line, in the local arena's form.
    ArenaResult end(const std::string& label, const std::string& broken) {
        running_ = false;
        const Game& g = t_.game();
        ArenaResult r;
        r.ended = broken.empty() && warOver(g.state);
        r.turns = handOvers_;
        r.fault = fault_;
        r.broken = broken;
        r.boardHash = hashBoard(g.state);
        if (r.ended) describeVictory(g, r);
        std::string line = resultLine(r);
        // Keeps the result line from its first colon on and puts the given label in front of it.
        line = label + line.substr(line.find(':'));
        out_ << line << "  board " << hex(r.boardHash) << "\n" << std::flush;
        return r;
    }

  private:
    void handedOver() {
        const GameState& s = t_.game().state;
        // Repeated shares of the same turn, or shares arriving outside a war, are not counted.
        if (!running_ || s.playerTurn == lastArmy_) return;
        lastArmy_ = s.playerTurn;
        ++handOvers_;
        lastProgress_ = t_.clockSeconds();
        if (run_.trace)
            out_ << "hand-over " << handOvers_ << ": army " << s.playerTurn << ", state "
                 << hex(hashSharedState(s)) << "\n"
                 << std::flush;
    }

    HeadlessTerminal& t_;
    const NetworkArenaRun& run_;
    std::ostream& out_;
    bool running_ = false;
    int handOvers_ = 0;
    i16 lastArmy_ = -1;
    double lastProgress_ = 0;
    std::string fault_;
};

std::string stuckText(const NetworkArenaRun& run) {
    return "a turn did not end after " + std::to_string(static_cast<long>(run.turnLimit)) +
           " seconds";
}

bool remoteArmiesClaimed(const Game& g, const ArenaOptions& o) {
    // Option index i describes army i + 1 in the seat tables.
    for (std::size_t i = 0; i < kArmies; ++i)
        if (o.playerTypes[i] == kRemotePlayer && g.seat.playerOwner[i + 1] == 0) return false;
    return true;
}

int runHost(const NetworkArenaRun& run, HeadlessTerminal& h, std::ostream& out, std::ostream& log) {
    Game& g = h.game();
    Rmote& rmote = h.terminal.rmote;
    rmote.optHost_Click();
    rmote.optRefresh_Click(run.refreshRate);
    rmote.portNumber = run.port;
    rmote.cmdConnect_Click();
    // Connect in host mode should leave the host socket listening; anything else means the port
    // could not be opened.
    if (h.port.state(kHostSocket) != SocketState::Listening) {
        const auto& shown = h.terminal.table.dialogs.shown;
        log << "tarkhal-arena: cannot listen on port " << run.port << ": "
            << (shown.empty() ? "the system refused" : shown.back()) << "\n";
        return 1;
    }
    std::signal(SIGUSR1, askForCut);
    out << "listening on port " << h.port.localPort() << "\n" << std::flush;
    auto pass = [&h, &log] {
        h.runOnce(kPassMs);
        cutIfAsked(h);
        h.reportHistory(log);
    };
    WarWatch watch(h, run, out);
    ArenaSummary summary;
    for (int k = 0; k < run.local.wars; ++k) {
        // War k uses the first seed plus k, so with first seed 7 the third war uses 9. Both the
        // random source and the clock are seeded from it.
        const std::uint64_t seed = run.local.seed + static_cast<std::uint64_t>(k);
        h.terminal.table.random.seed(seed);
        h.terminal.table.clock.setSeedBase(seed);
        mnuFileNew_Click(g);
        fillArenaSetup(g, run.local.war);
        // Marks the fresh setup as changed so the next setup check sends it to the clients.
        g.setup.setupChanged = true;
        const double declareBy = h.wallSeconds() + run.waitSeconds;
        // After waitSeconds of wall time the war is declared even if some remote armies are still
        // unclaimed.
        while (!remoteArmiesClaimed(g, run.local.war) && h.wallSeconds() < declareBy) {
            pass();
            setupChangeCheck(g); // as the player's pointer crossing the setup screen
        }
        // The last change must reach the clients before the war does.
        setupChangeCheck(g);
        cmdSetupOk_Click(g);
        // A setup the host refuses leaves warStarting false, and the run ends with exit code 2.
        if (!g.state.warStarting) {
            const auto& shown = h.terminal.table.dialogs.shown;
            log << "tarkhal-arena: the setup was refused: " << (shown.empty() ? "" : shown.back())
                << "\n";
            return 2;
        }
        watch.begin();
        std::string broken;
        // Passing continues while warStarting is set, even if the state still reads as over from
        // the previous war.
        while (!warOver(g.state) || g.state.warStarting) {
            pass();
            watch.check();
            if (watch.stuck()) {
                broken = stuckText(run);
                break;
            }
        }
        ArenaResult r = watch.end("seed " + std::to_string(seed), broken);
        r.seed = seed;
        summary.add(r, run.local.war);
        // A stuck war ends the whole run; no further seeds are tried.
        if (!broken.empty()) break;
    }
    // The last win reaches every client before the connections close.
    h.flush(10);
    // The first flush sends what is queued, the disconnect then closes the connections, and the
    // second flush lets the closing traffic go out.
    rmote.disConnect(true);
    h.flush(10);
    h.reportHistory(log);
    printSummary(out, summary);
    reportTraffic(h, summary.turns, out);
    // Returns 0 only when every war ended with a winner and no invariant broke.
    return summary.ended == summary.wars && summary.faults == 0 ? 0 : 1;
}

// Chooses the claimed armies' players wherever the setup screen lets this
// terminal take them.
void claimMine(Game& g, const NetworkArenaRun& run) {
    for (const auto& [index, type] : run.claims)
        if (g.setup.playerSelectEnabled[index] && g.seat.playerOwner[index + 1] == 0 &&
            g.setup.plrStrt[index] > 0)
            claimArmy(g, index, type);
}

int runClient(const NetworkArenaRun& run, HeadlessTerminal& c, std::ostream& out,
              std::ostream& log) {
    Game& g = c.game();
    Rmote& rmote = c.terminal.rmote;
    rmote.optJoin_Click();
    rmote.txtRemName_Change(run.hostName);
    rmote.portNumber = run.port;
    rmote.cmdConnect_Click();
    const std::string where = run.hostName + " port " + std::to_string(run.port);
    WarWatch watch(c, run, out);
    bool joined = false;
    // A war begins here when it arrives: declared by the host, or, for a
    // terminal that joins a running war, as it stands.
    bool warArrived = false;
    // Each wrapped handler still runs the original one; the flag takes that handler's result, so a
    // rejected message clears a flag that has not yet been acted on.
    for (MessageCode code : {MessageCode::ownerScoreOrder, MessageCode::warSettings})
        rmote.setHandler(code, [inner = rmote.handlerOf(code), &warArrived](SocketNumber sender,
                                                                            const ByteBuffer& m) {
            warArrived = inner(sender, m);
            return warArrived;
        });
    std::optional<HostileActs> hostile;
    if (run.hostile) hostile.emplace(g, c.port, run.local.seed);
    int wars = 0, won = 0;
    long long turns = 0;
    std::string broken;
    // The loop ends once this terminal is no longer a client, for example after the host
    // disconnects or the connection is lost.
    while (g.seat.networkRole == role::Client) {
        c.runOnce(kPassMs);
        c.reportHistory(log);
        if (hostile) hostile->act(c.clockSeconds());
        // Becomes and stays true once the host gives this terminal a nonzero number.
        joined |= g.seat.myTerminal != 0;
        if (watch.running()) {
            watch.check();
            if (watch.stuck()) broken = stuckText(run);
            // A war the host left for a new setup screen ends unwon here.
            const bool over = warOver(g.state) && !g.state.warStarting;
            if (over || g.setup.visible || !broken.empty()) {
                ++wars;
                const ArenaResult r = watch.end("war " + std::to_string(wars), broken);
                won += r.ended;
                turns += r.turns;
                // A stuck war ends the client at once with exit code 1.
                if (!broken.empty()) return 1;
            }
        }
        if (joined && g.setup.visible) {
            claimMine(g, run);
            if (g.state.currentMode == mode::Joining) cmdSetupOk_Click(g); // "Join War"
        } else if (warArrived) {
            warArrived = false;
            watch.begin();
        }
    }
    c.reportHistory(log);
    if (hostile) out << "hostile: " << hostile->acts() << " acts\n";
    if (!joined) {
        log << "tarkhal-arena: cannot join the war of " << where << ": "
            << (c.port.lastError().empty() ? "no answer" : c.port.lastError()) << "\n";
        return 1;
    }
    // A watch still running means the connection was lost in the middle of a war.
    if (watch.running()) {
        log << "tarkhal-arena: the connection to " << where << " was lost during a war: "
            << (c.port.lastError().empty() ? "closed" : c.port.lastError()) << "\n";
        return 1;
    }
    out << "\n" << wars << " wars, " << won << " won\n";
    reportTraffic(c, turns, out);
    return won == wars ? 0 : 1;
}

} // namespace

int runNetworkArena(const NetworkArenaRun& run, const std::string& worldFolder, std::ostream& out,
                    std::ostream& log) {
    // A world folder that is refused stops the run with exit code 2 before any terminal is built.
    if (const std::string refusal = worldRefusal(worldFolder); !refusal.empty()) {
        log << "tarkhal-arena: " << refusal << "\n";
        return 2;
    }
    // A whole game is too large for the stack.
    const auto terminal =
        std::make_unique<HeadlessTerminal>(run.local.seed, worldFolder, run.timeScale);
    return run.hosting ? runHost(run, *terminal, out, log) : runClient(run, *terminal, out, log);
}

} // namespace tarkhal
