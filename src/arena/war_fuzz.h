// Broken war files and country data files, made by mutating good ones, are
// given to the game as a user would give them: a file the game takes is then
// played for a few turns by computer players with the state checked after
// every step, and every war saved on the way must open again.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tarkhal {

struct FuzzOptions {
    std::uint64_t seed = 1;
    int warFiles = 300;
    int dataFiles = 100;
    int turns = 4; // played after a file is taken
};

struct FuzzReport {
    int warFiles = 0, warFilesTaken = 0;
    int dataFiles = 0, dataFilesTaken = 0;
    long long turnsPlayed = 0;
    int savesReopened = 0;
    std::vector<std::string> faults; // each with the file's round and seed
};

// `worldFolder` holds the good country data file, `scratchFolder` an empty
// folder the broken files are written to.
FuzzReport fuzzFiles(const FuzzOptions& options, const std::string& worldFolder,
                     const std::string& scratchFolder);

void printFuzzReport(std::ostream& out, const FuzzReport& report);

} // namespace tarkhal
