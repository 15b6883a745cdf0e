// The colour science the palette is measured with, against published figures.
#include "display/colour_science.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Rows of the CIEDE2000 test data of Sharma, Wu and Dalal (2005), Table 1,
// by their row number: among them the pairs across the hue discontinuities
// (9 to 16), which catch a wrong mean hue or hue difference.
TEST(Ciede2000, MatchesSharmasTestData) {
    struct Row {
        int n;
        Lab one, two;
        double expected;
    };
    const Row rows[] = {
        {1, {50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {4, {50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {7, {50, 0, 0}, {50, -1, 2}, 2.3669},
        {9, {50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {11, {50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {13, {50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {15, {50, -0.001, 2.49}, {50, 0.0011, -2.49}, 4.7461},
        {16, {50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {17, {50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {19, {50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {25, {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {28, {35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {29, {22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {31, {90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {33, {6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {34, {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(ciede2000(r.one, r.two), r.expected, 1e-4) << "row " << r.n;
        EXPECT_NEAR(ciede2000(r.two, r.one), r.expected, 1e-4) << "row " << r.n << " reversed";
    }
    EXPECT_EQ(ciede2000({40, 10, -20}, {40, 10, -20}), 0);
}

// CIELAB of the sRGB primaries and white under D65, as the sRGB standard's
// matrix gives them.
TEST(ColourSpaces, LabOfThePrimariesAndTheRoundTrip) {
    struct Case {
        Srgb colour;
        Lab expected;
    };
    const Case cases[] = {
        {{255, 255, 255}, {100, 0, 0}},
        {{255, 0, 0}, {53.2408, 80.0925, 67.2032}},
        {{0, 255, 0}, {87.7347, -86.1827, 83.1793}},
        {{0, 0, 255}, {32.2970, 79.1875, -107.8602}},
        {{128, 128, 128}, {53.5850, 0, 0}},
    };
    for (const Case& k : cases) {
        const Lab lab = labFromLinear(linearFromSrgb(k.colour));
        EXPECT_NEAR(lab.L, k.expected.L, 0.01) << int(k.colour.r) << int(k.colour.g);
        EXPECT_NEAR(lab.a, k.expected.a, 0.01) << int(k.colour.r) << int(k.colour.g);
        EXPECT_NEAR(lab.b, k.expected.b, 0.01) << int(k.colour.r) << int(k.colour.g);
    }
    for (int v = 0; v < 256; ++v) {
        const auto c = static_cast<std::uint8_t>(v);
        ASSERT_EQ(channelFromLinear(linearFromChannel(c)), c);
    }
}

// A dichromat still sees greys as greys, and the simulation reproduces the
// confusions it is known for: red against green for the red-green blind,
// green against blue-green for the blue-yellow blind.
TEST(ColourBlindSimulation, KeepsGreysAndConfusesWhatEachSightConfuses) {
    for (Sight sight : kSights)
        for (int v : {0, 60, 128, 255}) {
            const auto c = static_cast<std::uint8_t>(v);
            const Srgb seen = srgbFromLinear(simulate(linearFromSrgb({c, c, c}), sight));
            EXPECT_NEAR(seen.r, v, 1) << sightName(sight);
            EXPECT_NEAR(seen.g, v, 1) << sightName(sight);
            EXPECT_NEAR(seen.b, v, 1) << sightName(sight);
        }
    struct Pair {
        Srgb one, two;
        Sight confusedBy;
    };
    // Pairs on the confusion lines: far apart for normal sight, close for one sight.
    const Pair pairs[] = {
        {{200, 120, 0}, {110, 150, 0}, Sight::Deuteranopia},
        {{220, 60, 60}, {90, 110, 60}, Sight::Protanopia},
        {{0, 200, 100}, {0, 190, 195}, Sight::Tritanopia},
    };
    for (const Pair& p : pairs) {
        const LinearRgb one = linearFromSrgb(p.one), two = linearFromSrgb(p.two);
        EXPECT_GT(distanceSeen(one, two, Sight::Normal), 20) << sightName(p.confusedBy);
        EXPECT_LT(distanceSeen(one, two, p.confusedBy), 6) << sightName(p.confusedBy);
    }
}

} // namespace
} // namespace tarkhal
