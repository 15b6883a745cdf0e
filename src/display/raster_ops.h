// Block transfers between 32-bit pictures with the raster operations the map
// is painted with. Rectangles are clipped to the pictures.
#pragma once

#include <QImage>

namespace tarkhal {

// The two transfers that paint a country, over the same w x h block, done in
// one pass: first dest := dest OR mask, then dest := dest AND (brush OR NOT
// source), the ternary operation 0xA2. Inside the mask the pixel becomes the
// brush OR NOT source (the brush itself where the source is white); where
// mask and source are black it stays as it was. In 2D the source is the mask.
void paintThroughMask(QImage& dest, int dx, int dy, int w, int h, const QImage& mask,
                      const QImage& source, int sx, int sy, QRgb brush);

// Copies src into dest from the top-left corner, as much as fits.
void copyPicture(QImage& dest, const QImage& src);

} // namespace tarkhal
