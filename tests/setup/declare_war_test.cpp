// Declare War: its refusals, the deal over many seeds, the first army and the
// board set-up display that follows.
#include "setup/declare_war.h"

#include "ai/computer_hooks.h"
#include "arena/war_table.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "setup/deal.h"
#include "setup/spinners.h"
#include "setup/war_commands.h"
#include "setup_fixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarkhal {
namespace {

using test::SetupGame;

// Each case breaks exactly one rule of the boxes or the player lists: 42 alone in one box,
// 10+10+10=30 short of 42, 30+30=60 over 42, and -8+25+25 which adds up to 42 but holds a negative
// box. The state set before the press must come through the refusal untouched.
TEST(DeclareWar, RefusesASetupItCannotDealAndChangesNothing) {
    struct Case {
        const char* what;
        std::array<i16, 6> boxes;
        i16 badPosition; // -2: all positions valid
        const char* text;
    } cases[] = {
        {"one army", {42, 0, 0, 0, 0, 0}, -2, "You need more players than that."},
        {"countries left", {10, 10, 10, 0, 0, 0}, -2, "There are still some countries left."},
        {"more than 42",
         {30, 30, 0, 0, 0, 0},
         -2,
         "The starting countries add up to more than 42."},
        {"a negative box",
         {-8, 25, 25, 0, 0, 0},
         -2,
         "The starting countries of an army must be between 0 and 42."},
        {"player type 6", {21, 21, 0, 0, 0, 0}, 6, "The setup names an unknown player type."},
        {"player type -1", {21, 21, 0, 0, 0, 0}, -1, "The setup names an unknown player type."},
    };
    // A fresh game per case keeps one refusal from leaving anything behind for the next.
    for (const Case& c : cases) {
        SetupGame t;
        t.m.visible = true;
        // Values that a successful declaration would overwrite, so finding them unchanged
        // afterwards shows that nothing was dealt.
        t.s.playersAtWar = 6;
        t.s.countryOwner[1] = 4;
        std::copy(c.boxes.begin(), c.boxes.end(), t.m.plrStrt.begin());
        // The last list gets a position that playerTypeOfPosition maps to -1, while the boxes
        // alone are valid at 21+21.
        if (c.badPosition != -2) t.m.playerSelect[5] = c.badPosition;
        cmdSetupOk_Click(t.game);
        ASSERT_EQ(t.dialogs.shown.size(), 1u) << c.what;
        EXPECT_EQ(t.dialogs.shown[0].text, c.text) << c.what;
        EXPECT_EQ(t.dialogs.shown[0].title, "Setup") << c.what;
        EXPECT_FALSE(t.s.warStarting) << c.what;
        EXPECT_EQ(t.s.playersAtWar, 6) << c.what;
        EXPECT_EQ(t.s.countryOwner[1], 4) << c.what;
        EXPECT_TRUE(t.m.visible) << c.what;
        // Timer1 runs the board set-up display, so it must not be armed by a refused setup.
        EXPECT_FALSE(t.clock.enabled(TimerId::Timer1)) << c.what;
    }
}

// Over many seeds and every number of players: every army gets its countries,
// one unit on each plus the extra units, dealt army by army, and no continent
// is wholly owned unless all 400 deals failed.
TEST(DealCountries, GivesEveryArmyItsShareWithoutAWholeContinent) {
    for (i16 players = 2; players <= 6; ++players) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            // Multiplying by the prime 7919 and adding the player count gives each (players, seed)
            // pair its own seed, since players never reaches 7919; seed 2 with 3 players gives
            // 15841.
            SetupGame t(seed * 7919 + static_cast<std::uint64_t>(players));
            t.m.plrStrt[6] = players;
            numberOfPlayers(t.game);
            // Even seeds add the extra units and odd seeds do not, so both ways are dealt for
            // every player count.
            t.m.chkExtra = seed % 2 == 0;
            readPlayerSetup(t.game);
            const int attempts = dealCountries(t.game);
            ASSERT_GE(attempts, 1);
            ASSERT_LE(attempts, kDealAttempts);
            // Only a deal that finished before the last attempt is bound to leave no continent
            // wholly owned; the last attempt stands whatever it owns.
            if (attempts < kDealAttempts) {
                EXPECT_FALSE(continentWhollyOwned(t.s));
            }

            // Slot 8 of plrStrt holds the extra units, and they count only when chkExtra is set.
            const int extra = t.m.chkExtra ? t.m.plrStrt[8] : 0;
            // The deal goes army by army, so with shares 21 and 21 positions 1..21 of dealOrder
            // belong to army 1 and 22..42 to army 2.
            int position = 1;
            for (i16 army = 1; army <= kArmies; ++army) {
                const i16 share = t.m.plrStrt[static_cast<std::size_t>(army - 1)];
                int countries = 0, units = 0;
                for (int i = 0; i < share; ++i, ++position)
                    ASSERT_EQ(t.s.countryOwner[t.s.dealOrder[position]], army) << position;
                // The countries the army owns must match its share in number, each hold at least
                // one unit and carry the army's colour.
                for (int c = 1; c <= kCountries; ++c) {
                    if (t.s.countryOwner[c] != army) continue;
                    ++countries;
                    units += t.s.countryScore[c];
                    ASSERT_GE(t.s.countryScore[c], 1);
                    ASSERT_EQ(t.s.countryColor[c], t.s.players[army].color);
                }
                ASSERT_EQ(countries, share) << "army " << army;
                // An army with no countries gets no extra units either: a share of 0 must give 0
                // units.
                ASSERT_EQ(units, share + (share > 0 ? extra : 0)) << "army " << army;
            }
            // Ending on 43 shows that the shares cover all 42 positions of dealOrder exactly once.
            ASSERT_EQ(position, kCountries + 1);
        }
    }
}

