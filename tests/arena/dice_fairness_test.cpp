// The dice thrown in computer wars against the exact odds, and what the arena
// writes of the dice: the chronicle file and the luck in its summary.
#include "arena/arena_cli.h"
#include "rules/luck_ledger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarkhal {
namespace {

const std::string kWorld = TARKHAL_BIN_DIR;

// Over the throws of 200 wars, with and without optimised defence dice, the
// units each side lost stay within four standard deviations of what the odds
// expected. A fair die falls outside with a chance below 1 in 15 000; the
// seeds are fixed, so the test gives the same answer every time, and a die or
// a comparison that favoured one side by even a few per cent would fail it.
TEST(DiceFairness, LossesAgreeWithTheOddsOverManyWars) {
    Luck attacker, defender;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ArenaOptions o;
        o.playerTypes = {kSmartComputer, kAverageComputer, kAverageComputer, 0, 0, 0};
        o.optimiseDice = seed % 2 == 0;
        std::unique_ptr<WarTable> table;
        (void)playArenaWar(seed, o, kWorld, false, &table);
        for (const ChronicleEntry& e : table->game.chronicle.entries()) {
            if (e.kind != ChronicleEntry::Battle) continue;
            attacker.add(attackerLuck(e));
            defender.add(defenderLuck(e));
        }
    }
    EXPECT_GT(attacker.throws, 30000);
    EXPECT_LT(std::abs(attacker.deviations()), 4.0) << attacker.lost << " / " << attacker.expected;
    EXPECT_LT(std::abs(defender.deviations()), 4.0) << defender.lost << " / " << defender.expected;
}

TEST(DiceFairness, TheArenaWritesTheChronicleAndTheLuckOfEachPlayerType) {
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / "tarkhal_arena_chronicle.txt";
    ArenaRun run;
    run.war.playerTypes = {kSmartComputer, kAverageComputer, 0, 0, 0, 0};
    run.wars = 2;
    run.chronicleFile = file.string();
    std::ostringstream out, progress;
    ASSERT_EQ(runArena(run, kWorld, out, progress), 0) << out.str();
    EXPECT_NE(out.str().find("luck in battle"), std::string::npos);
    EXPECT_NE(out.str().find("\nsmart "), std::string::npos);

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().rfind("Turn 1: The ", 0), 0u) << text.str().substr(0, 200);
    EXPECT_NE(text.str().find(" wins the war!\n"), std::string::npos);
    EXPECT_NE(text.str().find(" units in battle, "), std::string::npos); // the luck ledger
    fs::remove(file);

    run.chronicleFile = (fs::temp_directory_path() / "no such folder" / "x.txt").string();
    std::ostringstream refused;
    EXPECT_EQ(runArena(run, kWorld, refused, progress), 2);
    EXPECT_NE(refused.str().find("could not be written"), std::string::npos);
}

} // namespace
} // namespace tarkhal
