// Drawing of the map background, mask and relief sheets.
#include "map_pictures.h"

#include "display/number_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace mapgen {

namespace {

// drawBackground fills the picture with this colour, and drawLanes and checkSeaLabels compare
// pixels against it exactly, so any other colour painted on a pixel makes that pixel count as not
// open sea.
constexpr QRgb kSea = 0xFF0000FFu;
constexpr QRgb kLand = 0xFFF2EAD3u;
constexpr QRgb kBorder = 0xFF1C1C2Cu;
constexpr QRgb kCoast = 0xFF10104Au;
constexpr QRgb kLaneDot = 0xFFD8E4FFu;

// A pixel counts as land if a country owns it or if it is part of the land drawn at the wrap
// edges. drawBackground uses this test to place coast pixels.
bool isLand(const Layout& l, int x, int y) {
    return l.owner.get(x, y, 0) || l.sliver.get(x, y, 0);
}

// Places a dot of 2s by 2s pixels every 5s pixels along each lane's polyline. `carry` is how far
// into the next segment the next dot falls. For example, with s = 1, a 12-pixel segment and carry
// 0, dots go at t = 0, 5 and 10; carry becomes 10 + 5 - 12 = 3, so the next segment starts at t =
// 3.
void drawLanes(const World& world, QImage& map, int s, std::string& error) {
    const double step = 5.0 * s;
    for (const Lane& lane : world.lanes) {
        double carry = 0;
        int dots = 0;
        for (size_t i = 0; i + 1 < lane.points.size(); ++i) {
            const Pt a{lane.points[i].x * s, lane.points[i].y * s};
            const Pt b{lane.points[i + 1].x * s, lane.points[i + 1].y * s};
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            for (double t = carry; t <= len; t += step) {
                const int x = static_cast<int>(std::lround(a.x + (b.x - a.x) * t / len));
                const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * t / len));
                bool clear = true; // keep the dots off coasts
                // The tested block runs from -s to 2s on each axis: the dot itself plus a margin
                // of s pixels. Every pixel of it must be inside the image and sea-coloured.
                // Earlier lane dots are not kSea, so where two lanes cross, the later lane is
                // refused there.
                for (int dy = -s; dy <= 2 * s && clear; ++dy)
                    for (int dx = -s; dx <= 2 * s; ++dx)
                        if (!map.valid(x + dx, y + dy) || map.pixel(x + dx, y + dy) != kSea)
                            clear = false;
                if (!clear) continue;
                for (int dy = 0; dy < 2 * s; ++dy)
                    for (int dx = 0; dx < 2 * s; ++dx) map.setPixel(x + dx, y + dy, kLaneDot);
                ++dots;
                // Only a dot that is actually placed moves `carry` on. Skipped positions leave it
                // at its last value.
                carry = t + step - len;
            }
            // Keeps the carry below one step and never negative before the next segment starts.
            carry = std::fmod(carry, step);
            if (carry < 0) carry = 0;
        }
        // Only the first lane with no visible dot is reported. An error that is already set is
        // never overwritten.
        if (dots == 0 && error.empty())
            error = "the sea lane between " + std::to_string(lane.a) + " and " +
                    std::to_string(lane.b) + " is too short to show";
    }
}

