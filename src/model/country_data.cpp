/*
 * Decodes the fixed-size country records of the data file into GameState and judges whether their
 * neighbour lists form a playable map. Fields are little-endian 16-bit values at fixed offsets.
 * The live state gets every out-of-range neighbour turned to 0. The fault check decodes the lists
 * as stored into a separate GameState, applies the start-up corrections and then runs mapFault.
 * Every reader of a neighbour list stops at its first 0.
 */
#include "model/country_data.h"

#include "model/world.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace tarkhal {

namespace {

i16 readI16(std::span<const std::uint8_t> rec, std::size_t offset) {
    // Little-endian: the bytes 0x2C, 0x01 give 300, and 0xFF, 0xFF give -1 through the unsigned
    // cast.
    return static_cast<i16>(static_cast<std::uint16_t>(rec[offset] | (rec[offset + 1] << 8)));
}

// Neighbour values as stored, or with every value that is no country turned
// into 0 so that it ends the list instead of indexing past the arrays.
enum class Neighbours { AsStored, Checked };

void decodeRecord(std::span<const std::uint8_t> rec, CountryRecord& out, Neighbours neighbours) {
    std::copy_n(rec.begin(), out.name.size(), out.name.begin());
    // Eight fields follow the name from offset 30, and the seven neighbour slots take offsets 46
    // to 59, which ends exactly at the record size of 60.
    out.mapX = readI16(rec, 30);
    out.mapY = readI16(rec, 32);
    out.width = readI16(rec, 34);
    out.height = readI16(rec, 36);
    out.sheetX = readI16(rec, 38);
    out.sheetY = readI16(rec, 40);
    out.labelX = readI16(rec, 42);
    out.labelY = readI16(rec, 44);
    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = readI16(rec, 46 + static_cast<std::size_t>(slot - 1) * 2);
        // Checked keeps only 1..kCountries; AsStored keeps bad values so that mapFault can name
        // them.
        const bool keep = neighbours == Neighbours::AsStored || (n >= 1 && n <= kCountries);
        out.neighbours[static_cast<std::size_t>(slot)] = keep ? n : i16{0};
    }
}

int decodeRecords(std::span<const std::uint8_t> bytes, GameState& state, Neighbours neighbours) {
    int read = 0;
    for (int n = 1; n <= kCountrySlots; ++n) {
        const std::size_t offset = static_cast<std::size_t>(n - 1) * kCountryRecordSize;
        // A short tail is not decoded, and records past the data keep what they held.
        if (offset + kCountryRecordSize > bytes.size()) break;
        decodeRecord(bytes.subspan(offset, kCountryRecordSize),
                     state.countryRecords[static_cast<std::size_t>(n)], neighbours);
        ++read;
    }
    return read;
}

