// The marks that tell the armies apart by shape as well as by colour, shown
// with the colour-blind palette beside each country's number and before
// each army's name in the banner: a disc, a triangle pointing up, a square,
// a diamond, a triangle pointing down and a ring for armies 1 to 6.
#pragma once

#include <QImage>
#include <QRect>

#include <functional>

namespace tarkhal {

// Whether pixel (x, y) of army a's mark, `size` pixels a side, is inked.
// The size is odd, so that every mark has a middle pixel.
bool markInked(int army, int size, int x, int y);

// The side of the marks that go with numbers whose digits are `digitHeight`
// pixels tall: as tall as the digits, odd.
int markSize(int digitHeight);

// The mark drawn into a picture of its own, transparent around it.
QImage markPicture(int army, int size, QRgb colour);

// Where a mark of `size` goes beside a number whose ink fills `numberBox`:
// to its left, else to the right, above, below or at a corner, at the first
// place where it lies wholly on pixels `free` allows, with a pixel of air
// around it if it can, and a size smaller if it must. Where no place has
// room, the one where most of it shows.
QRect placeMark(QRect numberBox, int size, const std::function<bool(int, int)>& free);

// Draws army a's mark into `image` at `place` in colour, on the pixels `free` allows.
void drawMark(QImage& image, int army, QRect place, QRgb colour,
              const std::function<bool(int, int)>& free);

} // namespace tarkhal
