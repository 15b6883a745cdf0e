// Rasterising the world, placing rectangles and labels, checking the map.
#include "layout.h"

#include "display/number_glyphs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace mapgen {

// Corners are inclusive, in map pixels; the checks below use <= on both ends. No land pixel or
// number label may overlap one of these rectangles.
const std::vector<Area> kPanels = {
    {312, 64, 449, 137},  // dice panel
    {0, 250, 190, 505},   // transfer rates, turn buttons, information panel
    {424, 440, 649, 505}, // card panel
};

namespace {

// Stores the message and returns false, so a check can end with return fail(...).
bool fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

// Formats a point as "(x, y)" for error messages.
std::string at(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Union of the ink of " 888" in every number font, with a pixel of margin.
QRect labelBox() {
    // An empty QRect is neutral for |=, so the box is the union over three fonts: regular small,
    // bold small and bold large. Large without bold is skipped.
    QRect box;
    for (bool bold : {false, true})
        for (bool large : {false, true}) {
            if (large && !bold) continue;
            const tarkhal::NumberGlyphs glyphs(tarkhal::numberFont(bold, large));
            box |= glyphs.inkRect(" 888");
        }
    return box.adjusted(-1, -1, 1, 1);
}

QRect seaLabelBox() {
    QRect box;
    for (bool large : {false, true}) {
        // Passing large for both arguments measures exactly two fonts, regular small and bold
        // large. Unlike labelBox, no margin is added.
        const tarkhal::NumberGlyphs glyphs(tarkhal::numberFont(large, large));
        box |= glyphs.inkRect("8888");
    }
    return box;
}

void rasterise(const World& world, Layout& layout, int s) {
    // owner ends up holding 0 for sea, a country number, or 255 for land no country or region
    // claimed. shape is owner with the border pixels cleared to 0.
    const int w = kMapW * s, h = kMapH * s;
    const auto scaled = [s](Polygon poly) {
        for (Pt& q : poly) q = Pt{q.x * s, q.y * s};
        return poly;
    };
    layout.scale = s;
    // Land masses in file order (a sea cuts out what came before it); a land
    // mass that is wholly one country takes that country whatever the
    // regions say. Elsewhere regions decide, the later one on top.
    Grid<std::uint8_t> land(w, h, 0);
    // Each land mass gets id i+1. A sea writes 0 into both grids, cutting out whatever earlier
    // masses covered.
    Grid<std::uint16_t> mass(w, h, 0); // which land mass a pixel is on
    for (size_t i = 0; i < world.lands.size(); ++i) {
        const Land& l = world.lands[i];
        const Polygon outline =
            scaled(l.rough ? roughen(l.outline, 3.0, 2.6, 1234567u) : l.outline);
        const std::uint8_t value =
            l.sea ? 0 : static_cast<std::uint8_t>(l.country ? l.country : 255);
        const auto id = static_cast<std::uint16_t>(l.sea ? 0 : i + 1);
        fillPolygon(outline, w, h, [&](int x, int y) {
            land.at(x, y) = value;
            mass.at(x, y) = id;
        });
    }
    Grid<std::uint8_t> region(w, h, 0);
    for (const auto& [n, poly] : world.regions)
        fillPolygon(scaled(poly), w, h,
                    [&, n = n](int x, int y) { region.at(x, y) = static_cast<std::uint8_t>(n); });
    layout.owner = Grid<std::uint8_t>(w, h, 0);
    // Borders drawn as straight lines look ruled; each pixel takes the
    // region of a point nearby on the same land mass, moved by a smooth
    // noise field, which makes every border wander a little and keeps the
    // regions seamless. The field is read where the pixel lies on the map,
    // so that a finer drawing wanders the same way.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t l = land.at(x, y);
            if (!l) continue;
            // The pixel centre is mapped back to scale-1 map coordinates. At s=1 this gives x
            // itself; at s=2, x=3 gives 3.5/2 - 0.5 = 1.25.
            const double mx = (x + 0.5) / s - 0.5, my = (y + 0.5) / s - 0.5;
            // The offset combines two noise layers with periods of 7 and 2.5 map pixels, weighted
            // 5 and 2. It is in map pixels and is multiplied by s below to give device pixels.
            const double dx = (valueNoise(mx / 7.0, my / 7.0, 11u) - 0.5) * 5.0 +
                              (valueNoise(mx / 2.5, my / 2.5, 12u) - 0.5) * 2.0;
            const double dy = (valueNoise(mx / 7.0, my / 7.0, 13u) - 0.5) * 5.0 +
                              (valueNoise(mx / 2.5, my / 2.5, 14u) - 0.5) * 2.0;
            const int sx = std::clamp(x + static_cast<int>(std::lround(dx * s)), 0, w - 1);
            const int sy = std::clamp(y + static_cast<int>(std::lround(dy * s)), 0, h - 1);
            // The displaced sample is used only if it lies on the same land mass and inside some
            // region. Otherwise a region could leak across water onto another island or into a
            // gap.
            const bool same = mass.at(sx, sy) == mass.at(x, y) && region.at(sx, sy);
            const std::uint8_t r = same ? region.at(sx, sy) : region.at(x, y);
            // A land mass fixed to one country wins. Otherwise the region decides, and land with
            // neither stays 255, which checkPlacement rejects.
            layout.owner.at(x, y) = l != 255 ? l : r ? r : 255;
        }
    layout.sliver = Grid<std::uint8_t>(w, h, 0);
    for (const Sliver& sl : world.slivers)
        fillPolygon(scaled(sl.outline), w, h, [&](int x, int y) {
            // Slivers go into their own grid and do not change owner. checkPlacement and
            // placeLabels treat them as land.
            layout.sliver.at(x, y) = static_cast<std::uint8_t>(sl.country);
        });
    // A border line runs along the right and lower edge of a country where
    // another country lies beyond, so two countries are one dark map pixel apart.
    layout.shape = layout.owner;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = layout.owner.at(x, y);
            if (c == 0) continue;
            // Looking s pixels right and down makes each border s device pixels thick, one map
            // pixel at any scale. At s=2, a pixel of country 3 with country 5 two pixels to its
            // right is cleared. Sea neighbours (0) leave no border.
            for (int k = 1; k <= s; ++k) {
                const int r = layout.owner.get(x + k, y, 0), d = layout.owner.get(x, y + k, 0);
                if ((r && r != c) || (d && d != c)) layout.shape.at(x, y) = 0;
            }
        }
}

