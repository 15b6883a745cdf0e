// The arena's command line: options, the run of many wars, and what it prints.
#pragma once

#include "arena/arena_war.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tarkhal {

// Whether standard error is a terminal: progress lines go there only then.
bool standardErrorIsTerminal();

struct ArenaRun {
    ArenaOptions war;
    int wars = 1;
    std::uint64_t seed = 1;
    int jobs = 0; // threads that play the wars; 0: one per core
    bool quiet = false;
    bool checkInvariants = true;
    bool help = false;
    bool version = false;
    std::string openFile;      // play on from this war file
    std::string saveFile;      // save the final position of the last war here
    std::string warFolder;     // where war files are opened and saved; empty: the world's folder
    std::string chronicleFile; // write the chronicle of the last war here
    // "N / M wars" lines, overwritten in place, for a run of 50 wars or more.
    bool progressLines = standardErrorIsTerminal();
};

// Reads the arguments (their table is in arena_options.cpp); on a mistake
// returns nothing and writes why to `error`.
std::optional<ArenaRun> parseArenaArguments(const std::vector<std::string>& args,
                                            std::string& error);

const char* arenaUsage();

// The parts of a comma-separated (or other) list.
std::vector<std::string> splitList(const std::string& text, char by = ',');
// The computer player a name stands for: average, smart, intelligent or expert.
std::optional<i16> playerTypeNamed(const std::string& name);
// Why the country data file in the folder cannot be used; empty when it can.
std::string worldRefusal(const std::string& worldFolder);

struct ArenaSummary {
    int wars = 0, ended = 0, faults = 0;
    std::vector<std::string> broken; // "seed S: why" for each war stopped unfinished
    // How many armies of each player type took part, summed over wars, and won.
    std::array<int, kPlayerTypes> armiesOfType{};
    std::array<int, kPlayerTypes> winsOfType{};
    std::array<int, 5> winsByKind{};
    // Wars each army colour took part in and won, 1..6 from Red on.
    std::array<int, kArmies + 1> armiesOfColour{};
    std::array<int, kArmies + 1> winsOfColour{};
    long long turns = 0;
    std::uint64_t signature = 14695981039346656037ULL;
    std::array<Luck, kPlayerTypes> luckOfType{};
    void add(const ArenaResult& r, const ArenaOptions& options);
};

// Wilson's 95% interval for k successes in n trials.
std::pair<double, double> wilsonInterval(int k, int n);

std::string resultLine(const ArenaResult& r);
void printSummary(std::ostream& out, const ArenaSummary& summary);

// Runs the wars and prints a line for each and the summary. Returns the exit
// code: 0 when every war was sound, 1 when one broke an invariant or was
// stopped with a turn that did not end, 2 when the run could not begin (the
// country data file or the war to open cannot be used).
int runArena(const ArenaRun& run, const std::string& worldFolder, std::ostream& out,
             std::ostream& progress);

} // namespace tarkhal
