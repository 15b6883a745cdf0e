// tarkhal-arena: wars between computer players from the command line, at one
// computer or over the network.
#include "arena/arena_cli.h"
#include "arena/network_arena.h"
#include "data_folder.h"

#include <filesystem>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Every war frees its tables and chronicle as it ends, and the next war
    // needs as much again at once: keep that memory in the process rather
    // than hand it back to the system and fault it in anew for every war.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    // The world is read from the game's data folder, found as the game finds it.
    std::error_code ec;
    auto program = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
    if (ec) program = std::filesystem::path(argv[0]).parent_path();
    const auto folder = tarkhal::dataFolder(program);
    std::string error;
    if (tarkhal::isNetworkArenaRun(args)) {
        const auto run = tarkhal::parseNetworkArenaArguments(args, error);
        if (!run) {
            std::cerr << "tarkhal-arena: " << error << "\n";
            return 2;
        }
        return tarkhal::runNetworkArena(*run, folder.string(), std::cout, std::cerr);
    }
    auto run = tarkhal::parseArenaArguments(args, error);
    if (!run) {
        std::cerr << "tarkhal-arena: " << error << "\n";
        return 2;
    }
    if (run->help) {
        std::cout << tarkhal::arenaUsage() << "\n" << tarkhal::networkArenaUsage();
        return 0;
    }
    if (run->version) {
        std::cout << "tarkhal-arena " << TARKHAL_VERSION_MAJOR << '.' << TARKHAL_VERSION_MINOR
                  << '.' << TARKHAL_VERSION_PATCH << "\n";
        return 0;
    }
    if (!run->openFile.empty() || !run->saveFile.empty())
        run->warFolder = tarkhal::warFolder(folder).string();
    return tarkhal::runArena(*run, folder.string(), std::cout, std::cerr);
}
