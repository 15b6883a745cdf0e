/*
 * Tests the computer's attack and move strategies. pairBonus and gateRule give values that depend
 * on which continents army 1 holds. cheapestConquest, bestConquest and cardGrab each pick a
 * country to attack and a mode to switch to. Repeated computerStep ticks move units from behind
 * the front. armyToPlay sets up a two-army war with army 1 of a given type to act in a given mode.
 */
#include "ai/attack_strategy.h"
#include "ai/computer_turn.h"
#include "ai_world.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Army 2 is an average computer, and the war is already under way.
void armyToPlay(GameState& s, i16 type, i16 mode) {
    s.players[1].playerType = type;
    s.players[2].playerType = kAverageComputer;
    s.playersAtWar = 2;
    s.playerTurn = 1;
    s.currentMode = mode;
    s.warStarting = false;
}

TEST(AttackStrategy, PairBonusAndGateRule) {
    test::AiGame g;
    test::giveAll(g.s, 2, 1);
    g.s.playerTurn = 1;
    // With army 1 holding nothing, these pairs score -9 and -3, and pairs missing from the table
    // score 0.
    EXPECT_EQ(pairBonus(g.s, 22, 23), -9);
    EXPECT_EQ(pairBonus(g.s, 21, 24), -3);
    EXPECT_EQ(pairBonus(g.s, 5, 6), 0); // not in the table
    EXPECT_EQ(pairBonus(g.s, 30, 33), 0);
    EXPECT_TRUE(gateRule(g.s, 14, 2));
    EXPECT_FALSE(gateRule(g.s, 14, 1));
    EXPECT_TRUE(gateRule(g.s, 30, 31));
    EXPECT_FALSE(gateRule(g.s, 5, 2));
    test::give(g.s, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}});
    // Holding North America switches the gate rule off for 14 towards 2 and gives 30-33 a penalty.
    EXPECT_FALSE(gateRule(g.s, 14, 2)); // North America is held
    EXPECT_EQ(pairBonus(g.s, 30, 33), -9);
    test::give(g.s, 1, {{10, 1}, {11, 1}, {12, 1}, {13, 1}});
    test::give(g.s, 1, {{14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}});
    EXPECT_EQ(pairBonus(g.s, 22, 23), 0); // South America and Europe held
}

TEST(AttackStrategy, CheapestConquestStaysInTheActingCountrysContinent) {
    test::AiGame g;
    test::giveAll(g.s, 2, 1);
    // 20 has 12 units, and its other neighbours in its continent are army 1's, so no conquest
    // there is found and the mode stays.
    test::give(g.s, 1, {{20, 12}, {17, 1}, {19, 1}}); // 21, 22 and 32 lie elsewhere
    armyToPlay(g.s, kSmartComputer, mode::ChooseDefender);
    g.s.AutoCountry = 20;
    EXPECT_FALSE(cheapestConquest(g.game, g.game.ai));
    EXPECT_EQ(g.s.currentMode, mode::ChooseDefender);
    // Giving 19 back to army 2 puts an enemy in 20's continent, and it becomes the defender.
    test::give(g.s, 2, {{19, 1}});
    EXPECT_TRUE(cheapestConquest(g.game, g.game.ai));
    EXPECT_EQ(g.s.firstCountry, 19);
    EXPECT_EQ(g.s.AutoCountry, 20);
}

TEST(AttackStrategy, BestConquestTakesAnArmyWorthKillingAtOnce) {
    test::AiGame g;
    test::giveAll(g.s, 2, 5);
    test::give(g.s, 1, {{39, 3}, {40, 1}, {41, 1}});
    test::give(g.s, 3, {{30, 1}});
    armyToPlay(g.s, kSmartComputer, mode::ChooseDefender);
    g.s.missionsOn = true;
    g.s.players[1].mission = 3; // wipe out army 3
    g.s.AutoCountry = 39;
    // 3 units are far below the threshold, but army 3 is worth it.
    EXPECT_TRUE(bestConquest(g.game, g.game.ai));
    // 30 is army 3's only country, and the mode moves on to choosing an attacker.
    EXPECT_EQ(g.s.firstCountry, 30);
    EXPECT_EQ(g.s.currentMode, mode::ChooseAttacker);
}

