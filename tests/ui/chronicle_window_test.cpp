// The war chronicle and the charts of the war in the main window: closed at
// start, opened from the Options menu, the chronicle following a human turn
// with the odds of the attack being set up, and the charts offered at the
// victory display and saved as a picture.
#include "ui/charts_window.h"
#include "ui/chronicle_window.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::frontOf;
using test::runEventsFor;
using test::WindowFixture;

TEST(ChronicleWindow, FollowsATurnWithTheOddsOfTheAttackAndCopiesItsLines) {
    test::ModalAnswerer answerer;
    WindowFixture f;
    MainWindow& w = f.w();
    GameState& s = f.s();
    f.declareTwoArmyWar();
    ChronicleWindow* chronicle = w.chronicleWindow();
    EXPECT_FALSE(chronicle->isVisible());
    EXPECT_FALSE(w.chartsWindow()->isVisible());
    EXPECT_EQ(w.action("mnuOptChronicle")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(w.action("mnuOptCharts")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    w.action("mnuOptChronicle")->trigger();
    ASSERT_TRUE(chronicle->isVisible());

    const auto [from, target] = frontOf(s, 1);
    ASSERT_NE(from, 0);
    w.transferPanel()->button(6)->click(); // ALL
    f.clickCountry(from);
    f.clickCountry(target);
    f.clickCountry(from); // all units but one picked up
    runEventsFor(300);
    const std::string place = s.countryRecords[static_cast<std::size_t>(target)].trimmedName();
    EXPECT_TRUE(chronicle->head().startsWith(QStringLiteral("Attack on %1 with %2 against ")
                                                 .arg(QString::fromStdString(place))
                                                 .arg(s.pickUp)))
        << chronicle->head().toStdString();
    EXPECT_TRUE(
        chronicle->text().startsWith(QStringLiteral("Turn 1: The Red Army\nThe Red Army places ")))
        << chronicle->text().toStdString();

    f.clickCountry(target); // one throw
    runEventsFor(300);
    EXPECT_TRUE(
        chronicle->text().contains(QStringLiteral(" attacks ") + QString::fromStdString(place)));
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
    f.g().hooks->startVictoryDisplay(f.g());
    auto* offer = f.w().findChild<QMessageBox*>(QStringLiteral("msgChartsOffer"));
    ASSERT_NE(offer, nullptr);
    offer->button(QMessageBox::Yes)->click();
    ChartsWindow* charts = f.w().chartsWindow();
    ASSERT_TRUE(charts->isVisible());
    EXPECT_EQ(charts->seriesCount(), 2 * 3);
    const QString file = f.settingsDir.filePath(QStringLiteral("charts.png"));
    ASSERT_TRUE(charts->savePicture(file));
    EXPECT_FALSE(QImage(file).isNull());
    EXPECT_FALSE(charts->savePicture(f.settingsDir.filePath(QStringLiteral("no/such/folder.png"))));
}

} // namespace
} // namespace tarkhal
