// Whole network wars: set up together, played across a host and two clients,
// the copies compared at every refresh and checked after every step.
#include "arena/network_table.h"
#include "arena/network_war.h"
#include "rules/board.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"

#include <gtest/gtest.h>

#include <iostream>

namespace tarkhal {
namespace {

// Armies spread over the three terminals: every kind of computer player and
// scripted humans, at every refresh rate.
NetworkWarOptions variedWar(std::uint64_t seed, std::uint8_t refreshRate) {
    NetworkWarOptions o;
    o.seed = seed;
    o.refreshRate = refreshRate;
    constexpr i16 kinds[] = {kAverageComputer, kSmartComputer, kIntelligentComputer, kHuman};
    const int armies = 3 + static_cast<int>(seed % 4);
    for (std::size_t a = 0; a < kArmies; ++a) {
        o.types[a] = static_cast<int>(a) < armies ? kinds[(seed + a) % 4] : kNoArmy;
        o.holders[a] = static_cast<int>((seed + a) % 3);
    }
    // The intelligent player hardly attacks: an average one keeps every war moving.
    o.types[0] = kAverageComputer;
    o.missions = seed % 5 == 0;
    o.cardOption = static_cast<i16>(seed % 3);
    return o;
}

TEST(NetworkWar, WarsOnThreeTerminalsStayInStepAndEndAlike) {
    int compared = 0;
    for (std::uint8_t rate : {kRefreshHigh, kRefreshMedium, kRefreshLow})
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            const NetworkWarResult r = playNetworkWar(variedWar(seed, rate), TARKHAL_BIN_DIR);
            ASSERT_EQ(r.fault, "") << "seed " << seed << ", rate " << int{rate};
            EXPECT_TRUE(r.ended) << "seed " << seed << ", rate " << int{rate} << " after "
                                 << r.steps << " steps";
            compared += r.refreshesCompared;
        }
    EXPECT_GT(compared, 3000);
}

// The expert thinks only at the terminal that holds its army; the others
// follow its moves as they follow any computer player's.
TEST(NetworkWar, AnExpertAtAClientPlaysTheSameWarOnEveryTerminal) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        NetworkWarOptions o;
        o.seed = seed;
        o.types = {kSmartComputer, kExpertComputer, kAverageComputer, kNoArmy, kNoArmy, kNoArmy};
        o.holders = {0, 1, 2, 0, 0, 0};
        o.missions = seed == 2;
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "") << "seed " << seed;
        EXPECT_TRUE(r.ended) << "seed " << seed;
        EXPECT_GT(r.refreshesCompared, 0) << "seed " << seed;
    }
}

// Every state the game sends, at every hand-over, update, win and deal,
// passes the whole-war check each terminal holds it to before taking it: no
// state of these wars across the options is dropped.
TEST(NetworkWar, EveryStateTheGameSendsPassesTheWholeWarCheck) {
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 72; ++seed) {
        NetworkWarOptions o = variedWar(seed, static_cast<std::uint8_t>(seed % 3));
        o.missions = seed % 2 == 1;
        o.cardOption = static_cast<i16>(seed / 2 % 3);
        o.capture = seed / 6 % 2 == 1;
        o.optimiseDice = seed / 12 % 2 == 1;
        o.supplyOption = static_cast<i16>(seed / 24 % 3);
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "") << "seed " << seed; // a dropped state is a fault
        EXPECT_TRUE(r.ended) << "seed " << seed;
        checked += r.statesChecked;
    }
    RecordProperty("statesChecked", checked);
    std::cout << "states checked: " << checked << "\n";
    EXPECT_GT(checked, 5000);
}

// The terminal holding the turn on the host's copy, when a client holds it.
NetworkTerminal* clientWithTheTurn(NetworkTable& t) {
    const Game& h = t.terminals[0]->game();
    const i16 turn = h.state.playerTurn;
    if (h.state.warStarting || !isArmy(turn)) return nullptr;
    const i16 owner = h.seat.playerOwner[static_cast<std::size_t>(turn)];
    return owner == 0 ? nullptr : t.terminals[static_cast<std::size_t>(owner)].get();
}

TEST(NetworkWar, AConnectionHeldBackPastTheWatchdogCatchesUp) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        NetworkWarOptions o = variedWar(seed, static_cast<std::uint8_t>(seed % 3));
        long long releaseAt = -1;
        int held = 0;
        o.everyStep = [&](NetworkTable& t, std::size_t step) {
            NetworkTerminal& host = *t.terminals[0];
            const long long now = t.clocks[0]->nowMs();
            if (releaseAt == -1 && step >= 50 && clientWithTheTurn(t)) {
                NetworkTerminal& client = *clientWithTheTurn(t);
                ASSERT_TRUE(t.net.hold(host.port, client.game().seat.myTerminal));
                releaseAt = now + 16000; // past the first ping and the next
                held = client.game().seat.myTerminal;
            } else if (releaseAt >= 0 && now >= releaseAt) {
                ASSERT_TRUE(t.net.release(host.port, held));
                releaseAt = -2; // once a war
            }
        };
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "") << "seed " << seed;
        EXPECT_TRUE(r.ended) << "seed " << seed;
        EXPECT_EQ(releaseAt, -2) << "seed " << seed << ": never held";
    }
}

