// What the charts window hands the charts module: plain figures for three
// line charts, which the module draws with its own chart library.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>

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

// The charts, one above the other; made by the module as a child widget.
// Numbers are written in the widget's locale.
class ChartPlots : public QWidget {
  public:
    using QWidget::QWidget;
    // Replaces what the charts show.
    virtual void draw(const Plots& plots) = 0;
    // Adds each line's points to the end of the line drawn last in its place:
    // the same lines in the same order, with only their new points.
    virtual void extend(const Plots& plots) = 0;
};

} // namespace tarkhal

extern "C" {
using TarkhalChartsEntry = tarkhal::ChartPlots* (*)(QWidget* parent);
}
