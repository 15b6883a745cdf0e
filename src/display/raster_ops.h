// Block transfers between 32-bit pictures with the raster operations the map
// is painted with. Rectangles are clipped to both pictures.
#pragma once

#include <QImage>
#include <QRect>

namespace tarkhal {

// dest := dest OR src over a w x h block.
void blitOr(QImage& dest, int dx, int dy, int w, int h, const QImage& src, int sx, int sy);

// dest := dest AND (brush OR NOT src), the ternary operation 0xA2: where src
// is white the brush colour is kept, where it is black dest is unchanged.
void blitBrushAndNotSource(QImage& dest, int dx, int dy, int w, int h, const QImage& src, int sx,
                           int sy, QRgb brush);

} // namespace tarkhal
