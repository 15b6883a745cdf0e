// The arena's network options. Wars over TCP between separate programs are
// played by the network soak of the test command.
#include "arena/network_arena.h"

#include "model/game_state.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Checks parseNetworkArenaArguments, which turns a list of command words into a network run or
// gives back nothing and writes a message into its error string, and isNetworkArenaRun, which
// tells a network run from a war at one computer. The first two tests read a host's and a client's
// words into the run's fields. The last two feed wrong words and compare the message: the third
// test checks only how it begins, the fourth checks all of it. ASSERT_TRUE on the result ends a
// test before an empty run is read.
TEST(NetworkArenaArguments, AHostLeavesRemoteArmiesForClients) {
    std::string error;
    const auto run = parseNetworkArenaArguments(
        {"--host", "0", "--armies", "smart,remote,average,remote", "--refresh", "low", "--wait",
         "5", "--wars", "3", "--missions", "--time-scale", "20", "--trace"},
        error);
    ASSERT_TRUE(run) << error;
    EXPECT_TRUE(run->hosting);
    EXPECT_EQ(run->port, 0);
    // Four player types fill the first four slots of playerTypes, and the slots after them stay 0.
    EXPECT_EQ(run->local.war.playerTypes,
              (std::array<i16, kArmies>{kSmartComputer, kRemotePlayer, kAverageComputer,
                                        kRemotePlayer, 0, 0}));
    // The word low is expected to come out as refresh rate 2.
    EXPECT_EQ(run->refreshRate, 2);
    EXPECT_EQ(run->waitSeconds, 5);
    EXPECT_EQ(run->local.wars, 3);
    EXPECT_TRUE(run->local.war.missions);
    EXPECT_EQ(run->timeScale, 20);
    EXPECT_TRUE(run->trace);
}

TEST(NetworkArenaArguments, AClientClaimsArmiesWithComputerPlayers) {
    std::string error;
    const auto run = parseNetworkArenaArguments(
        {"--join", "castle.example:5070", "--claim", "2:smart,5:average"}, error);
    ASSERT_TRUE(run) << error;
    EXPECT_FALSE(run->hosting);
    EXPECT_EQ(run->hostName, "castle.example");
    EXPECT_EQ(run->port, 5070);
    using Claims = std::vector<std::pair<std::size_t, i16>>;
    // Armies are counted from 1 in the words but kept from 0: "2:smart" is stored at index 1 and
    // "5:average" at index 4.
    EXPECT_EQ(run->claims, (Claims{{1, kSmartComputer}, {4, kAverageComputer}}));
    // A --join anywhere among the words makes a network run, even after an option of a war at one
    // computer.
    EXPECT_TRUE(isNetworkArenaRun({"--wars", "2", "--join", "h:1"}));
    EXPECT_FALSE(isNetworkArenaRun({"--wars", "2"}));
}

TEST(NetworkArenaArguments, MistakesAreRefusedWithAReason) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--host", "70000"}, "--host takes a whole number from 0 to 65535"},
        {{"--join", "castle"}, "--join takes HOST:PORT"},
        {{"--join", ":5070"}, "--join takes HOST:PORT"},
        {{"--join", "h:1", "--claim", "7:smart"}, "--claim takes ARMY:PLAYER pairs"},
        {{"--join", "h:1", "--claim", "2:human"}, "--claim takes ARMY:PLAYER pairs"},
        {{"--host", "1", "--claim", "2:smart"}, "--claim is for a client"},
        {{"--host", "1", "--join", "h:1"}, "give one of --host PORT and --join HOST:PORT"},
        {{"--host", "1", "--refresh", "fast"}, "--refresh takes high, medium or low"},
        {{"--host", "1", "--save", "war"}, "--save is for wars at one computer"},
        {{"--host", "1", "--armies", "remote,robot"}, "unknown player type 'robot'"},
        {{"--host", "1", "--time-scale"}, "--time-scale needs a value"},
    };
    for (const auto& [args, reason] : cases) {
        std::string error;
        // Streaming the first and last word names the failing case in the report.
        EXPECT_FALSE(parseNetworkArenaArguments(args, error)) << args.front() << " " << args.back();
        // rfind(reason, 0) == 0 holds only when the message begins with reason, so a longer
        // message, such as the --join one with its example address, still matches.
        EXPECT_EQ(error.rfind(reason, 0), 0u) << error;
    }
}

// The network's own options are read first; the others go, word by word as
// they came, to the reading of a war at one computer, whose mistakes follow.
TEST(NetworkArenaArguments, MistakesAreNamedInTheOrderTheyAreRead) {
    // The two cases with "--trace" after an option show a difference: after --armies the word is
    // taken as a value and refused as player types, while after --seed it counts as a missing
    // value.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--wars", "0", "--host", "99999"}, "--host takes a whole number from 0 to 65535"},
        {{"--host", "1", "--wars", "0"}, "--wars takes a whole number from 1 to 10000000"},
        {{"--bogus", "--host", "1", "--join", "h:1"},
         "give one of --host PORT and --join HOST:PORT"},
        {{"--host", "1", "--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--host", "1", "--open", "war"}, "--open is for wars at one computer"},
        {{"--host", "1", "--hostile"}, "--hostile is for a client (--join)"},
        {{"--host", "1", "--join", "h:x"}, "--join takes HOST:PORT, e.g. 127.0.0.1:5070"},
        {{"--host", "1", "--wait", "86401"}, "--wait takes a whole number from 0 to 86400"},
        {{"--host", "1", "--turn-limit", "0"}, "--turn-limit takes a whole number from 1 to 86400"},
        {{"--host", "1", "--armies"}, "--armies needs a value"},
        {{"--host", "1", "--armies", "--trace"}, "--armies takes 2 to 6 player types"},
        {{"--host", "1", "--seed", "--trace"}, "--seed needs a value"},
        {{"--join", "h:1", "--missions", "--no-wipe-out", "--no-hold"},
         "with --missions, --no-wipe-out and --no-hold cannot both be given"},
    };
    for (const auto& [args, reason] : cases) {
        std::string error;
        EXPECT_FALSE(parseNetworkArenaArguments(args, error)) << args.front() << " " << args.back();
        // Here the whole message must match, so its tail is pinned too, such as "(see --help)" and
        // the example address after HOST:PORT.
        EXPECT_EQ(error, reason);
    }
}

} // namespace
} // namespace tarkhal