// Every country is processed even after an error so all labels get positions. Only the first
// message is kept.
bool placeLabels(const World& world, Layout& layout, std::string& error) {
    const QRect box = labelBox();
    const QRect seaBox = seaLabelBox();
    for (int c = 1; c <= kCountries; ++c) {
        const Country& country = world.countries.at(c);
        Placed& p = layout.placed[static_cast<size_t>(c)];
        if (country.hasLabel) {
            p.labelX = country.labelX;
            p.labelY = country.labelY;
            const QRect r = seaBox.translated(p.labelX, p.labelY);
            // The one-pixel ring around the box is checked as well. get's default of 1 makes a box
            // touching the map edge count as not on open sea.
            for (int y = r.top() - 1; y <= r.bottom() + 1; ++y)
                for (int x = r.left() - 1; x <= r.right() + 1; ++x)
                    if ((layout.owner.get(x, y, 1) || layout.sliver.get(x, y, 1)) && error.empty())
                        error = "country " + std::to_string(c) + ": its label at " +
                                at(p.labelX, p.labelY) + " is not on open sea";
            continue;
        }
        Grid<std::uint8_t> inside(kMapW, kMapH, 0);
        double cx = 0, cy = 0;
        long n = 0;
        int x0 = kMapW, y0 = kMapH, x1 = -1, y1 = -1;
        for (int y = 0; y < kMapH; ++y)
            for (int x = 0; x < kMapW; ++x)
                if (layout.shape.at(x, y) == c) {
                    inside.at(x, y) = 1;
                    cx += x;
                    cy += y;
                    ++n;
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        // Outside the grid, get returns 0. Any candidate box covering a pixel with distance 0 or
        // less is rejected.
        const Grid<float> dist = distanceInside(inside);
        const Pt aim = country.hasHint
                           ? country.hint
                           : Pt{cx / static_cast<double>(n), cy / static_cast<double>(n)};
        double best = -1e9;
        bool found = false;
        // The offsets cover every box position that overlaps the country's bounding box. At the
        // first lx, the box's right edge sits on x0.
        for (int ly = y0 - box.bottom(); ly <= y1 - box.top(); ++ly)
            for (int lx = x0 - box.right(); lx <= x1 - box.left(); ++lx) {
                const QRect r = box.translated(lx, ly);
                float depth = 1e9f;
                // The scan stops as soon as a pixel with depth 0 or less is found, since that
                // position is rejected anyway.
                for (int y = r.top(); y <= r.bottom() && depth > 0; ++y)
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const float d = dist.get(x, y, 0.0f);
                        if (d < depth) depth = d;
                        if (depth <= 0) break;
                    }
                if (depth <= 0) continue;
                const double ex = r.center().x() - aim.x, ey = r.center().y() - aim.y;
                // Depth is capped at 4 and each unit is worth 40 px of distance from the aim. For
                // example, depth 4 at 60 px from the aim scores 100 and beats depth 2 at 10 px,
                // which scores 70.
                const double score = std::min(depth, 4.0f) * 40.0 - std::sqrt(ex * ex + ey * ey);
                if (score > best) {
                    best = score;
                    p.labelX = lx;
                    p.labelY = ly;
                    found = true;
                }
            }
        if (!found && error.empty())
            error = "country " + std::to_string(c) + " (" + country.name +
                    ") has no room for its number";
    }
    return error.empty();
}

