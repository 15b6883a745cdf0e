/*
 * Tests the reinforcement count an army earns from its countries and whole continents, and that
 * the public lookups return 0 outside their ranges. It also checks that a placement click stops at
 * the most a country holds. Last, it checks which player types count as computers, locally and in
 * a network war.
 */
#include "model/world.h"
#include "rules/map_input.h"
#include "rules/reinforcements.h"
#include "rules/unit_limit.h"
#include "support/fake_ports.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tarkhal {
namespace {

struct Case {
    const char* what;
    std::initializer_list<std::pair<int, int>>
        owned; // inclusive ranges of countries held by army 1
    i16 expected;
};

// Countries divided by three, at least 3, plus continent bonuses. Eleven give 3 and twelve 4.
// Australia's four give 3 + 2 = 5. The Americas' thirteen give 4 + 5 + 2. All 42 give 14 plus 24
// in bonuses. Holding nothing gives 0, not 3.
TEST(Reinforcements, TableOfHoldings) {
    const Case cases[] = {
        {"no country", {}, 0},
        {"two countries", {{1, 1}, {10, 10}}, 3},
        {"three countries", {{1, 1}, {10, 10}, {14, 14}}, 3},
        {"eleven countries, no continent", {{1, 8}, {10, 12}}, 3},
        {"twelve countries", {{1, 8}, {10, 12}, {14, 14}}, 4},
        {"Australia alone", {{39, 42}}, 5},
        {"Asia alone", {{27, 38}}, 4 + 7},
        {"North and South America", {{1, 13}}, 4 + 5 + 2},
        {"the whole world", {{1, 42}}, 14 + 24},
    };
    for (const Case& c : cases) {
        GameState s;
        buildContinents(s);
        // Every country first goes to army 2, so army 1 holds only the listed ranges.
        for (std::size_t k = 1; k <= kCountries; ++k) s.countryOwner[k] = 2;
        for (auto [first, last] : c.owned)
            for (int k = first; k <= last; ++k) s.countryOwner[static_cast<std::size_t>(k)] = 1;
        EXPECT_EQ(findPlayerValue(s, 1), c.expected) << c.what;
    }
}

TEST(Reinforcements, PublicOperationsGuardTheirArguments) {
    test::TestGame t;
    buildContinents(t.game.state);
    t.game.state.countryOwner[5] = 3;
    t.game.state.countryScore[5] = 9;
    t.game.state.playerTurn = 3;
    EXPECT_EQ(t.game.whoOwnesThisCountry(5), 3);
    EXPECT_EQ(t.game.getCountryScore(5), 9);
    // getPlayerValue counts for the army in turn: army 3 with one country gets the minimum 3.
    EXPECT_EQ(getPlayerValue(t.game.state), 3);
    // Army 4 holds nothing, armies 0 and 7 are out of range, and countries -1 and 51 read as 0.
    EXPECT_EQ(findPlayerValue(t.game.state, 4), 0);
    EXPECT_EQ(findPlayerValue(t.game.state, 0), 0);
    EXPECT_EQ(findPlayerValue(t.game.state, 7), 0);
    EXPECT_EQ(t.game.whoOwnesThisCountry(-1), 0);
    EXPECT_EQ(t.game.getCountryScore(51), 0);
}

// A click places what still fits on the country; the rest stays to place.
TEST(Placement, AClickStopsAtTheMostACountryHolds) {
    test::RulesGame t;
    t.own(5, 1, kMaxUnits - 3);
    t.own(6, 1, 32767); // as a war might bring it in
    t.own(7, 1, 10);
    t.s.playerValue = 10;
    t.s.transferNmbr = 9999;
    // Country 5 has room for 3, so 3 of the 10 go on and 7 stay to place.
    Map1_Click(t.game, 5, 0, 0);
    EXPECT_EQ(t.units(5), kMaxUnits);
    EXPECT_EQ(t.s.playerValue, 7);
    for (i16 full : {i16{5}, i16{6}}) {
        Map1_Click(t.game, full, 0, 0);
        EXPECT_EQ(t.s.playerValue, 7) << full;
    }
    EXPECT_EQ(t.units(5), kMaxUnits);
    EXPECT_EQ(t.units(6), 32767);
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    // Country 7 takes the remaining 7, ending at 17 with nothing left to place.
    Map1_Click(t.game, 7, 0, 0);
    EXPECT_EQ(t.units(7), 17);
    EXPECT_EQ(t.s.playerValue, 0);
}

TEST(ComputerPlayers, OnlyTypesOneTwoAndFourAreComputers) {
    test::TestGame t;
    const i16 expected[] = {0, 1, 1, 0, 1};
    for (i16 type = 0; type <= 4; ++type) {
        t.game.state.players[2].playerType = type;
        EXPECT_EQ(t.game.isComputerPlayer(2), expected[type] != 0) << "type " << type;
    }
    // In a network war a computer army is a computer here only where this terminal controls it.
    t.game.seat.networkRole = role::Host;
    t.game.seat.myTerminal = 1;
    t.game.seat.playerOwner[2] = 2;
    EXPECT_FALSE(t.game.isComputerPlayer(2));
    t.game.seat.playerOwner[2] = 1;
    EXPECT_TRUE(t.game.isComputerPlayer(2));
}

} // namespace
} // namespace tarkhal
