// The generated world: neighbour lists, the hit test over the mask sheet,
// room for the unit numbers and the pictures' sizes.
#include "display/country_hit.h"
#include "display/map_renderer.h"
#include "display/number_glyphs.h"
#include "world_fixture.h"

#include <set>
#include <vector>

namespace tarkhal {
namespace {

using test::binPath;
using test::loadedWorld;
using test::onShape;
using test::picture;

// Reads country c's neighbour slots from 1 upward and stops at the first zero, so the list is the
// filled run starting at slot 1. Slot 0 is never read, and anything stored after a zero is
// ignored.
std::vector<int> neighbours(const GameState& s, int c) {
    std::vector<int> out;
    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const int n =
            s.countryRecords[static_cast<size_t>(c)].neighbours[static_cast<size_t>(slot)];
        if (n == 0) break;
        out.push_back(n);
    }
    return out;
}

// Each country must list one to six neighbours, and every listed neighbour must list it back. The
// checks run on the raw slot array as well as on the list that neighbours() builds.
TEST(WorldMap, NeighbourListsFollowTheMapRules) {
    const GameState s = loadedWorld();
    for (int c = 1; c <= kCountries; ++c) {
        const auto& slotList = s.countryRecords[static_cast<size_t>(c)].neighbours;
        const std::vector<int> list = neighbours(s, c);
        EXPECT_GE(list.size(), 1u) << c;
        EXPECT_LE(list.size(), 6u) << c;
        // Slot 7 holds zero, so even a country with six neighbours has its list ended there.
        EXPECT_EQ(slotList[7], 0) << c;
        for (int n : list) {
            // This is an ASSERT rather than an EXPECT because the next line uses n as an index
            // into countryRecords through neighbours().
            ASSERT_TRUE(n >= 1 && n <= kCountries && n != c) << c << " lists " << n;
            const std::vector<int> back = neighbours(s, n);
            EXPECT_NE(std::find(back.begin(), back.end(), c), back.end())
                << n << " does not list " << c;
        }
    }
    // The slot lambda reads a raw slot position, so the checks below fix where a neighbour sits,
    // not only that it is listed. For example, 28's second slot must be 27, and 26 and 37 must
    // have slots 4 and 5 empty.
    const auto slot = [&](int c, int k) {
        return s.countryRecords[static_cast<size_t>(c)].neighbours[static_cast<size_t>(k)];
    };
    EXPECT_EQ(slot(28, 2), 27);
    EXPECT_EQ(slot(17, 5), 20);
    for (int c : {26, 37})
        for (int k : {4, 5}) EXPECT_EQ(slot(c, k), 0) << c << " slot " << k;
    // Records past the last country, up to kCountrySlots, must stay blank: no map position, no
    // size, no label and no neighbour.
    for (int c = kCountries + 1; c <= kCountrySlots; ++c) {
        const CountryRecord& r = s.countryRecords[static_cast<size_t>(c)];
        EXPECT_TRUE(r.mapX == 0 && r.width == 0 && r.labelX == 0 && r.neighbours[1] == 0) << c;
    }
}

// A country counts as an entry when any of its neighbours lies outside its continent's index
// range. The break adds each country at most once, in ascending order, so the result compares
// directly with the expected vector.
TEST(WorldMap, EntryCountriesAreThoseBorderingAnotherContinent) {
    struct Continent {
        int first, last;
        std::vector<int> entries;
    };
    // The six ranges 1..9, 10..13, 14..20, 21..26, 27..38 and 39..42 follow one another and cover
    // all 42 indexes.
    const Continent continents[] = {{1, 9, {1, 3, 9}},
                                    {10, 13, {10, 12}},
                                    {14, 20, {14, 18, 19, 20}},
                                    {21, 26, {21, 22, 23}},
                                    {27, 38, {27, 28, 30, 32, 38}},
                                    {39, 42, {39}}};
    const GameState s = loadedWorld();
    for (const Continent& k : continents) {
        std::vector<int> entries;
        for (int c = k.first; c <= k.last; ++c)
            for (int n : neighbours(s, c))
                if (n < k.first || n > k.last) {
                    entries.push_back(c);
                    break;
                }
        EXPECT_EQ(entries, k.entries) << "continent of countries " << k.first << ".." << k.last;
    }
    // This is a depth-first walk from country 1 over the neighbour lists; insert().second is true
    // only the first time a country is reached. Ending with kCountries entries means every country
    // can be reached from country 1.
    std::set<int> reached{1};
    std::vector<int> todo{1};
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        for (int n : neighbours(s, c))
            if (reached.insert(n).second) todo.push_back(n);
    }
    EXPECT_EQ(reached.size(), static_cast<size_t>(kCountries));
}