TEST(NetworkWar, AClientLeavingDuringItsTurnIsPassedAndPlayedOnByTheHost) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        NetworkWarOptions o = variedWar(seed, kRefreshMedium);
        i16 leftArmy = 0;
        o.everyStep = [&](NetworkTable& t, std::size_t step) {
            NetworkTerminal* client = clientWithTheTurn(t);
            if (leftArmy != 0 || step < 50 || !client) return;
            const Game& h = t.terminals[0]->game();
            leftArmy = h.state.playerTurn;
            client->rmote.disConnect(true);
            t.deliver();
            EXPECT_NE(h.state.playerTurn, leftArmy) << "passed at once";
            EXPECT_EQ(h.seat.playerOwner[static_cast<std::size_t>(leftArmy)], 0);
        };
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "") << "seed " << seed;
        EXPECT_TRUE(r.ended) << "seed " << seed;
        EXPECT_NE(leftArmy, 0) << "seed " << seed;
    }
}

// North leaves and comes back to its setup screen, which shows the war with
// Join War. It chooses its armies again there; an army in the middle of its
// turn is refused until the turn is over, and one whose turn begins while
// North still waits goes back to the host. Once North holds them all it joins.
// A client asks the host for the state at any moment, also while it plays
// the turn, whenever nothing else of its own waits to leave: the host's
// answer never crosses the client's Pass and hands it the turn it has just
// passed (nothing dropped, every war ends alike).
TEST(NetworkWar, RefreshRequestsAtAnyMomentNeverHandATurnBack) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        NetworkWarOptions o;
        o.seed = seed;
        o.refreshRate = static_cast<std::uint8_t>(seed % 3);
        o.types = {kAverageComputer, kSmartComputer, kAverageComputer,
                   kAverageComputer, kNoArmy,        kNoArmy};
        o.holders = {0, 1, 2, 2, 0, 0};
        o.everyStep = [](NetworkTable& t, std::size_t step) {
            Rmote& south = t.terminals[2]->rmote;
            if (step % 3 != 0 || south.sending()) return;
            ByteBuffer request{0, 0, 0};
            south.XmitBytes(kHostSocket, byteOf(MessageCode::requestRefresh), 0, request);
        };
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "") << "seed " << seed;
        EXPECT_TRUE(r.ended) << "seed " << seed;
    }
}

TEST(NetworkWar, AClientThatLeavesAndComesBackClaimsItsArmyAndPlaysOn) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        NetworkWarOptions o = variedWar(seed, kRefreshMedium);
        std::size_t leftAt = 0;
        enum { Playing, Left, Choosing, Joined } phase = Playing;
        std::vector<std::size_t> armies; // North's, as indices
        for (std::size_t a = 0; a < kArmies; ++a)
            if (o.types[a] != kNoArmy && o.holders[a] == 1) armies.push_back(a);
        if (armies.empty()) continue;
        o.everyStep = [&](NetworkTable& t, std::size_t step) {
            NetworkTerminal& north = *t.terminals[1];
            Game& g = north.game();
            const Game& h = t.terminals[0]->game();
            if (phase == Playing && step >= 50 && !h.state.warStarting) {
                north.rmote.disConnect(true);
                t.deliver();
                leftAt = step;
                phase = Left;
            } else if (phase == Left && step >= leftAt + 200) {
                north.rmote.txtRemName_Change("Castle");
                north.rmote.cmdConnect_Click();
                t.deliver();
                ASSERT_EQ(g.state.currentMode, mode::Joining)
                    << "shown the war's setup with Join War";
                phase = Choosing;
            } else if (phase == Choosing && !warOver(h.state)) {
                bool all = true;
                for (std::size_t a : armies) {
                    if (h.seat.playerOwner[a + 1] == g.seat.myTerminal) continue;
                    all = false;
                    g.setup.playerSelect[a] = positionOfPlayerType(o.types[a]);
                    g.setup.setupChanged = true;
                    setupChangeCheck(g);
                }
                t.deliver();
                if (!all) return;
                cmdSetupOk_Click(g); // Join War
                t.deliver();
                EXPECT_EQ(g.state.countryOwner, h.state.countryOwner) << "seed " << seed;
                phase = Joined;
            }
        };
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "") << "seed " << seed;
        EXPECT_TRUE(r.ended) << "seed " << seed;
        EXPECT_NE(phase, Left) << "seed " << seed;
    }
}

} // namespace
} // namespace tarkhal
