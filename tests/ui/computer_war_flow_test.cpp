// A whole war as a user starts it: empty settings, the language dialog, the
// setup screen with six computer players at Fast war and Fast Dice, and the
// war played on screen to the victory display.
#include "ui/language_dialog.h"
#include "ui/main_window.h"
#include "ui/program_start.h"
#include "ui/setup_panel.h"
#include "ui/spinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

void runEventsUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(ComputerWarFlow, SixComputerArmiesPlayToTheVictoryDisplay) {
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    // Answer the language dialog, and any message box, as a user would.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* language = qobject_cast<LanguageDialog*>(modal)) {
            for (auto* b : language->findChildren<QPushButton*>())
                if (b->accessibleName() == QStringLiteral("English")) b->click();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            other->accept(); // a message box or the reshuffle notice
        }
    });
    answer.start(100);

    ProgramStart program(QCoreApplication::applicationDirPath());
    program.start();
    runEventsUntil([&] { return program.mainWindow() != nullptr; }, 10000);
    MainWindow* w = program.mainWindow();
    ASSERT_NE(w, nullptr);
    Game& g = w->game();
    SetupPanel* panel = w->setupPanel();
    ASSERT_TRUE(g.setup.visible);

    // Three average and three smart computer players, chosen with the list
    // spinners' upper halves, then fast war and fast dice.
    auto clickUp = [](Spinner* spinner) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(8, 4), spinner->mapToGlobal(QPointF(8, 4)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(spinner, &e);
        }
    };
    for (int i = 0; i < 6; ++i)
        for (int step = 0; step < (i % 2 == 0 ? 2 : 3); ++step) clickUp(panel->spinner(9 + i));
    for (const char* box : {"chkFast", "chkFastDice"}) {
        auto* check = panel->findChild<QAbstractButton*>(QString::fromLatin1(box));
        ASSERT_NE(check, nullptr) << box;
        if (!check->isChecked()) check->click();
    }
    EXPECT_EQ(g.state.playSpeed, 12);
    EXPECT_EQ(g.state.diceSpeed, 10);
    panel->findChild<QPushButton*>(QStringLiteral("cmdSetupOk"))->click();
    for (i16 a = 1; a <= kArmies; ++a) EXPECT_TRUE(g.isComputerPlayer(a)) << "army " << a;

    // The speed keys take the computer players to their fastest.
    for (int k = 0; k < 8; ++k) {
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
        QApplication::sendEvent(w, &plus);
    }
    EXPECT_LT(g.state.playSpeed, 12);
    // A picture of the war in the middle of it, once every army has had a few turns.
    int turns = 0;
    i16 lastArmy = g.state.playerTurn;
    runEventsUntil(
        [&] {
            if (g.state.playerTurn != lastArmy && !g.state.warStarting) ++turns;
            lastArmy = g.state.playerTurn;
            return turns >= 24 || g.state.currentMode >= mode::WarWon;
        },
        240000);
    QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
    w->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/computer_war.png"));

    runEventsUntil([&] { return g.state.currentMode == mode::VictoryShown; }, 240000);
    ASSERT_EQ(g.state.currentMode, mode::VictoryShown)
        << "the war did not reach the victory display: mode " << g.state.currentMode << ", army "
        << g.state.playerTurn << ", modal " << (QApplication::activeModalWidget() != nullptr);
    EXPECT_FALSE(g.state.winText.empty());

    w->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/victory.png"));
}

} // namespace
} // namespace tarkhal