// Every map pixel: a pixel of a country's shape is found as that country, so
// no fixed zone and no corner takes a pixel of another country; a pixel of no
// shape in a wrap corner stands for the country beyond the edge.
TEST(WorldMap, CountryAtPointAgreesWithTheShapesEverywhere) {
    const GameState s = loadedWorld();
    const QImage mask = picture("pctMsk.bmp");
    ASSERT_FALSE(mask.isNull());
    // shapeOf is a flat 836 by 589 grid of owners, indexed y * 836 + x, where 0 means no country's
    // shape.
    std::vector<int> shapeOf(static_cast<size_t>(836 * 589), 0);
    long shapePixels = 0;
    for (int c = 1; c <= kCountries; ++c) {
        const CountryRecord& r = s.countryRecords[static_cast<size_t>(c)];
        for (int y = r.mapY; y < r.mapY + r.height; ++y)
            for (int x = r.mapX; x < r.mapX + r.width; ++x)
                if (onShape(s, mask, c, x, y)) {
                    int& owner = shapeOf[static_cast<size_t>(y * 836 + x)];
                    // If two shapes claimed the same pixel, the hit test could not give one answer
                    // there, so the test stops at the first overlap.
                    ASSERT_EQ(owner, 0)
                        << "countries " << owner << " and " << c << " overlap at " << x << "," << y;
                    owner = c;
                    ++shapePixels;
                }
    }
    // This guards against a blank mask or wrong sheet offsets, which would leave shapeOf empty and
    // let the loop below pass without checking anything.
    EXPECT_GT(shapePixels, 100000);
    for (int y = 0; y < 589; ++y)
        for (int x = 0; x < 836; ++x) {
            const int owner = shapeOf[static_cast<size_t>(y * 836 + x)];
            const int found = countryAtPoint(s.countryRecords, mask, x, y);
            // Shape pixels must hit their exact owner. Off-shape pixels are only checked when the
            // lookup finds nothing: that must never happen in the left corner (x < 52) or the
            // right corner (x > 696) above y 204.
            if (owner) {
                ASSERT_EQ(found, owner) << "at " << x << "," << y;
            } else if (found == 0) {
                EXPECT_FALSE((x < 52 && y < 204) || (x > 696 && y < 204)) << x << "," << y;
            }
        }
}

TEST(WorldMap, PointsOffEveryShape) {
    const GameState s = loadedWorld();
    const QImage mask = picture("pctMsk.bmp");
    struct Case {
        int x, y, expected;
    };
    // open sea, the wrap corners, and a country's rectangle off its shape
    const Case cases[] = {{5, 200, 38}, {700, 58, 1}, {745, 150, 1}, {120, 520, 0}, {600, 560, 0}};
    // The expected results are country 38 at (5, 200), country 1 at (700, 58) and (745, 150), and
    // nothing at the two southern points.
    for (const Case& k : cases)
        EXPECT_EQ(countryAtPoint(s.countryRecords, mask, k.x, k.y), k.expected)
            << k.x << "," << k.y;
    // a country without a zone: a black mask pixel inside its rectangle is
    // not that country
    const CountryRecord& r = s.countryRecords[13];
    // tried stops both loops after the first off-shape pixel in record 13's rectangle. The check
    // after the loops fails if no such pixel existed, so this part cannot pass without running.
    bool tried = false;
    for (int y = r.mapY; y < r.mapY + r.height && !tried; ++y)
        for (int x = r.mapX; x < r.mapX + r.width && !tried; ++x)
            if (!onShape(s, mask, 13, x, y)) {
                EXPECT_NE(countryAtPoint(s.countryRecords, mask, x, y), 13) << x << "," << y;
                tried = true;
            }
    EXPECT_TRUE(tried);
}

TEST(WorldMap, EveryNumberHasRoomWhereItIsPrinted) {
    const GameState s = loadedWorld();
    const QImage mask = picture("pctMsk.bmp");
    const QImage background = picture("Map1.bmp");
    for (const auto& [bold, large] :
         {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
        // Each of the three fonts the numbers are printed in (plain, bold, bold large) gets its
        // own room check, since their ink rectangles differ.
        const NumberGlyphs glyphs(numberFont(bold, large));
        for (int c = 1; c <= kCountries; ++c) {
            const CountryRecord& r = s.countryRecords[static_cast<size_t>(c)];
            // the sea labels leave room for four characters on pure sea blue,
            // every other label for " 888" inside its own country
            const QRect ink =
                glyphs.inkRect(numberOnSea(c) ? "8888" : " 888").translated(r.labelX, r.labelY);
            ASSERT_FALSE(ink.isEmpty());
            // Ink must stay within x 0..745 and y 52..505, the same bounds the land itself must
            // keep in the test further down.
            EXPECT_TRUE(ink.left() >= 0 && ink.right() <= 745 && ink.top() >= 52 &&
                        ink.bottom() <= 505)
                << c;
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    // Each inked pixel of a sea label must lie on pure blue 0xFF0000FF in the
                    // background and must hit-test to its country. Each pixel of a land label must
                    // lie on the country's own shape.
                    if (numberOnSea(c)) {
                        ASSERT_EQ(background.pixel(x, y), 0xFF0000FFu)
                            << "country " << c << " at " << x << "," << y;
                        ASSERT_EQ(countryAtPoint(s.countryRecords, mask, x, y), c) << x << "," << y;
                    } else {
                        ASSERT_TRUE(onShape(s, mask, c, x, y))
                            << "country " << c << " at " << x << "," << y;
                    }
                }
        }
    }
}

