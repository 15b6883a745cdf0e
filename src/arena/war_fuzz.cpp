/*
 * Fuzzes the game's loading of war files and of the country data file. Six varied computer wars
 * are played first, with every hand-over saved and reopened, and the saved files are pooled. Each
 * war-file round mutates a pooled copy, makes every army a computer, writes it and plays a few
 * turns if the game opens it. The data-file rounds do the same with mutated country data.
 */
#include "arena/war_fuzz.h"

#include "ai/computer_hooks.h"
#include "arena/arena_war.h"
#include "arena/war_table.h"
#include "model/country_data.h"
#include "setup/player_types.h"
#include "setup/war_commands.h"
#include "setup/war_file.h"
#include "setup/war_folder.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>

namespace tarkhal {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kFirstField = 550; // the 16-bit fields after the title and description
constexpr std::size_t kNeighbourField = 46;
// Edge values written into fields by the mutations.
constexpr i16 kInteresting[] = {0,  1,  -1, 2,  6,   7,   13,  14,    15,    42,
                                43, 50, 51, 99, 255, 256, 400, 32000, 32767, -32768};

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Fields are little-endian: bytes 0x34 then 0x12 read as 0x1234.
i16 get16(const Bytes& b, std::size_t at) {
    return static_cast<i16>(b[at] | (b[at + 1] << 8));
}

void put16(Bytes& b, std::size_t at, i16 value) {
    // A field whose second byte lies past the end, as after a cut, is left alone.
    if (at + 1 >= b.size()) return;
    b[at] = static_cast<std::uint8_t>(value & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Saves the war at every hand-over, as the game would on "Save war", and
// opens the file again; good files may be kept as seeds for the mutations.
class SaveAndReopen final : public TurnHooks {
  public:
    std::vector<Bytes>* keep = nullptr;
    std::string fault;
    int reopened = 0;
    void saveTurnRecord(Battlefield& game, i16) override {
        // After the first fault nothing more is saved, so the fault kept is the first.
        if (!fault.empty()) return;
        if (!saveWar(game, "Fuzz saved", "", false)) {
            fault = "a war could not be saved";
            return;
        }
        const auto bytes = readWarBytes(warFilePath(game.warsFolder(), "Fuzz saved"));
        std::string why;
        if (!bytes || !readWarRecord(*bytes, &why)) {
            fault = "the game saved a war it refuses to open (" + why + ")";
            return;
        }
        ++reopened;
        // keep is set only while the good wars are played, so files from mutated rounds never join
        // the pool.
        if (keep) keep->push_back(*bytes);
    }
};

// A war table whose hand-overs go through SaveAndReopen.
struct FuzzTable {
    WarTable table;
    SaveAndReopen saver;
    FuzzTable(std::uint64_t seed, const std::string& world, const std::string& scratch)
        : table(seed, world) {
        table.game.programFolder = scratch;
        // With the saver among the game's hooks, every hand-over during playOn saves and reopens
        // the war.
        table.game.hooks.add(saver);
    }
};

// Plays `turns` hand-overs with the arena's checks after every step; what went
// wrong, empty when nothing did.
std::string playFewTurns(FuzzTable& t, int turns, long long& played) {
    const ArenaResult r = playOn(t.table, 0, turns, true);
    played += r.turns;
    // Faults from the arena run come before the saver's; the first non-empty one is returned.
    for (const std::string& f : {r.fault, r.broken, t.saver.fault})
        if (!f.empty()) return f;
    return {};
}

ArenaOptions variedWar(std::uint64_t n) {
    ArenaOptions o;
    // Three to six armies; 0 keeps an army out of the war.
    const i16 smart = kSmartComputer, average = kAverageComputer, none = 0;
    // Worked example: n 0 leaves the last three armies out, three armies in all; n 5 gives six,
    // with Smart, Average and Smart after the first three.
    o.playerTypes = {average,
                     smart,
                     average,
                     n % 2 ? smart : none,
                     n % 3 ? average : none,
                     n % 4 ? smart : none};
    o.cardOption = static_cast<i16>(n % 3);
    o.capture = n % 2 == 0;
    o.missions = n % 3 == 1;
    o.supplyOption = static_cast<i16>(n % 3);
    o.extraUnits = n % 4 == 3;
    return o;
}

// Wars saved at their hand-overs, the material of the mutations.
std::vector<Bytes> goodWars(const FuzzOptions& o, const std::string& world,
                            const std::string& scratch, FuzzReport& report) {
    std::vector<Bytes> pool;
    // Seeds run from o.seed*31 to o.seed*31+5. A war that cannot be declared is skipped, and a war
    // that faults still leaves its saved files in the pool.
    for (std::uint64_t n = 0; n < 6; ++n) {
        FuzzTable t(o.seed * 31 + n, world, scratch);
        t.saver.keep = &pool;
        if (!declareArenaWar(t.table.game, variedWar(n))) continue;
        if (const std::string f = playFewTurns(t, 60, report.turnsPlayed); !f.empty())
            report.faults.push_back("good war " + std::to_string(n) + ": " + f);
        report.savesReopened += t.saver.reopened;
    }
    return pool;
}

// Damage that knows nothing of the layout: a changed byte or a file cut short.
void flipOrCut(Bytes& b, std::mt19937_64& rng, bool cut) {
    if (cut)
        b.resize(rng() % b.size());
    else
        b[rng() % b.size()] ^= static_cast<std::uint8_t>(1 + rng() % 255);
}

void mutateWarFile(Bytes& b, std::mt19937_64& rng) {
    const int changes = 1 + static_cast<int>(rng() % 3);
    // The loop stops early once a cut leaves the file no longer than kFirstField+2 bytes.
    for (int k = 0; k < changes && b.size() > kFirstField + 2; ++k) {
        const std::size_t fields = (b.size() - kFirstField) / 2;
        // at is an even offset from kFirstField: with 600 bytes there are 25 fields, and at runs
        // from 550 to 598.
        const std::size_t at = kFirstField + 2 * (rng() % fields);
        // Kinds 0 and 1 damage blindly, kind 2 copies another field's value, and kinds 3 and 4
        // write an edge value, two chances in five.
        switch (const auto kind = rng() % 5) {
        case 0:
        case 1:
            flipOrCut(b, rng, kind == 1);
            break;
        case 2: // the value of another field
            put16(b, at, get16(b, kFirstField + 2 * (rng() % fields)));
            break;
        default:
            put16(b, at, kInteresting[rng() % std::size(kInteresting)]);
            break;
        }
    }
}

void mutateCountryData(Bytes& b, std::mt19937_64& rng) {
    const int changes = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < changes && !b.empty(); ++k) {
        const std::size_t record = rng() % kCountrySlots;
        const std::size_t slot = rng() % kNeighbourSlots;
        // at is the neighbour slot `slot` of country record `record`, two bytes per slot after
        // kNeighbourField.
        const std::size_t at = record * kCountryRecordSize + kNeighbourField + 2 * slot;
        switch (const auto kind = rng() % 4) {
        case 0:
        case 1:
            flipOrCut(b, rng, kind == 1);
            break;
        default:
            // Half the time this writes an edge value, otherwise a real country number from 1 to
            // kCountries.
            put16(b, at,
                  rng() % 2 ? kInteresting[rng() % std::size(kInteresting)]
                            : static_cast<i16>(1 + rng() % kCountries));
            break;
        }
    }
}

// People play no part in the fuzz: the armies of a file the game takes are
// given to computer players, so that every turn is played.
void computersOnly(Bytes& b) {
    auto record = readWarRecord(b);
    // A file that does not parse as a war record is left as mutated, for the game to refuse or
    // take.
    if (!record) return;
    for (PlayerRecord& p : record->snapshotPlayers)
        if (p.playerType == kHuman || p.playerType == kRemotePlayer)
            p.playerType = kAverageComputer;
    b = writeWarRecord(*record);
}

std::string where(const char* what, int round, std::uint64_t seed) {
    return std::string(what) + " " + std::to_string(round) + " (seed " + std::to_string(seed) +
           "): ";
}

} // namespace

FuzzReport fuzzFiles(const FuzzOptions& o, const std::string& world, const std::string& scratch) {
    FuzzReport report;
    std::mt19937_64 rng(o.seed);
    const std::vector<Bytes> pool = goodWars(o, world, scratch, report);
    for (int round = 0; round < o.warFiles && !pool.empty(); ++round) {
        Bytes b = pool[rng() % pool.size()];
        mutateWarFile(b, rng);
        computersOnly(b);
        writeBytes((fs::path(scratch) / "Fuzz.tkh").string(), b);
        // Each round's table gets a fresh seed from the same engine, and that seed is reported
        // with any fault.
        const std::uint64_t seed = rng();
        FuzzTable t(seed, world, scratch);
        ++report.warFiles;
        // A file the game refuses to open is counted as tried, not taken, and is no fault.
        if (!openChosenWar(t.table.game, "Fuzz")) continue;
        ++report.warFilesTaken;
        if (const std::string f = playFewTurns(t, o.turns, report.turnsPlayed); !f.empty())
            report.faults.push_back(where("war file", round, seed) + f);
        report.savesReopened += t.saver.reopened;
    }

    // The good data is read once; every round mutates a fresh copy.
    const Bytes data = fileBytes((fs::path(world) / kCountryDataFile).string());
    const fs::path dataFolder = fs::path(scratch) / "world";
    fs::create_directories(dataFolder);
    for (int round = 0; round < o.dataFiles; ++round) {
        Bytes b = data;
        mutateCountryData(b, rng);
        writeBytes((dataFolder / kCountryDataFile).string(), b);
        const std::uint64_t seed = rng();
        // The table loads its world from the scratch copy, so worldLoaded tells whether the game
        // took the mutated data.
        FuzzTable t(seed, dataFolder.string(), scratch);
        ++report.dataFiles;
        if (!t.table.worldLoaded) continue;
        ++report.dataFilesTaken;
        // Unlike a refused war file, a war refused on data the game took is reported as a fault.
        if (!declareArenaWar(t.table.game, variedWar(seed))) {
            report.faults.push_back(where("data file", round, seed) + "the war was refused");
            continue;
        }
        if (const std::string f = playFewTurns(t, o.turns, report.turnsPlayed); !f.empty())
            report.faults.push_back(where("data file", round, seed) + f);
        report.savesReopened += t.saver.reopened;
    }
    return report;
}

void printFuzzReport(std::ostream& out, const FuzzReport& r) {
    out << "war files: " << r.warFiles << " tried, " << r.warFilesTaken << " taken and played\n"
        << "country data files: " << r.dataFiles << " tried, " << r.dataFilesTaken
        << " taken and played\n"
        << "turns played: " << r.turnsPlayed << ", wars saved and reopened: " << r.savesReopened
        << "\n";
    for (const std::string& f : r.faults) out << "FAULT " << f << "\n";
    out << "fuzz: " << r.faults.size() << " faults\n";
}

} // namespace tarkhal
