// The charts window's figures, three line charts one above the other, drawn
// with the chart library: whole-number axes and the legend on the right.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>

class QChartView;
class QLineSeries;
class QValueAxis;

namespace tarkhal {

struct PlotLine {
    QString name;
    QColor color;
    QList<QPointF> points; // turn, count
};

struct Plot {
    QString title;
    QList<PlotLine> lines;
    int lastTurn = 1;
};

using Plots = std::array<Plot, 3>;

// Each chart keeps its two axes for good; its lines are made again only when
// the window draws afresh, and otherwise grow by the points of the new turns.
// Numbers are written in the widget's locale.
class ChartPlots final : public QWidget {
  public:
    explicit ChartPlots(QWidget* parent);
    // Replaces what the charts show.
    void draw(const Plots& plots);
    // Adds each line's points to the end of the line drawn last in its place:
    // the same lines in the same order, with only their new points.
    void extend(const Plots& plots);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    struct Chart {
        QChartView* view = nullptr;
        QValueAxis* turns = nullptr;
        QValueAxis* counts = nullptr;
        QList<QLineSeries*> lines;
        double top = 1; // the highest count drawn
    };

    static void grow(Chart& chart, const Plot& plot);
    void showLocale();

    std::array<Chart, 3> charts_{};
};

} // namespace tarkhal