TEST(WorldMap, LandStaysInSightAndOutFromUnderThePanels) {
    const GameState s = loadedWorld();
    const QImage mask = picture("pctMsk.bmp");
    // A QRect built from two points includes both corners, so each panel covers its right and
    // bottom edges too.
    const QRect panels[] = {QRect(QPoint(312, 64), QPoint(449, 137)),
                            QRect(QPoint(0, 250), QPoint(190, 505)),
                            QRect(QPoint(424, 440), QPoint(649, 505))};
    for (int c = 1; c <= kCountries; ++c) {
        const CountryRecord& r = s.countryRecords[static_cast<size_t>(c)];
        for (int y = r.mapY; y < r.mapY + r.height; ++y)
            for (int x = r.mapX; x < r.mapX + r.width; ++x) {
                if (!onShape(s, mask, c, x, y)) continue;
                // This is the same band as the number ink: x up to 745 and y from 52 to 505.
                ASSERT_TRUE(x <= 745 && y >= 52 && y <= 505) << c << " at " << x << "," << y;
                for (const QRect& p : panels)
                    ASSERT_FALSE(p.contains(x, y)) << c << " at " << x << "," << y;
            }
    }
}

// onShape reads each country from its own rectangle of the mask sheet, so every sheet rectangle
// must fit inside the 748 by 507 sheet and must not meet any other. Starting b at a + 1 compares
// each pair once.
TEST(WorldMap, SheetRectanglesDoNotOverlap) {
    const GameState s = loadedWorld();
    for (int a = 1; a <= kCountries; ++a) {
        const CountryRecord& ra = s.countryRecords[static_cast<size_t>(a)];
        const QRect sa(ra.sheetX, ra.sheetY, ra.width, ra.height);
        EXPECT_TRUE(QRect(0, 0, 748, 507).contains(sa)) << a;
        for (int b = a + 1; b <= kCountries; ++b) {
            const CountryRecord& rb = s.countryRecords[static_cast<size_t>(b)];
            EXPECT_FALSE(sa.intersects(QRect(rb.sheetX, rb.sheetY, rb.width, rb.height)))
                << a << " and " << b;
        }
    }
}

TEST(WorldMap, PicturesHaveTheirSizes) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {{"Map1.bmp", 840, 589},
                          {"pctMsk.bmp", 748, 507},
                          {"pctTexture.bmp", 752, 512},
                          {"pctTextureLite.bmp", 752, 512},
                          {"pctTextureGrey.bmp", 752, 512},
                          {"pctWin0.png", 447, 117},
                          {"pctWin1.png", 468, 108},
                          {"pctDiceCards.bmp", 264, 261},
                          {"pctSmallCards.bmp", 125, 46},
                          {"pctBanner.bmp", 728, 61},
                          {"pctUpDown0.bmp", 16, 28},
                          {"pctUpDown3.bmp", 16, 28},
                          {"pctDiceGround.bmp", 141, 80},
                          {"pctCardsGround.bmp", 238, 69},
                          {"pctCards2Ground.bmp", 230, 70},
                          {"frmContinents.png", 295, 197},
                          {"Tool0.bmp", 25, 25},
                          {"Tool10.bmp", 25, 25},
                          {"Tool0@2x.bmp", 50, 50},
                          {"Tool10@2x.bmp", 50, 50}};
    for (const Case& k : cases) {
        const QImage img(binPath(k.name));
        EXPECT_EQ(img.size(), QSize(k.w, k.h)) << k.name;
    }
    // the relief sheets lie black outside the shapes of the mask
    const QImage mask = picture("pctMsk.bmp");
    // The relief sheets are 752 by 512, larger than the 748 by 507 mask. mask.valid() is false in
    // that margin, so the margin counts as off-shape and must be black.
    for (const char* sheet : {"pctTexture.bmp", "pctTextureLite.bmp", "pctTextureGrey.bmp"}) {
        const QImage relief = picture(sheet);
        for (int y = 0; y < relief.height(); ++y)
            for (int x = 0; x < relief.width(); ++x) {
                // A shape pixel must be exactly opaque white. picture() converts to RGB32, so the
                // alpha byte is always 0xFF.
                const bool shape = mask.valid(x, y) && mask.pixel(x, y) == 0xFFFFFFFFu;
                if (!shape) {
                    ASSERT_EQ(relief.pixel(x, y), 0xFF000000u) << sheet << " at " << x << "," << y;
                }
            }
    }
}

} // namespace
} // namespace tarkhal
