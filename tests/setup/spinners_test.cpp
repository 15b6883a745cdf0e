// The setup spinners: limits and steps, the number of players, the
// starting-countries check and the hold-to-repeat timing.
#include "setup/spinners.h"

#include "setup_fixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace tarkhal {
namespace {

using test::SetupGame;

TEST(NumberOfPlayers, DealsTheFortyTwoCountriesAndSetsTheExtraUnits) {
    struct Case {
        i16 from;
        bool up;
        std::vector<i16> boxes;
        i16 extra;
    } cases[] = {
        {3, false, {21, 21, 0, 0, 0, 0}, 40}, {2, false, {21, 21, 0, 0, 0, 0}, 40},
        {2, true, {14, 14, 14, 0, 0, 0}, 35}, {3, true, {10, 11, 11, 10, 0, 0}, 30},
        {4, true, {8, 8, 9, 9, 8, 0}, 25},    {5, true, {7, 7, 7, 7, 7, 7}, 20},
        {6, true, {7, 7, 7, 7, 7, 7}, 20},
    };
    for (const Case& c : cases) {
        SetupGame t;
        t.m.plrStrt[6] = c.from;
        t.click(6, c.up);
        EXPECT_EQ(t.boxes(), c.boxes) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(t.m.plrStrt[8], c.extra) << c.from;
        EXPECT_TRUE(t.m.setupChanged);
    }
}

TEST(StartingCountries, TheBoxesNeverAddUpToMoreThanFortyTwo) {
    SetupGame t;
    // Already 42: raising any box leaves it unchanged.
    t.click(0, true);
    EXPECT_EQ(t.boxes(), (std::vector<i16>{7, 7, 7, 7, 7, 7}));

    std::mt19937 pick(7);
    for (int press = 0; press < 3000; ++press) {
        const int k = static_cast<int>(pick() % 7);
        t.click(k, pick() % 3 != 0); // mostly up, so the sum keeps pressing against 42
        const auto b = t.boxes();
        ASSERT_LE(std::accumulate(b.begin(), b.end(), 0), 42) << press;
        for (i16 v : b) ASSERT_TRUE(v >= 0 && v <= 41) << press;
        if (k != 6) {
            const auto atWar = std::count_if(b.begin(), b.end(), [](i16 v) { return v > 0; });
            ASSERT_EQ(t.m.plrStrt[6], atWar) << press;
        }
    }
}

TEST(SpinnerSteps, CardValueAndExtraUnitsChangeTheirStepWithTheValue) {
    auto run = [](int k, i16 from, bool up, int presses) {
        SetupGame t;
        t.m.plrStrt[static_cast<std::size_t>(k)] = from;
        setSpinnerEnabled(t.m, k, true);
        std::vector<i16> seen;
        for (int i = 0; i < presses; ++i) {
            t.click(k, up);
            seen.push_back(t.m.plrStrt[static_cast<std::size_t>(k)]);
        }
        return seen;
    };
    std::vector<i16> up7;
    for (int v = 25; v <= 80; v += 5) up7.push_back(static_cast<i16>(v));
    for (int v = 90; v <= 200; v += 10) up7.push_back(static_cast<i16>(v));
    up7.push_back(200);
    EXPECT_EQ(run(7, 20, true, static_cast<int>(up7.size())), up7);
    EXPECT_EQ(run(7, 20, false, 8), (std::vector<i16>{15, 14, 13, 12, 11, 10, 10, 10}));
    EXPECT_EQ(run(7, 80, false, 2), (std::vector<i16>{70, 65}));
    EXPECT_EQ(run(8, 20, false, 12), (std::vector<i16>{15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}));
    EXPECT_EQ(run(8, 95, true, 3), (std::vector<i16>{100, 110, 120}));
    // A value brought from outside the range is pulled back at the next step.
    EXPECT_EQ(run(8, 900, true, 1), (std::vector<i16>{200}));
}

TEST(PlayerSpinners, ReachEveryPlayerButTheIntelligentOneAndMarkRemoteChanges) {
    struct Case {
        i16 from;
        bool up;
        i16 to;
        bool changed;
    } cases[] = {
        {0, true, 1, true},  {1, true, 2, true},   {2, true, 3, false},  {3, true, 5, false},
        {5, true, 5, false}, {5, false, 3, false}, {0, false, 0, false}, {2, false, 1, true},
        {4, true, 5, false}, {4, false, 3, false},
    };
    for (const Case& c : cases) {
        SetupGame t;
        t.m.playerSelect[2] = c.from;
        t.click(9 + 2, c.up);
        EXPECT_EQ(t.m.playerSelect[2], c.to) << c.from << (c.up ? " up" : " down");
        EXPECT_EQ(t.m.setupChanged, c.changed) << c.from;
    }
    // In a network war an army owned by another terminal stays "Remote player".
    SetupGame t;
    t.game.seat.networkRole = role::Host;
    t.game.seat.myTerminal = 0;
    t.game.seat.playerOwner[3] = 2;
    t.m.playerSelect[2] = 1;
    t.click(11, true);
    EXPECT_EQ(t.m.playerSelect[2], 1);
}

TEST(SpinnerHold, StepsAtThePressAfterHalfASecondThenEverySixtyMilliseconds) {
    SetupGame t;
    t.m.plrStrt[0] = 0;
    t.m.plrStrt[6] = 5;
    pctUpDown_MouseDown(t.game, 0, 3);
    EXPECT_EQ(t.m.plrStrt[0], 1);
    EXPECT_EQ(t.m.spinnerFace[0], kFaceUp);
    // Each step of the clock fires the next tick: at 500 ms, then every 60 ms.
    for (const auto& [ms, value] : {std::pair{500, 2}, {560, 3}, {620, 4}, {680, 5}}) {
        ASSERT_TRUE(t.clock.step());
        EXPECT_EQ(t.clock.nowMs(), ms);
        EXPECT_EQ(t.m.plrStrt[0], value) << ms;
    }

    pctUpDown_MouseUp(t.game, 0);
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer3));
    EXPECT_EQ(t.clock.interval(TimerId::Timer3), kSpinnerDelay);
    EXPECT_EQ(t.m.spinnerFace[0], kFaceRest);
    EXPECT_EQ(t.m.heldSpinner, -1);
    t.clock.runUntil(5000);
    EXPECT_EQ(t.m.plrStrt[0], 5);

    // Leaving the box releases; a move inside only remembers the pointer.
    pctUpDown_MouseDown(t.game, 0, 20);
    EXPECT_EQ(t.m.spinnerFace[0], kFaceDown);
    pctUpDown_MouseMove(t.game, 0, 8, 27);
    EXPECT_TRUE(t.clock.enabled(TimerId::Timer3));
    pctUpDown_MouseMove(t.game, 0, 17, 27);
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer3));
    EXPECT_EQ(t.m.plrStrt[0], 4);

    // A double click is one more step at the last pointer position.
    pctUpDown_DblClick(t.game, 0);
    EXPECT_EQ(t.m.plrStrt[0], 3);
}

TEST(SpinnerHold, ADisabledSpinnerShowsItsFaceAndIgnoresThePointer) {
    SetupGame t; // "Fixed" cards: the maximum-card spinner is off
    EXPECT_EQ(t.m.spinnerFace[7], kFaceDisabled);
    pctUpDown_MouseDown(t.game, 7, 2);
    pctUpDown_DblClick(t.game, 7);
    EXPECT_EQ(t.m.plrStrt[7], 50);
    EXPECT_FALSE(t.clock.enabled(TimerId::Timer3));
}

} // namespace
} // namespace tarkhal
