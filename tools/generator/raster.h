// Plain pixel grids and the polygon, line and distance helpers the world
// generator draws with: exact integer results, independent of any painter.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mapgen {

struct Pt {
    double x = 0, y = 0;
};
using Polygon = std::vector<Pt>;

template <class T> struct Grid {
    int w = 0, h = 0;
    std::vector<T> v;
    Grid() = default;
    Grid(int width, int height, T fill = T{})
        : w(width), h(height), v(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    T& at(int x, int y) {
        return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    const T& at(int x, int y) const {
        return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    T get(int x, int y, T outside) const { return inside(x, y) ? at(x, y) : outside; }
};

// Calls set(x, y) for every pixel whose centre lies inside the polygon
// (even-odd rule), clipped to w x h.
template <class F> void fillPolygon(const Polygon& poly, int w, int h, F&& set);

// Euclidean-like (chamfer 3-4) distance, in pixels, from every pixel where
// inside is true to the nearest pixel where it is false; 0 outside.
Grid<float> distanceInside(const Grid<std::uint8_t>& inside);

// Splits every edge into pieces of about `step` pixels and pushes the new
// points sideways by a seeded fractal offset of at most `amplitude` pixels,
// so hand-placed coastlines get a natural ragged edge. Same input, same output.
Polygon roughen(const Polygon& poly, double step, double amplitude, std::uint32_t seed);

// Small deterministic random source (xorshift) for textures.
class Random {
  public:
    explicit Random(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double unit() { return static_cast<double>(next() % 1000000u) / 1000000.0; }

  private:
    std::uint32_t s_;
};

// Smooth value noise in [0, 1] from a seed, for terrain and paper textures.
double valueNoise(double x, double y, std::uint32_t seed);

// ---- implementation of the template --------------------------------------

template <class F> void fillPolygon(const Polygon& poly, int w, int h, F&& set) {
    if (poly.size() < 3) return;
    double minY = poly[0].y, maxY = poly[0].y;
    for (const Pt& p : poly) {
        if (p.y < minY) minY = p.y;
        if (p.y > maxY) maxY = p.y;
    }
    int y0 = static_cast<int>(minY) - 1, y1 = static_cast<int>(maxY) + 1;
    if (y0 < 0) y0 = 0;
    if (y1 > h - 1) y1 = h - 1;
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Pt& a = poly[i];
            const Pt& b = poly[(i + 1) % poly.size()];
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // pixel x is inside when its centre x + 0.5 lies in [xs[i], xs[i+1])
            int xa = static_cast<int>(std::ceil(xs[i] - 0.5));
            int xb = static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1;
            if (xa < 0) xa = 0;
            if (xb > w - 1) xb = w - 1;
            for (int x = xa; x <= xb; ++x) set(x, y);
        }
    }
}

} // namespace mapgen
