/*
 * Plays a batch of computer-only wars and reports on them. runArena first checks the country data
 * file, then a WarPool plays the wars on worker threads while the calling thread takes them back
 * one by one in seed order. It saves or chronicles the last war when asked, feeds each result to
 * ArenaSummary::add and prints a line per war. printSummary then gives win rates with Wilson
 * intervals per player type, win rates per colour, luck in battle, wins by kind and a signature
 * that folds in each war's seed, winner, turns and board hash, so two runs can be compared by one
 * number.
 */
#include "arena/arena_cli.h"

#include "arena/arena_chronicle.h"

#include "model/country_data.h"
#include "setup/war_commands.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <iomanip>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tarkhal {

bool standardErrorIsTerminal() {
    // isatty returns 1 only when the descriptor is a terminal; anything else, errors included,
    // counts as not a terminal.
    return isatty(STDERR_FILENO) == 1;
}

std::vector<std::string> splitList(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    // getline drops the separator: "" gives no parts, "a,,b" gives three with an empty middle one,
    // and a trailing separator adds no empty last part.
    for (std::string item; std::getline(in, item, by);) parts.push_back(item);
    return parts;
}

std::optional<i16> playerTypeNamed(const std::string& name) {
    if (name == "average") return kAverageComputer;
    if (name == "smart") return kSmartComputer;
    if (name == "intelligent") return kIntelligentComputer;
    if (name == "expert") return kExpertComputer;
    return std::nullopt;
}

std::string worldRefusal(const std::string& worldFolder) {
    const std::string dataFile = worldFolder + "/" + kCountryDataFile;
    const std::string fault = countryDataFileFault(dataFile);
    return fault.empty() ? std::string()
                         : "the country data file " + dataFile + " cannot be used: " + fault;
}

void ArenaSummary::add(const ArenaResult& r, const ArenaOptions& options) {
    ++wars;
    turns += r.turns;
    if (!r.fault.empty()) ++faults;
    if (!r.broken.empty()) broken.push_back("seed " + std::to_string(r.seed) + ": " + r.broken);
    // The armies come from the run's options, not from the war, so every war of a run adds the
    // same counts. Slot a is army a + 1. Type 0 counts for neither table; a nonzero type outside
    // 1..kExpertComputer still counts for its colour.
    for (std::size_t a = 0; a < kArmies; ++a) {
        const i16 type = options.playerTypes[a];
        if (type > 0 && type <= kExpertComputer) ++armiesOfType[static_cast<std::size_t>(type)];
        if (type != 0) ++armiesOfColour[a + 1];
    }
    if (r.ended) {
        ++ended;
        if (r.winner >= 1 && r.winner <= kArmies)
            ++winsOfColour[static_cast<std::size_t>(r.winner)];
        if (r.winnerType >= 0 && r.winnerType <= kExpertComputer)
            ++winsOfType[static_cast<std::size_t>(r.winnerType)];
        // r.how indexes winsByKind directly, so a win kind must fall below its five slots.
        ++winsByKind[static_cast<std::size_t>(r.how)];
    }
    // Folds a 64-bit value into the signature one byte at a time, low byte first: xor the byte,
    // then multiply by the fixed constant. The starting value is set in the header.
    auto mix = [this](std::uint64_t v) {
        for (int b = 0; b < 8; ++b) {
            signature ^= (v >> (8 * b)) & 0xFF;
            signature *= 1099511628211ULL;
        }
    };
    for (std::size_t type = 0; type < luckOfType.size(); ++type)
        luckOfType[type].add(r.luckOfType[type]);
    // The signature depends on the order the wars are added in; runArena adds them in seed order
    // whatever the number of threads, so equal runs give equal signatures.
    mix(r.seed);
    mix(static_cast<std::uint64_t>(r.winner));
    mix(static_cast<std::uint64_t>(r.turns));
    mix(r.boardHash);
}

