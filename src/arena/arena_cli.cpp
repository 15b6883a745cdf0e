#include "arena/arena_cli.h"

#include "arena/arena_chronicle.h"
#include "arena/argument_reader.h"

#include "model/country_data.h"
#include "model/personal_settings.h"
#include "setup/war_commands.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <unistd.h>

namespace tarkhal {

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

const char* arenaUsage() {
    return "Usage: tarkhal-arena [options]\n"
           "Plays wars between computer players without a window, as fast as the machine allows.\n"
           "\n"
           "  --armies LIST        player types, one per army from Red on: average, smart,\n"
           "                       intelligent (2 to 6 names; default six average)\n"
           "  --countries LIST     starting countries per army, e.g. 10,10,11,11 (0 shares out\n"
           "                       what is left; default all shared evenly)\n"
           "  --cards MODE         none, fixed or increasing (default fixed)\n"
           "  --max-card N         maximum card value with increasing cards, 10-200 (default 50)\n"
           "  --capture            take the cards of an army that is wiped out\n"
           "  --open-cards         cards visible to all (default hidden)\n"
           "  --supply MODE        lines, limit or none (default limit)\n"
           "  --missions           deal secret missions\n"
           "  --no-wipe-out        no wipe-out missions\n"
           "  --no-hold            no conquer-and-hold missions\n"
           "  --must-complete-own  a lost target does not win: the army must hold 24 countries\n"
           "  --win-next-turn      a wipe-out mission wins at the start of the next turn\n"
           "  --extra N            distribute N extra starting units per army, 1-200\n"
           "  --optimise-dice      defenders choose their dice after seeing the attack\n"
           "  --wars N             number of wars (default 1)\n"
           "  --seed S             seed of the first war; war k uses S + k (default 1)\n"
           "  --max-turns N        a war not won after N turns counts as unfinished (default "
           "3000)\n"
           "  --max-ticks N        a turn not over after N timer ticks stops its war, which\n"
           "                       counts as broken (default 100000)\n"
           "  --open TITLE         play on from the saved war of that title (a .tkh file in the\n"
           "                       program's folder); every army is played by the computer\n"
           "  --save TITLE         save the last war, at the start of its final turn, as a war\n"
           "                       of that title in the program's folder, for the game to open\n"
           "  --chronicle FILE     write the chronicle of the last war, every event and each\n"
           "                       army's luck in battle, to FILE as text\n"
           "  --no-checks          skip the check of the state after every step\n"
           "  --quiet              print only the summary (progress lines go to standard\n"
           "                       error only when it is a terminal)\n"
           "  --help               this text\n"
           "\n"
           "Exit status: 0 when every war was sound, 1 when a war broke the state's rules or\n"
           "was stopped as broken, 2 on a mistake in the options or a file that cannot be used.\n";
}

std::vector<std::string> splitList(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, by);) parts.push_back(item);
    return parts;
}

std::optional<i16> playerTypeNamed(const std::string& name) {
    if (name == "average") return kAverageComputer;
    if (name == "smart") return kSmartComputer;
    if (name == "intelligent") return kIntelligentComputer;
    return std::nullopt;
}

std::string worldRefusal(const std::string& worldFolder) {
    const std::string dataFile = worldFolder + "/" + kCountryDataFile;
    const std::string fault = countryDataFileFault(dataFile);
    return fault.empty() ? std::string()
                         : "the country data file " + dataFile + " cannot be used: " + fault;
}

