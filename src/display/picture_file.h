// The game's own picture files: uncompressed 32-bit top-down bitmaps, which
// are mapped from the file instead of being decoded pixel by pixel. Start-up
// reads a few megabytes of them, so this is most of its picture time; the
// small ones with transparency (icons) come the same way.
#pragma once

#include <QImage>
#include <QString>

namespace tarkhal {

// Reads any picture Qt can read; our own bitmap layouts take the quick path.
// Returns an RGB32 image (ARGB32 for one of ours with transparency), or a null
// image when the file is missing or broken.
QImage readPicture(const QString& path);

// The file of a .bmp picture drawn for a screen of the given density:
// "<name>@2x.bmp", twice as fine, at density 2; the name itself at 1.
QString pictureAtDensity(const QString& name, int density);

// A w x h picture filled with `fill`: what stands in for a missing file.
QImage filledPicture(int w, int h, QRgb fill);

// Writes `image` in the quick layout (a valid .bmp that other programs open),
// with its transparency if it has any.
bool writePicture(const QImage& image, const QString& path);

} // namespace tarkhal
