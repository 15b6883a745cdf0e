// The setup screen inside the main window: the menu and tool box, the speed
// and border boxes kept in step with the menu, the spinner hold on Timer3
// and a war declared through to its first turn.
#include "ui/main_window.h"
#include "ui/setup_panel.h"
#include "ui/spinner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

TEST(SetupInMainWindow, MenusTogglesSpinnerHoldAndDeclareWar) {
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    {
        QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
        s.setValue("settings/language", "0");
        s.setValue("settings/path", "x");
        s.setValue("settings/seeReshuf", "True");
    }
    MainWindow w(QStringLiteral(TARKHAL_BIN_DIR));
    w.load();
    Game& g = w.game();
    SetupPanel* panel = w.setupPanel();
    // No start war: the setup screen is up, and "New war" with it.
    EXPECT_TRUE(g.setup.visible);
    EXPECT_FALSE(panel->isHidden());
    // it covers the whole map frame, at any window size
    w.show();
    for (const QSize size : {QSize(800, 620), QSize(700, 500), QSize(1200, 900)}) {
        w.resize(size);
        EXPECT_TRUE(panel->geometry().contains(panel->parentWidget()->rect())) << size.width();
    }
    EXPECT_TRUE(w.action("mnuFileNew")->isEnabled());
    EXPECT_TRUE(w.tool(0)->isEnabled());

    auto* fast = panel->findChild<QAbstractButton*>(QStringLiteral("chkFast"));
    w.tool(4)->click();
    EXPECT_TRUE(fast->isChecked());
    EXPECT_EQ(g.state.playSpeed, 12);
    fast->click();
    EXPECT_FALSE(w.action("optnFastWar")->isChecked());
    EXPECT_FALSE(w.tool(4)->isChecked());
    EXPECT_EQ(g.state.playSpeed, 100);
    fast->click(); // on again: the board set-up below runs at 12 ms a country

    auto* border = panel->findChild<QAbstractButton*>(QStringLiteral("chkBorder"));
    const bool before = g.state.borderShowsColor;
    border->click();
    EXPECT_EQ(g.state.borderShowsColor, !before);
    EXPECT_EQ(w.action("optnBrdrClr")->isChecked(), !before);
    w.action("optnBrdrClr")->trigger();
    EXPECT_EQ(border->isChecked(), before);

    // Held down, the players spinner steps at the press and again after half a second.
    Spinner* players = panel->spinner(6);
    mouse(players, QEvent::MouseButtonPress, QPoint(8, 24));
    EXPECT_EQ(g.setup.plrStrt[6], 5);
    runEventsFor(650);
    mouse(players, QEvent::MouseButtonRelease, QPoint(8, 24));
    EXPECT_LE(g.setup.plrStrt[6], 4);
    EXPECT_FALSE(g.ports().timers.enabled(TimerId::Timer3));

    panel->findChild<QPushButton*>(QStringLiteral("cmdSetupOk"))->click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(g.state.currentMode, mode::BoardSetup);
    QElapsedTimer waited;
    waited.start();
    while (g.state.warStarting && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(g.state.warStarting);
    EXPECT_EQ(g.state.currentMode, mode::Placing);
    EXPECT_EQ(g.state.dealStep, 43);
}

} // namespace
} // namespace tarkhal
