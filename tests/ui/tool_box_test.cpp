// The tool box on the window border, which shows the colour of the army at
// play: the icons keep their own ground on every colour.
#include "window_fixture.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

TEST(ToolBox, LooksTheSameOnTheBorderOfEveryArmy) {
    test::WindowFixture f;
    MainWindow& w = f.w();
    View& view = w;
    QWidget* tools = w.findChild<QWidget*>(QStringLiteral("frmTools"));
    ASSERT_NE(tools, nullptr);
    const QRect place = tools->geometry() & w.centralWidget()->rect();
    view.setWindowBackground(kLightGrey);
    const QImage onGrey = w.centralWidget()->grab(place).toImage();
    for (int army = 1; army <= kArmies; ++army) {
        view.setWindowBackground(f.s().players[static_cast<std::size_t>(army)].displayColor);
        EXPECT_EQ(w.centralWidget()->grab(place).toImage(), onGrey) << "army " << army;
    }
}

} // namespace
} // namespace tarkhal
