// The armies' marks: six shapes told apart at a glance, each standing whole
// beside its number on its own country or on open sea.
#include "display/army_marks.h"
#include "display/map_renderer.h"
#include "display/number_glyphs.h"
#include "world_fixture.h"

namespace tarkhal {
namespace {

int marksDiffer(int one, int two, int size) {
    int differ = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            differ += markInked(one, size, x, y) != markInked(two, size, x, y);
    return differ;
}

// At the sizes of both number fonts every two marks differ in at least a
// row's worth of pixels, and every mark is upright and symmetric.
TEST(ArmyMarks, SixShapesThatDifferAtEverySize) {
    for (bool large : {false, true}) {
        const NumberGlyphs glyphs(numberFont(large, large));
        const int size = markSize(glyphs.inkRect("8").height());
        EXPECT_EQ(size % 2, 1);
        EXPECT_GE(size, 7);
        for (int a = 1; a <= kArmies; ++a) {
            for (int b = a + 1; b <= kArmies; ++b)
                EXPECT_GE(marksDiffer(a, b, size), size) << a << " and " << b << " at " << size;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    ASSERT_EQ(markInked(a, size, x, y), markInked(a, size, size - 1 - x, y))
                        << "army " << a << " at " << size;
        }
    }
}

// Every mark stands whole on its own country, or for a number on the sea on
// open sea, beside its number in either number font. One country has no room
// for it beside three digits in the large font: there most of it shows.
TEST(ArmyMarks, EveryMarkStandsWholeBesideItsNumber) {
    MapRenderer renderer{QString::fromUtf8(TARKHAL_BIN_DIR)};
    GameState state = test::loadedWorld();
    const QImage mask = test::picture("pctMsk.bmp");
    renderer.setColourBlind(true);
    for (bool large : {false, true})
        for (int units : {1, 25, 333}) {
            for (int c = 1; c <= kCountries; ++c) {
                state.countryOwner[static_cast<size_t>(c)] = static_cast<i16>(c % 6 + 1);
                state.countryScore[static_cast<size_t>(c)] = static_cast<i16>(units);
            }
            renderer.advancedChangeColor(state, PaletteOptions{}, large, large);
            for (int c = 1; c <= kCountries; ++c) {
                const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
                const QRect place = renderer.markPlace(state, c);
                const QRect number = renderer.numberGlyphs()
                                         .inkRect(numberText(numberOnSea(c) ? 888 : units))
                                         .translated(r.labelX, r.labelY);
                const auto trace = testing::Message()
                                   << "country " << c << ", " << units << " units, large " << large;
                EXPECT_FALSE(place.intersects(number)) << trace;
                EXPECT_GE(place.width(), 7) << trace;
                int ground = 0;
                for (int y = place.top(); y <= place.bottom(); ++y)
                    for (int x = place.left(); x <= place.right(); ++x)
                        ground += numberOnSea(c) ? renderer.background().pixel(x, y) == 0xFF0000FFu
                                                 : test::onShape(state, mask, c, x, y);
                const int whole = place.width() * place.height();
                if (c == 14 && large && units == 333)
                    EXPECT_GT(2 * ground, whole) << trace;
                else
                    EXPECT_EQ(ground, whole) << trace;
                // Every mark inks the middle of its top row: white or black on
                // the land, light grey on the sea.
                const Rgb shade = state.players[static_cast<size_t>(c % 6 + 1)].shadeColor;
                EXPECT_EQ(renderer.map().pixel(place.center().x(), place.top()),
                          numberOnSea(c) ? 0xFFDFDFDFu : 0xFF000000u | shade)
                    << trace;
            }
        }
}

} // namespace
} // namespace tarkhal