// area is added to, not reset, so the Layout must arrive with zero areas.
bool placeRectangles(const World& world, Layout& layout, std::string& error) {
    const QRect seaBox = seaLabelBox();
    for (int c = 1; c <= kCountries; ++c) {
        Placed& p = layout.placed[static_cast<size_t>(c)];
        int x0 = kMapW, y0 = kMapH, x1 = -1, y1 = -1;
        for (int y = 0; y < kMapH; ++y)
            for (int x = 0; x < kMapW; ++x)
                if (layout.shape.at(x, y) == c) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                    ++p.area;
                }
        if (p.area == 0) return fail(error, "country " + std::to_string(c) + " has no land");
        // An island whose number stands on the sea takes the number into
        // its rectangle, so that its zone makes the number clickable.
        if (world.countries.at(c).hasLabel) {
            const QRect r = seaBox.translated(p.labelX, p.labelY);
            x0 = std::min(x0, r.left()), x1 = std::max(x1, r.right());
            y0 = std::min(y0, r.top()), y1 = std::max(y1, r.bottom());
        }
        p.mapX = x0;
        p.mapY = y0;
        p.width = x1 - x0 + 1;
        p.height = y1 - y0 + 1;
    }
    // Skyline packing onto the mask sheet, tallest first. Each rectangle
    // keeps one black column and row after it: the hit test includes the
    // pixel just past the right and lower edge.
    std::vector<int> order;
    for (int c = 1; c <= kCountries; ++c) order.push_back(c);
    // The stable sort keeps country order among equal sizes, so the packing is the same every run.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Placed &pa = layout.placed[static_cast<size_t>(a)],
                     &pb = layout.placed[static_cast<size_t>(b)];
        if (pa.height != pb.height) return pa.height > pb.height;
        return pa.width > pb.width;
    });
    // For each sheet column, sky holds the first free row.
    std::vector<int> sky(kSheetW, 0);
    for (int c : order) {
        Placed& p = layout.placed[static_cast<size_t>(c)];
        const int w = p.width + 1, h = p.height + 1;
        int bestX = -1, bestY = kSheetH + 1;
        // Each x takes the highest skyline under the w columns it would cover. The lowest such top
        // wins, and the strict < keeps the leftmost on ties. With sky 0,0,5,0 and w=2, x=0 gives
        // top 0 and wins.
        for (int x = 0; x + w <= kSheetW; ++x) {
            int top = 0;
            for (int i = x; i < x + w; ++i) top = std::max(top, sky[static_cast<size_t>(i)]);
            if (top < bestY) {
                bestY = top;
                bestX = x;
            }
        }
        // bestX stays -1 only when a rectangle is wider than the sheet.
        if (bestX < 0 || bestY + h > kSheetH)
            return fail(error,
                        "the mask sheet is full: country " + std::to_string(c) + " does not fit");
        p.sheetX = bestX;
        p.sheetY = bestY;
        // The skyline rises by h, which includes the spare black row.
        for (int i = bestX; i < bestX + w; ++i) sky[static_cast<size_t>(i)] = bestY + h;
    }
    return true;
}

