/*
 * Holds the zoom steps, the zoom that fits a frame, the board's left edge and the conversions
 * between map pixels and zoomed board pixels. A zoom is the number of board pixels per map pixel,
 * kept within 0.5..3.0 by clamping.
 */
#include "display/board_zoom.h"

#include <algorithm>
#include <cmath>

namespace tarkhal {

namespace {

constexpr double kSteps[] = {0.5, 0.6, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// With this tolerance, a zoom equal to a step up to rounding moves on: zoomStepIn(0.9999999) gives
// 1.25, not 1.0.
constexpr double kNear = 1e-6;

double clampZoom(double zoom) {
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

// How many times larger a frame is than a size, in its tighter direction.
double ratio(QSize frame, QSize size) {
    // An empty size would divide by zero, so it counts as no change.
    if (size.isEmpty()) return 1.0;
    return std::min(double(frame.width()) / size.width(), double(frame.height()) / size.height());
}

} // namespace

double zoomStepIn(double zoom) {
    for (double step : kSteps)
        if (step > zoom + kNear) return step;
    return kMaxZoom;
}

double zoomStepOut(double zoom) {
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < zoom - kNear) return *it;
    return kMinZoom;
}

double fitZoom(QSize frame, QSize startFrame, QSize extent, int panelColumn) {
    const double larger = ratio(frame, startFrame);
    // Frame 1600x1200, start frame 800x600 and extent 1000x700: larger is 2, the extent allows
    // min(1.6, 1.71) = 1.6, so the zoom is 1.6.
    if (larger >= 1.0) return clampZoom(std::max(1.0, std::min(larger, ratio(frame, extent))));
    const QSize beside = frame - QSize(panelColumn, 0);
    return clampZoom(std::min(ratio(beside, startFrame), ratio(beside, extent)));
}

int boardLeftFor(double zoom, int panelColumn, int frameWidth, int boardWidth) {
    if (zoom < 1.0) return panelColumn;
    // Frame 1000 wide and board 800 wide gives 100; a board wider than the frame gives 0.
    if (zoom > 1.0) return std::max(0, (frameWidth - boardWidth) / 2);
    return 0;
}

QPoint mapPixelAt(QPointF at, double zoom) {
    // floor, not truncation, so x = -0.5 gives pixel -1 rather than 0.
    return {static_cast<int>(std::floor(at.x() / zoom)),
            static_cast<int>(std::floor(at.y() / zoom))};
}

QPointF boardPointOf(QPoint mapPixel, double zoom) {
    // Pixel (3, 4) at zoom 2 gives (7, 9), its middle.
    return {(mapPixel.x() + 0.5) * zoom, (mapPixel.y() + 0.5) * zoom};
}

QRect boardRectOf(QRect mapRect, double zoom) {
    if (mapRect.isEmpty()) return {};
    // At exactly 1 nothing is smoothed, so the rectangle comes back without the extra pixel.
    if (zoom == 1.0) return mapRect;
    // One pixel more all round: a smoothed picture reaches that far.
    const QRectF r(mapRect.x() * zoom, mapRect.y() * zoom, mapRect.width() * zoom,
                   mapRect.height() * zoom);
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

int zoomed(int length, double zoom) {
    // Rounds half away from zero: length 5 at zoom 1.5 gives 8.
    return static_cast<int>(std::lround(length * zoom));
}

} // namespace tarkhal
