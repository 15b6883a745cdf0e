// The victory display: the victory picture of the current language is
// dissolved onto the map in three bands of random dots, as densely as the
// machine's speed, measured first, allows.
#pragma once

#include <QImage>

#include <cstdint>
#include <functional>

namespace tarkhal {

struct VictoryHooks {
    std::function<double()> rnd;        // uniform in [0, 1)
    std::function<bool()> timerFired;   // the 1700 ms speed timer has fired
    std::function<void()> letEventsRun; // between passes and bands
};

// Repeats passes over x = 0..510, eight pixel reads (and writes back of the
// pixels that are not black) per column in the top 36 rows, until the timer
// fires; returns the number of steps, at most 2 000 000 000.
std::int64_t measureVictorySpeed(QImage& map, const VictoryHooks& hooks);

// Dots per column of band 1 and 2 for a measured count: count / 2550,
// rounded to the nearest integer (halves to even).
int victoryDensity(std::int64_t count);

// Draws the three bands: the black pixels of the picture become black map
// pixels 200 to the right and 200 down; band 2 is drawn from right to left.
void dissolveVictory(QImage& map, const QImage& picture, int density, const VictoryHooks& hooks);

} // namespace tarkhal