bool checkPlacement(const World& world, const Layout& layout, std::string& error) {
    for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x) {
            const int c = layout.owner.at(x, y);
            if (c == 255) return fail(error, "land at " + at(x, y) + " belongs to no country");
            if (c == 0 && !layout.sliver.at(x, y)) continue;
            // Land and slivers must stay within x 0..745 and y 52..505.
            if (x > 745 || y < 52 || y > 505)
                return fail(error, "land out of sight at " + at(x, y));
            for (const Area& a : kPanels)
                if (x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1)
                    return fail(error, "land under a panel at " + at(x, y));
        }
    for (int c = 1; c <= kCountries; ++c) {
        const Placed& p = layout.placed[static_cast<size_t>(c)];
        // A label is taken as 40 x 16 pixels from its position for these bounds and panel tests.
        if (p.labelX < 0 || p.labelX + 40 > 745 || p.labelY < 52 || p.labelY + 16 > 505)
            return fail(error, "label of country " + std::to_string(c) + " out of sight");
        for (const Area& a : kPanels)
            if (p.labelX + 40 >= a.x0 && p.labelX <= a.x1 && p.labelY + 16 >= a.y0 &&
                p.labelY <= a.y1)
                return fail(error, "label of country " + std::to_string(c) + " under a panel");
    }
    // Geometry and neighbour lists tell the same story: touching countries
    // are neighbours, and every other pair of neighbours has a sea lane.
    std::set<std::pair<int, int>> touching, lanes;
    // Contacts are read from owner, not shape, so the cleared border pixels do not hide two
    // countries touching.
    for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x) {
            const int c = layout.owner.at(x, y);
            if (!c) continue;
            for (const int d : {layout.owner.get(x + 1, y, 0), layout.owner.get(x, y + 1, 0)})
                if (d && d != c) touching.insert({std::min(c, d), std::max(c, d)});
        }
    for (const Lane& l : world.lanes) lanes.insert({std::min(l.a, l.b), std::max(l.a, l.b)});
    std::string mismatch;
    for (const auto& [n, c] : world.countries)
        for (int m : c.neighbours) {
            const std::pair<int, int> key{std::min(n, m), std::max(n, m)};
            // n < m reports each pair once. checkNeighbours has already made the lists symmetric.
            if (n < m && !touching.count(key) && !lanes.count(key))
                mismatch += "; neighbours " + std::to_string(n) + " and " + std::to_string(m) +
                            " neither touch nor have a sea lane";
        }
    auto listed = [&](int a, int b) {
        const auto& v = world.countries.at(a).neighbours;
        return std::find(v.begin(), v.end(), b) != v.end();
    };
    for (const auto& [a, b] : touching)
        if (!listed(a, b))
            mismatch += "; countries " + std::to_string(a) + " and " + std::to_string(b) +
                        " touch but are not neighbours";
    for (const auto& [a, b] : lanes)
        if (!listed(a, b))
            mismatch += "; a sea lane joins " + std::to_string(a) + " and " + std::to_string(b) +
                        ", which are not neighbours";
    // substr(2) drops the leading "; " of the joined messages.
    if (!mismatch.empty()) return fail(error, mismatch.substr(2));
    return true;
}

} // namespace

bool checkNeighbours(const World& world, std::string& error) {
    for (int c = 1; c <= kCountries; ++c)
        if (!world.countries.count(c))
            return fail(error, "country " + std::to_string(c) + " is missing");
    // Countries 1..kCountries are all present, so any further entry is a number beyond them.
    if (world.countries.size() != kCountries)
        return fail(error, "countries beyond 42 are described");
    for (const auto& [n, c] : world.countries) {
        if (c.neighbours.empty() || c.neighbours.size() > 6)
            return fail(error, "country " + std::to_string(n) + " must have one to six neighbours");
        if (c.name.empty() || c.name.size() > 30)
            return fail(error,
                        "country " + std::to_string(n) + ": name must have 1..30 characters");
        std::set<int> seen;
        for (int m : c.neighbours) {
            if (m < 1 || m > kCountries || m == n || !seen.insert(m).second)
                return fail(error, "country " + std::to_string(n) + " has a bad neighbour " +
                                       std::to_string(m));
            const auto& back = world.countries.at(m).neighbours;
            if (std::find(back.begin(), back.end(), n) == back.end())
                return fail(error, "neighbours " + std::to_string(n) + " and " + std::to_string(m) +
                                       " are not symmetric");
        }
    }
    // Slots count from 1, and a slot past the end of the list reads 0. So slot(26, 4) == 0
    // requires country 26 to have at most three neighbours.
    auto slot = [&](int c, size_t s) -> int {
        const auto& v = world.countries.at(c).neighbours;
        return s <= v.size() ? v[s - 1] : 0;
    };
    if (slot(28, 2) != 27 || slot(17, 5) != 20 || slot(26, 4) || slot(26, 5) || slot(37, 4) ||
        slot(37, 5))
        return fail(error, "the fixed neighbour slots of countries 17, 26, 28 and 37 do not hold");
    // An entry country has at least one neighbour outside its continent's range. The list is built
    // in ascending order and must equal k.entries exactly, order included.
    for (const Continent& k : world.continents) {
        std::vector<int> entries;
        for (int c = k.first; c <= k.last; ++c)
            for (int m : world.countries.at(c).neighbours)
                if (m < k.first || m > k.last) {
                    entries.push_back(c);
                    break;
                }
        if (entries != k.entries)
            return fail(error, "the entry countries of " + k.name + " are not as listed");
    }
    // A depth-first walk from country 1. With symmetric lists, reaching all countries shows the
    // map is connected.
    std::set<int> reached{1};
    std::vector<int> todo{1};
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        for (int m : world.countries.at(c).neighbours)
            if (reached.insert(m).second) todo.push_back(m);
    }
    if (reached.size() != kCountries) return fail(error, "not every country can be reached");
    return true;
}

