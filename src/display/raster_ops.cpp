// Raster operations on Format_RGB32 pictures, a scan line at a time, several
// pixels per word: the operations are bitwise, so pixels do not mix.
#include "display/raster_ops.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tarkhal {

void paintThroughMask(QImage& dest, int dx, int dy, int w, int h, const QImage& mask,
                      const QImage& source, int sx, int sy, QRgb brush) {
    const int left = std::max({0, -dx, -sx}), top = std::max({0, -dy, -sy});
    dx += left, sx += left, w -= left;
    dy += top, sy += top, h -= top;
    w = std::min({w, dest.width() - dx, mask.width() - sx, source.width() - sx});
    h = std::min({h, dest.height() - dy, mask.height() - sy, source.height() - sy});
    if (w <= 0 || h <= 0) return;
    // The alpha byte of an RGB32 picture is always 0xFF; keep it so.
    const std::uint32_t b = brush | 0xFF000000u;
    // Four pixels at a time, in the 16-byte vector registers every target has.
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four b4 = {b, b, b, b};
    for (int y = 0; y < h; ++y) {
        auto* d = reinterpret_cast<std::uint8_t*>(dest.scanLine(dy + y)) + 4 * dx;
        const auto* m = mask.constScanLine(sy + y) + 4 * sx;
        const auto* s = source.constScanLine(sy + y) + 4 * sx;
        // A block's rows are short and lie far apart in three pictures, too
        // far for the processor to guess: ask for the rows two ahead now.
        if (y + 2 < h) {
            const auto* nd = dest.constScanLine(dy + y + 2) + 4 * dx;
            const auto* nm = mask.constScanLine(sy + y + 2) + 4 * sx;
            const auto* ns = source.constScanLine(sy + y + 2) + 4 * sx;
            for (int k = 0; k < 4 * w; k += 64) {
                __builtin_prefetch(nd + k, 1);
                __builtin_prefetch(nm + k);
                __builtin_prefetch(ns + k);
            }
        }
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            Four dv, mv, sv;
            std::memcpy(&dv, d + 4 * x, 16);
            std::memcpy(&mv, m + 4 * x, 16);
            std::memcpy(&sv, s + 4 * x, 16);
            dv = (dv | mv) & (b4 | ~sv);
            std::memcpy(d + 4 * x, &dv, 16);
        }
        for (; x < w; ++x) {
            std::uint32_t dv, mv, sv;
            std::memcpy(&dv, d + 4 * x, 4);
            std::memcpy(&mv, m + 4 * x, 4);
            std::memcpy(&sv, s + 4 * x, 4);
            dv = (dv | mv) & (b | ~sv);
            std::memcpy(d + 4 * x, &dv, 4);
        }
    }
}

void copyPicture(QImage& dest, const QImage& src) {
    const int h = std::min(dest.height(), src.height());
    const auto bytes = static_cast<size_t>(std::min(dest.width(), src.width())) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(dest.scanLine(y), src.constScanLine(y), bytes);
}

} // namespace tarkhal
