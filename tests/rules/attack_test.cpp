#include "model/random.h"
#include "rules/attack.h"
#include "rules/dice.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace tarkhal {
namespace {

using test::RulesGame;

// Army 1 attacks country 10 (army 2) from 11 and 12, which both border it.
struct Battle : RulesGame {
    Battle(i16 attackers, i16 defenders) {
        own(10, 2, defenders);
        own(11, 1, attackers);
        own(12, 1, 1);
        link(10, 11);
        link(10, 12);
        s.currentMode = mode::ChooseDefender;
        s.transferNmbr = 9999;
    }
    // Defender, then the first attacking country (picks up), then a throw.
    void attack() {
        Map1_Click(game, 10, 0, 0);
        Map1_Click(game, 11, 0, 0);
    }
};

TEST(Dice, DefenderThrowsItsSecondDieOnlyWhenItPays) {
    struct Case {
        const char* what;
        i16 pickUp, defenders;
        bool optimise;
        std::array<int, 3> attack;
        bool secondDefenceDie;
    } cases[] = {
        {"6-4-2 against an optimising defender", 3, 2, true, {6, 4, 2}, false},
        {"6-3-2 against an optimising defender", 3, 2, true, {6, 3, 2}, true},
        {"6-4-2 without optimising", 3, 2, false, {6, 4, 2}, true},
        {"one attack die", 1, 5, true, {5, 0, 0}, true},
        {"a defender with one unit", 3, 1, false, {2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        Battle t(static_cast<i16>(c.pickUp + 1), c.defenders);
        t.s.optimiseDefenceDice = c.optimise;
        t.attack();
        ASSERT_EQ(t.s.currentMode, mode::PickUp) << c.what;
        ASSERT_EQ(t.s.pickUp, c.pickUp) << c.what;
        for (int v : c.attack)
            if (v) t.dice({v});
        t.dice({6, 6}); // the defender wins every comparison
        Map1_Click(t.game, 10, 0, 0);
        EXPECT_EQ(t.s.diceValues[5] != 0, c.secondDefenceDie) << c.what;
        EXPECT_EQ(t.random.script.size(), c.secondDefenceDie ? 0u : 1u) << c.what;
    }
}

TEST(Dice, HighestAgainstHighestAndTiesGoToTheDefender) {
    struct Case {
        std::array<int, 3> attack;
        std::array<int, 2> defence;
        int defenderLoss, attackerLoss;
    } cases[] = {
        {{6, 5, 1}, {5, 4}, 2, 0}, {{4, 4, 4}, {4, 4}, 0, 2}, {{2, 6, 1}, {5, 3}, 1, 1},
        {{5, 1, 1}, {5, 1}, 0, 2}, {{3, 3, 6}, {6, 2}, 1, 1},
    };
    for (const Case& c : cases) {
        Battle t(4, 5);
        t.s.optimiseDefenceDice = false;
        t.attack();
        t.dice({c.attack[0], c.attack[1], c.attack[2], c.defence[0], c.defence[1]});
        Map1_Click(t.game, 10, 0, 0);
        EXPECT_EQ(t.units(10), 5 - c.defenderLoss);
        EXPECT_EQ(t.s.pickUp, 3 - c.attackerLoss);
        EXPECT_EQ(t.s.diceValues[1], std::max({c.attack[0], c.attack[1], c.attack[2]}));
    }
}

TEST(Attack, PickingUpAlwaysLeavesOneUnitBehind) {
    struct Case {
        i16 rate, units, expectPicked;
    } cases[] = {{5, 3, 2}, {1, 3, 1}, {9999, 8, 7}, {2, 3, 2}};
    for (const Case& c : cases) {
        Battle t(c.units, 3);
        t.s.transferNmbr = c.rate;
        t.attack();
        EXPECT_EQ(t.s.pickUp, c.expectPicked);
        EXPECT_EQ(t.units(11), c.units - c.expectPicked);
    }
    // A one-unit country gives nothing and restarts the selection.
    Battle t(5, 3);
    Map1_Click(t.game, 10, 0, 0);
    Map1_Click(t.game, 12, 0, 0);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
}

TEST(Attack, AConquestMovesExactlyTheSurvivingUnits) {
    Battle t(4, 2);
    t.s.optimiseDefenceDice = false;
    t.attack();
    ASSERT_EQ(t.s.pickUp, 3);
    t.dice({6, 2, 1, 5, 3}); // 6>5 and 2<3: one lost on each side
    Map1_Click(t.game, 10, 0, 0);
    ASSERT_EQ(t.units(10), 1);
    t.dice({6, 6, 1}); // two attack dice against one defence die
    Map1_Click(t.game, 10, 0, 0);
    EXPECT_EQ(t.owner(10), 1);
    EXPECT_EQ(t.units(10), 2);
    EXPECT_EQ(t.s.pickUp, 0);
    EXPECT_TRUE(t.s.boolIssueCard);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender); // on to the next defender
    EXPECT_EQ(t.s.countryColor[10], t.army(1).color);
}

// The picked-up units conquer together, so picking up stops at the most one
// country holds; what does not fit stays on the country it was to come from.
TEST(Attack, PickingUpStopsAtTheMostACountryHolds) {
    Battle t(20000, 1);
    t.own(12, 1, 20000);
    t.s.transferNmbr = 30000;
    t.attack();
    ASSERT_EQ(t.s.pickUp, 19999);
    for (int click = 0; click < 2; ++click) {
        Map1_Click(t.game, 12, 0, 0);
        EXPECT_EQ(t.s.pickUp, kMaxUnits);
        EXPECT_EQ(t.units(11) + t.units(12), 40000 - kMaxUnits);
    }
    t.dice({6, 6, 6, 1});
    Map1_Click(t.game, 10, 0, 0);
    EXPECT_EQ(t.owner(10), 1);
    EXPECT_EQ(t.units(10), kMaxUnits);
}

// Withdrawn units go only as far as the country holds them; the rest stays
// picked up and can go elsewhere.
TEST(Attack, WithdrawingStopsAtTheMostACountryHolds) {
    struct Case {
        i16 onTwelve;
        int intoTwelve;
    } cases[] = {{kMaxUnits, 0}, {32767, 0}, {kMaxUnits - 3, 3}};
    for (const Case& c : cases) {
        Battle t(10, 5);
        t.own(12, 1, c.onTwelve);
        t.attack();
        t.dice({1, 1, 1, 6, 6});
        Map1_Click(t.game, 10, 0, 0);
        ASSERT_EQ(t.s.pickUp, 7);
        Map1_Click(t.game, 12, 0, 0);
        EXPECT_EQ(t.s.currentMode, mode::Withdraw) << c.onTwelve;
        EXPECT_EQ(t.units(12), c.onTwelve + c.intoTwelve);
        EXPECT_EQ(t.s.pickUp, 7 - c.intoTwelve);
        Map1_Click(t.game, 11, 0, 0);
        EXPECT_EQ(t.s.pickUp, 0);
        EXPECT_EQ(t.units(11), 8 - c.intoTwelve);
        EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
    }
}

TEST(Attack, WithdrawalGoesIntoAnyOwnNeighbourOfTheDefender) {
    Battle t(6, 3);
    t.s.transferNmbr = 2;
    t.attack(); // 2 picked up from 11
    Map1_Click(t.game, 11, 0, 0);
    Map1_Click(t.game, 11, 0, 0);
    ASSERT_EQ(t.s.pickUp, 5);
    t.s.currentMode = mode::Battle;
    Map1_Click(t.game, 12, 0, 0); // 12 gave nothing, yet takes the withdrawn units
    EXPECT_EQ(t.s.currentMode, mode::Withdraw);
    EXPECT_EQ(t.units(12), 3);
    EXPECT_EQ(t.s.pickUp, 3);
    EXPECT_NE(t.view.text().find("Retreats  2 units from"), std::string::npos) << t.view.text();
    Map1_Click(t.game, 12, 0, 0);
    Map1_Click(t.game, 12, 0, 0); // the last unit: everything is back and a new attack begins
    EXPECT_EQ(t.units(12), 6);
    EXPECT_EQ(t.s.pickUp, 0);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
    EXPECT_EQ(t.units(11) + t.units(12), 7);
}

TEST(Attack, AllAttackersLostSendsAHumanBackToChooseAndAComputerToIdle) {
    for (i16 type : {kHuman, kAverageComputer}) {
        Battle t(2, 3);
        t.army(1).playerType = type;
        t.s.AutoCountry = 10;
        t.attack();
        if (type != kHuman) { // a computer clicks through AutoCountry
            t.s.AutoCountry = 11;
            Map1_Click(t.game, 0, 0, 0);
            t.s.AutoCountry = 10;
        }
        ASSERT_EQ(t.s.pickUp, 1);
        t.dice({3, 3, 1});
        Map1_Click(t.game, 10, 0, 0);
        EXPECT_EQ(t.s.pickUp, 0);
        EXPECT_EQ(t.units(10), 3);
        EXPECT_EQ(t.s.currentMode, type == kHuman ? mode::ChooseDefender : mode::Idle);
    }
}

TEST(Attack, DoubleClickKeepsThrowingUntilTheDefenderFalls) {
    Battle t(10, 4);
    t.s.diceSpeed = 300;
    t.attack();
    Map1_Click(t.game, 10, 0, 0); // first throw: mode::Battle
    ASSERT_EQ(t.s.currentMode, mode::Battle);
    const auto before = t.random.draws();
    Map1_DblClick(t.game, 10, 0, 0);
    EXPECT_EQ(t.s.currentMode, mode::AutoThrows);
    EXPECT_GT(t.random.draws(), before);
    EXPECT_TRUE(t.timerOn(TimerId::Timer1));
    EXPECT_EQ(t.clock.interval(TimerId::Timer1), 300);
    t.clock.runUntil(60000);
    EXPECT_FALSE(t.timerOn(TimerId::Timer1));
    // Either the defender fell or the attackers ran out; both end the throws.
    EXPECT_TRUE(t.owner(10) == 1 || t.s.pickUp == 0);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
}

TEST(Attack, AClickDuringAutomaticThrowsStopsThem) {
    Battle t(10, 30);
    t.attack();
    Map1_Click(t.game, 10, 0, 0);
    Map1_DblClick(t.game, 10, 0, 0);
    t.clock.step();
    ASSERT_EQ(t.s.currentMode, mode::AutoThrows);
    Map1_Click(t.game, 10, 0, 0);
    EXPECT_EQ(t.s.currentMode, mode::Withdraw);
    t.clock.step();
    EXPECT_FALSE(t.timerOn(TimerId::Timer1));
}

TEST(Dice, OneAndSixComeUpHalfAsOftenAsTheOthers) {
    // Chi-square against 1/10, 2/10, 2/10, 2/10, 2/10, 1/10 over a million throws.
    Rng rng(20240607);
    constexpr int kThrows = 1000000;
    std::array<double, 7> seen{};
    for (int i = 0; i < kThrows; ++i) {
        const i16 v = dieFromRandom(rng.rnd());
        ASSERT_TRUE(v >= 1 && v <= 6) << v;
        ++seen[static_cast<std::size_t>(v)];
    }
    const double p[7] = {0, 0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
    double chi2 = 0;
    for (std::size_t v = 1; v <= 6; ++v) {
        const double expected = p[v] * kThrows;
        chi2 += (seen[v] - expected) * (seen[v] - expected) / expected;
    }
    EXPECT_LT(chi2, 20.52); // 5 degrees of freedom, 0.1% level
    // The uniform die the distribution must not be mistaken for is far off.
    double chi2Uniform = 0;
    for (std::size_t v = 1; v <= 6; ++v) {
        const double expected = kThrows / 6.0;
        chi2Uniform += (seen[v] - expected) * (seen[v] - expected) / expected;
    }
    EXPECT_GT(chi2Uniform, 1000.0);
    // The edges of the rounding: halves go to the even number.
    EXPECT_EQ(dieFromRandom(0.1), 2); // 1.5
    EXPECT_EQ(dieFromRandom(0.3), 2); // 2.5
    EXPECT_EQ(dieFromRandom(0.9), 6); // 5.5
}

} // namespace
} // namespace tarkhal