// Rasterises at scale 1. Each check writes into first, and error keeps only the earliest failure.
// checkPlacement runs only when everything before it passed.
bool buildLayout(const World& world, Layout& layout, std::string& error) {
    for (int c = 1; c <= kCountries; ++c)
        if (!world.countries.count(c))
            return fail(error, "country " + std::to_string(c) + " is missing");
    rasterise(world, layout, 1);
    // Every step runs, so that a preview can show the map while it is wrong.
    std::string first;
    if (!placeLabels(world, layout, first)) error = first;
    if (!placeRectangles(world, layout, first) && error.empty()) error = first;
    if (!checkNeighbours(world, first) && error.empty()) error = first;
    if (error.empty()) checkPlacement(world, layout, error);
    return error.empty();
}

Layout fineLayout(const World& world, const Layout& base, int scale) {
    Layout fine;
    rasterise(world, fine, scale);
    // The rectangles and labels of the scale-1 layout are reused unchanged; only the rasters are
    // redrawn.
    fine.placed = base.placed;
    // The rasters of the two sizes may differ by a fraction of a map pixel
    // along a coast; a shape never leaves the rectangle the game paints.
    for (int y = 0; y < fine.shape.h; ++y)
        for (int x = 0; x < fine.shape.w; ++x) {
            const int c = fine.shape.at(x, y);
            if (!c) continue;
            const Placed& p = fine.placed[static_cast<size_t>(c)];
            // A fine pixel maps to its map pixel by integer division. At scale 2, fine pixel (101,
            // 41) is map pixel (50, 20).
            const int mx = x / scale, my = y / scale;
            if (mx < p.mapX || my < p.mapY || mx >= p.mapX + p.width || my >= p.mapY + p.height)
                fine.shape.at(x, y) = 0;
        }
    return fine;
}

} // namespace mapgen

#include "display/country_hit.h"

namespace mapgen {

bool checkHits(const Layout& layout, const QImage& mask, std::string& error) {
    // The records start zeroed, index 0 included, and only the fields the hit test reads are
    // filled from the placement.
    tarkhal::CountryRecords records{};
    for (int c = 1; c <= kCountries; ++c) {
        const Placed& p = layout.placed[static_cast<size_t>(c)];
        tarkhal::CountryRecord& r = records[static_cast<size_t>(c)];
        r.mapX = static_cast<tarkhal::i16>(p.mapX);
        r.mapY = static_cast<tarkhal::i16>(p.mapY);
        r.width = static_cast<tarkhal::i16>(p.width);
        r.height = static_cast<tarkhal::i16>(p.height);
        r.sheetX = static_cast<tarkhal::i16>(p.sheetX);
        r.sheetY = static_cast<tarkhal::i16>(p.sheetY);
    }
    // Every scale-1 shape pixel must resolve to its own country through the mask sheet. The check
    // stops at the first mismatch.
    for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x) {
            const int c = layout.shape.at(x, y);
            if (!c) continue;
            const int found = tarkhal::countryAtPoint(records, mask, x, y);
            if (found != c) {
                error = "the hit test finds country " + std::to_string(found) + " at " + at(x, y) +
                        ", a pixel of country " + std::to_string(c);
                return false;
            }
        }
    return true;
}

} // namespace mapgen
