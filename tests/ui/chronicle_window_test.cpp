// The war chronicle and the charts of the war in the main window: not built
// until opened, the chronicle opened in the middle of a human turn showing the
// war from its start and the odds of the attack being set up, then following
// the turn, and the charts built at the victory display with every turn and
// saved as a picture.
#include "rules/board.h"
#include "ui/charts_window.h"
#include "ui/chronicle_window.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QChartView>
#include <QClipboard>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::frontOf;
using test::runEventsFor;
using test::WindowFixture;

// Opened in the middle of a turn, the chronicle shows the war from its start,
// then follows it live.
TEST(ChronicleWindow, OpenedLateShowsTheWarFromItsStartThenFollowsIt) {
    test::ModalAnswerer answerer;
    WindowFixture f;
    MainWindow& w = f.w();
    GameState& s = f.s();
    f.declareTwoArmyWar();
    EXPECT_EQ(w.action("mnuOptChronicle")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(w.action("mnuOptCharts")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

    const auto [from, target] = frontOf(s, 1);
    ASSERT_NE(from, 0);
    w.transferPanel()->button(6)->click(); // ALL
    f.clickCountry(from);
    // Enough units on both sides for two throws that conquer nothing.
    setUnits(f.g(), from, 20);
    setUnits(f.g(), target, 12);
    f.clickCountry(target);
    f.clickCountry(from);   // all units but one picked up
    f.clickCountry(target); // one throw
    runEventsFor(300);
    ASSERT_EQ(s.currentMode, 23);
    EXPECT_EQ(w.chronicleWindow(), nullptr) << "built only when first opened";
    EXPECT_EQ(w.chartsWindow(), nullptr);

    w.action("mnuOptChronicle")->trigger();
    ChronicleWindow* chronicle = w.chronicleWindow();
    ASSERT_NE(chronicle, nullptr);
    ASSERT_TRUE(chronicle->isVisible());
    const std::string place = s.countryRecords[static_cast<std::size_t>(target)].trimmedName();
    const QString attack = QStringLiteral(" attacks ") + QString::fromStdString(place);
    EXPECT_TRUE(
        chronicle->text().startsWith(QStringLiteral("Turn 1: The Red Army\nThe Red Army places ")))
        << chronicle->text().toStdString();
    EXPECT_EQ(chronicle->text().count(attack), 1) << chronicle->text().toStdString();
    EXPECT_TRUE(chronicle->head().startsWith(
        QStringLiteral("Attack on %1 with ").arg(QString::fromStdString(place))))
        << chronicle->head().toStdString();

    f.clickCountry(target); // the next throw shows up
    runEventsFor(300);
    EXPECT_EQ(chronicle->text().count(attack), 2) << chronicle->text().toStdString();
    chronicle->findChild<QPushButton*>(QStringLiteral("cmdCopy"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), chronicle->text());
}

TEST(ChartsWindow, OfferedAtTheVictoryAndSavedAsAPicture) {
    test::ModalAnswerer answerer;
    WindowFixture f;
    GameState& s = f.s();
    f.declareTwoArmyWar();
    // Red's turn ends; Green's begins: two standings of two armies.
    f.w().transferPanel()->button(6)->click();
    f.clickCountry(frontOf(s, 1).first);
    f.w().cmdEnd()->click();
    ASSERT_EQ(s.playerTurn, 2);
    s.winText = "The Green Army has WON THE GAME!";
    s.currentMode = 13;
    EXPECT_EQ(f.w().chartsWindow(), nullptr) << "built only when first opened";
    f.g().hooks->startVictoryDisplay(f.g());
    auto* offer = f.w().findChild<QMessageBox*>(QStringLiteral("msgChartsOffer"));
    ASSERT_NE(offer, nullptr);
    offer->button(QMessageBox::Yes)->click();
    ChartsWindow* charts = f.w().chartsWindow();
    ASSERT_TRUE(charts->isVisible());
    EXPECT_EQ(charts->seriesCount(), 2 * 3);
    // Built at the end, it still draws every turn: a point per standing.
    const auto standings = static_cast<int>(f.g().chronicle.standings().size());
    EXPECT_GE(standings, 2);
    for (const QChartView* view : charts->findChildren<QChartView*>())
        for (const QAbstractSeries* line : view->chart()->series())
            EXPECT_EQ(static_cast<const QLineSeries*>(line)->count(), standings);
    const QString file = f.settingsDir.filePath(QStringLiteral("charts.png"));
    ASSERT_TRUE(charts->savePicture(file));
    EXPECT_FALSE(QImage(file).isNull());
    EXPECT_FALSE(charts->savePicture(f.settingsDir.filePath(QStringLiteral("no/such/folder.png"))));
}

} // namespace
} // namespace tarkhal