// Wilson score interval with z = 1.96. For 5 wins in 10: p = 0.5, centre = (0.5 + 0.192) / 1.384 =
// 0.5, half = 1.96 * sqrt(0.025 + 0.0096) / 1.384 ≈ 0.263, giving about 0.237 to 0.763.
std::pair<double, double> wilsonInterval(int k, int n) {
    // No trials gives 0 to 0 instead of dividing by zero.
    if (n <= 0) return {0.0, 0.0};
    const double z = 1.96;
    const double p = static_cast<double>(k) / n;
    const double nn = static_cast<double>(n);
    const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
    // Clamped to 0..1 so rounding at p = 0 or p = 1 cannot push a bound outside.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

namespace {
const char* typeName(int type) {
    switch (type) {
    case kAverageComputer:
        return "average";
    case kSmartComputer:
        return "smart";
    case kIntelligentComputer:
        return "intelligent";
    case kExpertComputer:
        return "expert";
    case kHuman:
        return "human";
    case kRemotePlayer:
        return "remote";
    default:
        return "?";
    }
}
} // namespace

std::string resultLine(const ArenaResult& r) {
    std::ostringstream line;
    line << "seed " << r.seed << ": ";
    if (r.ended)
        line << "won by " << armyColour(r.winner) << " (" << typeName(r.winnerType) << ") by "
             << winKindName(r.how);
    else
        line << (r.broken.empty() ? "not won" : "BROKEN");
    line << " after " << r.turns << " turns";
    if (!r.broken.empty()) line << ": " << r.broken;
    if (!r.fault.empty()) line << "  FAULT: " << r.fault;
    return line.str();
}

void printSummary(std::ostream& out, const ArenaSummary& s) {
    // "Not won" is what is left of the wars after those won and those broken.
    out << "\n"
        << s.wars << " wars, " << s.ended << " won, "
        << (s.wars - s.ended - static_cast<int>(s.broken.size())) << " not won, " << s.broken.size()
        << " broken, " << s.faults << " with a broken state\n";
    for (const std::string& war : s.broken) out << "broken war: " << war << "\n";
    if (s.wars > 0)
        out << "mean turns per war: " << std::fixed << std::setprecision(1)
            << static_cast<double>(s.turns) / s.wars << "\n";
    out << "\nplayer type   armies  wins  win rate  95% interval\n";
    // Only computer types that took part are listed. The win rate and its interval are over all
    // wars, not over the armies of that type, as several armies may share one type.
    for (int type : {kAverageComputer, kSmartComputer, kIntelligentComputer, kExpertComputer}) {
        const int armies = s.armiesOfType[static_cast<std::size_t>(type)];
        if (armies == 0) continue;
        const int wins = s.winsOfType[static_cast<std::size_t>(type)];
        const auto [low, high] = wilsonInterval(wins, s.wars);
        out << std::left << std::setw(13) << typeName(type) << std::right << std::setw(7) << armies
            << std::setw(6) << wins << std::setw(9) << std::fixed << std::setprecision(1)
            << 100.0 * wins / s.wars << "%  " << 100.0 * low << "% - " << 100.0 * high << "%\n";
    }
    // The first army plays first: an advantage shows here.
    out << "\narmy colour   wars  wins  win rate\n";
    // Here the win rate is over the wars that colour took part in.
    for (int a = 1; a <= kArmies; ++a) {
        const int wars = s.armiesOfColour[static_cast<std::size_t>(a)];
        if (wars == 0) continue;
        const int wins = s.winsOfColour[static_cast<std::size_t>(a)];
        out << std::left << std::setw(13) << armyColour(a) << std::right << std::setw(5) << wars
            << std::setw(6) << wins << std::setw(9) << std::fixed << std::setprecision(1)
            << 100.0 * wins / wars << "%\n";
    }
    // Units lost in battle, attacking and defending, against what the odds of
    // each throw expected; the deviations say how far apart that is.
    out << "\nluck in battle  throws  units lost  expected  deviations\n";
    for (int type : {kAverageComputer, kSmartComputer, kIntelligentComputer, kExpertComputer}) {
        const Luck& l = s.luckOfType[static_cast<std::size_t>(type)];
        // A type that threw no dice is left out of the luck table.
        if (l.throws == 0) continue;
        // showpos gives the deviations a sign and is switched off again after them so later
        // numbers print plainly.
        out << std::left << std::setw(13) << typeName(type) << std::right << std::setw(9)
            << l.throws << std::setw(12) << std::fixed << std::setprecision(0) << l.lost
            << std::setw(10) << std::setprecision(1) << l.expected << std::setw(12) << std::showpos
            << std::setprecision(2) << l.deviations() << std::noshowpos << "\n";
    }
    out << "\nwon by:";
    for (WinKind k : {WinKind::WorldDomination, WinKind::WipeOut, WinKind::TwentyFourCountries,
                      WinKind::Continents})
        out << " " << winKindName(k) << " " << s.winsByKind[static_cast<std::size_t>(k)];
    // The signature prints as 16 zero-padded hex digits; the base and fill are put back
    // afterwards.
    out << "\nsignature: " << std::hex << std::setw(16) << std::setfill('0') << s.signature
        << std::dec << std::setfill(' ') << "\n";
}

namespace {

// Opens the saved war in the table and hands every army to the computer.
std::string openArenaWar(WarTable& table, const std::string& title) {
    Game& game = table.game;
    // The reason given is the last dialog the game showed, when there is one.
    if (!openChosenWar(game, title) || !game.warSettings.holdsWar())
        return table.dialogs.shown.empty() ? "no war of that title" : table.dialogs.shown.back();
    for (std::size_t a = 1; a <= kArmies; ++a) {
        i16& type = game.state.players[a].playerType;
        // Human and remote armies become average computers; every other type stays as saved.
        if (type == kHuman || type == kRemotePlayer) type = kAverageComputer;
    }
    // The turn in hand may have been a human's: start its computer player now.
    if (!game.ports().timers.enabled(TimerId::Timer2)) game.hooks.startComputerTurn(game);
    return {};
}

} // namespace

namespace {

// One war of a run, as a worker thread plays it. Only the last war keeps its
// table, for --save and --chronicle.
struct PlayedWar {
    ArenaResult result;
    std::unique_ptr<WarTable> table;
    std::string refusal; // why the war file could not be opened
};

PlayedWar playWar(const ArenaRun& run, const std::string& worldFolder, int k) {
    PlayedWar w;
    // War k plays seed run.seed + k, so a run from seed S of N wars covers S to S + N - 1 whatever
    // the threads.
    const std::uint64_t seed = run.seed + static_cast<std::uint64_t>(k);
    if (run.openFile.empty()) {
        w.result = playArenaWar(seed, run.war, worldFolder, run.checkInvariants, &w.table);
    } else {
        // Each war builds its own table from the saved file with its own seed, so every war starts
        // from the same position but throws different dice.
        w.table = std::make_unique<WarTable>(seed, worldFolder);
        w.table->game.warFolder = run.warFolder;
        w.refusal = openArenaWar(*w.table, run.openFile);
        // A refused war carries no result; runArena stops at the first refusal it takes.
        if (!w.refusal.empty()) return w;
        w.result =
            playOn(*w.table, seed, run.war.maxTurns, run.checkInvariants, run.war.ticksPerTurn);
    }
    // Every war but the last drops its table here on the worker, so finished wars waiting to be
    // taken hold only their results.
    if (k + 1 != run.wars)
        w.table.reset();
    else
        w.table->game.warFolder = run.warFolder; // for --save

    return w;
}

// Plays the wars of a run on several threads and hands them over in seed
// order, so that what is printed does not depend on the number of threads.
// The workers stay within a few wars of the one handed over last, so that a
// run of millions of wars holds only a handful at a time.
class WarPool {
  public:
    // ahead_ lets the workers run at most four wars per thread past the last one taken: with 8
    // jobs and war 10 taken (taken_ 11), wars up to 42 may start.
    WarPool(const ArenaRun& run, const std::string& worldFolder, int jobs)
        : run_(run), worldFolder_(worldFolder), ahead_(4 * jobs) {
        for (int j = 0; j < jobs; ++j) workers_.emplace_back([this] { work(); });
    }
    WarPool(const WarPool&) = delete;
    WarPool& operator=(const WarPool&) = delete;
    // stop_ wakes the workers waiting for room so they return; a worker in the middle of a war
    // finishes it before join returns. This is what ends the threads when runArena returns early.
    ~WarPool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& t : workers_) t.join();
    }
    // War k (the wars are taken in order), once played.
    PlayedWar take(int k) {
        std::unique_lock lock(mutex_);
        // Blocks until a worker has stored war k. Wars must be taken 0, 1, 2 and on, since taken_
        // is set from k.
        changed_.wait(lock, [this, k] { return played_.count(k) != 0; });
        PlayedWar w = std::move(played_.at(k));
        played_.erase(k);
        taken_ = k + 1;
        // Raising taken_ frees workers waiting for room ahead.
        changed_.notify_all();
        return w;
    }

  private:
    void work() {
        // next_ gives each war number to exactly one worker without the lock; the worker then
        // waits until its number lies within ahead_ of taken_.
        for (int k = next_++; k < run_.wars; k = next_++) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this, k] { return stop_ || k < taken_ + ahead_; });
                // Stopping only prevents new wars from starting; wars already stored but not taken
                // are dropped with the pool.
                if (stop_) return;
            }
            PlayedWar w = playWar(run_, worldFolder_, k);
            std::lock_guard lock(mutex_);
            played_.emplace(k, std::move(w));
            changed_.notify_all();
        }
    }

    const ArenaRun& run_;
    // Both are references: the pool must not outlive the run and folder it was built with.
    const std::string& worldFolder_;
    const int ahead_;
    std::atomic<int> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    // Finished wars are kept by number so that ones done out of order wait until their turn to be
    // taken.
    std::map<int, PlayedWar> played_; // played and not yet taken
    int taken_ = 0;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

