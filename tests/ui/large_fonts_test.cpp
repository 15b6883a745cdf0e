// "Large font size." and the arrangement for large system fonts: the number
// font follows the option at once and from the stored settings, and the map
// and the window take their sizes for large fonts.
#include "display/scroll_math.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>

namespace tarkhal {
namespace {

using test::WindowFixture;

// The number of c is drawn in the renderer's font: drawing it again changes nothing.
bool numberShowsInCurrentFont(MainWindow& w, GameState& s, int c) {
    const QImage before = w.renderer().map().copy();
    w.renderer().drawNumber(s, c);
    return w.renderer().map() == before;
}

TEST(LargeFonts, LargeFontSizeShowsOnTheMapAtOnce) {
    WindowFixture f;
    f.declareTwoArmyWar();
    MapRenderer& renderer = f.w().renderer();
    EXPECT_FALSE(renderer.numberFontInUse().bold());

    f.w().action("mnuOptAdvanced")->trigger();
    auto* large = f.w().findChild<QCheckBox*>(QStringLiteral("advOption7"));
    ASSERT_NE(large, nullptr);
    large->click();
    EXPECT_TRUE(f.g().setup.advOption[adv::LargeFont]);
    EXPECT_TRUE(renderer.numberFontInUse().bold());
    for (int c : {1, 15, 42}) EXPECT_TRUE(numberShowsInCurrentFont(f.w(), f.s(), c)) << c;

    large->click();
    EXPECT_FALSE(renderer.numberFontInUse().bold());
    for (int c : {1, 15, 42}) EXPECT_TRUE(numberShowsInCurrentFont(f.w(), f.s(), c)) << c;
}

TEST(LargeFonts, StoredLargeFontSizeHoldsFromStartUp) {
    WindowFixture f({{"supAdvanced", "139"}}); // options 0, 1, 3 and 7
    EXPECT_TRUE(f.g().setup.advOption[adv::LargeFont]);
    EXPECT_TRUE(f.w().renderer().numberFontInUse().bold());
    f.declareTwoArmyWar();
    EXPECT_TRUE(numberShowsInCurrentFont(f.w(), f.s(), 1));
}

TEST(LargeFonts, MapAndWindowTakeTheirSizesForLargeSystemFonts) {
    struct Case {
        int screenWidth;
        bool grows;
    };
    for (const Case& c : {Case{1280, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.screenWidth);
        WindowFixture f;
        MainWindow& w = f.w();
        const QSize before = w.size();
        w.layOutFor(true, c.screenWidth);
        const QSize expected = c.grows ? before + QSize(twipsToPixels(100, w.logicalDpiX()),
                                                        twipsToPixels(400, w.logicalDpiY()))
                                       : before;
        EXPECT_TRUE(test::runEventsUntil([&] { return w.size() == expected; }, 2000))
            << w.width() << " x " << w.height();
        EXPECT_EQ(f.map()->size(), QSize(838, 588));
        EXPECT_TRUE(f.g().setup.compact);
        // The map reaches as far as the scroll bars go.
        const auto* h = w.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        const auto* frame = w.findChild<QWidget*>(QStringLiteral("Picture1"));
        EXPECT_EQ(h->maximum(), std::max(0, 838 - frame->width() - 90));
    }
}

} // namespace
} // namespace tarkhal
