#include "rules/board.h"
#include "rules/dice.h"
#include "rules/odds.h"

#include <gtest/gtest.h>

#include <array>

namespace tarkhal {
namespace {

// The face chances the odds use are the ones the dice are thrown with.
TEST(Odds, FaceChancesAreThoseOfTheThrownDie) {
    constexpr int steps = 100000;
    std::array<int, 7> count{};
    for (int i = 0; i < steps; ++i) ++count[ix(dieFromRandom((i + 0.5) / steps))];
    for (std::size_t f = 1; f <= 6; ++f)
        EXPECT_NEAR(count[f] / double(steps), kFaceChance[f], 1e-4) << "face " << f;
}

// Worked by hand. One die against one: the attacker wins when its face beats
// the defender's, 0.1 x 0 + 0.2 x (0.1 + 0.3 + 0.5 + 0.7) + 0.1 x 0.9 = 0.41.
// Two against one: the higher of two dice is 1..6 with chances .01 .08 .16
// .24 .32 .19, which beats the defender's die with 0.571; a lost first throw
// leaves one against one: 0.571 + 0.429 x 0.41 = 0.74689, and the attacker
// loses 0.429 x (1 + 0.59) = 0.68211 units on average.
// Three against two, one throw, counted face by face: with two defence dice
// always, the attacker loses two with 0.30033, one each with 0.33475, the
// defender two with 0.36492; when the defender throws its second die only
// against a second attack die of 3 or less, the single-comparison throws
// (attacker or defender loses one) take 0.1244 and 0.3756.
TEST(Odds, SmallCasesWorkedByHand) {
    struct Case {
        const char* what;
        int attack, defence;
        bool optimise;
        double conquest, attackerLoss, defenderLoss;
    } cases[] = {
        {"one against one", 1, 1, true, 0.41, 0.59, 0.41},
        {"two against one", 2, 1, true, 0.74689, 0.68211, 0.74689},
        {"two against one, defence not optimised", 2, 1, false, 0.74689, 0.68211, 0.74689},
        {"one against two", 1, 2, false, 0.10209, 0.89791, 0.35109},
        {"three against two", 3, 2, false, 0.6456021172, 1.4334156328, 1.4200542872},
        {"three against two, optimised", 3, 2, true, 0.6317201641916, 1.4898591965684,
         1.3987015481916},
    };
    for (const Case& c : cases) {
        const auto odds = oddsTable(c.optimise).battle(c.attack, c.defence);
        ASSERT_TRUE(odds) << c.what;
        EXPECT_NEAR(odds->conquest, c.conquest, 1e-12) << c.what;
        EXPECT_NEAR(odds->attackerLoss, c.attackerLoss, 1e-12) << c.what;
        EXPECT_NEAR(odds->defenderLoss, c.defenderLoss, 1e-12) << c.what;
    }

    const ThrowOdds plain = throwOdds(3, 2, false);
    EXPECT_NEAR(plain.chance[2][0], 0.30033, 1e-12);
    EXPECT_NEAR(plain.chance[1][1], 0.33475, 1e-12);
    EXPECT_NEAR(plain.chance[0][2], 0.36492, 1e-12);
    const ThrowOdds optimised = throwOdds(3, 2, true);
    EXPECT_NEAR(optimised.chance[1][0], 0.1244, 1e-12);
    EXPECT_NEAR(optimised.chance[0][1], 0.3756, 1e-12);
    EXPECT_NEAR(optimised.chance[2][0] + optimised.chance[1][1] + optimised.chance[0][2], 0.5,
                1e-12);
}

TEST(Odds, TableEdgesAndCountsBeyondIt) {
    const OddsTable& table = oddsTable(true);
    EXPECT_EQ(table.battle(0, 5)->conquest, 0);
    EXPECT_EQ(table.battle(5, 0)->conquest, 1);
    EXPECT_FALSE(table.battle(OddsTable::kMaxUnits + 1, 1));
    EXPECT_FALSE(table.battle(1, -1));
    EXPECT_EQ(table.oneThrow(0, 3).attackerLoss(), 0);
    // Many units throw as three against two.
    EXPECT_EQ(table.oneThrow(40, 30).chance, table.oneThrow(3, 2).chance);
    // A big attacker against a small defender all but surely conquers, and the
    // table's far corner is still a probability.
    EXPECT_GT(table.battle(OddsTable::kMaxUnits, 3)->conquest, 0.999999);
    const BattleOdds corner = *table.battle(OddsTable::kMaxUnits, OddsTable::kMaxUnits);
    EXPECT_GT(corner.conquest, 0);
    EXPECT_LT(corner.conquest, 1);
}

} // namespace
} // namespace tarkhal