TEST(AttackStrategy, NoCardGrabOnceACardIsEarned) {
    test::AiGame g;
    test::giveAll(g.s, 2, 1);
    test::give(g.s, 1, {{39, 9}});
    armyToPlay(g.s, kSmartComputer, mode::ChooseDefender);
    g.s.boolIssueCard = true;
    // With a card already earned this turn, cardGrab declines without drawing any random number.
    const auto draws = g.t->random.draws();
    EXPECT_FALSE(cardGrab(g.game, g.game.ai));
    EXPECT_EQ(g.t->random.draws(), draws);
    g.s.boolIssueCard = false;
    // Once no card has been earned, it grabs from 39 and sets up the breakthrough towards the
    // chosen defender.
    EXPECT_TRUE(cardGrab(g.game, g.game.ai));
    EXPECT_EQ(g.game.ai.breakthroughFrom, 39);
    EXPECT_EQ(g.game.ai.breakthroughTarget, g.s.firstCountry);
    EXPECT_TRUE(g.game.ai.breakthroughActive);
}

// Army 1 holds Europe, army 2 the rest; 16 lies behind the front, between
// 14 (facing North America) and 19 (facing Africa).
struct EuropeBoard : test::AiGame {
    EuropeBoard() {
        test::giveAll(s, 2, 1);
        test::give(s, 1, {{14, 7}, {15, 1}, {16, 10}, {17, 1}, {18, 1}, {19, 3}, {20, 1}});
        armyToPlay(s, kSmartComputer, mode::ComputerMove);
        s.firstCountry = 16;
        s.attackAllowed = false;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) computerStep(game, game.ai);
    }
};

TEST(MoveStrategy, UnitsBehindTwoFrontsAreSplitBetweenThem) {
    EuropeBoard g;
    g.ticks(4); // 16: Move; 10: destination; 11: first share; 11: the rest
    // The last front country (19) is brought to half of the three: 10 - 3 = 7.
    EXPECT_EQ(g.s.countryScore[19], 3 + 7);
    // 16 had 10 units; one stays, 7 bring 19 to 10, and the other 2 go to 14.
    EXPECT_EQ(g.s.countryScore[14], 7 + 2);
    EXPECT_EQ(g.s.countryScore[16], 1);
    EXPECT_EQ(g.s.currentMode, mode::ComputerPass); // nothing else to move: pass next
}

TEST(MoveStrategy, UnitsBehindOneFrontAllGoThere) {
    EuropeBoard g;
    // With these countries held, 14 is the only front next to 16, so all 9 spare units go there.
    test::give(g.s, 1, {{21, 1}, {22, 1}, {24, 1}, {25, 1}, {26, 1}, {23, 1}, {12, 1}, {32, 1}});
    g.ticks(3);
    EXPECT_EQ(g.s.countryScore[14], 7 + 9);
    EXPECT_EQ(g.s.countryScore[16], 1);
}

TEST(MoveStrategy, UnitsDeepInAustraliaWalkOutTowardsTheEntry) {
    test::AiGame g;
    test::giveAll(g.s, 2, 1);
    test::give(g.s, 1, {{39, 1}, {40, 1}, {41, 1}, {42, 10}});
    armyToPlay(g.s, kSmartComputer, mode::ComputerMove);
    g.s.supplyMode = 0;
    g.s.firstCountry = 42;
    g.s.attackAllowed = false;
    // Ticks until the player passes, at most eight.
    for (int i = 0; i < 8 && g.s.currentMode != mode::ComputerPass; ++i)
        computerStep(g.game, g.game.ai);
    // 42's nine spare units walk out to 39, which borders the way in, and one stays behind.
    EXPECT_EQ(g.s.countryScore[42], 1);
    EXPECT_EQ(g.s.countryScore[39], 10);
}

} // namespace
} // namespace tarkhal
