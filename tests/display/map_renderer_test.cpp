// Painting the board: countries in 2D and 3D, unit numbers and the armies'
// marks, refresh, the palette tables and missing pictures.
#include "display/map_renderer.h"
#include "display/palette.h"
#include "world_fixture.h"

#include <QTemporaryDir>

#include <cstring>

namespace tarkhal {
namespace {

using test::onShape;

// Paints a loaded world with a MapRenderer and checks its map image pixel by pixel against the
// mask picture, the relief sheets and the palette. It also checks applyPalette's tables,
// borderColour, missing pictures and numberText. The fixture holds one renderer, one loaded state
// and the mask at the map's size, and deal() gives every country an owner and units. Each painting
// test applies a palette first, because the renderer takes the players' colours from the state.
// refreshMap redraws the whole board, so a map copied after one change and compared with a fresh
// refresh shows whether that change left stale pixels. qrgb swaps the low and third bytes of an
// Rgb and sets full alpha.
QRgb qrgb(Rgb c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

class MapRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test paints with pictures missing.
        ASSERT_TRUE(renderer.missingPictures().isEmpty())
            << renderer.missingPictures().join(QStringLiteral(", ")).toStdString();
    }
    // A dealt board: country c to army (c % 6) + 1 with c * 23 units.
    void deal() {
        for (int c = 1; c <= kCountries; ++c) {
            state.countryOwner[static_cast<size_t>(c)] = static_cast<i16>(c % 6 + 1);
            // The % 1000 keeps every number at three digits or fewer; for example, country 41 gets
            // 943 units.
            state.countryScore[static_cast<size_t>(c)] = static_cast<i16>(c * 23 % 1000);
        }
    }
    QRgb relief(int c, int x, int y, const char* sheet) {
        static QImage cache[3];
        // sheet[10] is the letter after "pctTexture": 'L' picks the Lite sheet and 'G' the Grey
        // one. Each sheet is loaded once into a static cache that every test shares.
        const int i = sheet[10] == 'L' ? 1 : sheet[10] == 'G' ? 2 : 0;
        if (cache[i].isNull()) cache[i] = test::picture(sheet);
        const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
        // Reads the relief at the country's place on the sheet, shifted by the pixel's offset from
        // the country's corner on the map.
        return cache[i].pixel(r.sheetX + x - r.mapX, r.sheetY + y - r.mapY);
    }

    MapRenderer renderer{QString::fromUtf8(TARKHAL_BIN_DIR)};
    GameState state = test::loadedWorld();
    QImage mask = test::picture("pctMsk.bmp");
};

// Painting a country changes no pixel outside its shape and gives its
// shape exactly the colour (2D) or colour OR NOT relief (3D).
TEST_F(MapRendererTest, FillingACountryTouchesOnlyItsShape) {
    deal();
    for (bool threeD : {false, true}) {
        renderer.setDisplay3D(threeD);
        applyPalette(state, PaletteOptions{threeD, false, false, false});
        for (int c = 1; c <= kCountries; ++c) {
            const int owner = state.countryOwner[static_cast<size_t>(c)];
            const Rgb colour = state.players[static_cast<size_t>(owner)].color;
            // Owners 2 and 4 get the Lite sheet and owner 6 the Grey sheet, as the plain 3D rows
            // of the palette table give. In 2D the sheet is never read.
            const char* sheet = owner == 2 || owner == 4 ? "pctTextureLite.bmp"
                                : owner == 6             ? "pctTextureGrey.bmp"
                                                         : "pctTexture.bmp";
            // Clearing before each country keeps the earlier countries' paint out of the before
            // copy.
            renderer.clearMap();
            const QImage before = renderer.map().copy();
            renderer.fillCountry(state, c, colour);
            const QImage& after = renderer.map();
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x) {
                    if (!onShape(state, mask, c, x, y)) {
                        ASSERT_EQ(after.pixel(x, y), before.pixel(x, y))
                            << "3D " << threeD << " country " << c << " at " << x << "," << y;
                        continue;
                    }
                    // The NOT of the relief also clears its alpha byte, so 0xFF000000 is ORed
                    // back. For example, relief 0xFF404040 inverts to 0x00BFBFBF, and ORed with
                    // red 0xFFFF0000 it gives 0xFFFFBFBF.
                    const QRgb expected =
                        threeD ? (qrgb(colour) | ~relief(c, x, y, sheet) | 0xFF000000u)
                               : qrgb(colour);
                    ASSERT_EQ(after.pixel(x, y), expected)
                        << "3D " << threeD << " country " << c << " at " << x << "," << y;
                }
        }
    }
}