std::optional<ArenaRun> parseArenaArguments(const std::vector<std::string>& args,
                                            std::string& error) {
    ArenaRun run;
    ArenaOptions& o = run.war;
    ArgumentReader in(args, error);
    while (in.next()) {
        const std::string& a = in.option();
        auto value = [&in] { return in.value(); };
        auto number = [&in](long low, long high) { return in.number(low, high); };
        if (a == "--help" || a == "-h") {
            run.help = true;
        } else if (a == "--armies") {
            const auto v = value();
            if (!v) return std::nullopt;
            const auto names = splitList(*v);
            if (names.size() < 2 || names.size() > kArmies) {
                error = "--armies takes 2 to 6 player types";
                return std::nullopt;
            }
            o.playerTypes.fill(0);
            for (std::size_t k = 0; k < names.size(); ++k) {
                const auto type = playerTypeNamed(names[k]);
                if (!type) {
                    error =
                        "unknown player type '" + names[k] + "' (average, smart or intelligent)";
                    return std::nullopt;
                }
                o.playerTypes[k] = *type;
            }
        } else if (a == "--countries") {
            const auto v = value();
            if (!v) return std::nullopt;
            const auto counts = splitList(*v);
            if (counts.size() > kArmies) {
                error = "--countries takes at most 6 numbers";
                return std::nullopt;
            }
            int sum = 0;
            for (std::size_t k = 0; k < counts.size(); ++k) {
                const auto n = parseNumber(counts[k]);
                if (!n || *n < 0 || *n > 41) {
                    error = "--countries takes numbers from 0 to 41";
                    return std::nullopt;
                }
                o.startCountries[k] = static_cast<i16>(*n);
                sum += static_cast<int>(*n);
            }
            if (sum > kCountries) {
                error = "--countries adds up to more than 42";
                return std::nullopt;
            }
        } else if (a == "--cards") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (*v == "none")
                o.cardOption = 0;
            else if (*v == "fixed")
                o.cardOption = 1;
            else if (*v == "increasing")
                o.cardOption = 2;
            else {
                error = "--cards takes none, fixed or increasing";
                return std::nullopt;
            }
        } else if (a == "--max-card") {
            const auto n = number(10, 200);
            if (!n) return std::nullopt;
            o.maxCardValue = static_cast<i16>(*n);
        } else if (a == "--capture") {
            o.capture = true;
        } else if (a == "--open-cards") {
            o.hidden = false;
        } else if (a == "--supply") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (*v == "lines")
                o.supplyOption = 0;
            else if (*v == "limit")
                o.supplyOption = 1;
            else if (*v == "none")
                o.supplyOption = 2;
            else {
                error = "--supply takes lines, limit or none";
                return std::nullopt;
            }
        } else if (a == "--missions") {
            o.missions = true;
        } else if (a == "--no-wipe-out") {
            o.missionOptions[adv::WipeOutMissions] = false;
        } else if (a == "--no-hold") {
            o.missionOptions[adv::HoldMissions] = false;
        } else if (a == "--must-complete-own") {
            o.missionOptions[adv::MustCompleteOwn] = true;
        } else if (a == "--win-next-turn") {
            o.missionOptions[adv::WinImmediately] = false;
        } else if (a == "--extra") {
            const auto n = number(1, 200);
            if (!n) return std::nullopt;
            o.extraUnits = true;
            o.extraCount = static_cast<i16>(*n);
        } else if (a == "--optimise-dice") {
            o.optimiseDice = true;
        } else if (a == "--wars") {
            const auto n = number(1, 10000000);
            if (!n) return std::nullopt;
            run.wars = static_cast<int>(*n);
        } else if (a == "--seed") {
            const auto n = number(0, 2000000000);
            if (!n) return std::nullopt;
            run.seed = static_cast<std::uint64_t>(*n);
        } else if (a == "--max-turns") {
            const auto n = number(1, 1000000);
            if (!n) return std::nullopt;
            o.maxTurns = static_cast<int>(*n);
        } else if (a == "--max-ticks") {
            const auto n = number(100, 100000000);
            if (!n) return std::nullopt;
            o.ticksPerTurn = *n;
        } else if (a == "--open") {
            const auto v = value();
            if (!v) return std::nullopt;
            run.openFile = *v;
        } else if (a == "--save") {
            const auto v = value();
            if (!v) return std::nullopt;
            run.saveFile = *v;
        } else if (a == "--chronicle") {
            const auto v = value();
            if (!v) return std::nullopt;
            run.chronicleFile = *v;
        } else if (a == "--no-checks") {
            run.checkInvariants = false;
        } else if (a == "--quiet") {
            run.quiet = true;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (!o.missionOptions[adv::WipeOutMissions] && !o.missionOptions[adv::HoldMissions] &&
        o.missions) {
        error = "with --missions, --no-wipe-out and --no-hold cannot both be given";
        return std::nullopt;
    }
    return run;
}

void ArenaSummary::add(const ArenaResult& r, const ArenaOptions& options) {
    ++wars;
    turns += r.turns;
    if (!r.fault.empty()) ++faults;
    if (!r.broken.empty()) broken.push_back("seed " + std::to_string(r.seed) + ": " + r.broken);
    for (std::size_t a = 0; a < kArmies; ++a) {
        const i16 type = options.playerTypes[a];
        if (type > 0 && type < 5) ++armiesOfType[static_cast<std::size_t>(type)];
        if (type != 0) ++armiesOfColour[a + 1];
    }
    if (r.ended) {
        ++ended;
        if (r.winner >= 1 && r.winner <= kArmies)
            ++winsOfColour[static_cast<std::size_t>(r.winner)];
        if (r.winnerType >= 0 && r.winnerType < 5)
            ++winsOfType[static_cast<std::size_t>(r.winnerType)];
        ++winsByKind[static_cast<std::size_t>(r.how)];
    }
    auto mix = [this](std::uint64_t v) {
        for (int b = 0; b < 8; ++b) {
            signature ^= (v >> (8 * b)) & 0xFF;
            signature *= 1099511628211ULL;
        }
    };
    for (std::size_t type = 0; type < luckOfType.size(); ++type)
        luckOfType[type].add(r.luckOfType[type]);
    mix(r.seed);
    mix(static_cast<std::uint64_t>(r.winner));
    mix(static_cast<std::uint64_t>(r.turns));
    mix(r.boardHash);
}

