// Start-up: from launch to the main window shown and to its first painting
// finished, for the game (with the setup screen, and with a saved default war
// opening) and for its splash alone, against two yardsticks: a main window with a menu and about
// fifty standard controls and an empty Qt main window. Every round launches each program once, so
// that the machine's load falls on all of them alike; the figures are the medians over the rounds,
// in milliseconds, with the ratios. Offscreen unless DISPLAY is set (e.g. an Xvfb server). With
// INSTRUCTIONS=1 the instructions to the same two points under valgrind (cachegrind) are counted as
// well, in millions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Probe {
    const char* label;
    const char* program;
    bool savedWar; // the game's probe run in a folder holding a default war
};
constexpr std::array<Probe, 5> kProbes{{{"empty", "startup_probe_empty", false},
                                        {"form", "startup_probe_form", false},
                                        {"game", "startup_probe_game", false},
                                        {"war", "startup_probe_game", true},
                                        {"splash", "startup_probe_splash", false}}};

fs::path benchFolder() {
    return fs::temp_directory_path() / "tarkhal_startup_bench";
}

// The programs and their pictures: this build's, or those of another build
// (or an older one kept aside) named by TARKHAL_PROBES.
std::string probeFolder() {
    const char* other = getenv("TARKHAL_PROBES");
    return other ? other : TARKHAL_BIN_DIR;
}

std::string programPath(const char* name) {
    return probeFolder() + "/" + name;
}

// A settings folder with the language chosen, so that no dialog comes first.
void prepareSettings() {
    const fs::path dir = benchFolder() / "config";
    fs::create_directories(dir / "Tarkhal");
    std::ofstream(dir / "Tarkhal" / "Tarkhal.conf")
        << "[settings]\nlanguage=0\npath=.\nseeReshuf=True\nstart=NA\n";
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    if (!getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Runs a program with its standard output (or error) read back; none on failure.
std::optional<std::string> run(const std::vector<std::string>& args, bool readError) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        // The other stream is Qt's start-up chatter, or the times of a counted run.
        if (!std::freopen("/dev/null", "w", readError ? stdout : stderr)) _exit(127);
        dup2(fds[1], readError ? STDERR_FILENO : STDOUT_FILENO);
        close(fds[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

// The program's pictures and data beside a saved default war, in a folder of
// their own: the game's own folder stays without one. Empty if no war could be saved.
std::string warFolder() {
    static const std::string folder = [] {
        const fs::path dir = benchFolder() / "war";
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const fs::directory_entry& e : fs::directory_iterator(probeFolder()))
            fs::create_symlink(e.path(), dir / e.path().filename());
        const bool saved =
            run({programPath("startup_probe_game"), "save", dir.string()}, false).has_value();
        return saved ? dir.string() : std::string();
    }();
    return folder;
}

std::vector<std::string> probeArgs(const Probe& p, const char* point) {
    std::vector<std::string> args{programPath(p.program), point};
    if (p.savedWar) args.push_back(warFolder());
    return args;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void setRatios(benchmark::State& state, std::map<std::string, double>& f) {
    for (const char* point : {"shown", "painted"}) {
        const std::string p = point;
        state.counters["game/form_" + p] = f["game_" + p] / f["form_" + p];
        state.counters["war/form_" + p] = f["war_" + p] / f["form_" + p];
        state.counters["form/empty_" + p] = f["form_" + p] / f["empty_" + p];
    }
    for (const auto& [name, value] : f) state.counters[name] = value;
}

void BM_StartupSideBySide(benchmark::State& state) {
    prepareSettings();
    if (warFolder().empty()) {
        state.SkipWithError("no default war could be saved");
        return;
    }
    std::map<std::string, std::vector<double>> times;
    int round = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kProbes.size(); ++i) {
            // Each round starts with another program, so none is always first.
            const Probe& p = kProbes[(i + static_cast<std::size_t>(round)) % kProbes.size()];
            const auto launch = std::chrono::steady_clock::now().time_since_epoch();
            long long shown = 0, painted = 0;
            const std::string out = run(probeArgs(p, "painted"), false).value_or("");
            if (std::sscanf(out.c_str(), "%lld %lld", &shown, &painted) != 2) {
                state.SkipWithError((std::string(p.label) + " probe failed").c_str());
                return;
            }
            const double start = std::chrono::duration<double, std::milli>(launch).count();
            times[std::string(p.label) + "_shown"].push_back(static_cast<double>(shown) / 1e6 -
                                                             start);
            times[std::string(p.label) + "_painted"].push_back(static_cast<double>(painted) / 1e6 -
                                                               start);
        }
        ++round;
    }
    std::map<std::string, double> medians;
    for (const auto& [name, v] : times) medians[name] = median(v);
    setRatios(state, medians);
}

// Instructions from launch to the point where the probe ends, under cachegrind.
double instructions(const Probe& p, const char* point) {
    std::vector<std::string> args{"/usr/bin/valgrind", "--tool=cachegrind", "--cache-sim=no",
                                  "--cachegrind-out-file=/dev/null"};
    for (std::string& a : probeArgs(p, point)) args.push_back(std::move(a));
    const std::string err = run(args, true).value_or("");
    // The probe's own count: a process it forks (the X platform may) has its own.
    std::smatch probe, count;
    if (!std::regex_search(err, probe, std::regex(R"(==(\d+)== Command:)")) ||
        !std::regex_search(err, count,
                           std::regex("==" + probe[1].str() + R"(== I +refs: +([\d,]+))")))
        return 0;
    std::string digits = count[1].str();
    std::erase(digits, ',');
    return std::stod(digits) / 1e6;
}

void BM_StartupInstructions(benchmark::State& state) {
    prepareSettings();
    if (warFolder().empty()) {
        state.SkipWithError("no default war could be saved");
        return;
    }
    std::map<std::string, double> counts;
    for (auto _ : state)
        for (const Probe& p : kProbes)
            for (const char* point : {"shown", "painted"})
                counts[std::string(p.label) + "_" + point] = instructions(p, point);
    for (const auto& [name, value] : counts)
        if (value == 0) state.SkipWithError((name + ": valgrind gave no count").c_str());
    setRatios(state, counts);
}

BENCHMARK(BM_StartupSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

[[maybe_unused]] const bool instructionsRegistered = [] {
    const char* wanted = getenv("INSTRUCTIONS");
    if (wanted && std::string(wanted) == "1")
        benchmark::RegisterBenchmark("BM_StartupInstructions", BM_StartupInstructions)
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    return true;
}();

} // namespace