TEST(DealCountries, WhenEveryDealOwnsAContinentTheFourHundredthStands) {
    // With 41 countries one army always holds a whole continent.
    SetupGame t;
    // Army 1 takes 41 countries and army 2 one; slot 6 gives the two players and slot 8 the 20
    // extra units.
    t.m.plrStrt = {41, 1, 0, 0, 0, 0, 2, 50, 20};
    readPlayerSetup(t.game);
    EXPECT_EQ(dealCountries(t.game), kDealAttempts);
    EXPECT_TRUE(continentWhollyOwned(t.s));
    // The count runs over countries 1..42 only, so index 0 of countryOwner plays no part.
    EXPECT_EQ(std::count(t.s.countryOwner.begin() + 1, t.s.countryOwner.begin() + 43, 2), 1);
}

TEST(DeclareWar, FirstArmyIsPlayerOneOrTheNextAtWarOrADrawnArmyAtWar) {
    SetupGame t;
    // Only armies 3 and 5 have countries, so player one is not at war and the next army at war, 3,
    // goes first unless the first army is drawn.
    t.m.plrStrt = {0, 0, 21, 0, 21, 0, 2, 50, 20};
    t.m.optRandom = false;
    readPlayerSetup(t.game);
    chooseFirstArmy(t.game);
    EXPECT_EQ(t.s.playerTurn, 3);
    t.m.optRandom = true;
    // With drawing on, 200 draws must each fall on an army that is at war.
    for (int i = 0; i < 200; ++i) {
        chooseFirstArmy(t.game);
        ASSERT_TRUE(t.s.playerTurn == 3 || t.s.playerTurn == 5) << t.s.playerTurn;
    }
}

TEST(DeclareWar, CopiesTheOptionsAndShowsTheBoardOneCountryPerTick) {
    SetupGame t(5);
    t.m.visible = true;
    // 10+11+11+10 adds up to 42 over four players, and slot 7 carries the maximum card value that
    // reaches maxCardValue as 65.
    t.m.plrStrt = {10, 11, 11, 10, 0, 0, 4, 65, 30};
    t.m.playerSelect = {0, 1, 2, 3, 4, 0};
    t.m.cardOption = 2;
    t.m.chkHidden = false;
    t.m.chkOpDice = true;
    t.m.chkBorder = false;
    t.s.playSpeed = 12;
    // Army 5 is not among the four at war; giving it cards and clearing its keep flags makes the
    // reset visible there.
    t.s.players[5].cards = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    t.s.players[5].cardKeep.fill(false);
    // The computer hooks are added so that the declaration can clear the cardsAcquired flag that
    // the old war left set.
    ComputerTurnHooks computer{t.game.ai};
    t.game.hooks.add(computer);
    t.game.ai.cardsAcquired = true; // left by the war before
    cmdSetupOk_Click(t.game);
    EXPECT_FALSE(t.game.ai.cardsAcquired);

    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_TRUE(t.s.warStarting);
    EXPECT_FALSE(t.m.visible);
    EXPECT_EQ(t.s.playersAtWar, 4);
    EXPECT_EQ(t.s.cardmode, 2);
    EXPECT_EQ(t.s.maxCardValue, 65);
    EXPECT_TRUE(t.s.CardsUp);
    EXPECT_TRUE(t.s.optimiseDefenceDice);
    EXPECT_EQ(t.m.savedBackColor, kLightGrey);
    // The six list positions 0..4 and 0 above turn into these types, index 0 of players being
    // unused.
    const std::array<i16, 7> types{
        0, kHuman, kRemotePlayer, kAverageComputer, kSmartComputer, kIntelligentComputer, kHuman};
    for (std::size_t a = 1; a <= kArmies; ++a) EXPECT_EQ(t.s.players[a].playerType, types[a]);
    // Every army's cards are reset, also one numbered above playersAtWar.
    EXPECT_EQ(t.s.players[5].cards, (std::array<i16, kCardSlots + 1>{}));
    EXPECT_TRUE(t.s.players[5].cardKeep[10]);
    EXPECT_EQ(t.s.cardsInPack, (std::array<i16, 5>{0, 14, 14, 14, 2}));
    ASSERT_FALSE(t.view.pieces.empty());
    EXPECT_EQ(t.view.pieces.back().text, "Setting up the board...");

    EXPECT_EQ(t.s.currentMode, mode::BoardSetup);
    // Timer1 ticks at the play speed of 12 set above.
    EXPECT_EQ(t.clock.interval(TimerId::Timer1), 12);
    EXPECT_TRUE(t.clock.enabled(TimerId::tmrFindCPUspeed));
    EXPECT_EQ(t.clock.interval(TimerId::tmrFindCPUspeed), kSpeedTimerInterval);
    // A second press while the war is starting is ignored.
    const auto owners = t.s.countryOwner;
    cmdSetupOk_Click(t.game);
    EXPECT_EQ(t.s.countryOwner, owners);

    // One country per tick at 12 ms, 42 ticks take 504 ms, after which the painted countries must
    // follow dealOrder[1..42] in order.
    t.clock.runUntil(42 * 12);
    EXPECT_TRUE(t.boardShown);
    EXPECT_EQ(t.view.painted, std::vector<i16>(t.s.dealOrder.begin() + 1, t.s.dealOrder.end()));
}