std::pair<double, double> wilsonInterval(int k, int n) {
    if (n <= 0) return {0.0, 0.0};
    const double z = 1.96;
    const double p = static_cast<double>(k) / n;
    const double nn = static_cast<double>(n);
    const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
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
    out << "\n"
        << s.wars << " wars, " << s.ended << " won, "
        << (s.wars - s.ended - static_cast<int>(s.broken.size())) << " not won, " << s.broken.size()
        << " broken, " << s.faults << " with a broken state\n";
    for (const std::string& war : s.broken) out << "broken war: " << war << "\n";
    if (s.wars > 0)
        out << "mean turns per war: " << std::fixed << std::setprecision(1)
            << static_cast<double>(s.turns) / s.wars << "\n";
    out << "\nplayer type   armies  wins  win rate  95% interval\n";
    for (int type : {kAverageComputer, kSmartComputer, kIntelligentComputer}) {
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
    for (int type : {kAverageComputer, kSmartComputer, kIntelligentComputer}) {
        const Luck& l = s.luckOfType[static_cast<std::size_t>(type)];
        if (l.throws == 0) continue;
        out << std::left << std::setw(13) << typeName(type) << std::right << std::setw(9)
            << l.throws << std::setw(12) << std::fixed << std::setprecision(0) << l.lost
            << std::setw(10) << std::setprecision(1) << l.expected << std::setw(12) << std::showpos
            << std::setprecision(2) << l.deviations() << std::noshowpos << "\n";
    }
    out << "\nwon by:";
    for (WinKind k : {WinKind::WorldDomination, WinKind::WipeOut, WinKind::TwentyFourCountries,
                      WinKind::Continents})
        out << " " << winKindName(k) << " " << s.winsByKind[static_cast<std::size_t>(k)];
    out << "\nsignature: " << std::hex << std::setw(16) << std::setfill('0') << s.signature
        << std::dec << std::setfill(' ') << "\n";
}

namespace {

// Opens the saved war in the table and hands every army to the computer.
std::string openArenaWar(WarTable& table, const std::string& title) {
    Game& game = table.game;
    if (!openChosenWar(game, title) || !game.warSettings.holdsWar())
        return table.dialogs.shown.empty() ? "no war of that title" : table.dialogs.shown.back();
    for (std::size_t a = 1; a <= kArmies; ++a) {
        i16& type = game.state.players[a].playerType;
        if (type == kHuman || type == kRemotePlayer) type = kAverageComputer;
    }
    // The turn in hand may have been a human's: start its computer player now.
    if (!game.ports().timers.enabled(TimerId::Timer2)) game.hooks.startComputerTurn(game);
    return {};
}

} // namespace

int runArena(const ArenaRun& run, const std::string& worldFolder, std::ostream& out,
             std::ostream& progress) {
    if (const std::string refusal = worldRefusal(worldFolder); !refusal.empty()) {
        out << "tarkhal-arena: " << refusal << "\n";
        return 2;
    }
    ArenaSummary summary;
    const bool showProgress = run.progressLines && run.wars >= 50;
    for (int k = 0; k < run.wars; ++k) {
        const std::uint64_t seed = run.seed + static_cast<std::uint64_t>(k);
        std::unique_ptr<WarTable> table;
        ArenaResult r;
        if (run.openFile.empty()) {
            r = playArenaWar(seed, run.war, worldFolder, run.checkInvariants, &table);
        } else {
            table = std::make_unique<WarTable>(seed, worldFolder);
            const std::string refusal = openArenaWar(*table, run.openFile);
            if (!refusal.empty()) {
                out << "tarkhal-arena: cannot open the war \"" << run.openFile << "\": " << refusal
                    << "\n";
                return 2;
            }
            r = playOn(*table, seed, run.war.maxTurns, run.checkInvariants, run.war.ticksPerTurn);
        }
        if (k + 1 == run.wars && !run.saveFile.empty() &&
            !saveWar(table->game, run.saveFile, "Played out by the arena", false)) {
            out << "tarkhal-arena: the war could not be saved as \"" << run.saveFile << "\"\n";
            return 2;
        }
        if (k + 1 == run.wars && !run.chronicleFile.empty() &&
            !writeChronicle(table->game, run.chronicleFile)) {
            out << "tarkhal-arena: the chronicle could not be written to \"" << run.chronicleFile
                << "\"\n";
            return 2;
        }
        summary.add(r, run.war);
        if (!run.quiet) out << resultLine(r) << "\n";
        if (showProgress && (k + 1) % 10 == 0)
            progress << "\r" << (k + 1) << " / " << run.wars << " wars" << std::flush;
    }
    if (showProgress) progress << "\r" << std::string(30, ' ') << "\r" << std::flush;
    printSummary(out, summary);
    return summary.faults > 0 || !summary.broken.empty() ? 1 : 0;
}

} // namespace tarkhal
