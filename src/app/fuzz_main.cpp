// tarkhal-fuzz: broken war files and country data files given to the game,
// the files it takes played for a few turns; then broken network frames thrown
// at a host and a client. Exits 1 when anything went wrong.
//   tarkhal-fuzz [--seed N] [--war-files N] [--data-files N] [--turns N] [--frames N]
#include "arena/frame_fuzz.h"
#include "arena/war_fuzz.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    tarkhal::FuzzOptions options;
    tarkhal::FrameFuzzOptions frames;
    frames.frames = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const unsigned long long value = std::strtoull(argv[i + 1], nullptr, 10);
        if (name == "--seed")
            options.seed = value;
        else if (name == "--war-files")
            options.warFiles = static_cast<int>(value);
        else if (name == "--data-files")
            options.dataFiles = static_cast<int>(value);
        else if (name == "--turns")
            options.turns = static_cast<int>(value);
        else if (name == "--frames")
            frames.frames = static_cast<long long>(value);
        else {
            std::cerr << "tarkhal-fuzz: unknown option " << name << "\n";
            return 2;
        }
    }
    std::error_code ec;
    auto world = fs::canonical("/proc/self/exe", ec).parent_path();
    if (ec) world = fs::path(argv[0]).parent_path();
    const fs::path scratch =
        fs::temp_directory_path() / ("tarkhal-fuzz-" + std::to_string(std::random_device{}()));
    fs::create_directories(scratch);
    const tarkhal::FuzzReport report =
        tarkhal::fuzzFiles(options, world.string(), scratch.string());
    fs::remove_all(scratch, ec);
    tarkhal::printFuzzReport(std::cout, report);
    frames.seed = options.seed;
    const tarkhal::FrameFuzzReport frameReport = tarkhal::fuzzFrames(frames, world.string());
    if (frames.frames > 0) tarkhal::printFrameFuzzReport(std::cout, frameReport);
    return report.faults.empty() && frameReport.faults.empty() ? 0 : 1;
}
