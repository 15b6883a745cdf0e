/*
 * Builds three stacked charts that keep their axes for their whole life and fills them from Plot
 * data. draw replaces every line, extend appends points to the lines already made, and both end in
 * grow, which refits the axes. Each chart's top holds the highest count appended since the last
 * draw, so the count axis never shrinks while extending. The charts take the widget's locale at
 * construction and again on each locale change.
 */
#include "ui/chart_plots.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace tarkhal {
namespace {

QValueAxis* wholeAxis(QChart* c, Qt::Alignment side) {
    // The chart owns the axis as its parent.
    auto* axis = new QValueAxis(c);
    // Numbers in the chart's locale take only a format with a precision.
    axis->setLabelFormat(QStringLiteral("%.0f"));
    // Dynamic ticks anchored at 0 fall on multiples of the interval, counted from zero.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    c->addAxis(axis, side);
    return axis;
}

// From 0 to at least `top` with ticks on whole numbers 1, 2 or 5 times a
// power of ten apart, five or six of them.
void fitAxis(QValueAxis* axis, int top) {
    // Example: top 37 tries steps 1, 2 and 5, then 10, after which 60 is no longer below 37; the
    // range is 0..40 with ticks 0, 10, 20, 30, 40. A top of 0 gives step 1 and the range 0..1.
    int step = 1;
    for (int power = 1; step * 6 < top; power *= 10)
        for (int m : {1, 2, 5})
            if (step * 6 < top) step = m * power;
    axis->setTickInterval(step);
    // Rounds max(top, 1) up to a whole number of steps.
    axis->setRange(0, (std::max(top, 1) + step - 1) / step * step);
}

} // namespace

ChartPlots::ChartPlots(QWidget* parent) : QWidget(parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    for (Chart& chart : charts_) {
        auto* c = new QChart;
        chart.view = new QChartView(c, this);
        chart.view->setRenderHint(QPainter::Antialiasing);
        chart.turns = wholeAxis(c, Qt::AlignBottom);
        chart.counts = wholeAxis(c, Qt::AlignLeft);
        c->legend()->setAlignment(Qt::AlignRight);
        stack->addWidget(chart.view);
    }
    // Applies the locale held at construction; later changes arrive through changeEvent.
    showLocale();
}

void ChartPlots::draw(const Plots& plots) {
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        Chart& chart = charts_[i];
        QChart* c = chart.view->chart();
        c->removeAllSeries(); // and deletes them
        chart.lines.clear();
        // The count axis is refitted from the new points only.
        chart.top = 1;
        c->setTitle(plots[i].title);
        for (const PlotLine& l : plots[i].lines) {
            auto* line = new QLineSeries(c);
            line->setName(l.name);
            QPen pen(l.color);
            pen.setWidth(2);
            line->setPen(pen);
            c->addSeries(line);
            // New series are attached to the axes the chart keeps; no new axes are made.
            line->attachAxis(chart.turns);
            line->attachAxis(chart.counts);
            chart.lines.append(line);
        }
        grow(chart, plots[i]);
    }
}

void ChartPlots::extend(const Plots& plots) {
    // Relies on plots holding the same lines, in the same order, as the last draw, because grow
    // pairs them by index.
    for (std::size_t i = 0; i < charts_.size(); ++i) grow(charts_[i], plots[i]);
}

void ChartPlots::changeEvent(QEvent* event) {
    // A locale set on this widget, or passed down from a parent, is copied to all three charts.
    if (event->type() == QEvent::LocaleChange) showLocale();
    QWidget::changeEvent(event);
}

void ChartPlots::grow(Chart& chart, const Plot& plot) {
    // Line k gets the points of plot line k; extra lines on either side are skipped.
    for (qsizetype k = 0; k < chart.lines.size() && k < plot.lines.size(); ++k) {
        const QList<QPointF>& points = plot.lines[k].points;
        chart.lines[k]->append(points);
        for (const QPointF& p : points) chart.top = std::max(chart.top, p.y());
    }
    fitAxis(chart.turns, plot.lastTurn);
    // The highest count is truncated to an int for fitAxis.
    fitAxis(chart.counts, static_cast<int>(chart.top));
}

void ChartPlots::showLocale() {
    for (Chart& chart : charts_) {
        // With localized numbers, the axis labels use the chart locale's digits and separators.
        chart.view->chart()->setLocale(locale());
        chart.view->chart()->setLocalizeNumbers(true);
    }
}

} // namespace tarkhal
