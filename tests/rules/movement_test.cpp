#include "rules/map_input.h"
#include "rules/movement.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarkhal {
namespace {

using test::RulesGame;

// A chain of own countries 1-2-3-4, with 5 hanging off 1; each starts with 20 units.
struct Moves : RulesGame {
    explicit Moves(i16 supplyMode) {
        for (i16 c = 1; c <= 5; ++c) own(c, 1, 20);
        link(1, 2);
        link(2, 3);
        link(3, 4);
        link(1, 5);
        s.supplyMode = supplyMode;
        s.currentMode = mode::ChooseDefender;
        cmdMove_Click(game);
    }
    // Moves up to `rate` units from `from` into `to` as a fresh move; returns the units that went.
    int move(i16 from, i16 to, i16 rate) {
        s.transferNmbr = rate;
        const i16 before = units(to);
        cmdMove_Click(game);
        Map1_Click(game, to, 0, 0);
        Map1_Click(game, from, 0, 0);
        return units(to) - before;
    }
};

struct Step {
    i16 from, to, rate;
    int moved;
};

void walk(i16 supplyMode, const std::vector<Step>& steps) {
    Moves t(supplyMode);
    int n = 0;
    for (const Step& s : steps)
        EXPECT_EQ(t.move(s.from, s.to, s.rate), s.moved)
            << "supply mode " << supplyMode << ", step " << ++n << ": " << s.from << "->" << s.to;
}

TEST(SupplyLines, UnitsMoveOnFreely) {
    walk(0, {{1, 2, 10, 10}, {2, 3, 10, 10}, {3, 4, 10, 10}, {4, 3, 9999, 29}});
}

TEST(SupplyLines, LimitedLinesRelayFiveAndThenSingleUnits) {
    walk(1, {
                {1, 2, 10, 10}, // from an untouched country: everything asked
                {2, 3, 3, 3},   // 2 received units: it passes on at most five in all
                {2, 3, 10, 2},  // ... and is then closed
                {2, 3, 10, 0},  // closed into closed: nothing
                {3, 4, 10, 1},  // 3 received relayed units: single units only, closing 4
                {4, 3, 10, 0},
                {1, 5, 9999, 9}, // 1 is still untouched as a source
            });
}

TEST(SupplyLines, WithoutLinesOnlyTheFirstSourceMaySend) {
    walk(2, {
                {1, 2, 5, 5},
                {2, 3, 5, 0}, // every other country is closed
                {3, 4, 5, 0},
                {1, 5, 5, 5}, // the first source still sends to any own neighbour
                {2, 1, 5, 0}, // a try into the first source closes it as well
                {1, 2, 5, 0},
            });
}

TEST(Movement, OneUnitStaysAndTheDestinationRestartsTheSelection) {
    Moves t(0);
    t.own(2, 1, 2);
    EXPECT_EQ(t.move(2, 1, 50), 1);
    EXPECT_EQ(t.units(2), 1);
    // A one-unit country cannot be chosen as the source.
    EXPECT_EQ(t.move(2, 1, 50), 0);
    EXPECT_EQ(t.s.currentMode, mode::ChooseSource);
    Map1_Click(t.game, 3, 0, 0); // not a neighbour of 1: ignored
    EXPECT_EQ(t.s.currentMode, mode::ChooseSource);
    Map1_Click(t.game, 1, 0, 0); // the destination itself: a new move
    EXPECT_EQ(t.s.currentMode, mode::ChooseDestination);
    // Every further click on a neighbour of the destination moves more into it.
    t.s.transferNmbr = 3;
    Map1_Click(t.game, 1, 0, 0);
    Map1_Click(t.game, 5, 0, 0);
    EXPECT_EQ(t.s.currentMode, mode::MoveMore);
    Map1_Click(t.game, 5, 0, 0);
    Map1_Click(t.game, 2, 0, 0); // one unit left there: nothing more goes
    EXPECT_EQ(t.units(5), 14);
    EXPECT_EQ(t.units(1), 27);
    EXPECT_EQ(t.units(2), 1);
}

// A move brings a country to the most it holds and no further: the rest
// stays on the source, and a move into a full country changes no supply mark.
TEST(Movement, AMoveStopsAtTheMostACountryHolds) {
    Moves t(1);
    t.own(2, 1, kMaxUnits - 4);
    EXPECT_EQ(t.move(1, 2, 9999), 4);
    EXPECT_EQ(t.units(1), 16);
    EXPECT_EQ(t.move(3, 2, 9999), 0);
    t.own(4, 1, 32767); // as a war might bring it in
    EXPECT_EQ(t.move(3, 4, 9999), 0);
    EXPECT_EQ(t.units(3), 20);
    EXPECT_EQ(t.units(4), 32767);
    EXPECT_EQ(t.s.moveState[3], 0);
    EXPECT_EQ(t.s.moveState[4], 0);
    EXPECT_EQ(t.move(1, 5, 9999), 15); // 1 still sends as an untouched country
}

TEST(Movement, CanGiveFollowsTheSupplyMode) {
    struct Case {
        i16 mode, state;
        bool give;
    } cases[] = {{0, 2, true}, {1, 0, true},  {1, 1, true}, {1, 2, false},
                 {2, 0, true}, {2, 1, false}, {2, 2, false}};
    for (const Case& c : cases) {
        GameState s;
        s.supplyMode = c.mode;
        s.moveState[7] = c.state;
        EXPECT_EQ(canGive(s, 7), c.give) << c.mode << "/" << c.state;
    }
}

} // namespace
} // namespace tarkhal
