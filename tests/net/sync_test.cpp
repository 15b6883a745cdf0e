// One war in step on several terminals: updates, refreshes, the watchdog, and
// a whole computer war played across a host and two clients.
#include "net/net_fixture.h"

#include "ai/computer_turn.h"
#include "net/refresh_message.h"
#include "rules/board.h"
#include "rules/map_input.h"
#include "rules/turn.h"

namespace tarkhal::test {
namespace {

// Upper bound on single deliveries or clock steps in the watchdog and whole-war loops. A war that
// stalls then fails its check instead of running forever.
constexpr std::size_t kSteps = 2000000;

// Every terminal holds the host's war; army a is played by terminal a - 1 as
// an Average computer player and is a remote player elsewhere.
struct SharedWar {
    Network n;
    Terminal* host;
    Terminal* north;
    Terminal* south;
    // Declares and deals the war on the host alone, then copies the host's state onto both clients
    // so all three begin from one board.
    SharedWar() {
        host = &n.host();
        north = &n.join("North");
        south = &n.join("South");
        ArenaOptions options;
        options.playerTypes = {kAverageComputer, kAverageComputer, kAverageComputer, 0, 0, 0};
        Game& h = host->game();
        EXPECT_TRUE(declareArenaWar(h, options));
        // Steps only the host's clock, at most 100000 ticks, until its warStarting flag clears.
        for (int tick = 0; tick < 100000 && h.state.warStarting; ++tick) host->table.clock.step();
        n.deliver(); // the clients deal the war too; the host's board is taken below
        for (Terminal* t : {host, north, south}) {
            Game& g = t->game();
            // Both timers are switched off on every terminal, so nothing moves until a test
            // delivers messages, steps clocks or clicks.
            t->table.clock.setEnabled(TimerId::Timer2, false);
            t->table.clock.setEnabled(TimerId::Timer1, false);
            if (t != host) {
                // Clients overwrite whatever they dealt with the host's state, so every board
                // starts out identical.
                g.state = h.state;
                g.setup.visible = false;
            }
            // Army-to-terminal table indexed by army: army 1 and every unused index map to
            // terminal 0, army 2 to terminal 1 and army 3 to terminal 2.
            g.seat.playerOwner = {0, 0, 1, 2, 0, 0, 0};
            // Each terminal runs as a computer only the armies it controls and treats the other
            // two as remote players.
            for (i16 a = 1; a <= 3; ++a)
                g.state.players[static_cast<std::size_t>(a)].playerType =
                    g.controlsArmy(a) ? kAverageComputer : kRemotePlayer;
        }
    }
    // Takes the army with the turn from the host's state and that army's terminal index from the
    // host's table. With playerTurn 3, playerOwner[3] is 2, so the result is n.terminals[2].
    Terminal& holder() {
        return *n.terminals[static_cast<std::size_t>(
            host->game()
                .seat.playerOwner[static_cast<std::size_t>(host->game().state.playerTurn)])];
    }
};

// Compares only owners, unit scores and whose turn it is; cards, mode and log may differ and still
// count as the same board.
bool sameBoard(const GameState& a, const GameState& b) {
    return a.countryOwner == b.countryOwner && a.countryScore == b.countryScore &&
           a.playerTurn == b.playerTurn;
}

TEST(NetworkSync, AnUpdateCarriesTheMarkedCountriesOnceEachThenTheTurn) {
    SharedWar w;
    Game& g = w.holder().game();
    NetworkSync& sync = w.holder().sync;
    g.state.countryScore[12] = 300;
    // Repeated marks add nothing: 7, 7, 3, 7 leave the list as 7 then 3, in order of first mark.
    for (i16 c : {i16{7}, i16{7}, i16{3}, i16{7}}) markChanged(g, c, kPriorityUnits);
    EXPECT_EQ(sync.changeList, (ByteBuffer{7, 3}));
    // The list is set by hand so the layout below has known countries, one of them with a score
    // above 255.
    sync.changeList = {5, 12};
    ByteBuffer m;
    ASSERT_TRUE(sync.composeUpdate(m));
    const auto& log = g.eventLog.bytes();
    // Two leading bytes, four bytes per country, then a 255 end mark, the turn, the card value and
    // three zero bytes: 2 + 2*4 + 6 = 16, followed by the log.
    ASSERT_EQ(m.size(), 16 + log.size());
    EXPECT_EQ(m[2], 5);
    EXPECT_EQ(m[3], g.state.countryOwner[5]);
    EXPECT_EQ(m[6], 12);
    // Each entry is country, owner, then the score as low and high byte: 300 = 1*256 + 44.
    EXPECT_EQ(m[8], 44) << "300 units: low byte";
    EXPECT_EQ(m[9], 1) << "300 units: high byte";
    EXPECT_EQ(m[10], 255);
    EXPECT_EQ(m[11], g.state.playerTurn);
    EXPECT_EQ(m[12], g.state.currentCardValue);
    EXPECT_EQ((ByteBuffer{m[13], m[14], m[15]}), (ByteBuffer{0, 0, 0}));
    EXPECT_TRUE(std::equal(log.begin(), log.end(), m.begin() + 16));
    EXPECT_EQ(sync.changeList, ByteBuffer{0});
    sync.changeList = {5};
    EXPECT_FALSE(sync.composeUpdate(m)) << "nothing more until the turn engine lets it";
}

TEST(NetworkSync, NoUpdateFollowsTheNoticeOfAWin) {
    SharedWar w;
    Terminal& holder = w.holder();
    Game& g = holder.game();
    markChanged(g, 9, kPriorityConquest);
    holder.sync.IHaveWon(1);
    w.n.deliver();
    g.state.currentMode = mode::WarWon; // the victory display draws the board
    for (int step = 0; step < 3; ++step) {
        markChanged(g, static_cast<i16>(10 + step), kPriorityConquest);
        // updateSent is cleared before every offer, so only the win notice can be what holds the
        // three updates back.
        holder.sync.updateSent = false;
        holder.sync.offerUpdate(g);
    }
    // Zero messages left to deliver: none of the three offers after the win sent anything.
    EXPECT_EQ(w.n.net.deliverAll(kDeliveries), 0u);
}

TEST(NetworkSync, OnlyTheTerminalWithTheTurnMarksChanges) {
    SharedWar w;
    for (Terminal* t : {w.host, w.north, w.south}) {
        markChanged(t->game(), 9, kPriorityConquest);
        // The same call runs on all three terminals; the change list becomes {9} only on the
        // terminal holder() names.
        EXPECT_EQ(t->sync.changeList == ByteBuffer{9}, t == &w.holder());
    }
}

TEST(NetworkSync, ARefreshIsIgnoredByTheTerminalThatHoldsTheTurn) {
    SharedWar w;
    Terminal& holder = w.holder();
    // The refresh is packed from another terminal's copy of the same board.
    Terminal& other = &holder == w.host ? *w.north : *w.host;
    ByteBuffer m = packForRefresh(other.game(), kRefreshMedium);
    m[2] = static_cast<std::uint8_t>(m[2] % 3 + 1); // another owner for country 1
    // Full state and log are saved to show that the refresh changes nothing at all on the holder.
    const GameState before = holder.game().state;
    const auto logBefore = holder.game().eventLog.bytes();
    m[0] = 6;
    // The holder still reports the refresh as handled, though it applies none of it.
    EXPECT_TRUE(holder.sync.restoreForRefresh(m));
    EXPECT_TRUE(holder.game().state == before);
    EXPECT_EQ(holder.game().eventLog.bytes(), logBefore);
    // The same bytes do take effect on a terminal without the turn, so the holder's refusal comes
    // from holding the turn, not from the message.
    EXPECT_TRUE(other.sync.restoreForRefresh(m) && other.game().state.countryOwner[1] == m[2]);
}

// A terminal that only follows the war shows the mode and army of the states
// that arrive in its test viewer.
TEST(NetworkSync, AFollowersTestViewerFollowsTheStatesThatArrive) {
    SharedWar w;
    Terminal& holder = w.holder();
    // The follower is north or south, whichever is not the holder.
    Terminal& follower = &holder == w.north ? *w.south : *w.north;
    Game& g = holder.game();
    g.state.currentMode = mode::ChooseDefender;
    holder.sync.sendRefresh();
    w.n.deliver();
    EXPECT_EQ(follower.table.view.viewerMode, mode::ChooseDefender);
    EXPECT_EQ(follower.table.view.viewerArmy, g.state.playerTurn);
    // Set to -1 so the next check can only pass if the update, not the earlier refresh, sets the
    // viewer mode.
    follower.table.view.viewerMode = -1;
    markChanged(g, 9, kPriorityConquest);
    holder.sync.updateSent = false;
    holder.sync.sendUpdate();
    w.n.deliver();
    EXPECT_EQ(follower.table.view.viewerMode, follower.game().state.currentMode);
}

TEST(NetworkSync, ANewOwnerInAnUpdateHandsOverTheCardsOfAnArmyItWipedOut) {
    SharedWar w;
    Terminal& holder = w.holder();
    // The watcher is a client terminal other than the holder.
    Terminal& watcher = &holder == w.south ? *w.north : *w.south;
    GameState& s = watcher.game().state;
    watcher.game().setup.chkVultr = true; // capture
    const i16 turn = s.playerTurn;
    // loser is the army after the turn: turn 1 gives 2, 2 gives 3 and 3 gives 1.
    const i16 loser = static_cast<i16>(turn % 3 + 1);
    // The loser keeps one country, which the update gives to the army with the turn.
    i16 last = 0;
    // The loser keeps its lowest-numbered country; all its other countries go to the army with the
    // turn.
    for (i16 c = 1; c <= kCountries; ++c) {
        if (s.countryOwner[static_cast<std::size_t>(c)] != loser) continue;
        if (last == 0)
            last = c;
        else
            s.countryOwner[static_cast<std::size_t>(c)] = turn;
    }
    // Slots count from 1: the loser holds kinds 1 and 2 in slots 1 and 2, and the army with the
    // turn holds nothing.
    s.players[static_cast<std::size_t>(loser)].cards = {0, 1, 2};
    s.players[static_cast<std::size_t>(turn)].cards = {};
    // One country entry (country last, owner turn, score 3 as low and high byte), then the 255 end
    // mark, the turn, card value 4 and three zero bytes; the two last bytes sit where the event
    // log goes.
    ByteBuffer m{8,
                 0,
                 static_cast<std::uint8_t>(last),
                 static_cast<std::uint8_t>(turn),
                 3,
                 0,
                 255,
                 static_cast<std::uint8_t>(turn),
                 4,
                 0,
                 0,
                 0,
                 0,
                 255};
    EXPECT_TRUE(watcher.sync.updateGame(m));
    EXPECT_EQ(s.countryOwner[static_cast<std::size_t>(last)], turn);
    EXPECT_EQ(s.countryScore[static_cast<std::size_t>(last)], 3);
    EXPECT_EQ(s.players[static_cast<std::size_t>(turn)].cards[1], 1);
    EXPECT_EQ(s.players[static_cast<std::size_t>(turn)].cards[2], 2);
    EXPECT_EQ(s.players[static_cast<std::size_t>(turn)].cards[3], 0) << "taken once";
    EXPECT_EQ(s.players[static_cast<std::size_t>(loser)].cards[1], 0);
}

TEST(NetworkSync, WithLowOnlyTheHandOverRefreshLeavesDuringATurnWithoutConquest) {
    SharedWar w;
    Terminal& holder = w.holder();
    holder.rmote.optRefresh_Click(kRefreshLow);
    Game& g = holder.game();
    int updates = 0;
    for (Terminal* t : {w.host, w.north, w.south}) {
        if (t == &holder) continue;
        // The other terminals count update messages and apply none of them, so any board change
        // they show has to come from a refresh.
        t->rmote.setHandler(MessageCode::update, [&](SocketNumber, const ByteBuffer&) {
            ++updates;
            return true;
        });
    }
    // Place every unit by hand, one click at a time, each step offered.
    const i16 turn = g.state.playerTurn;
    // The army with the turn is made human so each Map1_Click places by hand; own is the first
    // country it holds.
    g.state.players[static_cast<std::size_t>(turn)].playerType = kHuman;
    i16 own = 1;
    while (g.state.countryOwner[static_cast<std::size_t>(own)] != turn) ++own;
    // Stops after 40 clicks, or sooner when placing ends or no units are left to place.
    for (int k = 0; k < 40 && g.state.currentMode == mode::Placing && g.state.playerValue > 0;
         ++k) {
        Map1_Click(g, own, 0, 0);
    }
    w.n.deliver();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(g.state.playerValue, 0) << "all placed";
    g.state.boolAutoPressed = true;
    cmdEnd_Click(g);
    g.state.boolAutoPressed = false;
    w.n.deliver();
    EXPECT_EQ(updates, 0);
    for (Terminal* t : {w.host, w.north, w.south})
        EXPECT_TRUE(sameBoard(t->game().state, g.state)) << "the refresh carried the turn";
}

TEST(NetworkSync, ATerminalThatMissesItsHandOverIsWokenByTheWatchdog) {
    SharedWar w;
    Terminal& passer = w.holder();
    Game& g = passer.game();
    const i16 nextArmy = static_cast<i16>(g.state.playerTurn % 3 + 1);
    // Armies 1 to 3 sit at terminals 0, 1 and 2, so the next terminal is never the passer.
    Terminal& next = *w.n.terminals[static_cast<std::size_t>(
        g.seat.playerOwner[static_cast<std::size_t>(nextArmy)])];
    // The hand-over refresh is lost on its way to the next terminal.
    bool lost = false;
    // Drops the first refresh by answering true without applying it; every later refresh is
    // applied.
    next.rmote.setHandler(MessageCode::refresh, [&](SocketNumber, const ByteBuffer& m) {
        if (!lost) return lost = true;
        return next.sync.restoreForRefresh(m);
    });
    const long long start = w.host->table.clock.nowMs();
    g.state.currentMode = mode::Idle;
    g.state.boolAutoPressed = true;
    cmdEnd_Click(g);
    g.state.boolAutoPressed = false;
    ASSERT_EQ(g.state.playerTurn, nextArmy);
    // The next turn counts as started once that terminal shows the turn and its Timer2 is on.
    auto started = [&] {
        return next.game().state.playerTurn == nextArmy &&
               next.table.clock.enabled(TimerId::Timer2);
    };
    // Delivers one message at a time, otherwise steps the earliest clock, and stops when neither
    // has anything to do.
    for (std::size_t k = 0; k < kSteps && !started(); ++k)
        if (!w.n.net.deliverNext() && !stepEarliest(w.n.clocks)) break;
    ASSERT_TRUE(lost);
    EXPECT_TRUE(started()) << "the next terminal never began its turn";
    // Host time from the pass to the start must be at least 5000 ms and under 12000 ms, so the
    // start comes from a wait and not from the lost refresh.
    const long long waited = w.host->table.clock.nowMs() - start;
    EXPECT_GE(waited, 5000);
    EXPECT_LT(waited, 12000);
}

// The host answers a ping with its copy of the war. A ping sent just before
// the turn came is answered with the turn's first state, which may arrive
// once the turn has been played and passed: it never hands the army the
// same turn again.
TEST(NetworkSync, AStaleCopyOfATurnsFirstStateIsIgnoredAfterThePass) {
    SharedWar w;
    // Passes the given game's turn from Idle, with boolAutoPressed set only around the end click.
    auto pass = [](Game& passer) {
        passer.state.currentMode = mode::Idle;
        passer.state.boolAutoPressed = true;
        cmdEnd_Click(passer);
        passer.state.boolAutoPressed = false;
    };
    // The turn comes next to a client's army.
    const GameState& h = w.host->game().state;
    // Only army 1 sits at the host, so this passes until the turn is 1 or 2, whose next army is at
    // a client.
    while (w.host->game().seat.playerOwner[static_cast<std::size_t>(h.playerTurn % 3 + 1)] == 0) {
        pass(w.holder().game());
        w.n.deliver();
    }
    Game& g = w.holder().game();
    const i16 nextArmy = static_cast<i16>(g.state.playerTurn % 3 + 1);
    const auto nextAt =
        static_cast<std::size_t>(g.seat.playerOwner[static_cast<std::size_t>(nextArmy)]);
    Terminal& next = *w.n.terminals[nextAt];
    ByteBuffer firstState;
    // Keeps the first refresh the next terminal receives, the state its turn starts from, and
    // applies every refresh.
    next.rmote.setHandler(MessageCode::refresh, [&](SocketNumber, const ByteBuffer& m) {
        if (firstState.empty()) firstState = m;
        return next.sync.restoreForRefresh(m);
    });
    pass(g);
    w.n.deliver();
    Game& ng = next.game();
    ASSERT_EQ(ng.state.playerTurn, nextArmy);
    ASSERT_FALSE(firstState.empty());
    // The next terminal passes at once, so the saved state now shows a turn already played.
    pass(ng);
    ASSERT_NE(ng.state.playerTurn, nextArmy);
    ByteBuffer copy = firstState;
    // The host sends the saved bytes again to the next terminal's index, as a late answer to a
    // ping would arrive.
    ASSERT_TRUE(w.host->rmote.XmitBytes(static_cast<std::int32_t>(nextAt),
                                        byteOf(MessageCode::refresh), 0, copy));
    w.n.deliver();
    for (Terminal* t : {w.host, w.north, w.south})
        EXPECT_TRUE(sameBoard(t->game().state, w.host->game().state)) << t->port.localHostName();
    // The stale state must not give the turn back to that army.
    EXPECT_NE(ng.state.playerTurn, nextArmy);
    EXPECT_FALSE(next.saw("dropped")) << next.rmote.model.history;
}

TEST(NetworkSync, AComputerWarPlayedAcrossThreeTerminalsEndsTheSameEverywhere) {
    SharedWar w;
    Terminal& first = w.holder();
    // Only the first holder is started by hand; every later turn has to start from the messages
    // and clocks alone.
    first.game().hooks.startComputerTurn(first.game());
    const GameState& h = w.host->game().state;
    // At every hand-over, once the messages on their way have arrived, every
    // terminal holds the host's board.
    std::size_t steps = 0;
    int handOvers = 0;
    for (i16 turn = h.playerTurn;
         steps < kSteps && (w.n.net.deliverNext() || stepEarliest(w.n.clocks)); ++steps) {
        // Steps in which the host's turn is unchanged need no check.
        if (h.playerTurn == turn) continue;
        turn = h.playerTurn;
        ++handOvers;
        w.n.deliver();
        for (Terminal* t : {w.north, w.south})
            ASSERT_TRUE(sameBoard(t->game().state, h)) << "hand-over " << handOvers;
    }
    EXPECT_LT(steps, kSteps) << "the war never ended";
    // At least seven hand-overs, so the board check above ran many times before the end.
    EXPECT_GT(handOvers, 6);
    EXPECT_TRUE(warOver(h)) << "mode " << h.currentMode;
    for (Terminal* t : {w.north, w.south}) {
        EXPECT_TRUE(sameBoard(t->game().state, h));
        EXPECT_TRUE(warOver(t->game().state));
    }
    for (Terminal* t : {w.host, w.north, w.south})
        EXPECT_FALSE(t->saw("dropped")) << t->rmote.model.history;
}

} // namespace
} // namespace tarkhal::test