TEST_F(MapRendererTest, NewUnitsLeaveNoTraceOfTheOldNumber) {
    deal();
    applyPalette(state, PaletteOptions{});
    for (bool threeD : {false, true}) {
        renderer.setDisplay3D(threeD);
        for (int c : {15, 26, 37, 9, 14, 41}) {
            // The 888 is drawn first, so the later 7 has to wipe out a three-digit number.
            state.countryScore[static_cast<size_t>(c)] = 888;
            renderer.refreshMap(state);
            renderer.setUnits(state, c, 7);
            // setUnits stores the new units in the state as well as drawing them.
            EXPECT_EQ(state.countryScore[static_cast<size_t>(c)], 7);
            const QImage afterSet = renderer.map().copy();
            renderer.refreshMap(state); // draws 7 on a clean board
            EXPECT_EQ(afterSet, renderer.map()) << "3D " << threeD << " country " << c;
        }
    }
}

// With the colour-blind palette a conquest repaints the country and its
// number with the new owner's mark, and leaves nothing of the old one, on
// the land as on the sea.
TEST_F(MapRendererTest, MarksOfTheOldOwnerAndNumberLeaveNoTrace) {
    deal();
    renderer.setColourBlind(true);
    for (bool threeD : {false, true}) {
        renderer.setDisplay3D(threeD);
        applyPalette(state, PaletteOptions{threeD, false, false, false, true});
        for (int c : {15, 26, 37, 9, 14, 41}) {
            const auto i = static_cast<size_t>(c);
            state.countryScore[i] = 888;
            renderer.refreshMap(state);
            // This moves the country to the next army, with army 6 wrapping round to 1.
            state.countryOwner[i] = static_cast<i16>(state.countryOwner[i] % 6 + 1);
            // A conquest is played in order, the repaint first and then the new units, before the
            // map is compared with a full refresh.
            renderer.paintCountry(state, c,
                                  state.players[static_cast<size_t>(state.countryOwner[i])].color);
            renderer.setUnits(state, c, 7);
            const QImage afterConquest = renderer.map().copy();
            renderer.refreshMap(state);
            EXPECT_EQ(afterConquest, renderer.map()) << "3D " << threeD << " country " << c;
        }
    }
}

TEST_F(MapRendererTest, NumbersOnTheSeaAreLightGreyAndOthersInTheShadeColour) {
    deal();
    applyPalette(state, PaletteOptions{});
    renderer.refreshMap(state);
    for (int c : {15, 26, 37, 1, 30}) {
        const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
        const std::string text = numberText(state.countryScore[static_cast<size_t>(c)]);
        const QRect ink = renderer.numberGlyphs().inkRect(text).translated(r.labelX, r.labelY);
        const int owner = state.countryOwner[static_cast<size_t>(c)];
        // 0xFFDFDFDF is the grey with 223 in each channel.
        const QRgb expected = numberOnSea(c)
                                  ? 0xFFDFDFDFu
                                  : qrgb(state.players[static_cast<size_t>(owner)].shadeColor);
        int inked = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                inked += renderer.map().pixel(x, y) == expected;
        // Only a count of pixels in the expected colour is checked, not every pixel of the ink
        // rectangle.
        EXPECT_GT(inked, 10) << c;
    }
}

TEST_F(MapRendererTest, RefreshPaintsEveryCountryInItsOwnersColour) {
    deal();
    state.countryOwner[5] = 0; // an unowned country keeps its colour and shows no number
    state.countryColor[5] = kWhite;
    renderer.setDisplay3D(false);
    applyPalette(state, PaletteOptions{false, false, false, false});
    renderer.refreshMap(state);
    for (int c = 1; c <= kCountries; ++c) {
        const int owner = state.countryOwner[static_cast<size_t>(c)];
        const Rgb expected = owner ? state.players[static_cast<size_t>(owner)].color : kWhite;
        if (owner) {
            EXPECT_EQ(state.countryColor[static_cast<size_t>(c)], expected) << c;
        }
        const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
        int matching = 0, total = 0;
        for (int y = r.mapY; y < r.mapY + r.height; ++y)
            for (int x = r.mapX; x < r.mapX + r.width; ++x)
                if (onShape(state, mask, c, x, y)) {
                    ++total;
                    matching += renderer.map().pixel(x, y) == qrgb(expected);
                }
        // an owned country carries its number, unless the number is on the sea
        EXPECT_EQ(matching == total, owner == 0 || numberOnSea(c)) << c;
        // The number's pixels, where it stands on the land, must cover less than a third of the
        // shape.
        EXPECT_GT(matching, total * 2 / 3) << c;
    }
}

