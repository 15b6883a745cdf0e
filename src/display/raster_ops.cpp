// Raster operations on Format_RGB32 pictures, a scan line at a time.
#include "display/raster_ops.h"

#include <algorithm>

namespace tarkhal {

namespace {

// Clips the block to both pictures; false when nothing is left.
bool clip(const QImage& dest, int& dx, int& dy, int& w, int& h, const QImage& src, int& sx,
          int& sy) {
    const int left = std::max({0, -dx, -sx});
    const int top = std::max({0, -dy, -sy});
    dx += left, sx += left, w -= left;
    dy += top, sy += top, h -= top;
    w = std::min({w, dest.width() - dx, src.width() - sx});
    h = std::min({h, dest.height() - dy, src.height() - sy});
    return w > 0 && h > 0;
}

template <class Op>
void blit(QImage& dest, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, Op op) {
    if (!clip(dest, dx, dy, w, h, src, sx, sy)) return;
    for (int y = 0; y < h; ++y) {
        auto* d = reinterpret_cast<QRgb*>(dest.scanLine(dy + y)) + dx;
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy + y)) + sx;
        for (int x = 0; x < w; ++x) d[x] = op(d[x], s[x]);
    }
}

} // namespace

void blitOr(QImage& dest, int dx, int dy, int w, int h, const QImage& src, int sx, int sy) {
    blit(dest, dx, dy, w, h, src, sx, sy, [](QRgb d, QRgb s) { return d | s; });
}

void blitBrushAndNotSource(QImage& dest, int dx, int dy, int w, int h, const QImage& src, int sx,
                           int sy, QRgb brush) {
    // The alpha byte of an RGB32 picture is always 0xFF; keep it so.
    blit(dest, dx, dy, w, h, src, sx, sy,
         [brush](QRgb d, QRgb s) { return d & (brush | ~s | 0xFF000000u); });
}

} // namespace tarkhal
