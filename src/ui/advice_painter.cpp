#include "ui/advice_painter.h"

#include "display/country_focus.h"
#include "display/map_renderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace tarkhal {

namespace {

constexpr double kRing = 15; // radius of the ring round a country's number
constexpr double kHeadLength = 11;
constexpr double kHeadWidth = 7;

// Draws the shape white over a wider black edge.
void outlined(QPainter& p, const QPainterPath& path, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, width + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A label in a white box with a black edge, centred on `at`.
void label(QPainter& p, QPointF at, const QString& text) {
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(11);
    p.setFont(font);
    const QFontMetrics metrics(font);
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    box.moveCenter(at);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.drawText(box, Qt::AlignCenter, text);
}

// The point of `to` as seen from `from`: across the map's edge when the two
// are neighbours over the sea lane that joins its two ends.
QPointF seenFrom(QPointF from, QPointF to) {
    const double half = MapRenderer::kMapWidth / 2.0;
    if (to.x() - from.x() > half) to.rx() -= MapRenderer::kMapWidth;
    if (from.x() - to.x() > half) to.rx() += MapRenderer::kMapWidth;
    return to;
}

// An arrow between the rings of two countries; returns its middle.
QPointF arrow(QPainter& p, QPointF from, QPointF to) {
    to = seenFrom(from, to);
    const QLineF line(from, to);
    if (line.length() < 2 * kRing) return line.center();
    const QPointF unit = (to - from) / line.length();
    const QPointF start = from + unit * kRing, tip = to - unit * kRing;
    const QPointF across(-unit.y(), unit.x());
    const QPointF back = tip - unit * kHeadLength;
    QPainterPath path(start);
    path.lineTo(back);
    path.moveTo(back + across * kHeadWidth);
    path.lineTo(tip);
    path.lineTo(back - across * kHeadWidth);
    outlined(p, path, 2.5);
    return (start + back) / 2;
}

void ring(QPainter& p, QPointF centre) {
    QPainterPath path;
    path.addEllipse(centre, kRing, kRing);
    outlined(p, path, 2.5);
}

} // namespace

void paintAdvice(QPainter& p, const GameState& s, const Advice& advice) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    auto centre = [&s](i16 c) { return QPointF(countryFocusPoint(s, c)); };
    switch (advice.step) {
    case Advice::Step::Place:
        for (const auto& [country, units] : advice.units) {
            ring(p, centre(country));
            label(p, centre(country) + QPointF(0, kRing + 6), QStringLiteral("+%1").arg(units));
        }
        break;
    case Advice::Step::Attack: {
        for (const auto& [country, units] : advice.units) {
            const QPointF middle = arrow(p, centre(country), centre(advice.to));
            label(p, middle, QString::number(units));
        }
        ring(p, centre(advice.to));
        if (advice.conquest >= 0)
            label(p, centre(advice.to) + QPointF(0, kRing + 6),
                  QStringLiteral("%1 %").arg(std::lround(100 * advice.conquest)));
        break;
    }
    case Advice::Step::Move:
        label(p, arrow(p, centre(advice.from), centre(advice.to)), QString::number(advice.moved));
        break;
    default:
        break;
    }
    p.restore();
}

} // namespace tarkhal
