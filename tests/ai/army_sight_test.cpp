// A copy of the war as one army sees it: its own cards and mission stay, the
// rest hidden from it is dealt again, and nothing a player can count changes.
#include "ai/army_sight.h"
#include "model/random.h"
#include "war_runner.h"

#include <gtest/gtest.h>

#include <set>

namespace tarkhal {
namespace {

using test::WarOptions;
using test::WarTable;

// A six-army war with missions, declared, with cards in every hand.
GameState dealtWar(std::uint64_t seed, bool hiddenCards) {
    WarTable table(seed);
    WarOptions options;
    options.missions = true;
    options.hidden = hiddenCards;
    test::declareWar(table, options);
    GameState s = table.game.state;
    Rng random(seed);
    for (std::size_t a = 1; a <= kArmies; ++a)
        for (std::size_t slot = 1; slot <= 3; ++slot) {
            const auto kind = static_cast<i16>(random.rnd() * 4 + 1);
            s.players[a].cards[slot] = kind;
            --s.cardsInPack[static_cast<std::size_t>(kind)];
        }
    return s;
}

std::array<int, 5> kindsOutsideArmy(const GameState& s, i16 army) {
    std::array<int, 5> kinds{};
    for (std::size_t k = 1; k <= 4; ++k) kinds[k] = s.cardsInPack[k];
    for (i16 a = 1; a <= kArmies; ++a)
        if (a != army)
            for (i16 card : s.players[static_cast<std::size_t>(a)].cards)
                if (card >= 1 && card <= 4) ++kinds[static_cast<std::size_t>(card)];
    return kinds;
}

int cardsHeld(const PlayerRecord& p) {
    int n = 0;
    for (i16 card : p.cards) n += card != 0 ? 1 : 0;
    return n;
}

TEST(ArmySight, OtherArmiesCardsAndMissionsAreDealtAgainFromWhatTheArmyCannotTell) {
    const i16 army = 2;
    std::set<i16> yellowMissions;
    bool yellowCardsChanged = false;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const GameState before = dealtWar(seed, true);
        GameState seen = before;
        Rng random(seed * 7);
        hideWhatArmyCannotSee(seen, army, random);

        // The board, the army's own hand and mission, and every count stay.
        EXPECT_EQ(seen.countryOwner, before.countryOwner);
        EXPECT_EQ(seen.countryScore, before.countryScore);
        EXPECT_EQ(seen.players[army].cards, before.players[army].cards);
        EXPECT_EQ(seen.players[army].mission, before.players[army].mission);
        EXPECT_EQ(kindsOutsideArmy(seen, army), kindsOutsideArmy(before, army));
        for (std::size_t a = 1; a <= kArmies; ++a)
            EXPECT_EQ(cardsHeld(seen.players[a]), cardsHeld(before.players[a]));

        // The missions are a deal the game could have made.
        std::set<i16> missions;
        for (i16 a = 1; a <= kArmies; ++a) {
            const i16 m = seen.players[static_cast<std::size_t>(a)].mission;
            EXPECT_NE(m, a) << "seed " << seed;
            if (m == 13) continue; // the 24 countries, which any number may hold
            EXPECT_TRUE(missions.insert(m).second) << "mission " << m << " twice, seed " << seed;
            EXPECT_FALSE(seen.missions[static_cast<std::size_t>(m)].missionAvailable);
        }
        EXPECT_TRUE(seen.missions[13].missionAvailable);
        yellowMissions.insert(seen.players[4].mission);
        yellowCardsChanged |= seen.players[4].cards != before.players[4].cards;
    }
    // What the copy holds for another army does not follow what it really holds.
    EXPECT_GT(yellowMissions.size(), 3u);
    EXPECT_TRUE(yellowCardsChanged);
}

TEST(ArmySight, CardsFaceUpAndWarsWithoutMissionsKeepWhatEveryoneSees) {
    const GameState faceUp = dealtWar(3, false);
    GameState seen = faceUp;
    Rng random(5);
    hideWhatArmyCannotSee(seen, 1, random);
    for (std::size_t a = 1; a <= kArmies; ++a)
        EXPECT_EQ(seen.players[a].cards, faceUp.players[a].cards);

    GameState noMissions = dealtWar(4, false);
    noMissions.missionsOn = false;
    seen = noMissions;
    hideWhatArmyCannotSee(seen, 1, random);
    EXPECT_EQ(seen, noMissions);
}

} // namespace
} // namespace tarkhal
