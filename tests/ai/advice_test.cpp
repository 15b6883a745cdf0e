// Advice at every step of whole wars: it fits the step, keeps to the rules,
// never touches the war, and depends on nothing the army cannot see.
#include "ai/advice.h"
#include "model/board_reads.h"
#include "war_runner.h"

#include <gtest/gtest.h>

#include <set>

namespace tarkhal {
namespace {

using Step = Advice::Step;
using test::WarOptions;
using test::WarTable;

// Turns an int index into the size_t that the state's arrays take.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// What is wrong with the advice for the army whose turn it is; empty when nothing.
std::string faultOf(const Advice& a, const GameState& s) {
    // The advice is judged for the army whose turn it is; own requires a real country held by that
    // army.
    const i16 army = s.playerTurn;
    auto own = [&](i16 c) { return isCountry(c) && s.countryOwner[at(c)] == army; };
    switch (a.step) {
    case Step::None:
        // None counts as a fault because the test asks only at steps that have advice.
        return "no advice at a step that has one";
    case Step::Trade:
        // A trade must name exactly three card slots and a positive set value.
        if (a.cardSlots.size() != 3 || a.setValue <= 0) return "a trade that is not a set";
        return {};
    case Step::Place: {
        int placed = 0;
        for (const auto& [c, units] : a.units) {
            if (!own(c) || units <= 0) return "units placed on a country not the army's";
            placed += units;
        }
        // With playerValue 5, placing 3 and 2 passes, but placing 3 alone fails.
        return placed == s.playerValue ? std::string{} : "not every reinforcement placed";
    }
    case Step::Attack:
        if (!isCountry(a.to) || own(a.to) || a.units.empty()) return "an attack on nothing";
        for (const auto& [c, units] : a.units)
            if (!own(c) || !isNeighbour(s, c, a.to) || units <= 0 || units >= s.countryScore[at(c)])
                return "attackers that cannot attack";
        // conquest is checked as a chance, so it must lie within 0 to 1.
        return a.conquest >= 0 && a.conquest <= 1 ? std::string{} : "odds out of range";
    case Step::Move:
        // Both ends must be owned and one unit must stay: from a country of 5 units, 1 to 4 may
        // move.
        if (!own(a.from) || !own(a.to) || a.moved <= 0 || a.moved >= s.countryScore[at(a.from)])
            return "a move that cannot be made";
        return {};
    case Step::Pass:
        return {};
    }
    // Reached only for a step value outside the listed cases.
    return "unknown step";
}

TEST(Advice, EveryStepOfWholeWarsGetsAdviceTheRulesAllowAndTheWarStaysAsItWas) {
    std::set<Step> seen;
    // The two seeds give two different wars of six smart computer armies.
    for (std::uint64_t seed : {3u, 8u}) {
        WarTable table(seed);
        WarOptions options;
        options.playerTypes.fill(kSmartComputer);
        options.missions = true;
        options.cardOption = cardMode::Increasing;
        test::declareWar(table, options);
        const GameState& s = table.game.state;
        int advised = 0;
        // The loop ends after 20000 ticks, after 150 advised steps, or when the clock has nothing
        // more to run.
        for (long long tick = 0; tick < 20000 && advised < 150 && table.clock.step(); ++tick) {
            const i16 m = s.currentMode;
            // Advice is asked only while placing, during a forced trade or when idle, and never
            // while the war is starting.
            if (s.warStarting || (m != mode::Placing && m != mode::MustTrade && m != mode::Idle))
                continue;
            // A placement with nothing left to place has no advice to check.
            if (m == mode::Placing && s.playerValue == 0) continue;
            // A full copy of the state and the count of random draws show whether the adviser
            // changed the war or drew a random number.
            const GameState before = s;
            const std::uint64_t draws = table.random.draws();
            const Advice advice = adviseArmy(table.game, table.game.ai, kSmartComputer, seed);
            ASSERT_EQ(s, before) << "tick " << tick;
            ASSERT_EQ(table.random.draws(), draws);
            EXPECT_EQ(faultOf(advice, s), "") << "tick " << tick << " mode " << m;
            // A second call with the same seed must give equal advice.
            EXPECT_EQ(adviseArmy(table.game, table.game.ai, kSmartComputer, seed), advice);
            seen.insert(advice.step);
            ++advised;
        }
    }
    // Trade and None are not required, since whether a trade arises depends on the cards dealt.
    for (Step step : {Step::Place, Step::Attack, Step::Move, Step::Pass})
        EXPECT_TRUE(seen.count(step)) << "never advised step " << static_cast<int>(step);
}

// A war of smart armies at the first placement of a turn.
void toPlacing(WarTable& table, WarOptions options) {
    options.playerTypes.fill(kSmartComputer);
    test::declareWar(table, options);
    const GameState& s = table.game.state;
    // The clock is stepped until the start is over and a placement begins; the assertion fails if
    // the clock runs out first.
    while (table.clock.step() && (s.warStarting || s.currentMode != mode::Placing)) {
    }
    ASSERT_EQ(s.currentMode, mode::Placing);
}

// With a set in hand the adviser trades it, unless rising values make it wait.
TEST(Advice, ASetIsTradedOrKeptAsTheAdviserWould) {
    for (const i16 cards : {cardMode::Fixed, cardMode::Increasing}) {
        WarTable table(7);
        WarOptions options;
        options.cardOption = cards;
        toPlacing(table, options);
        GameState& s = table.game.state;
        auto& hand = s.players[at(s.playerTurn)].cards;
        // Cards 1, 2 and 3 go into the first three slots of the hand, and each is taken off the
        // pack's count.
        for (i16 slot = 1; slot <= 3; ++slot) {
            hand[at(slot)] = slot;
            --s.cardsInPack[at(slot)];
        }
        const Advice advice = adviseArmy(table.game, table.game.ai, kSmartComputer, 1);
        // With fixed values the set is traded at once; with increasing values the adviser keeps it
        // and places instead, and that placement must still pass faultOf.
        if (cards == cardMode::Fixed) {
            EXPECT_EQ(advice.step, Step::Trade);
            EXPECT_EQ(advice.cardSlots, (std::vector<i16>{1, 2, 3}));
            EXPECT_GT(advice.setValue, 0);
        } else {
            EXPECT_EQ(advice.step, Step::Place);
            EXPECT_TRUE(advice.keepSet);
            EXPECT_EQ(faultOf(advice, s), "");
        }
    }
}

TEST(Advice, WhatOtherArmiesHideChangesNothing) {
    WarTable table(5);
    WarOptions options;
    options.missions = true;
    toPlacing(table, options);
    GameState& s = table.game.state;
    // Two other armies swap their missions and one card.
    const i16 army = s.playerTurn;
    // a and b are the two armies after the one whose turn it is, wrapping from 6 to 1: army 5
    // gives a 6 and b 1.
    const i16 a = army % 6 + 1, b = a % 6 + 1;
    s.players[at(a)].cards[1] = 1;
    s.players[at(b)].cards[1] = 2;
    const Advice advice = adviseArmy(table.game, table.game.ai, kSmartComputer, 11);
    // Swapping only what the army cannot see, the other two armies' missions and cards, must leave
    // the advice the same.
    std::swap(s.players[at(a)].mission, s.players[at(b)].mission);
    std::swap(s.players[at(a)].cards[1], s.players[at(b)].cards[1]);
    EXPECT_EQ(adviseArmy(table.game, table.game.ai, kSmartComputer, 11), advice);
}

} // namespace
} // namespace tarkhal
