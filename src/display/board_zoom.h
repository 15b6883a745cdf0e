// The board's zoom: how many of the window's pixels show one map pixel, the
// steps the menu zooms by, the zoom that fills a frame, and the conversions
// between the map's pixels and the zoomed board's. Plain numbers, so that
// the layout can be checked without a window.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace tarkhal {

constexpr double kMinZoom = 0.5, kMaxZoom = 3.0;

// The next step up or down from zoom, within the limits.
double zoomStepIn(double zoom);
double zoomStepOut(double zoom);

// Where the board's left edge lies in the frame. Below 1 the play panels
// would cover land in the board's lower left corner: the board then lies
// right of a column of their width. Above 1 a board narrower than the frame
// lies in its middle; at 1 at its left edge, where it always lay.
int boardLeftFor(double zoom, int panelColumn, int frameWidth, int boardWidth);

// The zoom at which the board fills a frame: 1 in the frame of the start-up
// window; in a larger frame as much larger as the frame is, until the
// board's extent (what the scroll bars scroll at zoom 1) fills it; in a
// smaller one as much smaller, beside the play panels' column and within it
// whole. Within the limits.
double fitZoom(QSize frame, QSize startFrame, QSize extent, int panelColumn);

// The map pixel shown at a point of the zoomed board.
QPoint mapPixelAt(QPointF at, double zoom);
// The point of the zoomed board at the middle of a map pixel.
QPointF boardPointOf(QPoint mapPixel, double zoom);
// The pixels of the zoomed board that show a rectangle of map pixels.
QRect boardRectOf(QRect mapRect, double zoom);
// A length of the map on the zoomed board.
int zoomed(int length, double zoom);

} // namespace tarkhal
