// The charts window following a war turn by turn: each redraw adds the new
// turn's points to the lines already drawn and frees whatever it takes off
// the charts; a turn begun again, another language or another war draws the
// charts afresh. Numbers are written as the game's language writes them.
#include "rules/board.h"
#include "support/fake_ports.h"
#include "ui/charts_window.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Armies 1 and 2 at war, army 1 holding countries 1..20 with 2 units each,
// army 2 the rest, and the charts window beside them.
struct ChartsScene {
    test::TestGame t;
    Game& g = t.game;
    GameState& s = t.game.state;
    ChartsWindow window{t.game, nullptr};

    ChartsScene() {
        g.applyLanguage();
        newWar();
    }
    void newWar() {
        for (i16 c = 1; c <= kCountries; ++c) {
            s.countryOwner[static_cast<std::size_t>(c)] = c <= 20 ? 1 : 2;
            s.countryScore[static_cast<std::size_t>(c)] = 2;
        }
        g.chronicle.warBegins(s);
    }
    // The next army's turn, in which a unit is added to country 1.
    void nextTurn() {
        s.playerTurn = s.playerTurn == 1 ? i16{2} : i16{1};
        g.chronicle.turnBegins(s);
        ++s.countryScore[1];
    }
    std::vector<QChart*> charts() const {
        std::vector<QChart*> all;
        for (QChartView* view : window.findChildren<QChartView*>()) all.push_back(view->chart());
        return all;
    }
};

// The texts a chart shows: its title, the names in its legend, the labels of its axes.
QStringList labelsOf(QChart* chart) {
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) texts << text->toPlainText();
    return texts;
}

TEST(ChartsWindow, RedrawsFreeTheAxesTheyTakeOff) {
    ChartsScene w;
    w.nextTurn();
    w.window.refresh();
    std::vector<std::pair<QChart*, QPointer<QAbstractAxis>>> seen;
    for (int turn = 0; turn < 20; ++turn) {
        for (QChart* chart : w.charts())
            for (QAbstractAxis* axis : chart->axes()) seen.emplace_back(chart, axis);
        w.nextTurn();
        w.window.refresh();
    }
    ASSERT_EQ(w.charts().size(), 3U);
    for (QChart* chart : w.charts()) EXPECT_EQ(chart->axes().size(), 2);
    int leaked = 0; // taken off its chart and never freed
    for (const auto& [chart, axis] : seen)
        if (!axis.isNull() && !chart->axes().contains(axis.data())) ++leaked;
    EXPECT_EQ(leaked, 0);
}

// A new turn's standing is a point more on each line; the lines drawn stay.
TEST(ChartsWindow, ANewTurnAddsItsPointsToTheLinesDrawn) {
    ChartsScene w;
    w.nextTurn();
    w.nextTurn();
    w.window.refresh();
    ASSERT_EQ(w.window.seriesCount(), 2 * 3);
    std::vector<QPointer<QAbstractSeries>> drawn;
    for (QChart* chart : w.charts())
        for (QAbstractSeries* line : chart->series()) drawn.emplace_back(line);

    w.nextTurn();
    w.window.refresh();
    std::size_t i = 0;
    for (QChart* chart : w.charts())
        for (QAbstractSeries* line : chart->series()) {
            ASSERT_LT(i, drawn.size());
            ASSERT_EQ(line, drawn[i++].data()) << "a line drawn again from scratch";
            EXPECT_EQ(static_cast<QLineSeries*>(line)->count(), 3);
        }
    // Red's units, on the second chart: 40 at first, then one more each turn.
    const auto* redUnits = static_cast<QLineSeries*>(w.charts()[1]->series().front());
    EXPECT_EQ(redUnits->points(), (QList<QPointF>{{0, 40}, {1, 41}, {2, 42}}));
}

// What a redraw cannot add to the lines drawn: the last standing changed by
// a turn begun again, another army on the charts, another war.
TEST(ChartsWindow, ChangesBeyondANewTurnDrawTheChartsAfresh) {
    ChartsScene w;
    const auto redUnits = [&w] {
        return static_cast<QLineSeries*>(w.charts()[1]->series().front())->points();
    };
    w.nextTurn();
    w.nextTurn();
    w.window.refresh();
    ASSERT_EQ(redUnits(), (QList<QPointF>{{0, 40}, {1, 41}}));

    // The turn taken back and begun again on another board stands there.
    w.g.chronicle.turnTakenBack(w.s);
    w.s.countryScore[2] = 7;
    w.g.chronicle.turnBegins(w.s);
    w.window.refresh();
    EXPECT_EQ(redUnits(), (QList<QPointF>{{0, 40}, {1, 47}}));

    // Blue takes a country: a third line on every chart.
    w.s.countryOwner[30] = 3;
    w.nextTurn();
    w.window.refresh();
    EXPECT_EQ(w.window.seriesCount(), 3 * 3);
    EXPECT_EQ(static_cast<QLineSeries*>(w.charts()[0]->series().back())->points(),
              (QList<QPointF>{{0, 0}, {1, 0}, {2, 1}}));

    // Another war as long as the last one, without Blue.
    w.newWar();
    for (int turn = 0; turn < 3; ++turn) w.nextTurn();
    w.window.refresh();
    EXPECT_EQ(w.window.seriesCount(), 2 * 3);
    EXPECT_EQ(redUnits(), (QList<QPointF>{{0, 40}, {1, 41}, {2, 42}}));
}

// The charts write their numbers as the game's language does: any decimal
// with the language's own separator, and whole numbers as the rest of the
// game writes them, thousands not set apart.
TEST(ChartsWindow, NumbersAreWrittenInTheGamesLanguage) {
    const std::vector<std::pair<int, QString>> languages = {{kEnglish, "2.5"}, {kItalian, "2,5"}};
    for (const auto& [language, decimal] : languages) {
        SCOPED_TRACE(language);
        ChartsScene w;
        w.g.language = language;
        w.g.applyLanguage();
        for (i16 c = 1; c <= kCountries; ++c) w.s.countryScore[static_cast<std::size_t>(c)] = 50;
        w.nextTurn();
        w.window.resize(640, 760);
        w.window.show();
        w.window.refresh();
        // The turns axis, written with a decimal place.
        auto* turns = static_cast<QValueAxis*>(w.charts()[1]->axes(Qt::Horizontal).front());
        turns->setLabelFormat(QStringLiteral("%.1f"));
        turns->setRange(0, 5);
        turns->setTickInterval(2.5);
        QApplication::processEvents();
        const QStringList labels = labelsOf(w.charts()[1]);
        EXPECT_TRUE(labels.contains(decimal)) << labels.join(' ').toStdString();
        EXPECT_TRUE(labels.contains("1000")) << labels.join(' ').toStdString();
    }
}

} // namespace
} // namespace tarkhal
