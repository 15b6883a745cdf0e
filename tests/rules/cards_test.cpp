/*
 * Checks the card rules on a single RulesGame: what a set of three is worth in fixed and
 * increasing modes, how a card is drawn once per turn, how an empty pack is rebuilt from the cards
 * no army holds, and how five held cards force a trade before anything else. Hands are written and
 * read through the two helpers below, which use slots from 1 and stop at the first empty one. Dice
 * and random draws come from the fixture's scripts. That lets each test fix the cards drawn and
 * the battles won before the clicks that use them.
 */
#include "rules/attack.h"
#include "rules/card_panel.h"
#include "rules/cards.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

namespace tarkhal {
namespace {

using test::RulesGame;

// Empties every slot, then writes the kinds into slots 1, 2, 3 and on in order; slot 0 is left at
// 0.
void hand(PlayerRecord& p, std::initializer_list<i16> kinds) {
    p.cards.fill(0);
    std::size_t slot = 1;
    for (i16 k : kinds) p.cards[slot++] = k;
}

// Reads slots from 1 and stops at the first 0 or at kCardSlots, so a card lying after a gap is not
// returned.
std::vector<i16> handOf(const PlayerRecord& p) {
    std::vector<i16> held;
    for (std::size_t slot = 1; slot <= kCardSlots && p.cards[slot] != 0; ++slot)
        held.push_back(p.cards[slot]);
    return held;
}

TEST(CardValue, FixedSetsByKindAndNothingElse) {
    struct Case {
        i16 a, b, c, value;
    } cases[] = {
        {1, 1, 1, 4}, {2, 2, 2, 6},  {3, 3, 3, 8},  {1, 2, 3, 10}, {4, 2, 2, 6},
        {2, 4, 2, 6}, {4, 1, 3, 10}, {4, 4, 1, 10}, {1, 1, 2, 0},  {3, 1, 1, 0},
        {0, 1, 2, 0}, {4, 0, 0, 0},  {5, 1, 1, 0},
    };
    GameState s;
    // Fixed mode: three of a kind gives 4, 6 or 8, one of each kind gives 10, and kind 4 fills in
    // for any kind. Anything with a 0 or a 5 is worth nothing.
    s.cardmode = 1;
    for (const Case& c : cases) {
        i16 a = c.a, b = c.b, d = c.c;
        EXPECT_EQ(findCardValue(s, a, b, d), c.value) << c.a << c.b << c.c;
    }
    // The three kinds are passed by reference and come back sorted high to low: 1, 3, 2 becomes 3,
    // 2, 1.
    i16 a = 1, b = 3, d = 2;
    (void)findCardValue(s, a, b, d);
    EXPECT_EQ((std::array<i16, 3>{a, b, d}), (std::array<i16, 3>{3, 2, 1}));
    // Increasing cards: every set is worth the current value.
    s.cardmode = 2;
    s.currentCardValue = 25;
    a = 4, b = 1, d = 1;
    EXPECT_EQ(findCardValue(s, a, b, d), 25);
    a = 1, b = 1, d = 2;
    EXPECT_EQ(findCardValue(s, a, b, d), 0);
}

TEST(CardValue, IncreasingSetsRiseByTwoThenToTwentyFiveThenByFiveUpToTheMaximum) {
    std::vector<int> worth;
    i16 value = 4;
    // Starting at 4 with a maximum of 50: it rises by 2 up to 22, then to 25, then by 5, and is
    // held at 50.
    for (int set = 0; set < 19; ++set) {
        worth.push_back(value);
        value = nextCardValue(value, 50);
    }
    EXPECT_EQ(worth, (std::vector<int>{4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 30, 35, 40, 45, 50,
                                       50, 50, 50}));
    // The maximum caps a single step: 18 would rise to 20 but stops at 19.
    EXPECT_EQ(nextCardValue(18, 19), 19);
}

TEST(Cards, OneCardPerTurnHoweverManyConquests) {
    RulesGame t;
    // Army 1 holds countries 1 to 3 with five units each. Each of them borders one army 2 country
    // of one unit at c + 10.
    for (i16 c = 1; c <= 3; ++c) {
        t.own(c, 1, 5);
        t.own(static_cast<i16>(c + 10), 2, 1);
        t.link(c, static_cast<i16>(c + 10));
    }
    // Slot 0 is unused; kinds 1 to 3 have 14 cards each and kind 4 has 2, which makes 44 in all.
    t.s.cardsInPack = {0, 14, 14, 14, 2};
    t.s.currentMode = mode::ChooseDefender;
    t.s.transferNmbr = 2;
    // Three conquests in one turn, each thrown 6-6 against 1.
    for (i16 c = 1; c <= 3; ++c) {
        Map1_Click(t.game, static_cast<i16>(c + 10), 0, 0);
        Map1_Click(t.game, c, 0, 0);
        t.dice({6, 6, 1});
        Map1_Click(t.game, static_cast<i16>(c + 10), 0, 0);
        ASSERT_EQ(t.owner(static_cast<i16>(c + 10)), 1);
    }
    t.script({0.5, 0.0}); // r = 11, kind 1
    // The card is issued once, at the end of the turn, and the flag is cleared with it.
    cmdEnd_Click(t.game);
    EXPECT_EQ(handOf(t.army(1)), (std::vector<i16>{1}));
    EXPECT_EQ(t.s.cardsInPack[1], 13);
    EXPECT_FALSE(t.s.boolIssueCard);
}

TEST(Cards, IssuingDrawsFromThePackAndLosesACardIntoFullSlots) {
    RulesGame t;
    t.s.cardsInPack = {0, 14, 14, 14, 2};
    t.script({0.3, 0.0, 0.5}); // r = 7: wild; r = 1, then kind 2
    issueCard(t.game);
    issueCard(t.game);
    EXPECT_EQ(handOf(t.army(1)), (std::vector<i16>{4, 2}));
    // Kind 4 went from 2 to 1 and kind 2 from 14 to 13.
    EXPECT_EQ(t.s.cardsInPack, (std::array<i16, 5>{0, 14, 13, 14, 1}));
    hand(t.army(1), {1, 1, 2, 2, 3});
    t.script({0.5, 0.99});
    issueCard(t.game);
    EXPECT_EQ(handOf(t.army(1)).size(), 5u); // the card is lost
    EXPECT_EQ(t.s.cardsInPack[3], 13);       // but left the pack
    // "None": no card at all.
    t.s.cardmode = 0;
    hand(t.army(1), {});
    issueCard(t.game);
    EXPECT_TRUE(handOf(t.army(1)).empty());
}

TEST(Cards, AnEmptyPackIsRebuiltFromTheCardsNotHeld) {
    RulesGame t;
    // Armies 1, 3 and 5 are at war.
    t.s.playersAtWar = 3;
    t.own(1, 1, 1);
    hand(t.army(1), {1, 2});
    hand(t.army(3), {4, 3, 3});
    hand(t.army(5), {2, 2});
    // With every count at 0, the next issue has to rebuild the pack before drawing.
    t.s.cardsInPack = {0, 0, 0, 0, 0};
    t.view.dontShowAnswer = true;
    issueCard(t.game);
    EXPECT_TRUE(t.s.reshuffled);
    EXPECT_EQ(handOf(t.army(1)).size(), 3u);
    const int inPack = std::accumulate(t.s.cardsInPack.begin() + 1, t.s.cardsInPack.end(), 0);
    // After the issue the three armies hold 2 + 3 + 2 + 1 = 8 cards, so the pack holds 44 - 8 =
    // 36.
    EXPECT_EQ(inPack, 44 - 8);
    for (i16 kind = 1; kind <= 4; ++kind) {
        int held = 0;
        for (i16 a : {i16{1}, i16{3}, i16{5}})
            for (i16 k : handOf(t.army(a))) held += k == kind;
        // Each kind gets back its full count, 14 or 2 for kind 4, less the cards of that kind the
        // three armies hold.
        EXPECT_EQ(t.s.cardsInPack[static_cast<std::size_t>(kind)], (kind == 4 ? 2 : 14) - held);
    }
    ASSERT_EQ(t.view.popUps.size(), 1u);
    EXPECT_EQ(t.view.popUps[0].first, t.game.phrases[134]);
    EXPECT_FALSE(t.view.reshuffleNotice); // "Don't show any more." was checked
    // The next issue from a stocked pack clears the flag.
    issueCard(t.game);
    EXPECT_FALSE(t.s.reshuffled);
}

TEST(Cards, FiveCardsMustBeTradedBeforeAnythingElse) {
    RulesGame t;
    t.own(1, 1, 3);
    t.own(2, 2, 3);
    t.link(1, 2);
    hand(t.army(2), {1, 1, 2, 3, 1});
    t.s.currentMode = mode::ChooseDefender;
    cmdEnd_Click(t.game); // army 2's turn begins with five cards
    ASSERT_EQ(t.s.playerTurn, 2);
    EXPECT_EQ(t.s.currentMode, mode::MustTrade);
    // Attack, move and pass stay hidden while the card buttons show.
    EXPECT_FALSE(t.view.attack || t.view.move || t.view.pass);
    EXPECT_TRUE(t.view.cardButtons);
    EXPECT_NE(t.view.text().find("YOU MUST"), std::string::npos);
    const i16 value = t.s.playerValue;
    // Each command and the map click is refused: mode, turn and units to place all stay as they
    // were.
    cmdAttack_Click(t.game);
    cmdMove_Click(t.game);
    cmdEnd_Click(t.game);
    Map1_Click(t.game, 2, 0, 0);
    EXPECT_EQ(t.s.currentMode, mode::MustTrade);
    EXPECT_EQ(t.s.playerTurn, 2);
    EXPECT_EQ(t.s.playerValue, value);

    // Hidden cards: the click opens the panel, then each click chooses a card.
    pctCards_Click(t.game, 10, 10);
    EXPECT_EQ(t.s.currentMode, mode::CardPanel);
    // Cards sit 46 pixels apart, so x 0, 46 and 184 pick slots 1, 2 and 5, while x 44 picks none.
    for (int x : {0, 46, 44, 184}) pctCards_Click(t.game, x, 10); // 44 lies between two cards
    // Picked slots end with cardKeep false, which leaves slots 3 and 4 as the kept ones.
    EXPECT_EQ(
        (std::array<bool, 5>{t.army(2).cardKeep[1], t.army(2).cardKeep[2], t.army(2).cardKeep[3],
                             t.army(2).cardKeep[4], t.army(2).cardKeep[5]}),
        (std::array<bool, 5>{false, false, true, true, false}));
    cmdExchange_Click(t.game); // 1-1-1: four units
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, "Trade cards in for 4 units?");
    EXPECT_EQ(t.s.playerValue, value + 4);
    EXPECT_EQ(handOf(t.army(2)), (std::vector<i16>{2, 3}));
    // The next set is worth 6, one step up from 4.
    EXPECT_EQ(t.s.currentCardValue, 6);
    // With fewer than five cards the army goes on to place its units, and the card buttons close.
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    EXPECT_FALSE(t.view.cardButtons);
}

TEST(Cards, AnExchangeNeedsExactlyThreeCardsThatMakeASet) {
    // Two cards, four cards, and three cards 1-1-2 that make no set; each is refused without a
    // dialog.
    for (std::vector<int> picks :
         std::vector<std::vector<int>>{{0, 46}, {0, 46, 92, 138}, {0, 46, 92}}) {
        RulesGame t;
        // With cards face up, each click picks a card without opening the panel first.
        t.s.CardsUp = true;
        hand(t.army(1), {1, 1, 2, 1});
        for (int x : picks) pctCards_Click(t.game, x, 10);
        cmdExchange_Click(t.game);
        EXPECT_EQ(handOf(t.army(1)).size(), 4u) << picks.size();
        EXPECT_TRUE(t.dialogs.shown.empty());
    }
}

TEST(Cards, CaptureHandsTheBeatenArmysCardsToTheConquerorInOrder) {
    RulesGame t;
    t.game.setup.chkVultr = true;
    t.own(5, 1, 6);
    t.own(6, 3, 1); // army 3's last country
    t.link(5, 6);
    hand(t.army(1), {2, 3});
    hand(t.army(3), {1, 4, 2});
    t.s.currentMode = mode::ChooseDefender;
    Map1_Click(t.game, 6, 0, 0);
    Map1_Click(t.game, 5, 0, 0);
    t.dice({6, 1, 1, 1});
    Map1_Click(t.game, 6, 0, 0);
    ASSERT_EQ(t.owner(6), 1);
    // The captured cards go after the winner's own, in the beaten army's slot order.
    EXPECT_EQ(handOf(t.army(1)), (std::vector<i16>{2, 3, 1, 4, 2}));
    EXPECT_TRUE(handOf(t.army(3)).empty());
    // Five cards now: no attacking on until a trade.
    EXPECT_EQ(t.s.currentMode, mode::MustTrade);
    cmdAttack_Click(t.game);
    EXPECT_EQ(t.s.currentMode, mode::MustTrade);
}

// Exchange and Cancel show only where the army with five cards is played.
TEST(Cards, TheCardButtonsShowOnlyAtTheTerminalThatPlaysTheArmy) {
    // Terminal 1 plays army 1 only when playerOwner[1] is 1.
    for (const i16 holder : {i16{1}, i16{2}}) {
        RulesGame t;
        t.game.seat.networkRole = role::Client;
        t.game.seat.myTerminal = 1;
        t.game.seat.playerOwner[1] = holder;
        hand(t.army(1), {1, 1, 2, 3, 1});
        fiveCardCheck(t.game);
        EXPECT_EQ(t.s.currentMode, mode::MustTrade);
        EXPECT_EQ(t.view.cardButtons, holder == 1) << "held by terminal " << holder;
    }
}

TEST(Cards, AnExchangeFromAnotherTerminalTakesTheThreeSlots) {
    RulesGame t;
    hand(t.army(1), {3, 1, 2, 1, 1, 4});
    // Slots 2, 4 and 5 hold 1, 1 and 1; removing them closes the gaps and leaves 3, 2, 4 from slot
    // 1.
    exchangeTheseCards(t.game, 1, 2, 4, 5);
    EXPECT_EQ(handOf(t.army(1)), (std::vector<i16>{3, 2, 4}));
    EXPECT_TRUE(t.s.cardsTraded);
    exchangeTheseCards(t.game, 1, 0, 1, 11); // slots out of range: refused whole
    EXPECT_EQ(handOf(t.army(1)), (std::vector<i16>{3, 2, 4}));
}

} // namespace
} // namespace tarkhal
