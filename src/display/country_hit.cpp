// Country hit test over the mask sheet.
#include "display/country_hit.h"

namespace tarkhal {

namespace {

// Fixed zones: whole-number ranges, both ends included.
struct Zone {
    int country;
    int xMin, xMax, yMin, yMax;
};
// -1 leaves that side of the zone open.
constexpr int kAny = -1; // no limit on that side
constexpr Zone kZones[] = {
    {3, 168, kAny, 78, 143},      {9, 121, 172, 259, 308},    {14, kAny, kAny, kAny, kAny},
    {15, kAny, 321, kAny, 225},   {19, 351, 384, 236, kAny},  {26, kAny, kAny, kAny, kAny},
    {30, 516, 556, 295, kAny},    {37, 626, kAny, 221, kAny}, {39, 560, 614, 348, 367},
    {41, kAny, kAny, kAny, kAny},
};

// Only the first zone listed for c counts; a zone open on all four sides hits everywhere in the
// rectangle.
bool inZone(int c, int x, int y) {
    for (const Zone& z : kZones) {
        if (z.country != c) continue;
        return (z.xMin == kAny || x >= z.xMin) && (z.xMax == kAny || x <= z.xMax) &&
               (z.yMin == kAny || y >= z.yMin) && (z.yMax == kAny || y <= z.yMax);
    }
    return false;
}

bool maskWhite(const QImage& mask, int x, int y) {
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height()) return false;
    // Only the colour bits are compared, so alpha is ignored; a point off the sheet never hits.
    return (mask.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
}

} // namespace

bool countryHit(const CountryRecords& records, const QImage& mask, int x, int y, int c) {
    if (c < 1 || c > kCountries) return false;
    const CountryRecord& r = records[static_cast<size_t>(c)];
    // Both ends are included, so the rectangle spans width + 1 pixels.
    if (x < r.mapX || x > r.mapX + r.width || y < r.mapY || y > r.mapY + r.height) return false;
    if (inZone(c, x, y)) return true;
    // The map point moves to the sheet by its offset inside the rectangle.
    return maskWhite(mask, r.sheetX + x - r.mapX, r.sheetY + y - r.mapY);
}

i16 countryAtPoint(const CountryRecords& records, const QImage& mask, int x, int y) {
    // Where countries overlap, the lowest-numbered one wins.
    for (i16 c = 1; c <= kCountries; ++c)
        if (countryHit(records, mask, x, y, c)) return c;
    // Fallbacks for the two top corners, tried only when no country hit.
    if (x < 52 && y < 204) return 38;
    if (x > 696 && y < 204) return 1;
    return 0;
}

} // namespace tarkhal
