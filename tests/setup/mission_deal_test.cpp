// Dealing secret missions: conquer-and-hold draws and wipe-out rings.
#include "setup/mission_deal.h"

#include "arena/arena_war.h"
#include "arena/war_table.h"
#include "setup_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>

namespace tarkhal {
namespace {

using test::SetupGame;

// Armies at war given as a bit set over armies 1..6.
void putAtWar(SetupGame& t, unsigned armies) {
    // Bit a-1 of armies puts army a at war with 7 starting countries, so 0b010101 gives armies 1,
    // 3 and 5 and a playersAtWar of 3.
    t.s.playersAtWar = 0;
    for (int a = 1; a <= kArmies; ++a) {
        const bool atWar = (armies >> (a - 1)) & 1u;
        t.s.players[a].startCountries = atWar ? 7 : 0;
        t.s.playersAtWar = static_cast<i16>(t.s.playersAtWar + (atWar ? 1 : 0));
    }
}

// Missions are dealt after reseeding from the clock, which is fixed in tests:
// a scripted prefix of draws makes each deal different.
void scriptDraws(SetupGame& t, std::uint64_t seed) {
    // The top 53 bits of each 64-bit value, times 2^-53, give a draw in [0, 1); 60 of them are
    // queued ahead of the generator.
    std::mt19937_64 values(seed);
    for (int i = 0; i < 60; ++i) t.random.script.push_back(double(values() >> 11) * 0x1.0p-53);
}

// With only wipe-out missions, each army at war must target another army at war and be targeted
// exactly once, so the targets close into rings.
TEST(DealMissions, WipeOutOnlyFormsRingsOfTargets) {
    // Every set of two to six armies, many deals each.
    for (unsigned armies = 1; armies < 64; ++armies) {
        // Values 1..63 cover every subset of the six armies; sets with fewer than two armies are
        // skipped.
        if (std::popcount(armies) < 2) continue;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SetupGame t;
            putAtWar(t, armies);
            t.m.advOption[adv::WipeOutMissions] = true;
            t.m.advOption[adv::HoldMissions] = false;
            t.random.seed(seed * 31 +
                          armies); // dealMissions reseeds from the clock; vary the script instead
            // The script grows by one draw per seed, 0, 0.01, 0.02 and so on, so each seed deals
            // from a different prefix.
            for (int i = 0; i < static_cast<int>(seed); ++i) t.random.script.push_back(0.01 * i);
            dealMissions(t.game);
            std::array<int, kArmies + 1> targetedBy{};
            for (int a = 1; a <= kArmies; ++a) {
                const i16 m = t.s.players[a].mission;
                if (t.s.players[a].startCountries == 0) {
                    EXPECT_EQ(m, 0);
                    continue;
                }
                ASSERT_TRUE(m >= 1 && m <= 6) << "army " << a << " mission " << m;
                ASSERT_NE(m, a);
                ASSERT_GT(t.s.players[m].startCountries, 0);
                ++targetedBy[m];
            }
            for (int a = 1; a <= kArmies; ++a)
                ASSERT_EQ(targetedBy[a], t.s.players[a].startCountries > 0 ? 1 : 0) << armies;
            EXPECT_TRUE(t.s.missions[13].missionAvailable);
        }
    }
}

TEST(DealMissions, ConquerAndHoldDrawsDistinctMissionsAndNoWipeOutForTwoArmies) {
    // Two armies (1 and 2, then 1 and 6), three (1, 3, 5) and all six.
    for (unsigned armies : {0b000011u, 0b100001u, 0b010101u, 0b111111u}) {
        for (int deal = 0; deal < 40; ++deal) {
            SetupGame t;
            putAtWar(t, armies);
            scriptDraws(t, static_cast<std::uint64_t>(deal) * 64 + armies);
            dealMissions(t.game);
            std::array<bool, kMissions> taken{};
            for (int a = 1; a <= kArmies; ++a) {
                const i16 m = t.s.players[a].mission;
                if (t.s.players[a].startCountries == 0) {
                    EXPECT_EQ(m, 0);
                    continue;
                }
                ASSERT_TRUE(m >= 1 && m <= 13);
                ASSERT_NE(m, a);
                ASSERT_FALSE(taken[m]);
                taken[m] = true;
                // Missions 1..6 wipe out the army of that number, and with two armies at war only
                // missions 7..13 may be drawn.
                if (t.s.playersAtWar < 3) {
                    ASSERT_GE(m, 7) << "two armies get no wipe-out mission";
                }
                if (m <= 6) {
                    ASSERT_GT(t.s.players[m].startCountries, 0);
                }
            }
            EXPECT_TRUE(t.s.missions[13].missionAvailable);
        }
    }
}

// Turning both kinds off is not allowed to leave the deal empty: both options come back on and
// each of the three armies gets a mission.
TEST(DealMissions, WithNeitherKindIncludedBothComeBack) {
    SetupGame t;
    putAtWar(t, 0b000111u);
    t.m.advOption[adv::WipeOutMissions] = t.m.advOption[adv::HoldMissions] = false;
    dealMissions(t.game);
    EXPECT_TRUE(t.m.advOption[adv::WipeOutMissions]);
    EXPECT_TRUE(t.m.advOption[adv::HoldMissions]);
    for (int a = 1; a <= 3; ++a) EXPECT_NE(t.s.players[a].mission, 0);
}

TEST(ClearMissions, WipeOutMissionsAreAvailableOnlyForArmiesAtWar) {
    SetupGame t;
    // Armies 2, 3 and 5 are at war; army 2's mission 9 must be cleared as well.
    putAtWar(t, 0b010110u);
    t.s.players[2].mission = 9;
    clearMissions(t.s);
    for (int a = 1; a <= kArmies; ++a) {
        EXPECT_EQ(t.s.players[a].mission, 0);
        EXPECT_EQ(t.s.missions[a].missionAvailable, t.s.players[a].startCountries > 0) << a;
    }
    // The conquer-and-hold missions 7..13 are available whoever is at war.
    for (int m = 7; m <= 13; ++m) EXPECT_TRUE(t.s.missions[m].missionAvailable);
}

// A war without a window reseeds from its own seed: each seed deals its own
// missions, and the same seed the same ones.
TEST(MissionDeal, WarsWithoutAWindowDealMissionsByTheirSeed) {
    // Each seed builds its own war table and declares a war with missions, and the six armies'
    // missions are returned in army order.
    auto missionsOf = [](std::uint64_t seed) {
        WarTable t(seed, TARKHAL_BIN_DIR);
        ArenaOptions options;
        options.missions = true;
        EXPECT_TRUE(declareArenaWar(t.game, options));
        std::array<i16, kArmies> missions{};
        for (std::size_t a = 1; a <= kArmies; ++a)
            missions[a - 1] = t.game.state.players[a].mission;
        return missions;
    };
    std::set<std::array<i16, kArmies>> deals;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) deals.insert(missionsOf(seed));
    // Ten seeds must give at least 8 different deals, leaving room for a few to match by chance.
    EXPECT_GE(deals.size(), 8u);
    EXPECT_EQ(missionsOf(3), missionsOf(3));
}

} // namespace
} // namespace tarkhal