// Projects p onto the line ab and clamps the projection to the segment. Points past either end are
// therefore measured to that end, and a zero-length segment gives the distance to a. For example,
// p(3,1), a(0,0), b(2,0) gives t = 1.5, clamped to 1, so the distance is hypot(1,1) ≈ 1.41.
double segmentDistance(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Height of every shape pixel: a bevel along the country's edge, mountain
// ridges and a gentle rolling ground, kept low under the unit number.
// In a finer layout every measure is taken in map pixels, at the place on
// the map a pixel's centre lies.
Grid<float> heights(const World& world, const Layout& layout) {
    const int s = layout.scale, w = layout.shape.w, hgt = layout.shape.h;
    // Maps a grid index to the map coordinate of that pixel's centre. With s = 2, indices 0 and 1
    // give -0.25 and 0.25, which straddle map pixel 0's centre.
    const auto onMap = [s](int v) { return (v + 0.5) / s - 0.5; };
    Grid<std::uint8_t> inside(w, hgt, 0);
    for (size_t i = 0; i < inside.v.size(); ++i) inside.v[i] = layout.shape.v[i] ? 1 : 0;
    const Grid<float> dist = distanceInside(inside);
    Grid<float> h(w, hgt, 0.0f);
    Grid<float> calm(w, hgt, 1.0f);
    // Quiet ground under the number, fading out over a few pixels around it.
    for (int c = 1; c <= kCountries; ++c) {
        const Placed& p = layout.placed[static_cast<size_t>(c)];
        // The label box is 38 by 15 map pixels from the label position. The scan covers 8 extra
        // map pixels on every side, converted to grid pixels.
        const int x0 = p.labelX, x1 = p.labelX + 38, y0 = p.labelY, y1 = p.labelY + 15;
        for (int y = (y0 - 8) * s; y <= (y1 + 8) * s + s - 1; ++y)
            for (int x = (x0 - 8) * s; x <= (x1 + 8) * s + s - 1; ++x) {
                if (!calm.inside(x, y)) continue;
                const double mx = onMap(x), my = onMap(y);
                // Distance outside the box along whichever axis sticks out further; it is 0 inside
                // the box.
                const double d = std::max({x0 - mx, mx - x1, y0 - my, my - y1, 0.0});
                const double t = std::clamp(1.0 - d / 8.0, 0.0, 1.0);
                // Smoothstep falloff. Inside the box f = 0.3, at 4 map pixels out f = 0.65, and
                // from 8 out onward f = 1.
                const double f = 1.0 - 0.7 * t * t * (3 - 2 * t);
                // Taking the minimum keeps the quietest value where the surroundings of two labels
                // overlap.
                calm.at(x, y) = std::min(calm.at(x, y), static_cast<float>(f));
            }
    }
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside.at(x, y)) continue;
            const double mx = onMap(x), my = onMap(y);
            // The inside distance is turned from grid pixels into map pixels and capped at 5. The
            // bevel therefore rises from 0 at the edge to 1 five map pixels in.
            const double d = std::min(dist.at(x, y) / static_cast<float>(s), 5.0f) / 5.0;
            const double bevel = d * d * (3 - 2 * d);
            const double ground = valueNoise(mx / 16.0, my / 16.0, 77u) * 0.75 +
                                  valueNoise(mx / 6.0, my / 6.0, 91u) * 0.25;
            double ridge = 0;
            for (const Ridge& r : world.ridges)
                for (size_t i = 0; i + 1 < r.points.size(); ++i) {
                    const double e = segmentDistance(Pt{mx, my}, r.points[i], r.points[i + 1]);
                    if (e >= r.halfWidth) continue;
                    // f is 1 on the ridge line and 0 at halfWidth. Overlapping ridges take the
                    // highest value instead of adding up.
                    const double f = 1.0 - (e / r.halfWidth) * (e / r.halfWidth);
                    const double peaks = 0.55 + 0.45 * valueNoise(mx / 3.0, my / 3.0, 5u);
                    ridge = std::max(ridge, r.height * f * f * peaks);
                }
            // `calm` damps only the noise and the ridges. The edge bevel stays full under labels
            // too.
            h.at(x, y) = static_cast<float>(bevel * 2.2 +
                                            ((ground - 0.5) * 1.6 + ridge * 3.0) * calm.at(x, y));
        }
    return h;
}

} // namespace

// Owned pixels outside every shape become border lines. Sea pixels within s pixels of land on
// either axis become coast.
QImage drawBackground(const World& world, const Layout& layout, std::string& error) {
    const int s = layout.scale;
    QImage map(layout.owner.w, layout.owner.h, QImage::Format_RGB32);
    map.fill(kSea);
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x) {
            if (layout.owner.at(x, y)) {
                map.setPixel(x, y, layout.shape.at(x, y) ? kLand : kBorder);
            } else if (layout.sliver.at(x, y)) {
                // the land beyond the date line, hatched: it continues the
                // country on the other edge of the map
                map.setPixel(x, y, ((x + y) / (3 * s)) % 2 ? 0xFFD9D2BEu : 0xFFB8B09Au);
            } else {
                for (int dy = -s; dy <= s; ++dy)
                    for (int dx = -s; dx <= s; ++dx)
                        if (isLand(layout, x + dx, y + dy)) map.setPixel(x, y, kCoast);
            }
        }
    // Lanes are drawn last, so their all-sea test sees the coast pixels and stays clear of them.
    drawLanes(world, map, s, error);
    return map;
}

// Copies each country's shape from its map rectangle to its sheet rectangle, white on black.
// Pixels of other countries that lie inside a rectangle stay black.
QImage drawMask(const Layout& layout) {
    const int s = layout.scale;
    QImage mask(kSheetW * s, kSheetH * s, QImage::Format_RGB32);
    mask.fill(0xFF000000u);
    for (int c = 1; c <= kCountries; ++c) {
        const Placed& p = layout.placed[static_cast<size_t>(c)];
        for (int dy = 0; dy < p.height * s; ++dy)
            for (int dx = 0; dx < p.width * s; ++dx)
                if (layout.shape.get(p.mapX * s + dx, p.mapY * s + dy, 0) == c)
                    mask.setPixel(p.sheetX * s + dx, p.sheetY * s + dy, 0xFFFFFFFFu);
    }
    return mask;
}

