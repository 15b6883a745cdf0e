// Moments of a human war on three terminals, each seen alike everywhere: a
// card trade on a client, a win by mission found on a client, "Start turn
// again" on a client and the host leaving its setup screen for the war.
#include "net/net_fixture.h"

#include "rules/board.h"
#include "rules/card_panel.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"
#include "setup/war_commands.h"

namespace tarkhal::test {
namespace {

constexpr std::size_t kSteps = 200000;

// Army 1 is South's, army 2 North's and army 3 the host's, all humans.
struct HumanWar {
    Network n;
    Terminal& host = n.host();
    Terminal& north = n.join("North");
    Terminal& south = n.join("South");
    std::array<Terminal*, 4> holder{nullptr, &south, &north, &host};

    HumanWar() {
        Game& h = host.game();
        mnuFileNew_Click(h);
        h.setup.plrStrt = {14, 14, 14, 0, 0, 0, 3, 50, 20};
        h.setup.playerSelect = {kRemotePosition, kRemotePosition, positionOfPlayerType(kHuman),
                                kRemotePosition, kRemotePosition, kRemotePosition};
        setFastWar(h, true);
        h.setup.setupChanged = true;
        h.ports().clock.waitUntil(h.ports().clock.monotonicSeconds() + 1);
        setupChangeCheck(h);
        n.deliver();
        claim(north, 2);
        claim(south, 1);
        n.deliver();
        cmdSetupOk_Click(h);
        n.deliver();
        for (std::size_t k = 0; k < kSteps && starting(); ++k) EXPECT_TRUE(n.step());
    }
    static void claim(Terminal& t, std::size_t army) {
        t.game().setup.playerSelect[army - 1] = positionOfPlayerType(kHuman);
        t.game().setup.setupChanged = true;
        setupChangeCheck(t.game());
    }
    bool starting() {
        for (Terminal* t : {&host, &north, &south})
            if (t->game().state.warStarting) return true;
        return false;
    }
    // Each army's holder presses Pass until the army has the turn.
    void passTo(i16 army) {
        for (int k = 0; k < 12 && host.game().state.playerTurn != army; ++k) {
            Game& g = holder[static_cast<std::size_t>(host.game().state.playerTurn)]->game();
            cmdEnd_Click(g);
            n.deliver();
        }
        ASSERT_EQ(host.game().state.playerTurn, army);
    }
    // Something on every terminal, set alike.
    void everywhere(const std::function<void(GameState&)>& change) {
        for (Terminal* t : {&host, &north, &south}) change(t->game().state);
    }
    // The board, the turn and the hands; a viewer's mode follows at the next refresh.
    void expectAlike(const char* what) {
        const GameState& h = host.game().state;
        for (Terminal* t : {&north, &south}) {
            const GameState& s = t->game().state;
            EXPECT_EQ(s.countryOwner, h.countryOwner) << what << " at " << t->port.localHostName();
            EXPECT_EQ(s.countryScore, h.countryScore) << what << " at " << t->port.localHostName();
            EXPECT_EQ(s.playerTurn, h.playerTurn) << what;
            for (std::size_t a = 1; a <= 3; ++a)
                EXPECT_EQ(s.players[a].cards, h.players[a].cards) << what << ", army " << a;
        }
        for (Terminal* t : {&host, &north, &south}) EXPECT_FALSE(t->saw("dropped"));
    }
};

TEST(NetworkScenes, ACardTradeOnAClientIsSeenAlike) {
    HumanWar w;
    w.passTo(3);
    w.everywhere([](GameState& s) {
        s.players[2].cards = {0, 1, 1, 1, 2, 2};
        s.cardsInPack = {0, 11, 12, 14, 2}; // the five came from the pack
    });
    w.passTo(2);
    Game& g = w.north.game();
    ASSERT_EQ(g.state.currentMode, mode::MustTrade) << "five cards: trade first";
    // The player opens the card panel and clicks the three cards of one kind.
    pctCards_Click(g, 10, 10);
    for (int slot = 0; slot < 3; ++slot) toggleCardUnderPointer(g, 46 * slot + 10, 10);
    cmdExchange_Click(g);
    w.n.deliver();
    EXPECT_EQ(g.state.players[2].cards[3], 0) << "three cards went";
    w.expectAlike("after the trade");
}

TEST(NetworkScenes, AWinByMissionFoundOnAClientIsSeenAlike) {
    HumanWar w;
    w.passTo(2);
    // North's army 2 has wiped out its target; South passes army 1's turn to it.
    w.everywhere([](GameState& s) {
        s.missionsOn = true;
        s.players[2].mission = 3;
        s.missionDoneBits = 1 << 2;
    });
    for (Terminal* t : {&w.host, &w.north, &w.south})
        t->game().setup.advOption[adv::WinImmediately] = false;
    w.passTo(1);
    cmdEnd_Click(w.south.game());
    w.n.deliver();
    const GameState& h = w.host.game().state;
    EXPECT_TRUE(warOver(h));
    EXPECT_FALSE(h.winText.empty());
    for (Terminal* t : {&w.north, &w.south}) {
        EXPECT_TRUE(warOver(t->game().state)) << t->port.localHostName();
        EXPECT_EQ(t->game().state.winText, h.winText) << t->port.localHostName();
    }
}

TEST(NetworkScenes, StartTurnAgainOnAClientIsSeenAlike) {
    HumanWar w;
    w.passTo(2);
    Game& g = w.north.game();
    const auto before = g.state.countryScore;
    i16 own = 1;
    while (g.state.countryOwner[static_cast<std::size_t>(own)] != 2) ++own;
    g.state.transferNmbr = g.state.playerValue;
    Map1_Click(g, own, 0, 0);
    w.n.deliver();
    ASSERT_NE(g.state.countryScore, before);
    mnuOptUndo_Click(g);
    w.n.deliver();
    EXPECT_EQ(g.state.countryScore, before) << "the turn begins again";
    w.expectAlike("after Start turn again");
}

TEST(NetworkScenes, TheHostLeavingItsSetupForTheWarIsSeenAlike) {
    HumanWar w;
    Game& h = w.host.game();
    mnuFileNew_Click(h);
    w.n.deliver();
    EXPECT_TRUE(w.north.game().setup.visible) << "the clients see the host's setup";
    cmdSUPcncl_Click(h);
    w.n.deliver();
    for (Terminal* t : {&w.north, &w.south}) EXPECT_FALSE(t->game().setup.visible);
    w.expectAlike("after the host's Cancel");
}

} // namespace
} // namespace tarkhal::test
