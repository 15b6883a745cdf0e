// The armies' marks: their shapes, their places beside the numbers.
#include "display/army_marks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tarkhal {

namespace {

// Pixels between a mark and the number beside it.
constexpr int kGap = 2;
// Below this side the six shapes run into each other.
constexpr int kSmallestMark = 7;

int freePixels(QRect area, const std::function<bool(int, int)>& free) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += free(x, y);
    return n;
}

} // namespace

bool markInked(int army, int size, int x, int y) {
    const int c = size / 2, dx = std::abs(x - c), dy = std::abs(y - c);
    const int round = dx * dx + dy * dy, outer = c * c + c / 2, inner = (c - 2) * (c - 2) + c / 2;
    switch (army) {
    case 1:
        return round <= outer; // disc
    case 2:
        return 2 * dx <= y; // triangle, point up
    case 3:
        return true; // square
    case 4:
        return dx + dy <= c; // diamond
    case 5:
        return 2 * dx <= size - 1 - y; // triangle, point down
    case 6:
        return round <= outer && round > inner; // ring
    default:
        return false;
    }
}

int markSize(int digitHeight) {
    return digitHeight % 2 == 1 ? digitHeight : digitHeight - 1;
}

QImage markPicture(int army, int size, QRgb colour) {
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    drawMark(picture, army, picture.rect(), colour, [](int, int) { return true; });
    return picture;
}

QRect placeMark(QRect numberBox, int size, const std::function<bool(int, int)>& free) {
    auto places = [&numberBox](int side) {
        const int middle = numberBox.center().y() - side / 2;
        const int left = numberBox.left() - kGap - side, right = numberBox.right() + 1 + kGap;
        const int above = numberBox.top() - kGap - side, below = numberBox.bottom() + 1 + kGap;
        const int centre = numberBox.center().x() - side / 2;
        return std::array<QRect, 8>{{
            {left, middle, side, side},
            {right, middle, side, side},
            {centre, above, side, side},
            {centre, below, side, side},
            {left, above, side, side},
            {right, above, side, side},
            {left, below, side, side},
            {right, below, side, side},
        }};
    };
    // A pixel of air around the mark where there is room, and a mark a size
    // smaller where there is not, down to the smallest that keeps its shape.
    const int smallest = std::min(size, kSmallestMark);
    for (int side = size; side >= smallest; side -= 2)
        for (int air : {1, 0})
            for (const QRect& place : places(side))
                if (freePixels(place.adjusted(-air, -air, air, air), free) ==
                    (side + 2 * air) * (side + 2 * air))
                    return place;
    // No room at all: where most of the smallest mark shows.
    const std::array<QRect, 8> last = places(smallest);
    return *std::max_element(last.begin(), last.end(), [&free](QRect a, QRect b) {
        return freePixels(a, free) < freePixels(b, free);
    });
}

void drawMark(QImage& image, int army, QRect place, QRgb colour,
              const std::function<bool(int, int)>& free) {
    const QRgb pixel = 0xFF000000u | colour;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const int px = place.x() + x, py = place.y() + y;
            if (image.valid(px, py) && free(px, py) && markInked(army, place.width(), x, y))
                image.setPixel(px, py, pixel);
        }
}

} // namespace tarkhal
