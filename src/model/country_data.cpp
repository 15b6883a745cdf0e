#include "model/country_data.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace tarkhal {

namespace {

i16 readI16(std::span<const std::uint8_t> rec, std::size_t offset) {
    return static_cast<i16>(static_cast<std::uint16_t>(rec[offset] | (rec[offset + 1] << 8)));
}

void decodeRecord(std::span<const std::uint8_t> rec, CountryRecord& out) {
    std::copy_n(rec.begin(), out.name.size(), out.name.begin());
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
        // A neighbour that is no country would index past the arrays: it ends the list.
        out.neighbours[static_cast<std::size_t>(slot)] = (n >= 1 && n <= kCountries) ? n : i16{0};
    }
}

} // namespace

std::string CountryRecord::trimmedName() const {
    std::string s(name.begin(), name.end());
    const auto end = s.find_last_not_of(" \0", std::string::npos, 2);
    if (end == std::string::npos) return {};
    const auto begin = s.find_first_not_of(' ');
    return s.substr(begin, end - begin + 1);
}

int readCountryRecords(std::span<const std::uint8_t> bytes, GameState& state) {
    int read = 0;
    for (int n = 1; n <= kCountrySlots; ++n) {
        const std::size_t offset = static_cast<std::size_t>(n - 1) * kCountryRecordSize;
        if (offset + kCountryRecordSize > bytes.size()) break;
        decodeRecord(bytes.subspan(offset, kCountryRecordSize),
                     state.countryRecords[static_cast<std::size_t>(n)]);
        ++read;
    }
    return read;
}

bool loadCountryData(const std::string& path, GameState& state) {
    std::vector<std::uint8_t> bytes;
    bool ok = false;
    if (std::ifstream in{path, std::ios::binary}) {
        // Never read more than the 50 records the program uses.
        bytes.resize(kCountryRecordSize * kCountrySlots);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        ok = bytes.size() == kCountryRecordSize * kCountrySlots;
    }
    readCountryRecords(bytes, state);
    for (int n = 1; n <= kCountrySlots; ++n)
        state.countryColor[static_cast<std::size_t>(n)] = kWhite;
    return ok;
}

std::string countryDataErrorText() {
    return "There was an error reading the file 'Vorl44INI.dat'.\r\n"
           "It is either missing or corrupted. Please re-install\r\n"
           "Tarkhal.";
}

i16 neighbourOf(const GameState& state, i16 country, int slot) {
    if (country < 1 || country > kCountrySlots || slot < 1 || slot > kNeighbourSlots) return 0;
    const auto& list = state.countryRecords[static_cast<std::size_t>(country)].neighbours;
    for (int s = 1; s <= slot; ++s)
        if (list[static_cast<std::size_t>(s)] == 0) return 0;
    return list[static_cast<std::size_t>(slot)];
}

} // namespace tarkhal
