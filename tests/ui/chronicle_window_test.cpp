// The war chronicle and the charts of the war in the main window: not built
// until opened, the chronicle opened in the middle of a human turn showing the
// war from its start and the odds of the attack being set up, then following
// the turn, and the charts built at the victory display with every turn and
// saved as a picture; the chronicle's lines kept in step with a scripted
// war as it grows, merges, takes back and changes language.
#include "rules/board.h"
#include "rules/chronicle_text.h"
#include "support/fake_ports.h"
#include "ui/charts_window.h"
#include "ui/chronicle_window.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QChartView>
#include <QClipboard>
#include <QImage>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    ASSERT_EQ(s.currentMode, mode::Battle);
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

// A chronicle written by hand on a board of four named countries, army 1
// holding 1 and 2, army 2 holding 3 and 4, and the window that shows it.
struct ChronicleScene {
    test::TestGame t;
    Game& g = t.game;
    GameState& s = t.game.state;
    Chronicle& c = t.game.chronicle;
    ChronicleWindow window{t.game, nullptr};

    ChronicleScene() {
        g.applyLanguage();
        for (i16 k = 1; k <= 4; ++k) {
            auto& name = s.countryRecords[static_cast<std::size_t>(k)].name;
            name.fill(' ');
            const std::string n = "Land " + std::to_string(k);
            std::copy(n.begin(), n.end(), name.begin());
            setUnits(k <= 2 ? 1 : 2, k, 5);
        }
        c.warBegins(s);
    }
    void setUnits(i16 army, i16 country, i16 units) {
        s.countryOwner[static_cast<std::size_t>(country)] = army;
        s.countryScore[static_cast<std::size_t>(country)] = units;
    }
    void turn(i16 army) {
        s.playerTurn = army;
        c.turnBegins(s);
    }
    // Army 1 throws from 2 against 3; both lose one unit.
    void battle() {
        s.firstCountry = 3;
        s.secondCountry = 2;
        s.diceValues = {0, 6, 2, 0, 5, 1};
        s.pickUp = 3;
        setUnits(2, 3, 4);
        c.thrown(s, 2, 4, 5);
    }
    QString whole() const {
        QString text;
        for (const std::string& line : chronicleLines(c, s, g.phrases)) {
            if (!text.isEmpty()) text += QLatin1Char('\n');
            text += QString::fromStdString(line);
        }
        return text;
    }
    QPlainTextEdit* lines() {
        return window.findChild<QPlainTextEdit*>(QStringLiteral("txtChronicle"));
    }
};

// The window rewrites only what changed; whatever the war did, its text is
// the chronicle's lines as a whole, after every refresh.
TEST(ChronicleWindow, LinesFollowTheWarAsItGrowsMergesAndTakesBack) {
    ChronicleScene w;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"nothing yet", [] {}},
        {"a turn", [&] { w.turn(1); }},
        {"a placement", [&] { w.c.placed(w.s, 1, 2); }},
        {"the same placement again, summed", [&] { w.c.placed(w.s, 1, 3); }},
        {"another country", [&] { w.c.placed(w.s, 2, 1); }},
        {"a battle", [&] { w.battle(); }},
        {"a conquest",
         [&] {
             w.setUnits(1, 3, 2);
             w.c.conquered(w.s, 3, 2);
         }},
        {"a move", [&] { w.c.moved(w.s, 1, 3, 1); }},
        {"the same move again, summed", [&] { w.c.moved(w.s, 1, 3, 2); }},
        {"the turn taken back", [&] { w.c.turnTakenBack(w.s); }},
        {"the turn begun again", [&] { w.turn(1); }},
        {"a placement in it", [&] { w.c.placed(w.s, 2, 4); }},
        {"the next army", [&] { w.turn(2); }},
        {"its card", [&] { w.c.cardEarned(w.s); }},
        {"Italian",
         [&] {
             w.g.language = kItalian;
             w.g.applyLanguage();
         }},
        {"a placement in Italian", [&] { w.c.placed(w.s, 4, 2); }},
        {"a country renamed, then a card",
         [&] {
             w.s.countryRecords[4].name[5] = '9';
             w.c.cardEarned(w.s);
         }},
        {"back to English",
         [&] {
             w.g.language = kEnglish;
             w.g.applyLanguage();
         }},
        {"several changes between two refreshes",
         [&] {
             w.turn(1);
             w.c.placed(w.s, 1, 1);
             w.c.placed(w.s, 1, 1);
             w.battle();
             w.c.turnTakenBack(w.s);
         }},
        {"a new war, shorter",
         [&] {
             w.c.warBegins(w.s);
             w.turn(2);
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        w.window.refresh();
        ASSERT_EQ(w.window.text().toStdString(), w.whole().toStdString());
    }
    EXPECT_TRUE(w.window.text().startsWith(QStringLiteral("Turn 1: The Green Army")))
        << w.window.text().toStdString();
    EXPECT_FALSE(w.lines()->document()->isUndoAvailable()) << "every rewrite kept for an undo";
}

// A new war played while the window did not look, its turns where the old
// war's were but its first moves not, is shown from its start.
TEST(ChronicleWindow, ANewWarSeenLateIsShownWhole) {
    ChronicleScene w;
    auto twoTurns = [&w](i16 placedOn) {
        w.turn(1);
        w.c.placed(w.s, placedOn, 1);
        w.turn(2);
        w.c.placed(w.s, 3, 1);
    };
    twoTurns(1);
    w.window.refresh();
    w.c.warBegins(w.s);
    twoTurns(2);
    w.c.cardEarned(w.s);
    w.window.refresh();
    EXPECT_EQ(w.window.text().toStdString(), w.whole().toStdString());
}

// Lines added below leave alone what the reader does above them: what he has
// selected stays selected, and scrolled back he stays where he is.
TEST(ChronicleWindow, NewLinesKeepTheReadersSelectionAndPlace) {
    ChronicleScene w;
    w.window.resize(400, 200);
    w.window.show();
    for (int k = 0; k < 30; ++k) w.turn(static_cast<i16>(1 + k % 2));
    w.window.refresh();
    QScrollBar* bar = w.lines()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "newest at the bottom";

    QTextCursor select = w.lines()->textCursor();
    select.setPosition(0);
    select.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    w.lines()->setTextCursor(select);
    bar->setValue(1);
    w.turn(1);
    w.c.placed(w.s, 1, 2);
    w.window.refresh();
    EXPECT_EQ(w.lines()->textCursor().selectedText().toStdString(), "Turn 1: The Red Army");
    EXPECT_EQ(bar->value(), 1);

    bar->setValue(bar->maximum());
    w.turn(2);
    w.window.refresh();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(w.window.text().toStdString(), w.whole().toStdString());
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
    s.currentMode = mode::WarWon;
    EXPECT_EQ(f.w().chartsWindow(), nullptr) << "built only when first opened";
    f.g().hooks.startVictoryDisplay(f.g());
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