// The board of twice the density: the sheets drawn twice as fine lie where
// those of the map's size do, a country's paint stays on its shape there,
// and the numbers and marks land in the map pixels that are repainted.
TEST_F(MapRendererTest, TheBoardOfTwiceTheDensityLiesOverTheMapSizedOne) {
    // Density 2 doubles the map's pixels while its device-independent size stays 836 by 589.
    MapRenderer fine(QString::fromUtf8(TARKHAL_BIN_DIR), 2);
    ASSERT_TRUE(fine.missingPictures().isEmpty());
    EXPECT_EQ(fine.map().size(), QSize(2 * 836, 2 * 589));
    EXPECT_EQ(fine.map().deviceIndependentSize(), QSizeF(836, 589));
    const QImage fineMask = test::picture("pctMsk@2x.bmp");
    deal();
    applyPalette(state, PaletteOptions{true, false, false, false});
    fine.setColourBlind(true);
    for (int c = 1; c <= kCountries; ++c) {
        // Nearly every fine pixel of a shape lies on the same country's
        // shape of the map's size: they differ at most along the coasts.
        const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
        int inked = 0, agree = 0;
        for (int y = 0; y < 2 * r.height; ++y)
            for (int x = 0; x < 2 * r.width; ++x) {
                // White pixels of the fine mask belong to the shape, read from the country's sheet
                // rectangle at double its coordinates.
                if ((fineMask.pixel(2 * r.sheetX + x, 2 * r.sheetY + y) & 0xFFFFFFu) != 0xFFFFFFu)
                    continue;
                ++inked;
                // Halving a fine pixel's offset gives the map pixel it lies in.
                agree += onShape(state, mask, c, r.mapX + x / 2, r.mapY + y / 2);
            }
        EXPECT_GT(inked, 0) << "country " << c;
        EXPECT_GE(agree, inked * 9 / 10) << "country " << c;
        // Painting changes only pixels within the map rectangle it returns.
        const QImage before = fine.map().copy();
        const QRect changed = fine.paintCountry(state, c, state.players[1].color);
        const QImage& after = fine.map();
        for (int y = 0; y < after.height(); ++y) {
            // Rows whose bytes are unchanged are skipped whole, and pixels are compared only in
            // the rows that changed.
            if (std::memcmp(before.constScanLine(y), after.constScanLine(y),
                            static_cast<size_t>(after.bytesPerLine())) == 0)
                continue;
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y)) continue;
                // The returned rectangle is in map coordinates, so each changed fine pixel is
                // halved before the test.
                ASSERT_TRUE(changed.contains(x / 2, y / 2)) << "country " << c;
            }
        }
        // A point just inside the label gives the same country on the fine board as on the one at
        // the map's size.
        EXPECT_EQ(fine.countryAt(state, r.labelX + 4, r.labelY + 6),
                  renderer.countryAt(state, r.labelX + 4, r.labelY + 6));
    }
}

