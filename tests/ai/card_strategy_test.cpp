/*
 * Checks how a computer army chooses and trades cards. chooseCards only decides: when it picks a
 * set it leaves every card kept and sets mode::ComputerMark, when it holds it sets mode::Placing,
 * and otherwise leaves the mode as it was. markChosenCards then clears cardKeep on the chosen
 * slots. The weakness test that lets a smart army trade early is checked on its own, and the last
 * test drives mark-then-trade through computerStep ticks.
 */
#include "ai/card_strategy.h"
#include "ai/computer_turn.h"
#include "ai_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarkhal {
namespace {

// Army 1 holds 31 of 70 units, or 1 of 42 when it is weak.
void setBoard(GameState& s, bool weak) {
    // giveAll first hands every country to army 2 with one unit, and army 1's give then takes some
    // over: strong, army 1 holds 11 + 10 + 10 = 31 and army 2 the other 39, 70 in all; weak, 1 of
    // 1 + 41 = 42.
    test::giveAll(s, 2, 1);
    if (weak)
        test::give(s, 1, {{40, 1}});
    else
        test::give(s, 1, {{40, 11}, {41, 10}, {42, 10}});
    s.playerTurn = 1;
}

// Kinds in the slots marked for trade, those with cardKeep false, from slot 1 on since slot 0
// holds no card; sorted largest first so a case lists its set whatever slots the cards sit in.
std::vector<i16> chosenKinds(const PlayerRecord& p) {
    std::vector<i16> kinds;
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot)
        if (!p.cardKeep[slot]) kinds.push_back(p.cards[slot]);
    std::sort(kinds.rbegin(), kinds.rend());
    return kinds;
}

TEST(CardStrategy, ChoosesAndMarksTheSetByKindsAndRules) {
    struct Case {
        const char* what;
        i16 type;
        std::array<i16, 11> cards;
        i16 cardmode, value;
        bool weak;
        i16 mode; // after the choice
        std::vector<i16> chosen;
    };
    // The mode after the choice: a set to mark, nothing to trade now, or as it was.
    constexpr i16 marks = mode::ComputerMark, holds = mode::Placing, same = mode::CardPanel;
    // Kind 4 is the wild card and 1 to 3 the plain kinds; type 1 is the average army and 2 the
    // smart one; cardmode 1 gives fixed values and 2 rising ones.
    const Case cases[] = {
        {"wild and two kinds, fixed values", 2, {0, 3, 3, 1, 4}, 1, 4, false, marks, {4, 3, 1}},
        {"two wild cards, increasing at 20", 2, {0, 4, 4, 2}, 2, 20, false, marks, {4, 4, 2}},
        {"one of each", 1, {0, 1, 1, 2, 3}, 1, 4, false, marks, {3, 2, 1}},
        {"three alike", 1, {0, 2, 1, 2, 2}, 1, 4, false, marks, {2, 2, 2}},
        {"a smart army holds while values rise", 2, {0, 1, 1, 1, 2}, 2, 12, false, holds, {}},
        {"an average army never holds", 1, {0, 1, 1, 1, 2}, 2, 12, false, marks, {1, 1, 1}},
        {"a weak smart army trades", 2, {0, 1, 1, 1, 2}, 2, 12, true, marks, {1, 1, 1}},
        {"five cards are never held", 2, {0, 1, 1, 2, 2, 4}, 2, 12, false, marks, {4, 2, 2}},
        {"two cards are no set", 1, {0, 4, 3}, 1, 4, false, holds, {}},
        {"a pair and a wild card wait, fixed values", 2, {0, 4, 2, 2}, 1, 4, false, same, {}},
    };
    for (const Case& c : cases) {
        test::AiGame g;
        setBoard(g.s, c.weak);
        PlayerRecord& p = g.s.players[1];
        p.playerType = c.type;
        p.cards = c.cards;
        g.s.cardmode = c.cardmode;
        g.s.currentCardValue = c.value;
        g.s.maxCardValue = 50;
        g.s.currentMode = same; // a mode the choice never sets
        // Every slot starts marked for trade, so a chooseCards that left the marks alone would
        // fail the next check.
        p.cardKeep.fill(false);
        chooseCards(g.game, g.game.ai);
        EXPECT_EQ(g.s.currentMode, c.mode) << c.what;
        EXPECT_TRUE(chosenKinds(p).empty()) << c.what; // the choice keeps every card
        // Marking only follows a chosen set; in the holding and waiting cases nothing is marked
        // and chosenKinds stays empty, matching the expected {}.
        if (g.s.currentMode == mode::ComputerMark) markChosenCards(g.game, g.game.ai);
        EXPECT_EQ(chosenKinds(p), c.chosen) << c.what;
    }
}

// The cases pin where weakness starts: with fixed values between 5 and 6 own units, near the share
// 47 / 8.4 ≈ 5.6; with rising values between 6 and 7 at value 4 and between 9 and 10 at value 12,
// so a higher card value makes a stronger army count as weak.
TEST(CardStrategy, WeaknessCountsTheArmysShareOfAllUnits) {
    struct Case {
        i16 own, cardmode, value;
        bool weak;
    };
    // 42 units in all besides the army's own: a share of (42 + own) / 8.4.
    const Case cases[] = {{5, 1, 4, true},  {6, 1, 4, false}, {6, 2, 4, true},
                          {7, 2, 4, false}, {9, 2, 12, true}, {10, 2, 12, false}};
    for (const Case& c : cases) {
        test::AiGame g;
        test::giveAll(g.s, 2, 1);
        g.s.countryScore[42] = 0; // army 2 keeps 41 units on 41 countries
        test::give(g.s, 1, {{42, c.own}});
        g.s.countryScore[41] = 2; // 42 units besides the army's
        g.s.playerTurn = 1;
        g.s.cardmode = c.cardmode;
        g.s.currentCardValue = c.value;
        EXPECT_EQ(isWeak(g.s), c.weak) << c.own << " " << c.cardmode;
    }
}

TEST(CardStrategy, TheTradeTakesTwoTicksThroughTheExchangeButton) {
    test::AiGame g;
    setBoard(g.s, false);
    PlayerRecord& p = g.s.players[1];
    p.playerType = kAverageComputer;
    p.cards = {0, 2, 1, 3, 1};
    g.s.cardmode = 1;
    g.s.playerValue = 3;
    g.s.currentMode = mode::Placing;
    chooseCards(g.game, g.game.ai);
    ASSERT_EQ(g.s.currentMode, mode::ComputerMark);
    // The first tick clears cardKeep on the chosen set, one of each plain kind, and moves to
    // mode::ComputerTrade; the second tick trades it.
    computerStep(g.game, g.game.ai);
    EXPECT_EQ(g.s.currentMode, mode::ComputerTrade);
    EXPECT_EQ(chosenKinds(p), (std::vector<i16>{3, 2, 1}));
    computerStep(g.game, g.game.ai);
    EXPECT_EQ(g.s.currentMode, mode::Placing);
    // With fixed values this set adds 10 to the 3 units already to place; the leftover kind-1 card
    // ends up in slot 1 and the traded slots are emptied.
    EXPECT_EQ(g.s.playerValue, 3 + 10);
    EXPECT_EQ(p.cards, (std::array<i16, 11>{0, 1}));
    EXPECT_FALSE(g.game.ai.cardsAcquired);
}

} // namespace
} // namespace tarkhal
