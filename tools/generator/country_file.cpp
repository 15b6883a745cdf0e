// Country data file records: name padded to 30 characters, the map
// rectangle, the sheet position, the label position, seven neighbour slots.
#include "country_file.h"

namespace mapgen {

namespace {
void put16(std::vector<char>& out, size_t at, int v) {
    const auto u = static_cast<unsigned>(static_cast<short>(v));
    out[at] = static_cast<char>(u & 0xFFu);
    out[at + 1] = static_cast<char>((u >> 8) & 0xFFu);
}
} // namespace

std::vector<char> countryFileBytes(const World& world, const Layout& layout) {
    constexpr size_t kRecord = 60;
    std::vector<char> out(50 * kRecord, 0); // records 43..50 stay all zero
    for (int c = 1; c <= kCountries; ++c) {
        const size_t base = static_cast<size_t>(c - 1) * kRecord;
        const Country& country = world.countries.at(c);
        const Placed& p = layout.placed[static_cast<size_t>(c)];
        for (size_t i = 0; i < 30; ++i)
            out[base + i] = i < country.name.size() ? country.name[i] : ' ';
        const int fields[8] = {p.mapX,   p.mapY,   p.width,  p.height,
                               p.sheetX, p.sheetY, p.labelX, p.labelY};
        for (size_t i = 0; i < 8; ++i) put16(out, base + 30 + 2 * i, fields[i]);
        for (size_t s = 0; s < 7; ++s)
            put16(out, base + 46 + 2 * s,
                  s < country.neighbours.size() ? country.neighbours[s] : 0);
    }
    return out;
}

} // namespace mapgen