TEST(Palette, TablesOfBothDisplaysAndTheOptions) {
    struct Case {
        PaletteOptions options;
        int army;
        Rgb color, display, shade;
        i16 texture;
    };
    // The first field turns 3D on, as the painting tests use it. In the blind options the fifth
    // field picks the colour-blind palette.
    const PaletteOptions plain3D{true, false, false, false}, all3D{true, true, true, true};
    const PaletteOptions plain2D{false, false, false, false}, all2D{false, true, true, true};
    // The colour-blind palette stands in for the three options.
    const PaletteOptions blind3D{true, true, true, true, true},
        blind2D{false, false, false, false, true};
    const Case cases[] = {
        {plain3D, 1, rgb(255, 0, 0), rgb(255, 32, 32), 0, kReliefMain},
        {plain3D, 2, rgb(0, 245, 0), rgb(88, 248, 88), 0, kReliefLite},
        {all3D, 2, rgb(0, 200, 0), rgb(88, 200, 88), 0, kReliefLite},
        {plain3D, 3, rgb(0, 0, 255), rgb(0, 209, 255), rgb(223, 223, 223), kReliefMain},
        {all3D, 4, rgb(249, 215, 0), rgb(249, 215, 0), 0, kReliefLite},
        {plain3D, 6, 0, rgb(160, 160, 160), 0, kReliefGrey},
        {all3D, 6, 0, rgb(140, 140, 140), rgb(223, 223, 223), kReliefMain},
        {plain2D, 3, rgb(0, 255, 255), rgb(0, 255, 255), 0, kReliefMain},
        {all2D, 2, rgb(0, 255, 100), rgb(0, 255, 100), 0, kReliefMain},
        {all2D, 4, rgb(255, 255, 50), rgb(255, 255, 50), 0, kReliefMain},
        {plain2D, 6, rgb(192, 192, 192), rgb(192, 192, 192), 0, kReliefMain},
        {blind3D, 1, rgb(160, 32, 0), rgb(252, 115, 82), kWhite, kReliefLite},
        {blind3D, 2, rgb(0, 128, 96), rgb(62, 178, 137), 0, kReliefLite},
        {blind3D, 3, rgb(0, 192, 224), rgb(28, 215, 242), 0, kReliefLite},
        {blind3D, 4, rgb(224, 160, 0), rgb(242, 180, 28), 0, kReliefLite},
        {blind3D, 5, rgb(64, 0, 96), rgb(200, 133, 226), kWhite, kReliefLite},
        {blind3D, 6, 0, rgb(157, 157, 157), kWhite, kReliefMain},
        {blind2D, 1, rgb(180, 53, 28), rgb(252, 115, 82), kWhite, kReliefMain},
        {blind2D, 2, rgb(28, 153, 114), rgb(62, 178, 137), 0, kReliefMain},
        {blind2D, 3, rgb(28, 215, 242), rgb(28, 215, 242), 0, kReliefMain},
        {blind2D, 4, rgb(242, 180, 28), rgb(242, 180, 28), 0, kReliefMain},
        {blind2D, 5, rgb(88, 28, 114), rgb(200, 133, 226), kWhite, kReliefMain},
        {blind2D, 6, rgb(70, 70, 70), rgb(157, 157, 157), kWhite, kReliefMain},
    };
    for (const Case& k : cases) {
        GameState s;
        applyPalette(s, k.options);
        const PlayerRecord& p = s.players[static_cast<size_t>(k.army)];
        EXPECT_EQ(p.color, k.color) << "army " << k.army;
        EXPECT_EQ(p.displayColor, k.display) << "army " << k.army;
        EXPECT_EQ(p.shadeColor, k.shade) << "army " << k.army;
        EXPECT_EQ(p.texture, k.texture) << "army " << k.army;
        // liteTexture is set for armies 2, 4 and 6 in every case, even where texture is
        // kReliefMain, as in the all3D and blind3D rows for army 6.
        EXPECT_EQ(p.liteTexture, k.army == 2 || k.army == 4 || k.army == 6);
    }
}

TEST(Palette, BorderShowsTheArmyOnlyForAHumanPlayingHere) {
    GameState s;
    applyPalette(s, PaletteOptions{});
    s.borderShowsColor = true;
    // Only this call gives army 3's display colour. A true second or third argument, a false last
    // one, or borderShowsColor off each give light grey.
    EXPECT_EQ(borderColour(s, 3, false, false, true), rgb(0, 209, 255));
    EXPECT_EQ(borderColour(s, 3, true, false, true), kLightGrey);
    EXPECT_EQ(borderColour(s, 3, false, true, true), kLightGrey);
    EXPECT_EQ(borderColour(s, 3, false, false, false), kLightGrey);
    s.borderShowsColor = false;
    EXPECT_EQ(borderColour(s, 3, false, false, true), kLightGrey);
}

TEST(MapRendererFiles, MissingPicturesAreNamedAndNothingBreaks) {
    QTemporaryDir empty;
    MapRenderer renderer(empty.path());
    // All seven pictures are named missing. After that, refreshing, setting units and hit-testing
    // still run, countryAt finds no country and the map keeps its size.
    EXPECT_EQ(renderer.missingPictures().size(), 7);
    EXPECT_TRUE(renderer.missingPictures().contains(QStringLiteral("pctMsk.bmp")));
    GameState state = test::loadedWorld();
    state.countryOwner[9] = 1;
    renderer.refreshMap(state);
    renderer.setUnits(state, 9, 12);
    EXPECT_EQ(renderer.countryAt(state, 300, 300), 0);
    EXPECT_EQ(renderer.map().size(), QSize(836, 589));
}

TEST(NumberText, SignPlaceThenDigits) {
    // Numbers that are not negative get a space in the sign's place.
    EXPECT_EQ(numberText(5), " 5");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(888), " 888");
    EXPECT_EQ(numberText(-3), "-3");
}

} // namespace
} // namespace tarkhal
