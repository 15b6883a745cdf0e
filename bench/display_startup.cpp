// Start-up time: from process start to the main window shown, for the game,
// for an empty Qt main window and for one showing a menu and a line of text,
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string configFolder() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "tarkhal_startup_bench";
        std::filesystem::create_directories(d / "Tarkhal");
        std::ofstream(d / "Tarkhal" / "Tarkhal.conf")
            << "[settings]\nlanguage=0\npath=.\nseeReshuf=True\nstart=NA\n";
        return d.string();
    }();
    return dir;
}

void runProbe(benchmark::State& state, const char* name) {
    const std::string program = std::string(TARKHAL_BIN_DIR) + "/" + name;
    setenv("XDG_CONFIG_HOME", configFolder().c_str(), 1);
    if (!getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("probe failed");
            break;
        }
    }
}

void BM_StartupEmptyMainWindow(benchmark::State& s) {
    runProbe(s, "startup_probe_empty");
}
void BM_StartupMainWindowWithText(benchmark::State& s) {
    runProbe(s, "startup_probe_text");
}
void BM_StartupGame(benchmark::State& s) {
    runProbe(s, "startup_probe_game");
}

BENCHMARK(BM_StartupEmptyMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StartupMainWindowWithText)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK(BM_StartupGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
