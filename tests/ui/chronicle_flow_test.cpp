// The chronicle and the charts in a real X server, in English and Italian:
// the chronicle open beside the board while a human army sets up an attack,
// and the charts offered when a war between computer players is won. With
// TARKHAL_SHOTS set, the screen is saved for the documentation at both points.
#include "rules/board.h"
#include "rules/map_input.h"
#include "ui/charts_window.h"
#include "ui/chronicle_window.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>

#include <functional>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::frontOf;
using test::runEventsFor;
using test::runEventsUntil;
using test::WindowFixture;

// Runs the scene once in English and once in Italian, each in a fresh window
// whose modal boxes are answered.
void inEachLanguage(const std::function<void(WindowFixture&, bool italian)>& scene) {
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        test::ModalAnswerer answerer;
        WindowFixture f({{"language", language}});
        f.w().move(0, 0);
        scene(f, language[0] == '1');
    }
}

void saveScreen(const char* name) {
    const QString folder = qEnvironmentVariable("TARKHAL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(folder).filePath(QString::fromLatin1(name)));
}

TEST(ChronicleFlow, OddsShowWhileAHumanSetsUpAnAttack) {
    inEachLanguage([](WindowFixture& f, bool italian) {
        MainWindow& w = f.w();
        GameState& s = f.s();
        f.declareTwoArmyWar();
        w.action("mnuOptChronicle")->trigger();
        ChronicleWindow* chronicle = w.chronicleWindow();
        chronicle->setGeometry(680, 470, 590, 540);
        // Every unit on one country, then five of them against a neighbour
        // strong enough to stand one throw.
        w.transferPanel()->button(6)->click();
        const auto [from, target] = frontOf(s, 1);
        ASSERT_NE(from, 0);
        f.clickCountry(from);
        setUnits(f.g(), target, 12);
        tfRate5_Click(f.g());
        f.clickCountry(target);
        f.clickCountry(from);
        f.clickCountry(target);
        ASSERT_EQ(s.currentMode, mode::Battle);
        runEventsFor(400);
        EXPECT_FALSE(chronicle->head().isEmpty());
        EXPECT_TRUE(
            chronicle->text().contains(QString::fromUtf8(italian ? " attaccano " : " attacks ")));
        saveScreen(italian ? "chronicle-odds-it.png" : "chronicle-odds.png");
    });
}

TEST(ChronicleFlow, ChartsAreOfferedWhenAComputerWarIsWon) {
    inEachLanguage([](WindowFixture& f, bool italian) {
        MainWindow& w = f.w();
        SetupModel& m = f.g().setup;
        m.plrStrt = {14, 14, 14, 0, 0, 0, 3, 50, 20};
        m.playerSelect = {3, 2, 2, 0, 0, 0}; // smart, average, average
        m.chkMissions = false;
        m.chkFast = m.chkFastDice = true;
        w.fastWarToggle(true);
        w.fastDiceToggle(true);
        w.setupPanel()->findChild<QPushButton*>(QStringLiteral("cmdSetupOk"))->click();
        for (int k = 0; k < 8; ++k) {
            QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
            QApplication::sendEvent(&w, &plus);
        }
        ASSERT_TRUE(
            runEventsUntil([&] { return f.s().currentMode == mode::VictoryShown; }, 240000));
        QMessageBox* offer = nullptr;
        ASSERT_TRUE(runEventsUntil([&] {
            offer = w.findChild<QMessageBox*>(QStringLiteral("msgChartsOffer"));
            return offer != nullptr && offer->isVisible();
        }));
        offer->button(QMessageBox::Yes)->click();
        ChartsWindow* charts = w.chartsWindow();
        ASSERT_TRUE(charts->isVisible());
        charts->setGeometry(600, 40, 660, 960);
        EXPECT_EQ(charts->seriesCount(), 3 * 3);
        runEventsFor(500);
        saveScreen(italian ? "charts-won-war-it.png" : "charts-won-war.png");
    });
}

} // namespace
} // namespace tarkhal