// The speed timer finds the display stalled and restarts it, and after the war has started it only
// disarms itself.
TEST(SpeedTimer, CarriesAStalledBoardSetUpDisplayToItsEnd) {
    SetupGame t;
    t.m.plrStrt = {21, 21, 0, 0, 0, 0, 2, 50, 20};
    cmdSetupOk_Click(t.game);
    // Something (a pause, a dialog) stopped the display half-way.
    t.clock.runUntil(1000);
    // Switching Timer1 off and putting the game into Idle imitates the stall.
    t.clock.setEnabled(TimerId::Timer1, false);
    t.s.currentMode = mode::Idle;
    // By 1700 ms the speed timer has fired, put the game back into board set-up and armed Timer1
    // again.
    t.clock.runUntil(1700);
    EXPECT_TRUE(t.s.speedTimerFired);
    EXPECT_EQ(t.s.currentMode, mode::BoardSetup);
    EXPECT_TRUE(t.clock.enabled(TimerId::Timer1));
    EXPECT_TRUE(t.clock.enabled(TimerId::tmrFindCPUspeed));
    t.clock.runUntil(20000);
    EXPECT_TRUE(t.boardShown);
    // Once the war has started the timer only disarms itself.
    t.s.warStarting = false;
    t.s.speedTimerFired = false;
    t.clock.setEnabled(TimerId::tmrFindCPUspeed, true);
    t.clock.runUntil(t.clock.nowMs() + 1700);
    EXPECT_TRUE(t.s.speedTimerFired);
    EXPECT_FALSE(t.clock.enabled(TimerId::tmrFindCPUspeed));
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer1));
}

// "&Reset war" in the middle of a human turn: the new war's first army
// places its units before any turn button lights, and nothing of the war
// before (a wipe-out waiting for its win, cards to reconsider) carries over.
TEST(DeclareWar, ANewWarStartsFromNothingTheWarBeforeLeft) {
    WarTable t(7, TARKHAL_BIN_DIR);
    ASSERT_TRUE(t.worldLoaded);
    GameState& s = t.game.state;
    t.game.setup.plrStrt = {21, 21, 0, 0, 0, 0, 2, 50, 20};
    t.game.setup.playerSelect.fill(0);
    t.game.setup.optRandom = false;
    // Each press is followed by clock steps until warStarting clears, capped at 1000 so that a
    // stuck display fails rather than hangs; the first army must then be placing a positive
    // playerValue of units.
    auto declare = [&](void (*press)(Battlefield&)) {
        press(t.game);
        for (int tick = 0; tick < 1000 && s.warStarting; ++tick) t.clock.step();
        ASSERT_FALSE(s.warStarting);
        ASSERT_EQ(s.currentMode, mode::Placing);
        ASSERT_GT(s.playerValue, 0);
    };
    declare(cmdSetupOk_Click);
    // No turn button is lit while units are still waiting to be placed.
    EXPECT_FALSE(t.view.anyOn());
    i16 own = 1;
    while (s.countryOwner[static_cast<std::size_t>(own)] != s.playerTurn) ++own;
    tfRateAll_Click(t.game);
    Map1_Click(t.game, own, 0, 0);
    ASSERT_TRUE(t.view.anyOn()) << "everything placed";
    // Leftovers that a new war must not inherit: every mission bit done and computer cards
    // waiting.
    s.missionDoneBits = 0xff;
    t.game.ai.cardsAcquired = true;

    // Resetting from the menu in the middle of a turn must give the same clean start as declaring
    // from the setup screen.
    declare(mnuFileReset_Click);
    EXPECT_FALSE(t.view.anyOn()) << "units are still to be placed";
    EXPECT_EQ(s.missionDoneBits, 0);
    EXPECT_FALSE(t.game.ai.cardsAcquired);
    EXPECT_EQ(s.pickUp, 0);
    EXPECT_EQ(s.transferNmbr, 1);
}

} // namespace
} // namespace tarkhal
