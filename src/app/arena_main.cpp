// tarkhal-arena: wars between computer players from the command line.
#include "arena/arena_cli.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto run = tarkhal::parseArenaArguments(args, error);
    if (!run) {
        std::cerr << "tarkhal-arena: " << error << "\n";
        return 2;
    }
    if (run->help) {
        std::cout << tarkhal::arenaUsage();
        return 0;
    }
    // The world is read from the program's own folder, as the game does.
    std::error_code ec;
    auto folder = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
    if (ec) folder = std::filesystem::path(argv[0]).parent_path();
    return tarkhal::runArena(*run, folder.string(), std::cout, std::cerr);
}