int jobsFor(const ArenaRun& run) {
    // hardware_concurrency may report 0, hence at least one job.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int jobs = run.jobs > 0 ? run.jobs : std::max(cores, 1);
    // Never more threads than wars: with --jobs 8 and 3 wars, 3 threads are started.
    return std::min(jobs, run.wars);
}

} // namespace

int runArena(const ArenaRun& run, const std::string& worldFolder, std::ostream& out,
             std::ostream& progress) {
    // The data file is checked before any thread starts; a bad one ends the run with status 2.
    if (const std::string refusal = worldRefusal(worldFolder); !refusal.empty()) {
        out << "tarkhal-arena: " << refusal << "\n";
        return 2;
    }
    ArenaSummary summary;
    // Progress shows only for 50 wars or more and only when progressLines is set.
    const bool showProgress = run.progressLines && run.wars >= 50;
    WarPool pool(run, worldFolder, jobsFor(run));
    for (int k = 0; k < run.wars; ++k) {
        PlayedWar w = pool.take(k);
        // The first refusal ends the run with status 2; leaving the function destroys the pool,
        // which stops its workers.
        if (!w.refusal.empty()) {
            out << "tarkhal-arena: cannot open the war \"" << run.openFile << "\": " << w.refusal
                << "\n";
            return 2;
        }
        // Saving and the chronicle apply only to the last war, the only one whose table playWar
        // kept.
        if (k + 1 == run.wars && !run.saveFile.empty() &&
            !saveWar(w.table->game, run.saveFile, "Played out by the arena", false)) {
            out << "tarkhal-arena: the war could not be saved as \"" << run.saveFile << "\"\n";
            return 2;
        }
        if (k + 1 == run.wars && !run.chronicleFile.empty() &&
            !writeChronicle(w.table->game, run.chronicleFile)) {
            out << "tarkhal-arena: the chronicle could not be written to \"" << run.chronicleFile
                << "\"\n";
            return 2;
        }
        // Added only after the last war's save and chronicle succeeded, so a failure there leaves
        // no summary printed.
        summary.add(w.result, run.war);
        if (!run.quiet) out << resultLine(w.result) << "\n";
        // Every tenth war, the carriage return overwrites the previous progress line in place.
        if (showProgress && (k + 1) % 10 == 0)
            progress << "\r" << (k + 1) << " / " << run.wars << " wars" << std::flush;
    }
    // Thirty spaces blank the progress line before the summary.
    if (showProgress) progress << "\r" << std::string(30, ' ') << "\r" << std::flush;
    printSummary(out, summary);
    // Status 1 when any war broke an invariant or was stopped as broken, even though the others
    // were sound.
    return summary.faults > 0 || !summary.broken.empty() ? 1 : 0;
}

} // namespace tarkhal
