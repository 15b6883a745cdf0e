// Setting up a war together: the host's screen reaches the clients, claims
// are ruled on by the host, the declared war is dealt alike everywhere and
// played to its end, and a terminal can join a war already running.
#include "net/net_fixture.h"

#include "rules/board.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"
#include "setup/war_commands.h"

#include <functional>

namespace tarkhal::test {
namespace {

constexpr std::size_t kSteps = 3000000;

// Army a's list on a terminal, as its player chooses a type there.
void choose(Terminal& t, std::size_t army, i16 type) {
    t.game().setup.playerSelect[army - 1] = positionOfPlayerType(type);
    t.game().setup.setupChanged = true;
    setupChangeCheck(t.game());
}

// The host's setup: three armies of 14 countries; army 1 is its own computer
// player, armies 2 and 3 wait for the clients.
struct SetupTogether {
    Network n;
    Terminal& host = n.host();
    Terminal& north = n.join("North");
    Terminal& south = n.join("South");
    SetupTogether() {
        Game& h = host.game();
        mnuFileNew_Click(h);
        SetupModel& m = h.setup;
        m.plrStrt = {14, 14, 14, 0, 0, 0, 3, 50, 20};
        m.playerSelect = {positionOfPlayerType(kAverageComputer),
                          kRemotePosition,
                          kRemotePosition,
                          kRemotePosition,
                          kRemotePosition,
                          kRemotePosition};
        setFastWar(h, true);
        setFastDice(h, true);
        m.setupChanged = true;
        setupChangeCheck(h);
        n.deliver();
    }
    // North claims army 2 and South army 3; the host declares war.
    void declareClaimed(i16 northType, i16 southType) {
        choose(north, 2, northType);
        choose(south, 3, southType);
        n.deliver();
        cmdSetupOk_Click(host.game());
        n.deliver();
    }
};

TEST(RemoteSetup, ClaimsAreRuledOnByTheHostAndSeenByEveryone) {
    SetupTogether s;
    EXPECT_EQ(s.north.game().setup.plrStrt[0], 14) << "the host's screen arrived";
    EXPECT_FALSE(s.north.game().setup.playerSelectEnabled[0]) << "the host holds army 1";

    choose(s.north, 2, kSmartComputer);
    EXPECT_EQ(s.north.game().seat.playerOwner[2], 1) << "taken at once, before the host answers";
    // South wants the same army before it has heard of North's claim.
    choose(s.south, 2, kAverageComputer);
    s.n.deliver();
    for (Terminal* t : {&s.host, &s.north, &s.south})
        EXPECT_EQ(t->game().seat.playerOwner[2], 1) << t->port.localHostName();
    EXPECT_FALSE(s.south.game().setup.playerSelectEnabled[1]) << "refused: locked on remote";
    EXPECT_EQ(s.south.game().setup.playerSelect[1], kRemotePosition);
    EXPECT_FALSE(s.host.game().setup.playerSelectEnabled[1]);
    EXPECT_TRUE(s.north.game().setup.playerSelectEnabled[1]);

    // Giving the army up frees it everywhere.
    choose(s.north, 2, kRemotePlayer);
    s.n.deliver();
    for (Terminal* t : {&s.host, &s.south}) {
        EXPECT_EQ(t->game().seat.playerOwner[2], 0);
        EXPECT_TRUE(t->game().setup.playerSelectEnabled[1]);
    }
}

TEST(RemoteSetup, AClientPacesItsMessagesAsTheHostAsks) {
    Network n;
    Terminal& host = n.host();
    host.rmote.optRefresh_Click(kRefreshHigh);
    Terminal& client = n.join("North");
    EXPECT_EQ(client.rmote.refreshRate, kRefreshHigh) << "from its first setup screen";
    host.rmote.optRefresh_Click(kRefreshLow);
    host.game().setup.setupChanged = true;
    Clock& clock = host.game().ports().clock;
    clock.waitUntil(clock.monotonicSeconds() + 1);
    setupChangeCheck(host.game());
    n.deliver();
    EXPECT_EQ(client.rmote.refreshRate, kRefreshLow);
}

TEST(RemoteSetup, AWarSetUpTogetherIsDealtAlikeAndPlayedToTheSameEnd) {
    SetupTogether s;
    s.declareClaimed(kSmartComputer, kAverageComputer);
    Game& h = s.host.game();
    for (Terminal* t : {&s.north, &s.south}) {
        EXPECT_EQ(t->game().state.countryOwner, h.state.countryOwner) << "dealt alike";
        EXPECT_EQ(t->game().state.playerTurn, h.state.playerTurn);
        EXPECT_FALSE(t->game().setup.visible);
    }
    EXPECT_EQ(h.state.players[2].playerType, kRemotePlayer);
    EXPECT_EQ(s.north.game().state.players[2].playerType, kSmartComputer);
    EXPECT_EQ(s.north.game().state.players[1].playerType, kRemotePlayer);

    const std::size_t steps = s.n.run(kSteps);
    EXPECT_LT(steps, kSteps) << "the war never ended";
    EXPECT_TRUE(warOver(h.state)) << "mode " << h.state.currentMode;
    for (Terminal* t : {&s.north, &s.south}) {
        EXPECT_EQ(t->game().state.countryOwner, h.state.countryOwner);
        EXPECT_EQ(t->game().state.countryScore, h.state.countryScore);
        EXPECT_TRUE(warOver(t->game().state));
    }
    for (Terminal* t : {&s.host, &s.north, &s.south})
        EXPECT_FALSE(t->saw("dropped")) << t->rmote.model.history;
}

int unitsInPlay(const GameState& s) {
    int units = s.pickUp;
    for (std::size_t c = 1; c <= kCountries; ++c) units += s.countryScore[c];
    return units;
}

// Runs the war until `done` holds; false when it never does.
bool runUntil(Network& n, const std::function<bool()>& done) {
    for (std::size_t step = 0; step < kSteps; ++step) {
        if (done()) return true;
        if (n.run(1) != 1) return false;
    }
    return done();
}

// North left while army 2 was its, and the host's computer player took it
// over. North comes back while the host plays army 2's turn: its claim is
// refused until the turn is over, and the units stay as they were. Claimed
// then, army 2 comes back to the host when its turn begins while North is
// still on its setup screen, and the war goes on.
TEST(RemoteSetup, AClaimNeverTakesOverATurnHalfPlayed) {
    SetupTogether s;
    s.declareClaimed(kAverageComputer, kAverageComputer);
    Game& h = s.host.game();
    s.north.rmote.disConnect(true);
    s.n.deliver();
    ASSERT_TRUE(runUntil(s.n, [&] {
        return h.state.playerTurn == 2 && h.state.currentMode >= mode::ChooseDefender &&
               !warOver(h.state);
    }));
    Terminal& back = s.n.join("North again");
    const int units = unitsInPlay(h.state);
    choose(back, 2, kHuman);
    s.n.deliver();
    EXPECT_EQ(h.seat.playerOwner[2], 0) << "refused";
    EXPECT_EQ(back.game().seat.playerOwner[2], 0);
    EXPECT_TRUE(back.game().setup.playerSelectEnabled[1]) << "to be chosen again";
    EXPECT_EQ(back.game().setup.playerSelect[1], kRemotePosition);
    EXPECT_EQ(unitsInPlay(h.state), units);
    EXPECT_EQ(h.state.playerTurn, 2);
    // Given back before the refusal came: the two cross, and nothing changes.
    choose(back, 2, kHuman);
    choose(back, 2, kRemotePlayer);
    s.n.deliver();
    EXPECT_EQ(h.seat.playerOwner[2], 0);
    EXPECT_FALSE(s.host.saw("dropped")) << s.host.rmote.model.history;

    ASSERT_TRUE(runUntil(s.n, [&] { return h.state.playerTurn != 2 || warOver(h.state); }));
    if (warOver(h.state)) return;
    choose(back, 2, kHuman);
    s.n.deliver();
    EXPECT_EQ(h.seat.playerOwner[2], back.game().seat.myTerminal) << "taken between its turns";
    ASSERT_TRUE(runUntil(s.n, [&] { return h.state.playerTurn == 2 || warOver(h.state); }));
    ASSERT_TRUE(runUntil(s.n, [&] { return h.state.playerTurn != 2 || warOver(h.state); }))
        << "the war waits for a terminal that never joins";
    EXPECT_EQ(h.seat.playerOwner[2], 0);
    EXPECT_EQ(back.game().seat.playerOwner[2], 0);
}

// A terminal waiting with "Join War" whose host goes away is offered a war
// of its own, not an empty board to join.
TEST(RemoteSetup, WithoutItsHostAJoiningTerminalSetsUpAWarOfItsOwn) {
    SetupTogether s;
    s.declareClaimed(kAverageComputer, kAverageComputer);
    Terminal& late = s.n.join("Late");
    Game& g = late.game();
    ASSERT_EQ(g.state.currentMode, mode::Joining);
    s.host.rmote.disConnect(true);
    s.n.deliver();
    EXPECT_EQ(g.seat.networkRole, role::Alone);
    EXPECT_NE(g.state.currentMode, mode::Joining);
    EXPECT_FALSE(g.setup.joinCaption);
    EXPECT_TRUE(g.setup.declareEnabled);
    cmdSetupOk_Click(g);
    EXPECT_TRUE(g.state.warStarting) << "a war of its own is dealt";
    EXPECT_NE(g.state.countryOwner[1], 0);
}

// The war before it was saved as "A": the new war is saved under no
// terminal's "A" without its player naming it.
TEST(RemoteSetup, ANewWarCarriesNoTitleToAnyTerminal) {
    SetupTogether s;
    Game& h = s.host.game();
    makeWarName(h, "A");
    // The player's next pointer move over the setup screen, a moment later.
    s.host.table.clock.waitUntil(s.host.table.clock.monotonicSeconds() + 1);
    h.setup.setupChanged = true;
    setupChangeCheck(h);
    s.n.deliver();
    ASSERT_EQ(getWarName(s.north.game()), "A");
    cmdSetupOk_Click(h);
    s.n.deliver();
    for (Terminal* t : {&s.host, &s.north, &s.south}) {
        EXPECT_FALSE(t->game().setup.visible);
        EXPECT_EQ(getWarName(t->game()), "");
    }
}

TEST(RemoteSetup, ATerminalJoiningARunningWarPlaysOnFromTheHostsState) {
    SetupTogether s;
    Game& h = s.host.game();
    cmdSetupOk_Click(h);
    // A few turns of the host's computer armies before anyone else comes.
    int handOvers = 0;
    for (i16 turn = h.state.playerTurn; handOvers < 4 && s.n.run(1) == 1;)
        if (h.state.playerTurn != turn) {
            turn = h.state.playerTurn;
            ++handOvers;
        }
    ASSERT_FALSE(warOver(h.state));
    Terminal& late = s.n.join("Late");
    Game& g = late.game();
    EXPECT_EQ(g.state.currentMode, mode::Joining) << "waiting with Join War";
    EXPECT_TRUE(g.setup.joinCaption);
    cmdSetupOk_Click(g);
    // The war's state crosses "Join War" on its way: it is older than the war
    // the host sends in answer, and taken by nobody.
    s.host.sync.sendFullRefresh(h);
    s.n.deliver();
    EXPECT_FALSE(late.saw("dropped")) << late.rmote.model.history;
    EXPECT_FALSE(g.setup.visible);
    EXPECT_EQ(g.state.countryOwner, h.state.countryOwner);
    EXPECT_EQ(g.state.countryScore, h.state.countryScore);
    EXPECT_EQ(g.state.playerTurn, h.state.playerTurn);
}

} // namespace
} // namespace tarkhal::test
