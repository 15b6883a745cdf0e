// Every terminal of a network war keeps its own chronicle of the war as it
// sees it: the turns it plays from the turn engine, the others from the
// boards that arrive, looked at after every step as the chronicle window does.
#include "arena/network_table.h"
#include "arena/network_war.h"
#include "rules/board.h"
#include "rules/chronicle_follow.h"

#include <gtest/gtest.h>

#include <map>

namespace tarkhal {
namespace {

TEST(NetworkChronicle, EveryTerminalTellsEveryConquestAndTheSameVictory) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        NetworkWarOptions o;
        o.seed = seed;
        o.types = {kAverageComputer, kSmartComputer, kAverageComputer, kNoArmy, kNoArmy, kNoArmy};
        o.holders = {0, 1, 2, 0, 0, 0};
        // The last board each terminal's chronicle has been told of.
        std::vector<const Game*> games;
        o.everyStep = [&games](NetworkTable& t, std::size_t) {
            games.clear();
            for (auto& terminal : t.terminals) {
                followWarElsewhere(terminal->game());
                games.push_back(&terminal->game());
            }
        };
        const NetworkWarResult r = playNetworkWar(o, TARKHAL_BIN_DIR);
        ASSERT_EQ(r.fault, "");
        ASSERT_TRUE(r.ended);
        ASSERT_EQ(games.size(), 3u);
        for (const Game* g : games) {
            const auto& entries = g->chronicle.entries();
            // The last conquest told of each country names its owner at the end.
            std::map<i16, i16> lastConqueror;
            int turns = 0, victories = 0;
            for (const ChronicleEntry& e : entries) {
                if (e.takenBack) continue;
                if (e.kind == ChronicleEntry::Conquest) lastConqueror[e.country] = e.army;
                turns += e.kind == ChronicleEntry::Turn;
                if (e.kind == ChronicleEntry::Victory) {
                    ++victories;
                    EXPECT_EQ(e.army, r.winner);
                }
            }
            EXPECT_EQ(victories, 1);
            EXPECT_GT(turns, 3);
            for (const auto& [country, army] : lastConqueror)
                EXPECT_EQ(army, g->state.countryOwner[static_cast<std::size_t>(country)])
                    << "country " << country;
        }
    }
}

} // namespace
} // namespace tarkhal