// The first 50 records' worth of the file; false when it cannot be opened.
bool readFileStart(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in{path, std::ios::binary};
    if (!in) return false;
    bytes.resize(kCountryDataSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // gcount trims the buffer to what was read, so a short file yields fewer bytes for
    // countryDataFault to report, and bytes past the records are never read. An empty file still
    // counts as opened.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// The neighbour list of a country as the rules scan it: up to the first 0.
std::vector<i16> listOf(const GameState& state, int country) {
    std::vector<i16> list;
    const auto& slots = state.countryRecords[static_cast<std::size_t>(country)].neighbours;
    for (int slot = 1; slot <= kNeighbourSlots && slots[static_cast<std::size_t>(slot)] != 0;
         ++slot)
        list.push_back(slots[static_cast<std::size_t>(slot)]);
    return list;
}

bool lists(const GameState& state, int country, int neighbour) {
    const auto list = listOf(state, country);
    return std::find(list.begin(), list.end(), neighbour) != list.end();
}

} // namespace

std::string CountryRecord::trimmedName() const {
    std::string s(name.begin(), name.end());
    // The length 2 puts the NUL in the set, so trailing blanks and NULs are both cut. Only blanks
    // are cut in front, and a name made only of these gives empty.
    const auto end = s.find_last_not_of(" \0", std::string::npos, 2);
    if (end == std::string::npos) return {};
    const auto begin = s.find_first_not_of(' ');
    return s.substr(begin, end - begin + 1);
}

int readCountryRecords(std::span<const std::uint8_t> bytes, GameState& state) {
    return decodeRecords(bytes, state, Neighbours::Checked);
}

bool loadCountryData(const std::string& path, GameState& state) {
    std::vector<std::uint8_t> bytes;
    const bool opened = readFileStart(path, bytes);
    // Decoding runs even when the file did not open: no bytes decode no records, and the records
    // keep their earlier values.
    readCountryRecords(bytes, state);
    for (int n = 1; n <= kCountrySlots; ++n)
        state.countryColor[static_cast<std::size_t>(n)] = kWhite;
    return opened && countryDataFault(bytes).empty();
}

std::string mapFault(const GameState& state) {
    auto country = [](int c) { return "country " + std::to_string(c); };
    for (int c = 1; c <= kCountries; ++c) {
        const auto list = listOf(state, c);
        // Faults are tested in order, and the first one found is returned as the message.
        if (list.empty()) return country(c) + " has no neighbours";
        // The computer players' board summary reads six slots only.
        if (list.size() > 6) return country(c) + " has more than six neighbours";
        for (std::size_t k = 0; k < list.size(); ++k) {
            const i16 n = list[k];
            // Only lists decoded as stored reach this test, since Checked decoding turns such
            // values into 0.
            if (n < 1 || n > kCountries)
                return country(c) + " lists neighbour " + std::to_string(n) +
                       ", which is no country";
            if (n == c) return country(c) + " lists itself as its neighbour";
            // Only earlier entries are searched, so a repeat is reported at its second listing.
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(k), n) !=
                list.begin() + static_cast<std::ptrdiff_t>(k))
                return country(c) + " lists neighbour " + std::to_string(n) + " twice";
        }
    }
    // The rules read whichever list suits them: both must tell the same story.
    for (int c = 1; c <= kCountries; ++c)
        for (i16 n : listOf(state, c))
            if (!lists(state, n, c))
                return country(c) + " lists " + country(n) + " as its neighbour, but " +
                       country(n) + " does not list " + country(c);
    // Depth-first search from country 1 with an explicit stack. The earlier checks keep every
    // listed neighbour inside reached, and because the lists are symmetric, reaching every country
    // from 1 means the map is one piece.
    std::array<bool, kCountries + 1> reached{};
    std::vector<int> todo{1};
    reached[1] = true;
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        for (i16 n : listOf(state, c))
            if (!reached[static_cast<std::size_t>(n)]) {
                reached[static_cast<std::size_t>(n)] = true;
                todo.push_back(n);
            }
    }
    for (int c = 1; c <= kCountries; ++c)
        if (!reached[static_cast<std::size_t>(c)])
            return country(c) + " cannot be reached from " + country(1);
    return {};
}

std::string countryDataFault(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() < kCountryDataSize)
        return "the file holds " + std::to_string(bytes.size()) + " bytes of the " +
               std::to_string(kCountryDataSize) + " its 50 records take";
    // The lists as stored, with the slots that start-up always overwrites.
    auto map = std::make_unique<GameState>();
    // A separate GameState on the heap keeps the check from touching the live state.
    decodeRecords(bytes, *map, Neighbours::AsStored);
    // Corrections come first, so the slots that start-up overwrites are judged as they will be
    // played.
    applyAllMapCorrections(*map);
    return mapFault(*map);
}

std::string countryDataFileFault(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // Only here can a missing file be told apart from an empty one.
    if (!readFileStart(path, bytes)) return "the file cannot be opened";
    return countryDataFault(bytes);
}

i16 neighbourOf(const GameState& state, i16 country, int slot) {
    if (country < 1 || country > kCountrySlots || slot < 1 || slot > kNeighbourSlots) return 0;
    const auto& list = state.countryRecords[static_cast<std::size_t>(country)].neighbours;
    // A 0 in any earlier slot ends the list: slots 5, 9, 0, 12 give 0 for slot 4, as the rules
    // read it.
    for (int s = 1; s <= slot; ++s)
        if (list[static_cast<std::size_t>(s)] == 0) return 0;
    return list[static_cast<std::size_t>(slot)];
}

} // namespace tarkhal
