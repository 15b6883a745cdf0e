// The icon is drawn on a 256-unit square and scaled; the smallest sizes keep
// their outlines a pixel or more wide and leave out the globe's grid, which
// would only blur them.
#include "program_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace mapgen {

namespace {

const QColor kOutline(30, 34, 60);
const QColor kSea(44, 104, 196);
const QColor kDeepSea(22, 52, 120);
const QColor kFlag(230, 40, 40);
const QColor kPole(196, 164, 84);

// Three continents in the armies' colours, as outlines on the 256-unit square.
struct Land {
    QColor colour;
    QPolygonF shape;
};

std::vector<Land> lands() {
    return {
        {QColor(40, 200, 60), QPolygonF{{40, 96},
                                        {78, 78},
                                        {104, 92},
                                        {98, 124},
                                        {74, 138},
                                        {80, 172},
                                        {58, 190},
                                        {36, 160},
                                        {26, 124}}},
        {QColor(240, 220, 40), QPolygonF{{120, 110},
                                         {150, 100},
                                         {178, 116},
                                         {170, 150},
                                         {150, 160},
                                         {154, 196},
                                         {130, 222},
                                         {116, 192},
                                         {122, 160},
                                         {110, 134}}},
        {QColor(210, 60, 210), QPolygonF{{168, 176}, {196, 170}, {202, 196}, {180, 212}}},
    };
}

} // namespace

QImage programIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size / 256.0;
    p.scale(scale, scale);
    // An outline at least a pixel and a quarter wide at any size.
    const double outline = std::max(7.0, 1.25 / scale);

    const QPointF centre(114, 148);
    const double radius = 100;
    QPainterPath globe;
    globe.addEllipse(centre, radius, radius);
    QRadialGradient sea(centre - QPointF(34, 34), radius * 1.5);
    sea.setColorAt(0, kSea.lighter(130));
    sea.setColorAt(1, kDeepSea);
    p.fillPath(globe, sea);

    p.save();
    p.setClipPath(globe);
    p.setPen(QPen(kOutline, outline * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Land& land : lands()) {
        p.setBrush(land.colour);
        p.drawPolygon(land.shape);
    }
    if (size >= 48) {
        // Two parallels and a meridian, faint, to read as a globe.
        p.setPen(QPen(QColor(255, 255, 255, 90), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, radius * 0.45, radius);
        p.drawLine(QPointF(centre.x() - radius, centre.y()),
                   QPointF(centre.x() + radius, centre.y()));
        p.drawEllipse(
            QRectF(centre.x() - radius, centre.y() - radius * 0.55, radius * 2, radius * 1.1));
    }
    p.restore();
    p.setPen(QPen(kOutline, outline));
    p.setBrush(Qt::NoBrush);
    p.drawPath(globe);

    // The flag: a pole standing on the globe's shoulder and a cloth that waves.
    const double poleX = 184, poleFoot = 84, poleTop = 10;
    QPainterPath cloth;
    cloth.moveTo(poleX, poleTop + 4);
    cloth.cubicTo(208, poleTop - 8, 224, poleTop + 18, 250, poleTop + 4);
    cloth.lineTo(250, poleTop + 56);
    cloth.cubicTo(224, poleTop + 70, 208, poleTop + 44, poleX, poleTop + 56);
    cloth.closeSubpath();
    p.setPen(QPen(kOutline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kFlag);
    p.drawPath(cloth);
    p.setPen(QPen(kOutline, std::max(14.0, outline + 7), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(poleX, poleFoot), QPointF(poleX, poleTop));
    p.setPen(QPen(kPole, std::max(7.0, outline), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(poleX, poleFoot), QPointF(poleX, poleTop));
    return img;
}

} // namespace mapgen
