// The state check of the arena: quiet on a sound state, and naming every rule
// a broken state breaks.
#include "arena/war_table.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Tests brokenInvariant, which returns one phrase ending in "; " for each rule a GameState breaks,
// in a fixed order, and an empty string when none is broken. soundState builds a state that passes
// every rule. Each block of EachBrokenRuleIsNamed copies it and breaks one thing, so the message
// names only that. Owners run 1 + c % kArmies, so the armies take turns over the countries. Army 2
// holds card kinds 4 and 1 in its first two slots.
GameState soundState() {
    GameState s;
    for (std::size_t c = 1; c <= kCountries; ++c) {
        s.countryOwner[c] = static_cast<i16>(1 + c % kArmies);
        s.countryScore[c] = 3;
    }
    s.playerTurn = 1;
    s.currentMode = mode::CardPanel;
    s.players[2].cards[1] = 4;
    s.players[2].cards[2] = 1;
    return s;
}

TEST(StateCheck, ASoundStateSaysNothing) {
    const GameState s = soundState();
    EXPECT_EQ(brokenInvariant(s, true), "");
}

TEST(StateCheck, EachBrokenRuleIsNamed) {
    {
        GameState s = soundState();
        s.countryOwner[7] = 9;
        EXPECT_EQ(brokenInvariant(s, false), "country 7 has owner 9; ");
    }
    {
        GameState s = soundState();
        s.countryScore[42] = 0;
        EXPECT_EQ(brokenInvariant(s, false), "country 42 has no units; ");
    }
    {
        GameState s = soundState();
        s.playerTurn = 6;
        // Army 6's countries are handed to army 5, so army 6 has its turn while it owns nothing.
        for (std::size_t c = 1; c <= kCountries; ++c)
            if (s.countryOwner[c] == 6) s.countryOwner[c] = 5;
        EXPECT_EQ(brokenInvariant(s, false), "army 6 plays without countries; ");
        s.currentMode = mode::WarWon; // the war is over: no army plays
        EXPECT_EQ(brokenInvariant(s, false), "");
    }
    {
        GameState s = soundState();
        s.pickUp = 3;
        EXPECT_EQ(brokenInvariant(s, false), "");
        // The rule on picked-up units is checked only when the second argument is true.
        EXPECT_EQ(brokenInvariant(s, true), "turn buttons on with 3 picked up; ");
    }
    {
        GameState s = soundState();
        s.players[3].cards[1] = 5;
        EXPECT_EQ(brokenInvariant(s, false), "army 3 holds card kind 5; ");
        // Both a kind above the range and a negative kind are named, since the sound state holds
        // kinds 4 and 1.
        s.players[3].cards[1] = -1;
        EXPECT_EQ(brokenInvariant(s, false), "army 3 holds card kind -1; ");
    }
    {
        GameState s = soundState();
        s.players[2].cards[kCardSlots] = 2; // after the empty slot 3
        EXPECT_EQ(brokenInvariant(s, false), "army 2 has a gap in its cards; ");
    }
    {
        GameState s = soundState();
        s.countryScore[1] = 0;
        s.players[4].cards[2] = 1;
        // With two broken rules, both phrases come back, the country's first and then the cards'.
        EXPECT_EQ(brokenInvariant(s, false),
                  "country 1 has no units; army 4 has a gap in its cards; ");
        s.warStarting = true; // the board is still being dealt
        EXPECT_EQ(brokenInvariant(s, false), "");
    }
}

} // namespace
} // namespace tarkhal
