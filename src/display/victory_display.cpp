// Speed measurement and the three dissolve bands of the victory display.
#include "display/victory_display.h"

#include <cmath>

namespace tarkhal {

namespace {

constexpr QRgb kBlack = 0xFF000000u;

// rnd stays below 1, so the row always lies in 0..rows-1.
int randomRow(const VictoryHooks& hooks, int rows) {
    return static_cast<int>(std::floor(hooks.rnd() * rows));
}

// Points off the picture count as not black, so band 2, which reads x down to -41, draws nothing
// there. Only the colour bytes are tested; alpha is ignored.
bool blackAt(const QImage& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return false;
    return (picture.pixel(x, y) & 0xFFFFFFu) == 0;
}

// A map point of a board drawn at a higher density is a block of pixels.
void dot(QImage& map, int x, int y) {
    // At ratio 2, the point (200, 200) fills pixels 400..401 across and down.
    const int d = static_cast<int>(map.devicePixelRatio());
    for (int dy = 0; dy < d; ++dy)
        for (int dx = 0; dx < d; ++dx) {
            const int px = x * d + dx, py = y * d + dy;
            if (px >= 0 && py >= 0 && px < map.width() && py < map.height())
                map.setPixel(px, py, kBlack);
        }
}

} // namespace

std::int64_t measureVictorySpeed(QImage& map, const VictoryHooks& hooks) {
    constexpr std::int64_t kCap = 2000000000;
    std::int64_t count = 0;
    // Each pass is 511 columns times 8 steps, 4088 in all. letEventsRun after it is the loop's
    // only pause before timerFired is asked again.
    while (!hooks.timerFired()) {
        for (int x = 0; x <= 510; ++x)
            for (int k = 0; k < 8; ++k) {
                const int y = randomRow(hooks, 36);
                if (map.valid(x, y)) {
                    const QRgb p = map.pixel(x, y);
                    // Writing the same non-black pixel back changes nothing on the map, but it
                    // times a write alongside the read.
                    if ((p & 0xFFFFFFu) != 0) map.setPixel(x, y, p);
                }
                if (count < kCap) ++count;
            }
        hooks.letEventsRun();
    }
    return count;
}

int victoryDensity(std::int64_t count) {
    return static_cast<int>(std::nearbyint(static_cast<double>(count) / 2550.0));
}

void dissolveVictory(QImage& map, const QImage& picture, int density, const VictoryHooks& hooks) {
    for (int x = 0; x <= 510; ++x)
        for (int k = 0; k <= density; ++k) {
            const int y = randomRow(hooks, 36);
            if (blackAt(picture, x, y)) dot(map, x + 200, y + 200);
        }
    hooks.letEventsRun();
    for (int x = 0; x <= 510; ++x)
        for (int k = 0; k <= density; ++k) {
            // Band 2 covers rows 36..71 of the picture and band 3 rows 72..111, each drawn 200
            // lower on the map.
            const int y = randomRow(hooks, 36) + 36;
            if (blackAt(picture, 469 - x, y)) dot(map, 669 - x, y + 200);
        }
    hooks.letEventsRun();
    // Density 100 gives band 3 121 tries per column, spread over 40 rows instead of 36.
    const int third = static_cast<int>(std::nearbyint(1.2 * density));
    for (int x = 0; x <= 510; ++x)
        for (int k = 0; k <= third; ++k) {
            const int y = randomRow(hooks, 40) + 72;
            if (blackAt(picture, x, y)) dot(map, x + 200, y + 200);
        }
}

} // namespace tarkhal