// Shades each shape pixel by the angle between its surface normal and the light. The result is
// written at the country's sheet position.
QImage drawRelief(const World& world, const Layout& layout, Relief kind) {
    const Grid<float> h = heights(world, layout);
    // Light from the upper left, a little above the horizon.
    const double lx = -0.55, ly = -0.65, lz = 0.52;
    // Level ground gives shade = lz, so `lighten` equals `base` there. On flat ground the pixel
    // value is 191 for Main, 231 for Lite and 105 for Grey.
    const double flat = lz;
    double base = 64, gain = 230, lo = 8, hi = 200;
    if (kind == Relief::Lite) base = 24, gain = 130, lo = 0, hi = 110;
    if (kind == Relief::Grey) base = 150, gain = 260, lo = 70, hi = 232;
    const int s = layout.scale;
    QImage sheet(kReliefW * s, kReliefH * s, QImage::Format_RGB32);
    sheet.fill(0xFF000000u);
    for (int c = 1; c <= kCountries; ++c) {
        const Placed& p = layout.placed[static_cast<size_t>(c)];
        for (int dy = 0; dy < p.height * s; ++dy)
            for (int dx = 0; dx < p.width * s; ++dx) {
                const int x = p.mapX * s + dx, y = p.mapY * s + dy;
                if (layout.shape.get(x, y, 0) != c) continue;
                // slopes per map pixel, whatever the pixels of the grid
                const double gx = (h.get(x + 1, y, 0) - h.get(x - 1, y, 0)) * 0.5 * s;
                const double gy = (h.get(x, y + 1, 0) - h.get(x, y - 1, 0)) * 0.5 * s;
                const double nl = std::sqrt(gx * gx + gy * gy + 1.0);
                const double shade = (-gx * lx - gy * ly + lz) / nl;
                const double lighten = std::clamp(base + gain * (shade - flat), lo, hi);
                const int v = 255 - static_cast<int>(std::lround(lighten));
                sheet.setPixel(p.sheetX * s + dx, p.sheetY * s + dy, qRgb(v, v, v));
            }
    }
    return sheet;
}

QImage drawContinentMap(const World& world, const Layout& layout) {
    const int w = 295, h = 197;
    // The playable part of the map, x 0..745 and y 52..505, scaled down.
    const double sx = 746.0 / w, sy = 454.0 / h;
    QImage pic(w, h, QImage::Format_RGB32);
    pic.fill(kSea);
    auto continentOf = [&](int c) -> const Continent* {
        for (const Continent& k : world.continents)
            if (c >= k.first && c <= k.last) return &k;
        return nullptr;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // the country most pixels of the covered block belong to
            int counts[kCountries + 1] = {};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    // For example, x = 0 and i = 0 give (1/6) × 2.53 ≈ 0.42, which truncates to
                    // map column 0.
                    const int mx = static_cast<int>((x + (i + 0.5) / 3.0) * sx);
                    const int my = 52 + static_cast<int>((y + (j + 0.5) / 3.0) * sy);
                    const int c = layout.owner.get(mx, my, 0);
                    if (c >= 1 && c <= kCountries) ++counts[c];
                }
            int best = 0;
            for (int c = 1; c <= kCountries; ++c)
                if (counts[c] > counts[best]) best = c;
            // A country needs at least 3 of the 9 samples. A country outside every continent
            // leaves the pixel as sea.
            if (best && counts[best] >= 3)
                if (const Continent* k = continentOf(best))
                    pic.setPixel(x, y, qRgb(k->colour[0], k->colour[1], k->colour[2]));
        }
    // dark outline where continents meet the sea or each other
    QImage out = pic;
    // Neighbours are read from `pic` and written to `out`, so fresh outline pixels never trigger
    // more outline. Neighbours outside the picture are ignored.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = pic.pixel(x, y);
            if (c == kSea) continue;
            for (const auto& [dx, dy] :
                 {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}})
                if (pic.valid(x + dx, y + dy) && pic.pixel(x + dx, y + dy) != c)
                    out.setPixel(x, y, kCoast);
        }
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    for (const Continent& k : world.continents) {
        const QString text =
            QString::fromStdString(k.name) + QStringLiteral(" ") + QString::number(k.bonus);
        QPainterPath path;
        // Converts the name position from map to picture coordinates and centres the text on it
        // horizontally. The y value is the text baseline.
        const QPointF at((k.namePos.x) / sx - p.fontMetrics().horizontalAdvance(text) / 2.0,
                         (k.namePos.y - 52) / sy);
        path.addText(at, font, text);
        // A white stroke 3 pixels wide goes down first, and the dark fill is painted over it,
        // leaving a halo around each letter.
        p.setPen(QPen(QColor(255, 255, 255), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.fillPath(path, QColor(20, 20, 40));
    }
    p.end();
    return out;
}

// Checks the ink box of "8888" in both the small and the large number font at every labelled
// country's position. Each pixel of the box must be exactly the sea colour, so coast, land and
// lane dots all fail. The first failing country is reported.
bool checkSeaLabels(const World& world, const Layout& layout, const QImage& background,
                    std::string& error) {
    for (int large = 0; large < 2; ++large) {
        const tarkhal::NumberGlyphs glyphs(tarkhal::numberFont(large != 0, large != 0));
        const QRect box = glyphs.inkRect("8888");
        for (const auto& [n, c] : world.countries) {
            if (!c.hasLabel) continue;
            const Placed& p = layout.placed[static_cast<size_t>(n)];
            const QRect r = box.translated(p.labelX, p.labelY);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (background.pixel(x, y) != kSea) {
                        error =
                            "the number of country " + std::to_string(n) + " is not on open sea";
                        return false;
                    }
        }
    }
    return true;
}

} // namespace mapgen
