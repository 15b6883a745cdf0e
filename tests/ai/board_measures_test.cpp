#include "ai/board_measures.h"
#include "ai_world.h"
#include "model/ai_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarkhal {
namespace {

// Army 1 holds Australia and 30 next to it; army 2 the rest with 3 units each.
struct AustraliaBoard : test::AiGame {
    AustraliaBoard() {
        test::giveAll(s, 2, 3);
        test::give(s, 1, {{39, 4}, {40, 1}, {41, 2}, {42, 1}, {30, 6}});
        test::give(s, 3, {{31, 9}});
        s.playerTurn = 1;
    }
};

TEST(BoardMeasures, NeighbourhoodTests) {
    AustraliaBoard g;
    const GameState& s = g.s;
    EXPECT_TRUE(ownsContinent(s, 6));
    EXPECT_FALSE(ownsContinent(s, 5));
    EXPECT_FALSE(hasForeignNeighbour(s, 40, 1, 0));
    EXPECT_TRUE(hasForeignNeighbour(s, 30, 1, 0));
    EXPECT_TRUE(hasForeignNeighbour(s, 30, 1, 29)); // 31 and 33 remain
    EXPECT_EQ(firstOwnNeighbour(s, 29, 1), 30);
    EXPECT_EQ(firstOwnNeighbour(s, 1, 1), 0);
    EXPECT_TRUE(hasForeignNeighbourIn(s, 5, 30, 1));
    EXPECT_FALSE(hasForeignNeighbourIn(s, 6, 30, 1));
    EXPECT_EQ(strongestForeignNeighbour(s, 30), 9);
    EXPECT_EQ(strongestForeignNeighbour(s, 40), 0);
    EXPECT_FALSE(safeEntry(s, 39)); // 30 lies in Asia, not held
    test::give(g.s, 1,
               {{27, 1},
                {28, 1},
                {29, 1},
                {31, 1},
                {32, 1},
                {33, 1},
                {34, 1},
                {35, 1},
                {36, 1},
                {37, 1},
                {38, 1}});
    EXPECT_TRUE(safeEntry(s, 39));
    EXPECT_TRUE(autoIsAGate(s, 39));
    EXPECT_FALSE(autoIsAGate(s, 40));
}

TEST(BoardMeasures, StrengthThresholdByCardRules) {
    struct Case {
        i16 cardmode, value;
        int threshold;
    };
    // Own countries count 1, the others their units: (5 + 37 × 3) / 42 = 2.
    const Case cases[] = {{1, 4, 2 + 18}, {0, 30, 2 + 18}, {2, 20, 10 + 2 + 7}, {2, 5, 4 + 7}};
    for (const Case& c : cases) {
        AustraliaBoard g;
        g.s.countryScore[31] = 3;
        g.s.cardmode = c.cardmode;
        g.s.currentCardValue = c.value;
        EXPECT_EQ(meanCountryStrength(g.s), 2);
        EXPECT_EQ(strengthThreshold(g.s), c.threshold) << c.cardmode << " " << c.value;
    }
}

TEST(BoardMeasures, WorthKillingByCaptureAndMissions) {
    struct Case {
        bool capture, missions;
        bool mustComplete, wipeOutMissions;
        std::array<i16, 11> cards; // of army 3, which holds only 31
        i16 mission;               // of army 1
        bool worth;
    };
    const Case cases[] = {
        {true, false, false, true, {0, 1, 2}, 0, true},   // two cards to capture
        {true, false, false, true, {0, 4}, 0, true},      // a wild card in slot 1
        {true, false, false, true, {0, 2}, 0, false},     // one plain card
        {false, false, false, true, {0, 1, 2}, 0, false}, // no capture
        {true, true, false, true, {0, 1, 2}, 0, false},   // wiping out may hand over a mission
        {true, true, true, true, {0, 1, 2}, 0, true},     // not when missions must be completed
        {false, true, false, true, {}, 3, true},          // the army's mission target
        {false, true, false, true, {}, 2, false},
    };
    for (const Case& c : cases) {
        AustraliaBoard g;
        g.game.setup.chkVultr = c.capture;
        g.s.missionsOn = c.missions;
        g.game.setup.advOption[adv::MustCompleteOwn] = c.mustComplete;
        g.game.setup.advOption[adv::WipeOutMissions] = c.wipeOutMissions;
        g.s.players[3].cards = c.cards;
        g.s.players[1].mission = c.mission;
        EXPECT_EQ(worthKilling(g.game, 31), c.worth);
        EXPECT_FALSE(worthKilling(g.game, 30)); // own country
    }
}

TEST(BoardMeasures, ContinentValue) {
    AustraliaBoard g;
    // Australia: own 8 of 8 units, 5 to place: nearest(100 × 13 / 48) + 1.
    EXPECT_EQ(continentValue(g.game, 6, 1, 5), 27 + 1);
    // Asia: 6 own of 6 + 9 + 10 × 3 = 45 units: nearest(100 × 11 / 270) + 1.
    EXPECT_EQ(continentValue(g.game, 5, 1, 5), 4 + 1);
    // A mission continent: (T + units) × (25 − 4 × 6 armies) is added.
    g.s.players[1].mission = 8; // Asia and Africa
    EXPECT_EQ(continentValue(g.game, 5, 1, 5), nearest(100.0 * (20 + 5 + 6) / 270) + 1);
    // A continent without units is worth nothing; a worth-killing country doubles it.
    test::give(g.s, 2, {{10, 0}, {11, 0}, {12, 0}, {13, 0}});
    EXPECT_EQ(continentValue(g.game, 2, 1, 5), 0);
    g.game.setup.chkVultr = true;
    g.s.players[3].cards = {0, 4};
    EXPECT_EQ(continentValue(g.game, 5, 1, 5), 2 * (nearest(100.0 * 31 / 270) + 1));
}

TEST(BoardMeasures, ContinentValueIsClampedAndDrawsLateInTheWar) {
    AustraliaBoard g;
    g.s.players[1].mission = 10; // North America and Australia
    g.s.playersAtWar = 2;        // (T + units) × 17
    test::give(g.s, 1, {{39, 1}, {40, 1}, {41, 1}, {42, 1}});
    g.s.countryScore[39] = 1;
    // Far above the clamp; the random factor is drawn only with a threshold above 20.
    const int v = continentValue(g.game, 6, 1, 20000);
    EXPECT_EQ(v, 12000 + 1);
    g.s.cardmode = 2;
    g.s.currentCardValue = 40; // threshold above 20
    g.t->random.script = {0.0};
    EXPECT_EQ(continentValue(g.game, 6, 1, 20000), nearest(12001 * 0.75));
}

TEST(BoardMeasures, TargetScoreFromTheActingCountry) {
    AustraliaBoard g;
    g.s.AutoCountry = 30; // acting from Asia
    // 31 has five foreign Asian neighbours: 28, 29, 32, 33 and 34.
    EXPECT_EQ(targetScore(g.game, 31), 4 * 5);
    // 32 is an entry country with neighbours in Europe and Africa, which army 1 does not hold.
    EXPECT_EQ(targetScore(g.game, 32), 2 + 4 * 3);
    g.s.AutoCountry = 41;
    EXPECT_EQ(targetScore(g.game, 42), -2); // nothing foreign next to it in Australia
}

// The computer players' rounding must be nearbyint's to the bit: every plan
// and draw depends on it. Halves, the neighbours of halves, the sign, and the
// edge where doubles stop having fractions.
TEST(Nearest, RoundsAsNearbyintDoes) {
    const double cases[] = {0.0,
                            -0.0,
                            0.5,
                            1.5,
                            2.5,
                            -0.5,
                            -1.5,
                            -2.5,
                            0.49999999999999994,
                            -0.49999999999999994,
                            1e-300,
                            -1e-300,
                            12001 * 0.75,
                            99.5,
                            100.5,
                            32767.5,
                            -32768.4,
                            0x1p52 - 0.5,
                            -(0x1p52 - 0.5),
                            0x1p52 - 1.5,
                            0x1p52,
                            -0x1p52,
                            0x1p53 + 2,
                            1e300,
                            -1e300};
    for (const double x : cases) EXPECT_EQ(roundHalfEven(x), std::nearbyint(x)) << x;
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest16(-3.5), -4);
}

} // namespace
} // namespace tarkhal
