// The victory display: speed measurement, dot density and the three bands.
#include "display/victory_display.h"

#include <gtest/gtest.h>

#include <random>

namespace tarkhal {
namespace {

TEST(VictoryDisplay, DensityIsTheCountOver2550RoundedHalfToEven) {
    const std::pair<std::int64_t, int> cases[] = {{0, 0},    {1274, 0}, {1276, 1},      {3825, 2},
                                                  {6375, 2}, {8925, 4}, {2550000, 1000}};
    for (const auto& [count, density] : cases) EXPECT_EQ(victoryDensity(count), density) << count;
}

TEST(VictoryDisplay, SpeedMeasurementCountsStepsAndChangesNothing) {
    QImage map(836, 589, QImage::Format_RGB32);
    map.fill(0xFF123456u);
    map.setPixel(3, 3, 0xFF000000u);
    const QImage before = map.copy();
    int passes = 0, events = 0;
    std::mt19937 gen(1);
    VictoryHooks hooks{[&] { return std::uniform_real_distribution<double>(0, 1)(gen); },
                       [&] { return passes++ == 3; }, [&] { ++events; }};
    EXPECT_EQ(measureVictorySpeed(map, hooks), 3 * 511 * 8);
    EXPECT_EQ(events, 3);
    EXPECT_EQ(map, before);
}

// Black pixels of the picture land 200 right and 200 down; the second band
// reads the picture mirrored from x 469 leftwards; nothing else is touched.
TEST(VictoryDisplay, BandsCopyOnlyBlackPixelsToTheirPlaces) {
    QImage picture(447, 117, QImage::Format_RGB32);
    picture.fill(0xFFF0F0E0u);
    picture.setPixel(10, 5, 0xFF000000u);   // band 1
    picture.setPixel(400, 40, 0xFF000000u); // band 2
    picture.setPixel(20, 100, 0xFF000000u); // band 3
    picture.setPixel(30, 114, 0xFF000000u); // below every band
    picture.setPixel(31, 6, 0xFF010101u);   // almost black is not black
    QImage map(836, 589, QImage::Format_RGB32);
    map.fill(0xFFFFFFFFu);
    std::mt19937 gen(7);
    int events = 0;
    VictoryHooks hooks{[&] { return std::uniform_real_distribution<double>(0, 1)(gen); },
                       [] { return true; }, [&] { ++events; }};
    dissolveVictory(map, picture, 300, hooks);
    EXPECT_EQ(events, 2);
    std::vector<std::pair<int, int>> black;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.pixel(x, y) == 0xFF000000u) black.push_back({x, y});
    const std::vector<std::pair<int, int>> expected = {{210, 205}, {600, 240}, {220, 300}};
    std::vector<std::pair<int, int>> sorted = expected;
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    EXPECT_EQ(black, sorted);
}

} // namespace
} // namespace tarkhal
