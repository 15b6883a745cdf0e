// Distance transform, coastline roughening and value noise for the generator.
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace mapgen {

// Inside pixels start at a large value and outside pixels at 0. A forward raster pass pulls each
// distance from the left, upper and upper-diagonal neighbours, and a backward pass pulls from the
// right, lower and lower-diagonal ones. A straight step costs 1 and a diagonal step 1.4142. For
// example, the middle pixel of a three-pixel-wide inside strip ends at 2.
Grid<float> distanceInside(const Grid<std::uint8_t>& inside) {
    const float big = 1e6f;
    Grid<float> d(inside.w, inside.h, 0.0f);
    for (size_t i = 0; i < d.v.size(); ++i) d.v[i] = inside.v[i] ? big : 0.0f;
    auto relax = [&](int x, int y, int dx, int dy, float cost) {
        if (!d.inside(x + dx, y + dy)) {
            // An inside pixel on the border therefore gets at most 1 (or 1.4142 diagonally), as if
            // an outside pixel lay just past the edge.
            d.at(x, y) = std::min(d.at(x, y), cost); // the picture edge counts as outside
            return;
        }
        d.at(x, y) = std::min(d.at(x, y), d.at(x + dx, y + dy) + cost);
    };
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x) {
            // Outside pixels stay at 0, and skipping them keeps them as the fixed sources that
            // distances spread from.
            if (d.at(x, y) == 0.0f) continue;
            relax(x, y, -1, 0, 1.0f);
            relax(x, y, 0, -1, 1.0f);
            relax(x, y, -1, -1, 1.4142f);
            relax(x, y, 1, -1, 1.4142f);
        }
    // The forward pass only sees neighbours already visited above and to the left, so a second
    // pass in reverse order is needed to bring in distances from below and the right.
    for (int y = d.h - 1; y >= 0; --y)
        for (int x = d.w - 1; x >= 0; --x) {
            if (d.at(x, y) == 0.0f) continue;
            relax(x, y, 1, 0, 1.0f);
            relax(x, y, 0, 1, 1.0f);
            relax(x, y, 1, 1, 1.4142f);
            relax(x, y, -1, 1, 1.4142f);
        }
    return d;
}

namespace {
// Does recursive midpoint displacement. It pushes only the start point of each finished piece,
// never b, and stops once a piece is no longer than step or the depth passes 12. Each level scales
// the amplitude by 0.6, so an amplitude of 8 becomes 4.8 and then 2.88.
void subdivide(const Pt& a, const Pt& b, double step, double amplitude, Random& rnd, int depth,
               Polygon& out) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= step || depth > 12) {
        out.push_back(a);
        return;
    }
    // The offset is capped at 22% of the piece's length, so a short piece cannot fold back across
    // its neighbours.
    const double off = (rnd.unit() * 2.0 - 1.0) * std::min(amplitude, len * 0.22);
    // (-dy, dx) / len is the unit normal, so the midpoint moves sideways to the edge and not along
    // it.
    const Pt m{a.x + dx * 0.5 - dy / len * off, a.y + dy * 0.5 + dx / len * off};
    subdivide(a, m, step, amplitude * 0.6, rnd, depth + 1, out);
    subdivide(m, b, step, amplitude * 0.6, rnd, depth + 1, out);
}
} // namespace

Polygon roughen(const Polygon& poly, double step, double amplitude, std::uint32_t seed) {
    Polygon out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Pt a = poly[i];
        Pt b = poly[(i + 1) % poly.size()];
        // Each edge is roughened from its lower end point to its higher one
        // and seeded from both, so an edge shared by two outlines comes out
        // the same in both and they still fit together.
        const bool flip = b.y < a.y || (b.y == a.y && b.x < a.x);
        if (flip) std::swap(a, b);
        std::uint32_t s = seed ^ static_cast<std::uint32_t>(a.x * 73856093.0) ^
                          static_cast<std::uint32_t>(a.y * 19349663.0) ^
                          static_cast<std::uint32_t>(b.x * 83492791.0) ^
                          static_cast<std::uint32_t>(b.y * 2654435761.0);
        Random rnd(s);
        Polygon edge;
        subdivide(a, b, step, amplitude, rnd, 0, edge);
        // subdivide pushes start points only, so the far end point has to be added here before the
        // edge may be reversed.
        edge.push_back(b);
        if (flip) std::reverse(edge.begin(), edge.end());
        // The last point is dropped because the next edge starts with it. An empty polygon gives
        // an empty result.
        out.insert(out.end(), edge.begin(), edge.end() - 1);
    }
    return out;
}

namespace {
// Hashes an integer lattice corner and the seed into a value in [0, 1]. The low 16 bits are
// divided by 65535, so both 0 and 1 can occur.
double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^
                      (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFu) / 65535.0;
}
double smooth(double t) {
    // Smoothstep, 3t² − 2t³. Its slope is zero at 0 and 1, so neighbouring noise cells meet
    // without creases.
    return t * t * (3.0 - 2.0 * t);
}
} // namespace

// Interpolates the four surrounding lattice values bilinearly, using smoothed fractions. floor
// keeps negative coordinates in the right cell: x = -0.25 gives xi = -1 with a fraction of 0.75,
// and x = 2.5 gives fx = 0.5, the average of a and b.
double valueNoise(double x, double y, std::uint32_t seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = smooth(x - xi), fy = smooth(y - yi);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1.0 - fy) + (c + (d - c) * fx) * fy;
}

} // namespace mapgen
