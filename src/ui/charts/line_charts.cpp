// The charts module: the charts window's figures as line charts of the
// chart library, with whole-number axes and the legend on the right.
#include "ui/chart_plots.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace tarkhal {
namespace {

// An axis from 0 to at least `top` with ticks on whole numbers 1, 2 or 5 times
// a power of ten apart, five or six of them.
QValueAxis* wholeAxis(int top, QObject* owner) {
    int step = 1;
    for (int power = 1; step * 6 < top; power *= 10)
        for (int m : {1, 2, 5})
            if (step * 6 < top) step = m * power;
    auto* axis = new QValueAxis(owner);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(0, (std::max(top, 1) + step - 1) / step * step);
    return axis;
}

class LineCharts final : public ChartPlots {
  public:
    explicit LineCharts(QWidget* parent) : ChartPlots(parent) {
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(0, 0, 0, 0);
        for (QChartView*& view : views_) {
            view = new QChartView(new QChart, this);
            view->setRenderHint(QPainter::Antialiasing);
            stack->addWidget(view);
        }
    }

    void draw(const Plots& plots) override {
        for (std::size_t i = 0; i < views_.size(); ++i) drawOne(views_[i]->chart(), plots[i]);
    }

  private:
    static void drawOne(QChart* c, const Plot& plot) {
        c->removeAllSeries();
        for (QAbstractAxis* axis : c->axes()) c->removeAxis(axis);
        c->setTitle(plot.title);
        double top = 1;
        for (const PlotLine& l : plot.lines) {
            auto* line = new QLineSeries(c);
            line->setName(l.name);
            line->append(l.points);
            for (const QPointF& p : l.points) top = std::max(top, p.y());
            QPen pen(l.color);
            pen.setWidth(2);
            line->setPen(pen);
            c->addSeries(line);
        }
        QValueAxis* turns = wholeAxis(plot.lastTurn, c);
        QValueAxis* counts = wholeAxis(static_cast<int>(top), c);
        c->addAxis(turns, Qt::AlignBottom);
        c->addAxis(counts, Qt::AlignLeft);
        for (QAbstractSeries* series : c->series()) {
            series->attachAxis(turns);
            series->attachAxis(counts);
        }
        c->legend()->setAlignment(Qt::AlignRight);
    }

    std::array<QChartView*, 3> views_{};
};

} // namespace
} // namespace tarkhal

extern "C" Q_DECL_EXPORT tarkhal::ChartPlots* tarkhal_charts(QWidget* parent) {
    return new tarkhal::LineCharts(parent);
}
