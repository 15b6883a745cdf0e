// "Large font size.": the number font follows the option at once and from
// the stored settings.
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(f.g().setup.advOption[7]);
    EXPECT_TRUE(renderer.numberFontInUse().bold());
    for (int c : {1, 15, 42}) EXPECT_TRUE(numberShowsInCurrentFont(f.w(), f.s(), c)) << c;

    large->click();
    EXPECT_FALSE(renderer.numberFontInUse().bold());
    for (int c : {1, 15, 42}) EXPECT_TRUE(numberShowsInCurrentFont(f.w(), f.s(), c)) << c;
}

TEST(LargeFonts, StoredLargeFontSizeHoldsFromStartUp) {
    WindowFixture f({{"supAdvanced", "139"}}); // options 0, 1, 3 and 7
    EXPECT_TRUE(f.g().setup.advOption[7]);
    EXPECT_TRUE(f.w().renderer().numberFontInUse().bold());
    f.declareTwoArmyWar();
    EXPECT_TRUE(numberShowsInCurrentFont(f.w(), f.s(), 1));
}

} // namespace
} // namespace tarkhal
