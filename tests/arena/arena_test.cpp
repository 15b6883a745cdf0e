/*
 * Tests the arena program. They cover how its command line becomes war options, and that every
 * refusal is worded exactly. They check that one seed always replays the same war, and pin a
 * signature over fixed seeds. They also check what a run prints, with one job or many, and its
 * exit status: 0 when all is well, 1 with broken wars, 2 when the country data or a named file
 * cannot be used. Wars read the generated world from the build folder, and some tests write
 * scratch folders under the temp directory.
 */
#include "arena/arena_cli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace tarkhal {
namespace {

// The error text is copied out only when a pointer is given, so tests that check only success can
// leave it out.
std::optional<ArenaRun> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto run = parseArenaArguments(args, e);
    if (error) *error = e;
    return run;
}

TEST(ArenaArguments, ReadTheWarOptions) {
    const auto run = parse({"--armies",
                            "smart,average,intelligent,expert",
                            "--countries",
                            "20,0,0",
                            "--cards",
                            "increasing",
                            "--max-card",
                            "80",
                            "--capture",
                            "--open-cards",
                            "--supply",
                            "none",
                            "--missions",
                            "--must-complete-own",
                            "--win-next-turn",
                            "--extra",
                            "15",
                            "--wars",
                            "7",
                            "--seed",
                            "42",
                            "--max-ticks",
                            "5000",
                            "--expert-budget",
                            "3",
                            "--quiet"});
    ASSERT_TRUE(run);
    const ArenaOptions& o = run->war;
    // The named types fill the first four slots in order as smart 2, average 1, intelligent 4 and
    // expert 5; the slots left over stay 0.
    EXPECT_EQ(o.playerTypes, (std::array<i16, 6>{2, 1, 4, 5, 0, 0}));
    // --expert-budget is read into expertRollouts.
    EXPECT_EQ(o.expertRollouts, 3);
    // "20,0,0" fills startCountries from the front.
    EXPECT_EQ(o.startCountries[0], 20);
    EXPECT_EQ(o.cardOption, 2);
    EXPECT_EQ(o.maxCardValue, 80);
    EXPECT_TRUE(o.capture);
    // --open-cards turns hidden off.
    EXPECT_FALSE(o.hidden);
    EXPECT_EQ(o.supplyOption, 2);
    EXPECT_TRUE(o.missions);
    EXPECT_EQ(o.missionOptions, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_TRUE(o.extraUnits);
    EXPECT_EQ(o.extraCount, 15);
    EXPECT_EQ(run->wars, 7);
    EXPECT_EQ(run->seed, 42u);
    // --max-ticks is stored as ticksPerTurn.
    EXPECT_EQ(o.ticksPerTurn, 5000);
    EXPECT_TRUE(run->quiet);
}

TEST(ArenaArguments, MistakesAreRefusedWithAReason) {
    // Each case fails on form or range. A single type is refused because 2 to 6 are needed. 5 is
    // below the max-card floor of 10, and 10 is below the max-ticks floor of 100. 30+30 is more
    // than 42 countries, and --wars has no value.
    const std::vector<std::vector<std::string>> bad = {
        {"--armies", "average"},
        {"--armies", "average,genius"},
        {"--cards", "many"},
        {"--max-card", "5"},
        {"--countries", "30,30"},
        {"--countries", "-1"},
        {"--wars"},
        {"--wars", "ten"},
        {"--max-ticks", "10"},
        {"--supply", "sometimes"},
        {"--frobnicate"},
        {"--missions", "--no-wipe-out", "--no-hold"},
    };
    for (const auto& args : bad) {
        std::string error;
        // args[0] names the failing case in the test output.
        EXPECT_FALSE(parse(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// Each mistake is named with the option and what it takes, whole.
TEST(ArenaArguments, MistakesAreNamedExactly) {
    // Reasons are compared whole. An unknown option is refused even after a valid flag. A repeated
    // --wars is range-checked again, so "2" and then "0" is refused.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--armies", "a,b,c,d,e,f,g"}, "--armies takes 2 to 6 player types"},
        {{"--armies", "average,genius"},
         "unknown player type 'genius' (average, smart, intelligent or expert)"},
        {{"--armies", "average,remote"},
         "unknown player type 'remote' (average, smart, intelligent or expert)"},
        {{"--countries", "1,1,1,1,1,1,1"}, "--countries takes at most 6 numbers"},
        {{"--countries", "42"}, "--countries takes numbers from 0 to 41"},
        {{"--countries", "30,30"}, "--countries adds up to more than 42"},
        {{"--cards", "many"}, "--cards takes none, fixed or increasing"},
        {{"--supply", "sometimes"}, "--supply takes lines, limit or none"},
        {{"--max-card", "201"}, "--max-card takes a whole number from 10 to 200"},
        {{"--extra", "0"}, "--extra takes a whole number from 1 to 200"},
        {{"--wars", "ten"}, "--wars takes a whole number from 1 to 10000000"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 2000000000"},
        {{"--max-turns", "0"}, "--max-turns takes a whole number from 1 to 1000000"},
        {{"--max-ticks", "99"}, "--max-ticks takes a whole number from 100 to 100000000"},
        {{"--wars"}, "--wars needs a value"},
        {{"--chronicle"}, "--chronicle needs a value"},
        {{"--quiet", "--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--trace"}, "unknown option '--trace' (see --help)"},
        {{"--wars", "2", "--wars", "0"}, "--wars takes a whole number from 1 to 10000000"},
        {{"--missions", "--no-hold", "--no-wipe-out"},
         "with --missions, --no-wipe-out and --no-hold cannot both be given"},
    };
    for (const auto& [args, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parse(args, &error)) << args.front();
        EXPECT_EQ(error, reason);
    }
}

TEST(ArenaSummary, WilsonIntervalIsSound) {
    // These bounds match the Wilson score interval with z about 1.96: for 50 of 100 the centre is
    // 0.5 and the half-width about 0.096.
    const auto [low, high] = wilsonInterval(50, 100);
    EXPECT_NEAR(low, 0.404, 0.002);
    EXPECT_NEAR(high, 0.596, 0.002);
    EXPECT_EQ(wilsonInterval(0, 0), (std::pair<double, double>{0.0, 0.0}));
    EXPECT_GE(wilsonInterval(0, 20).first, 0.0);
    EXPECT_LE(wilsonInterval(20, 20).second, 1.0);
}

// Wars are read from the generated world in the program's folder.
const std::string kWorld = TARKHAL_BIN_DIR;

TEST(ArenaWars, TheSameSeedGivesTheSameWar) {
    ArenaOptions o;
    o.playerTypes = {kSmartComputer, kAverageComputer, kIntelligentComputer, 0, 0, 0};
    o.missions = true;
    o.cardOption = 2;
    const ArenaResult a = playArenaWar(11, o, kWorld, true);
    const ArenaResult b = playArenaWar(11, o, kWorld, true);
    EXPECT_TRUE(a.ended);
    EXPECT_EQ(a.fault, "");
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_EQ(a.turns, b.turns);
    // The final board hash is compared too, so two wars that only share a winner and length do not
    // pass.
    EXPECT_EQ(a.boardHash, b.boardHash);
}

// The expert thinks on dice of its own, seeded from the war: its wars replay
// alike, whatever else ran before them in the program.
TEST(ArenaWars, AnExpertWarIsTheSameWarForTheSameSeed) {
    ArenaOptions o;
    o.playerTypes = {kExpertComputer, kSmartComputer, kAverageComputer, 0, 0, 0};
    o.missions = true;
    o.capture = true;
    o.expertRollouts = 2;
    // Two seeds, each played twice, so one matching pair cannot pass by chance.
    for (std::uint64_t seed : {3, 4}) {
        const ArenaResult a = playArenaWar(seed, o, kWorld, true);
        const ArenaResult b = playArenaWar(seed, o, kWorld, true);
        EXPECT_TRUE(a.ended) << seed;
        EXPECT_EQ(a.fault, "") << seed;
        EXPECT_EQ(a.winner, b.winner) << seed;
        EXPECT_EQ(a.turns, b.turns) << seed;
        EXPECT_EQ(a.ticks, b.ticks) << seed;
        EXPECT_EQ(a.boardHash, b.boardHash) << seed;
    }
}

// The signature of a fixed set of wars: winners, turns and final boards. It
// changes only with a change to the rules or the computer players, and the
// commit that changes it says so.
TEST(ArenaWars, SignatureOfFixedSeedsIsPinned) {
    // The options follow the seed. For seed 5: cards 5%3=2, supply (5/3)%3=1, no missions (odd
    // seed), capture on (5%4==1).
    ArenaSummary summary;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ArenaOptions o;
        o.playerTypes = {kAverageComputer, kSmartComputer, kIntelligentComputer,
                         kAverageComputer, kSmartComputer, 0};
        o.cardOption = static_cast<i16>(seed % 3);
        o.supplyOption = static_cast<i16>((seed / 3) % 3);
        o.missions = seed % 2 == 0;
        o.capture = seed % 4 == 1;
        const ArenaResult r = playArenaWar(seed, o, kWorld, true);
        EXPECT_TRUE(r.ended) << seed;
        EXPECT_EQ(r.fault, "") << seed;
        summary.add(r, o);
    }
    std::ostringstream out;
    printSummary(out, summary);
    // printSummary prints the signature in hex; the pinned value changes with any change to
    // winners, turns or boards.
    EXPECT_NE(out.str().find("signature: fb3a2ab5dfbc3606"), std::string::npos) << out.str();
}

TEST(ArenaWars, ARefusedSetupIsReportedNotPlayed) {
    ArenaOptions o;
    // The setup is refused in playArenaWar. It is not played, and ended stays false.
    o.startCountries = {30, 30, 0, 0, 0, 0}; // more than 42 countries
    const ArenaResult r = playArenaWar(1, o, kWorld, true);
    EXPECT_FALSE(r.ended);
    EXPECT_NE(r.fault.find("setup refused"), std::string::npos);
}

TEST(ArenaWars, RunPrintsALinePerWarAndTheSummary) {
    ArenaRun run;
    run.wars = 3;
    run.seed = 5;
    std::ostringstream out, progress;
    EXPECT_EQ(runArena(run, kWorld, out, progress), 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("seed 5: won by "), std::string::npos);
    EXPECT_NE(text.find("seed 7: "), std::string::npos);
    EXPECT_NE(text.find("3 wars, 3 won"), std::string::npos);
    EXPECT_NE(text.find("signature: "), std::string::npos);
}

// The wars of a run may be played on any number of threads: what is printed,
// line for line, and the signature are those of one thread.
TEST(ArenaWars, AnyNumberOfJobsPrintsWhatOneJobPrints) {
    const auto played = [](int jobs) {
        ArenaRun run;
        run.wars = 12;
        run.seed = 40;
        run.jobs = jobs;
        std::ostringstream out, progress;
        EXPECT_EQ(runArena(run, kWorld, out, progress), 0);
        return out.str();
    };
    const std::string one = played(1);
    // Seeds 40 to 51 are played, so "seed 51: " is the last war. Twelve jobs give each war a
    // thread of its own, and the output must still match one job line for line.
    EXPECT_NE(one.find("seed 51: "), std::string::npos);
    EXPECT_EQ(played(3), one);
    EXPECT_EQ(played(12), one);
}

// Progress lines go to standard error only when it is a terminal; the
// summary counts the wins of each army colour, over the wars it took part in.
TEST(ArenaWars, ProgressOnlyToATerminalAndWinsPerColour) {
    ArenaRun run;
    run.wars = 50;
    run.war.playerTypes = {kAverageComputer, kAverageComputer, kAverageComputer, 0, 0, 0};
    // With progressLines off, the progress stream must stay empty.
    run.progressLines = false;
    std::ostringstream out, progress;
    EXPECT_EQ(runArena(run, kWorld, out, progress), 0);
    EXPECT_EQ(progress.str(), "");
    const std::string text = out.str();
    // The rows are read after the header. Red and Blue each show 50 wars, as all three armies
    // fight in every war. No Yellow row is printed.
    const auto table = text.find("army colour   wars  wins  win rate\n");
    ASSERT_NE(table, std::string::npos) << text;
    EXPECT_NE(text.find("Red             50", table), std::string::npos) << text;
    EXPECT_NE(text.find("Blue            50", table), std::string::npos) << text;
    EXPECT_EQ(text.find("Yellow", table), std::string::npos) << text;
    int wins = 0;
    std::istringstream rows(text.substr(table));
    std::string line;
    std::getline(rows, line);
    // The wins of the three colour rows are summed. Then stoi reads the number just after " wars,
    // ", which in "50 wars, N won" is N. The two must agree.
    for (int k = 0; k < 3 && std::getline(rows, line); ++k) {
        std::istringstream row(line);
        std::string colour;
        int wars = 0, won = 0;
        row >> colour >> wars >> won;
        wins += won;
    }
    EXPECT_EQ(wins, std::stoi(text.substr(text.find(" wars, ") + 7)));

    run.wars = 60;
    run.progressLines = true;
    std::ostringstream out2, progress2;
    EXPECT_EQ(runArena(run, kWorld, out2, progress2), 0);
    // With progressLines on, the last progress line reports 60 of 60 wars.
    EXPECT_NE(progress2.str().find("60 / 60 wars"), std::string::npos);
}

// A war whose turn cannot end (no army is at war, so Pass is refused) is
// stopped at the bound and says where it stood.
TEST(ArenaWars, ATurnThatNeverEndsStopsItsWarAsBroken) {
    WarTable table(3, kWorld);
    ASSERT_TRUE(declareArenaWar(table.game, ArenaOptions{}));
    // The war is declared first, then playersAtWar is cleared. The message names 5000 ticks, the
    // last argument to playOn.
    table.game.state.playersAtWar = 0;
    const ArenaResult r = playOn(table, 3, 3000, true, 5000);
    EXPECT_FALSE(r.ended);
    EXPECT_NE(r.broken.find("did not end after 5000 timer ticks (mode "), std::string::npos)
        << r.broken;
}

// Every war that breaks is named with its seed and reason, in its line and in
// the summary; the run goes on and its exit status says so.
TEST(ArenaWars, BrokenWarsAreCountedAndTheRunGoesOn) {
    ArenaRun run;
    run.wars = 3;
    run.seed = 5;
    // Every war breaks. The run still plays all three and returns 1.
    run.war.ticksPerTurn = 10; // shorter than any turn
    std::ostringstream out, progress;
    EXPECT_EQ(runArena(run, kWorld, out, progress), 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("3 wars, 0 won, 0 not won, 3 broken"), std::string::npos) << text;
    for (const char* seed : {"seed 5: ", "seed 6: ", "seed 7: "}) {
        EXPECT_NE(text.find(std::string(seed) + "BROKEN after "), std::string::npos) << seed;
        EXPECT_NE(text.find(std::string("broken war: ") + seed), std::string::npos) << seed;
    }
    EXPECT_NE(text.find("did not end after 10 timer ticks"), std::string::npos) << text;
}

// Without a usable country data file no war is played: the arena says which
// file and why, and exits with 2.
TEST(ArenaWars, ACountryDataFileThatCannotBeUsedStopsTheRun) {
    namespace fs = std::filesystem;
    // A fresh, empty folder, with no country data file in it.
    const fs::path folder = fs::temp_directory_path() / "tarkhal_arena_no_world_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    ArenaRun run;
    std::ostringstream out, progress;
    // Exit status 2, and the message names the full path of the file.
    EXPECT_EQ(runArena(run, folder.string(), out, progress), 2);
    EXPECT_NE(out.str().find((folder / "Vorl44INI.dat").string() + " cannot be used: "),
              std::string::npos)
        << out.str();

    // The program itself, in a folder of its own without the file.
    fs::copy_file(fs::path(kWorld) / "tarkhal-arena", folder / "tarkhal-arena");
    // A copy of the built program is run in a folder without the data file. Its output, standard
    // error included, goes to out.txt.
    const std::string command = "\"" + (folder / "tarkhal-arena").string() + "\" --wars 1 > \"" +
                                (folder / "out.txt").string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status. WIFEXITED confirms a normal exit before WEXITSTATUS reads
    // the code.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream printed(folder / "out.txt");
    const std::string said((std::istreambuf_iterator<char>(printed)), {});
    EXPECT_NE(said.find("Vorl44INI.dat cannot be used: the file cannot be opened"),
              std::string::npos)
        << said;
    fs::remove_all(folder);
}

TEST(ArenaWars, SavesAWarThatCanBePlayedOn) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tarkhal_arena_save_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Only the data file is copied, so the saved war is the only other file the folder can hold.
    fs::copy_file(fs::path(kWorld) / "Vorl44INI.dat", folder / "Vorl44INI.dat");

    ArenaRun first;
    first.war.playerTypes = {kSmartComputer, kAverageComputer, kAverageComputer, 0, 0, 0};
    first.war.maxTurns = 6;
    first.saveFile = "Half played";
    std::ostringstream out, progress;
    EXPECT_EQ(runArena(first, folder.string(), out, progress), 0) << out.str();
    EXPECT_TRUE(fs::exists(folder / "Half played.tkh"));

    ArenaRun again;
    // Reopening the saved war and playing two wars, both won, shows that the half-played state can
    // be played on.
    again.openFile = "Half played";
    again.wars = 2;
    std::ostringstream out2;
    EXPECT_EQ(runArena(again, folder.string(), out2, progress), 0) << out2.str();
    EXPECT_NE(out2.str().find("2 wars, 2 won"), std::string::npos) << out2.str();

    ArenaRun missing;
    missing.openFile = "No such war";
    std::ostringstream out3;
    // A war file that cannot be opened stops the run with 2.
    EXPECT_EQ(runArena(missing, folder.string(), out3, progress), 2);
    // The scratch folder is removed; its contents are not needed after the test.
    fs::remove_all(folder);
}

} // namespace
} // namespace tarkhal
