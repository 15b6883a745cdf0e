// Pictures of the panels, banner, tool box, language buttons, victory and
// splash, drawn with QPainter from simple shapes; fixed seeds only.
#include "game_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace mapgen {

namespace {

// Chooses the opaque RGB32 format only when the fill alpha is 255; otherwise it uses ARGB32 so the
// transparency survives. The default fill is transparent, so icons and cards start with alpha 0
// outside what is painted.
QImage blank(int w, int h, QColor fill = Qt::transparent) {
    QImage img(w, h, fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// Sizes are given in pixels rather than points, so the text size does not depend on the screen's
// DPI. With smooth false, antialiasing is turned off; the victory picture relies on this because
// its dissolve copies only pure black, and smoothed glyph edges would be grey.
QFont font(const char* family, int pixels, bool bold, bool smooth = true) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

// Adds a little grain to a surface, same grain every run; the grain of a
// picture drawn `scale` times finer is as coarse on the screen.
void grain(QImage& img, std::uint32_t seed, int amount, int scale = 1) {
    // Every pixel gets the same offset d on all three channels, so the grain brightens or darkens
    // without shifting the hue, and alpha is kept. The clamp holds each channel in 0..255.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Noise is read at device coordinates divided by scale. At scale 2, pixels 4 and 5
            // read 2.0 and 2.5, so both sizes sample the same field over the same picture area.
            const double gx = x / double(scale), gy = y / double(scale);
            // Two layers are added together: a coarse field at a third of the frequency, and a
            // finer one from the next seed weighted 0.6. Together they give blotches with a little
            // speckle.
            const double n = valueNoise(gx / 3.0, gy / 3.0, seed) - 0.5 +
                             (valueNoise(gx, gy, seed + 1) - 0.5) * 0.6;
            const int d = static_cast<int>(std::lround(n * amount));
            img.setPixelColor(x, y,
                              QColor(std::clamp(c.red() + d, 0, 255),
                                     std::clamp(c.green() + d, 0, 255),
                                     std::clamp(c.blue() + d, 0, 255), c.alpha()));
        }
}

// ---- dice and cards -------------------------------------------------------

void drawDie(QPainter& p, QRectF r, int value, QColor body, QColor pip) {
    // The antialiasing hint is set on the caller's painter and left on after the die is drawn.
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, body.lighter(125));
    g.setColorAt(1, body.darker(115));
    p.setPen(QPen(body.darker(170), 1.0));
    p.setBrush(g);
    // The rectangle is inset by half a pixel so the 1-px outline lies inside r and does not spill
    // into the neighbouring die.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // o is the step between pip rows and columns, 27% of the width. For a 33-px die that is about
    // 8.9 px from the centre.
    const double c = r.center().x(), m = r.center().y(), o = r.width() * 0.27;
    // pip positions on a 3 x 3 grid, row by row, for each face
    static const char* const kFaces[7] = {"",          "....x....", "x.......x", "x...x...x",
                                          "x.x...x.x", "x.x.x.x.x", "x.xx.xx.x"};
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    // Position i of the face string maps to column i%3-1 and row i/3-1, each in {-1, 0, 1}. For
    // face 3, "x...x...x" puts pips at i=0 (top left), i=4 (centre) and i=8 (bottom right).
    // Callers pass values 1..6.
    for (int i = 0; i < 9; ++i)
        if (kFaces[value][i] == 'x')
            p.drawEllipse(QPointF(c + (i % 3 - 1) * o, m + (i / 3 - 1) * o), r.width() * 0.1,
                          r.width() * 0.1);
}

// Card emblems: 1 foot soldier (a helmet), 2 horseman (a horseshoe), 3 gun
// (a cannon); a wild card shows all three.
void drawEmblem(QPainter& p, int kind, QPointF at, double s, QColor ink) {
    // Save and restore keep this function's translate, scale, pen and brush from leaking into the
    // rest of the card.
    p.save();
    p.translate(at);
    // Emblem shapes are drawn in a unit space about 24 wide, centred on at. The factor s then
    // sizes them to the card.
    p.scale(s, s);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (kind == 1) {
        QPainterPath helmet;
        helmet.moveTo(-9, 3);
        helmet.cubicTo(-9, -10, 9, -10, 9, 3);
        helmet.closeSubpath();
        p.setBrush(ink);
        p.drawPath(helmet);
        p.drawRect(QRectF(-12, 3, 24, 3));
        p.drawLine(QPointF(0, -9), QPointF(0, -12));
    } else if (kind == 2) {
        // Qt arc angles are in sixteenths of a degree. The two thick flat-capped arcs form the
        // horseshoe.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(-9, -10, 18, 20), 200 * 16, -220 * 16 + 0);
        p.drawArc(QRectF(-9, -10, 18, 20), -20 * 16, 220 * 16);
        p.setPen(Qt::NoPen);
        // The nail holes are painted in the card's face colour, so they read as holes punched
        // through the shoe. There are three on each side, at 150, 210 and 270 degrees, with x
        // mirrored for the other side and y negated because Qt's y axis points down.
        p.setBrush(QColor(250, 246, 234));
        for (int i = 0; i < 3; ++i) {
            const double a = (150 + i * 60) * M_PI / 180;
            p.drawEllipse(QPointF(9 * std::cos(a), 10 * std::sin(a) * -1), 1.1, 1.1);
            p.drawEllipse(QPointF(-9 * std::cos(a), 10 * std::sin(a) * -1), 1.1, 1.1);
        }
    } else if (kind == 3) {
        p.setBrush(ink);
        p.save();
        // Only the barrel is rotated, by -20 degrees. The nested save and restore keep the wheel
        // upright.
        p.rotate(-20);
        p.drawRoundedRect(QRectF(-10, -5, 22, 7), 2, 2);
        p.restore();
        p.setBrush(QColor(250, 246, 234));
        p.drawEllipse(QPointF(-3, 5), 5, 5);
        p.setBrush(ink);
        p.drawEllipse(QPointF(-3, 5), 1.5, 1.5);
    }
    p.restore();
}

// kind 0 is the card back, 1..3 show one emblem each, and 4 shows all three. chosen switches to
// the highlighted face and frame.
QImage card(int kind, bool chosen, int w, int h) {
    // The card starts transparent, so the corners outside the rounded rectangle stay see-through
    // on the sheet.
    QImage img = blank(w, h, QColor(0, 0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is offset by half a pixel so a 1-px outline falls on pixel centres and stays
    // sharp.
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    // The corner radius scales with the width. A 42-px card gets 5.25 px, and the 84-px card used
    // for the small sheet gets 10.5 px.
    const double round = w / 8.0;
    if (kind == 0) {
        p.setPen(QPen(QColor(20, 26, 60), 1));
        p.setBrush(QColor(38, 56, 130));
        p.drawRoundedRect(r, round, round);
        p.setPen(QPen(QColor(200, 170, 80), w / 30.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(w / 10.0, w / 10.0, -w / 10.0, -w / 10.0), round / 2,
                          round / 2);
        // Clipping to the inner area keeps the lattice inside the gold frame.
        p.setClipRect(r.adjusted(w / 8.0, w / 8.0, -w / 8.0, -w / 8.0));
        p.setPen(QPen(QColor(80, 100, 180), 1));
        // Lines of slope +1 and -1 span the full height. Starting at -h lets lines that begin left
        // of the card still cover its lower-left corner. The step is w/7, but never under 4 px; a
        // 42-px card gets 6 px.
        for (int i = -h; i < w + h; i += std::max(4, w / 7)) {
            p.drawLine(QPointF(i, 0), QPointF(i + h, h));
            p.drawLine(QPointF(i, h), QPointF(i + h, 0));
        }
        return img;
    }
    const QColor face = chosen ? QColor(255, 214, 96) : QColor(250, 246, 234);
    p.setPen(QPen(chosen ? QColor(150, 30, 20) : QColor(70, 60, 50), chosen ? 2.0 : 1.0));
    p.setBrush(face);
    // A chosen card's outline is 2 px, so it is inset another half pixel to keep the thicker pen
    // inside the image.
    p.drawRoundedRect(chosen ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r, round, round);
    const QColor ink(40, 44, 70);
    // Emblem sizes are relative to a 42-px-wide card, so an 84-px card draws them twice as large.
    const double s = w / 42.0;
    if (kind == 4) {
        drawEmblem(p, 1, QPointF(w / 2.0, h * 0.22), s * 0.75, ink);
        drawEmblem(p, 2, QPointF(w / 2.0, h * 0.50), s * 0.75, ink);
        drawEmblem(p, 3, QPointF(w / 2.0, h * 0.78), s * 0.75, ink);
    } else {
        // A single emblem is drawn at 1.2 times and centred. The wild card instead stacks three at
        // 0.75 times, at 22%, 50% and 78% of the height.
        drawEmblem(p, kind, QPointF(w / 2.0, h / 2.0), s * 1.2, ink);
        // the kind as pips in two corners, readable even on the small cards
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // One dot per kind is drawn in each of two corners. Top-left dots run rightwards and
        // bottom-right dots run leftwards, so the two corners mirror each other.
        for (int i = 0; i < kind; ++i) {
            p.drawEllipse(QPointF(w * 0.18 + i * w * 0.1, h * 0.1), w * 0.035, w * 0.035);
            p.drawEllipse(QPointF(w * 0.82 - i * w * 0.1, h * 0.9), w * 0.035, w * 0.035);
        }
    }
    return img;
}

// The pictures of the panels below come at a scale: 2 draws them twice as
// fine for screens of twice the density, at the same places times two.
QImage diceAndCards(int scale) {
    // At scale 1 the sheet is 264 x 261. Dice sit 34 px apart (33 plus a 1-px gap), with the red
    // row at y 0 and the light row at y 34. Cards sit 46 px apart, plain ones at y 78 and chosen
    // ones at y 157.
    QImage sheet = blank(264 * scale, 261 * scale, QColor(255, 255, 255));
    QPainter p(&sheet);
    // The scale transform applies only to the dice. After restore, cards are drawn at device
    // positions with sizes already multiplied, so each card is rendered natively at that size
    // rather than enlarged.
    p.save();
    p.scale(scale, scale);
    for (int v = 1; v <= 6; ++v) {
        drawDie(p, QRectF((v - 1) * 34, 0, 33, 33), v, QColor(200, 28, 28), QColor(255, 255, 255));
        drawDie(p, QRectF((v - 1) * 34, 34, 33, 33), v, QColor(238, 234, 218), QColor(24, 30, 90));
    }
    p.restore();
    for (int k = 0; k <= 4; ++k) {
        p.drawImage(46 * k * scale, 78 * scale, card(k, false, 42 * scale, 62 * scale));
        p.drawImage(46 * k * scale, 157 * scale, card(k, true, 42 * scale, 62 * scale));
    }
    return sheet;
}

QImage smallCards(int scale) {
    QImage sheet = blank(125 * scale, 46 * scale, QColor(255, 255, 255));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 0; k <= 4; ++k)
        p.drawImage(QRectF(23 * k * scale, 0, 22 * scale, 31 * scale), card(k, false, 84, 124));
    return sheet;
}

// ---- banner, panels, spinners ----------------------------------------------------

QImage banner(int scale) {
    // The black fill is covered entirely by the gradient fill. That gradient runs over rows 0..50,
    // and with Qt's default pad spread, rows past 50 keep its end colour.
    QImage img = blank(728 * scale, 61 * scale, QColor(0, 0, 0));
    QPainter p(&img);
    p.scale(scale, scale);
    QLinearGradient g(0, 0, 0, 50);
    g.setColorAt(0, QColor(44, 50, 86));
    g.setColorAt(1, QColor(18, 22, 44));
    p.fillRect(0, 0, 728, 61, g);
    p.setPen(QColor(196, 164, 84));
    // The gold rule on row 49 sits just above the bottom band, and a darker gold line runs along
    // row 0.
    p.drawLine(0, 49, 727, 49);
    p.setPen(QColor(120, 100, 52));
    p.drawLine(0, 0, 727, 0);
    // The painter is ended before grain reads and writes the pixels directly.
    p.end();
    grain(img, 31u, 10, scale);
    return img;
}

// w and h are given in scale-1 units and multiplied here. Each bevel edge is scale device pixels
// thick, which is one scale-1 pixel.
QImage ground(int w, int h, QColor base, std::uint32_t seed, int scale) {
    w *= scale, h *= scale;
    QImage img = blank(w, h, base);
    // The grain is applied before the bevel, so the edge strips stay a flat colour.
    grain(img, seed, 22, scale);
    QPainter p(&img);
    // a light edge at the top and left, a dark one at the bottom and right
    p.fillRect(0, 0, w, scale, base.lighter(140));
    p.fillRect(0, 0, scale, h, base.lighter(140));
    p.fillRect(0, h - scale, w, scale, base.darker(160));
    p.fillRect(w - scale, 0, scale, h, base.darker(160));
    return img;
}

// face 0 shows both halves raised, 1 presses the upper half and 2 the lower half. Face 3 shows
// both raised with grey arrows. The image is 16 x 28, two halves of 16 x 14.
QImage spinner(int face) {
    QImage img = blank(16, 28, QColor(212, 208, 200));
    QPainter p(&img);
    auto half = [&](int top, bool pressed, bool up) {
        const QRect r(0, top, 16, 14);
        p.fillRect(r, pressed ? QColor(180, 176, 168) : QColor(212, 208, 200));
        // A pressed half swaps the light and dark bevel lines, so it looks sunk.
        p.setPen(pressed ? QColor(110, 106, 100) : QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pressed ? QColor(255, 255, 255) : QColor(110, 106, 100));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        const QColor ink = face == 3 ? QColor(150, 146, 140) : QColor(20, 20, 20);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // A pressed arrow shifts one pixel right and down, following the sunken look.
        const double cy = top + 7 + (pressed ? 1 : 0), cx = 8 + (pressed ? 1 : 0);
        QPolygonF tri;
        if (up)
            tri << QPointF(cx - 4, cy + 2) << QPointF(cx + 4, cy + 2) << QPointF(cx, cy - 2.5);
        else
            tri << QPointF(cx - 4, cy - 2) << QPointF(cx + 4, cy - 2) << QPointF(cx, cy + 2.5);
        p.drawPolygon(tri);
        // Antialiasing is switched off again so the next half's bevel lines stay crisp.
        p.setRenderHint(QPainter::Antialiasing, false);
    };
    half(0, face == 1, true);
    half(14, face == 2, false);
    return img;
}

// ---- language buttons ----------------------------------------------------------

QImage languageButton(int index) {
    // Indices 0..4 draw flags on a 64 x 42 button. Any other index draws a globe with a question
    // mark.
    const int w = 64, h = 42;
    QImage img = blank(w, h, QColor(255, 255, 255));
    QPainter p(&img);
    auto vertical = [&](QColor a, QColor b, QColor c) {
        // Each stripe is w/3+1 wide and overlaps its neighbour by a pixel, so integer rounding
        // leaves no white seam. The last stripe runs from 42 to the edge, 22 px.
        p.fillRect(0, 0, w / 3 + 1, h, a);
        p.fillRect(w / 3, 0, w / 3 + 1, h, b);
        p.fillRect(2 * w / 3, 0, w - 2 * w / 3, h, c);
    };
    switch (index) {
    case 0: // English: red cross on white
        p.fillRect(0, 0, w, h, Qt::white);
        p.fillRect(w / 2 - 4, 0, 8, h, QColor(200, 16, 46));
        p.fillRect(0, h / 2 - 4, w, 8, QColor(200, 16, 46));
        break;
    case 1:
        vertical(QColor(0, 146, 70), QColor(255, 255, 255), QColor(206, 43, 55));
        break;
    case 2:
        vertical(QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57));
        break;
    case 3:
        // The horizontal thirds use the same overlap: 14-px bands, each drawn 15 px tall.
        p.fillRect(0, 0, w, h / 3 + 1, QColor(0, 0, 0));
        p.fillRect(0, h / 3, w, h / 3 + 1, QColor(221, 0, 0));
        p.fillRect(0, 2 * h / 3, w, h - 2 * h / 3, QColor(255, 206, 0));
        break;
    case 4:
        p.fillRect(0, 0, w, h, QColor(170, 21, 27));
        p.fillRect(0, h / 4, w, h / 2, QColor(241, 191, 0));
        break;
    default: {
        p.fillRect(0, 0, w, h, QColor(220, 224, 232));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 70, 110), 2));
        p.setBrush(QColor(150, 180, 230));
        p.drawEllipse(QPointF(w / 2.0, h / 2.0), 15, 15);
        p.setFont(font("DejaVu Sans", 18, true));
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QStringLiteral("?"));
    }
    }
    // The frame is drawn last and without antialiasing. It spans w-1 by h-1 because a 1-px pen on
    // drawRect covers one extra pixel.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    return img;
}

// ---- tool box icons, named by the tool box index
// --------------------------------------------------------------

// Drawn on a grid of 25 x 25 icon pixels; at scale 2 each of them is 2 x 2.
QImage icon(int scale, const std::function<void(QPainter&)>& draw) {
    // The canvas is transparent. Translating by half a pixel puts integer grid coordinates on
    // pixel centres, so 1-px strokes land on whole pixels.
    QImage img = blank(25 * scale, 25 * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.translate(0.5, 0.5);
    draw(p);
    return img;
}

// Shared ink colour for the tool icons and arrowHead.
const QColor kInk(30, 34, 60);

// The two back corners lie at angle ± 2.6 rad from the tip, so the arrow points along angle. For
// angle 0 and size 5, the corners sit about 4.3 px left of the tip. The function leaves the pen
// off and the brush set to kInk, so callers draw their lines before calling it.
void arrowHead(QPainter& p, QPointF tip, double angle, double size) {
    QPolygonF head;
    head << tip << tip + QPointF(std::cos(angle + 2.6) * size, std::sin(angle + 2.6) * size)
         << tip + QPointF(std::cos(angle - 2.6) * size, std::sin(angle - 2.6) * size);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(head);
}

// "Tool<index>.bmp", and "Tool<index>@2x.bmp" for screens of twice the density.
std::string toolName(int index, int scale) {
    return "Tool" + std::to_string(index) + (scale == 2 ? "@2x.bmp" : ".bmp");
}

std::vector<NamedPicture> toolIcons(int scale) {
    // The lambdas capture this pen by reference. That works because icon calls each drawing
    // function at once, while the pen is still alive.
    const QPen line(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Icons are pushed in index order 0..10. Each file name carries its index, so the order of
    // pushes and the numbers must agree.
    std::vector<NamedPicture> out;
    out.push_back({toolName(0, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(line);
                       p.setBrush(Qt::white);
                       p.drawPolygon(QPolygonF{{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}});
                       p.drawPolyline(QPolygonF{{15, 2}, {15, 7}, {20, 7}});
                       p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(12.5, 10), QPointF(12.5, 19));
                       p.drawLine(QPointF(8, 14.5), QPointF(17, 14.5));
                   })});
    out.push_back({toolName(1, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
                       // The arc starts at 100 degrees and sweeps 290 degrees. The arrowhead at
                       // its upper end points left.
                       p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 290 * 16);
                       arrowHead(p, QPointF(11, 3.8), M_PI, 5.5);
                   })});
    out.push_back(
        {toolName(2, scale), icon(scale, [&](QPainter& p) {
             p.setPen(line);
             p.setBrush(QColor(236, 196, 96));
             p.drawPolygon(QPolygonF{{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}});
             p.setBrush(QColor(250, 220, 130));
             p.drawPolygon(QPolygonF{{5, 11}, {23, 11}, {20, 20}, {2, 20}});
         })});
    out.push_back({toolName(3, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(line);
                       p.setBrush(QColor(60, 90, 170));
                       p.drawPolygon(QPolygonF{{3, 3}, {19, 3}, {22, 6}, {22, 22}, {3, 22}});
                       p.setBrush(Qt::white);
                       p.drawRect(QRectF(7, 3, 10, 7));
                       p.setBrush(QColor(225, 225, 225));
                       p.drawRect(QRectF(6, 14, 13, 8));
                   })});
    out.push_back({toolName(4, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(200, 30, 30));
                       p.drawPolygon(QPolygonF{{3, 5}, {12, 12.5}, {3, 20}});
                       p.drawPolygon(QPolygonF{{12, 5}, {21, 12.5}, {12, 20}});
                       p.setPen(line);
                       p.drawLine(QPointF(22, 5), QPointF(22, 20));
                   })});
    out.push_back({toolName(5, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(1, 9), QPointF(6, 9));
                       p.drawLine(QPointF(0, 13), QPointF(6, 13));
                       p.drawLine(QPointF(1, 17), QPointF(6, 17));
                       drawDie(p, QRectF(8, 4, 16, 16), 5, QColor(200, 28, 28), Qt::white);
                   })});
    out.push_back({toolName(6, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(12, 5), QPointF(12, 19));
                       p.drawLine(QPointF(5, 12), QPointF(19, 12));
                       arrowHead(p, QPointF(12, 1.5), -M_PI / 2, 5);
                       arrowHead(p, QPointF(12, 22.5), M_PI / 2, 5);
                       arrowHead(p, QPointF(1.5, 12), M_PI, 5);
                       arrowHead(p, QPointF(22.5, 12), 0, 5);
                   })});
    out.push_back({toolName(7, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(line);
                       p.setBrush(Qt::white);
                       QPainterPath bubble;
                       bubble.addRoundedRect(QRectF(2, 3, 20, 13), 4, 4);
                       bubble.moveTo(7, 15);
                       bubble.lineTo(6, 21);
                       bubble.lineTo(12, 15);
                       // simplified merges the tail into the rounded rectangle, so the outline is
                       // drawn once, without a seam between them.
                       p.drawPath(bubble.simplified());
                       p.setPen(QPen(kInk, 1.2));
                       p.drawLine(QPointF(6, 7.5), QPointF(18, 7.5));
                       p.drawLine(QPointF(6, 11), QPointF(15, 11));
                   })});
    out.push_back({toolName(8, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
                       p.drawLine(QPointF(4, 5), QPointF(4, 20));
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(30, 120, 50));
                       p.drawPolygon(QPolygonF{{21, 5}, {7, 12.5}, {21, 20}});
                   })});
    out.push_back({toolName(9, scale), icon(scale, [&](QPainter& p) {
                       p.setPen(QPen(kInk, 1.4));
                       p.setBrush(QColor(60, 110, 200));
                       p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
                       p.setPen(Qt::white);
                       p.setFont(font("DejaVu Sans", 16, true));
                       p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
                   })});
    out.push_back(
        {toolName(10, scale), icon(scale, [&](QPainter& p) {
             p.setPen(QPen(kInk, 1.4));
             p.setBrush(QColor(70, 120, 230));
             p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(90, 180, 80));
             p.drawPolygon(
                 QPolygonF{{6, 6}, {11, 5}, {12, 9}, {9, 12}, {10, 17}, {7, 15}, {4, 10}});
             p.drawPolygon(QPolygonF{{14, 6}, {19, 8}, {20, 13}, {16, 19}, {14, 14}, {15, 10}});
         })});
    return out;
}

// ---- victory and splash --------------------------------------------------------------

void star(QPainter& p, QPointF c, double r) {
    // The ten vertices sit 36 degrees apart, starting at the top, and alternate between the outer
    // radius r and an inner radius of 0.42 r.
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.42 : r;
        s << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.drawPolygon(s);
}

// Black drawing on a light ground, one line of text in each dissolve band
// (rows 0-35, 36-71 and 72-111); the dissolve copies only pure black.
QImage victory(const VictoryText& text) {
    // The picture's size comes from text, and text.lines must hold three lines. The painter has no
    // antialiasing hint, so both the unsmoothed glyphs and the star polygons stay pure black.
    QImage img = blank(text.width, text.height, QColor(250, 246, 230));
    QPainter p(&img);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(0, 0, 0));
    // Tops and heights give the bands 0-35, 36-71 and 72-111 that the dissolve expects.
    const int tops[3] = {0, 36, 72}, heights[3] = {36, 36, 40};
    for (int band = 0; band < 3; ++band) {
        const QString line = QString::fromStdString(text.lines[static_cast<size_t>(band)]);
        p.setFont(font("DejaVu Serif", band == 2 ? 34 : 30, true, false));
        const QRect r(0, tops[band], text.width, heights[band]);
        p.drawText(r, Qt::AlignCenter, line);
        if (band == 2) {
            // The stars sit 22 px beyond each end of the third line's measured width, centred 19
            // px below the band top.
            const int half = p.fontMetrics().horizontalAdvance(line) / 2;
            star(p, QPointF(text.width / 2.0 - half - 22, tops[band] + 19), 11);
            star(p, QPointF(text.width / 2.0 + half + 22, tops[band] + 19), 11);
        }
    }
    return img;
}

QImage splash(const World& world, const QImage& background, const Layout& layout) {
    const int w = 480, h = 300;
    // the world in the armies' colours, dealt in a fixed pattern
    QImage board = background.copy(0, 52, 746, 454);
    const QRgb armies[6] = {qRgb(230, 40, 40),  qRgb(40, 200, 60),  qRgb(40, 170, 230),
                            qRgb(240, 220, 40), qRgb(210, 60, 210), qRgb(140, 140, 140)};
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            const int c = layout.shape.get(x, y + 52, 0);
            // Pixels with shape 0 keep the background, including the border lines. Other pixels
            // get a colour from (c*7 + c/3) % 6: country 1 gets index 1 (green), and country 3
            // gets 22 % 6 = 4 (magenta).
            if (c) board.setPixel(x, y, armies[(c * 7 + c / 3) % 6]);
        }
    QImage img = blank(w, h, QColor(0, 0, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The board is scaled to the full 480 width, about 292 px tall, and placed from y 10.
    p.drawImage(QRectF(0, 10, w, 454.0 * w / 746), board);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(10, 12, 40, 40));
    g.setColorAt(0.55, QColor(10, 12, 40, 150));
    g.setColorAt(1, QColor(10, 12, 40, 235));
    // The overlay darkens towards the bottom, where the title and subtitle are drawn.
    p.fillRect(0, 0, w, h, g);
    p.setRenderHint(QPainter::Antialiasing);
    const QString title =
        QString::fromStdString(world.splash.empty() ? "Tarkhal" : world.splash[0]);
    const QString sub = QString::fromStdString(world.splash.size() > 1 ? world.splash[1] : "");
    QPainterPath path;
    const QFont big = font("DejaVu Serif", 64, true);
    // The title is built as a path so it can be outlined and then filled with a gradient. addText
    // places the baseline at y 0, so the translate centres the title on its bounding box and puts
    // the baseline at y 200.
    path.addText(0, 0, big, title);
    const QRectF box = path.boundingRect();
    path.translate(w / 2.0 - box.center().x(), 200);
    p.setPen(QPen(QColor(20, 16, 8), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The 6-px dark stroke is drawn first and the gold fill over it, so only the outer half of the
    // stroke shows, as a rim.
    p.drawPath(path);
    QLinearGradient gold(0, 150, 0, 205);
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(1, QColor(196, 140, 40));
    p.fillPath(path, gold);
    p.setFont(font("DejaVu Sans", 17, false));
    p.setPen(QColor(236, 232, 220));
    p.drawText(QRect(0, 218, w, 30), Qt::AlignCenter, sub);
    p.setPen(QPen(QColor(196, 164, 84), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return img;
}

} // namespace

std::vector<NamedPicture> gamePictures(const World& world, const QImage& background,
                                       const Layout& layout) {
    // Output order is the push order. Panels, banner and grounds come at scales 1 and 2, spinners
    // and flag buttons at one size only, then tool icons for both scales, a victory picture only
    // for each of languages 0 and 1 that world.victory holds, and the splash last.
    std::vector<NamedPicture> out;
    out.push_back({"pctDiceCards.bmp", diceAndCards(1)});
    out.push_back({"pctSmallCards.bmp", smallCards(1)});
    out.push_back({"pctBanner.bmp", banner(1)});
    out.push_back({"pctDiceCards@2x.bmp", diceAndCards(2)});
    out.push_back({"pctSmallCards@2x.bmp", smallCards(2)});
    out.push_back({"pctBanner@2x.bmp", banner(2)});
    const char* spinners[4] = {"pctUpDown0.bmp", "pctUpDown1.bmp", "pctUpDown2.bmp",
                               "pctUpDown3.bmp"};
    for (int i = 0; i < 4; ++i) out.push_back({spinners[i], spinner(i)});
    for (const int scale : {1, 2}) {
        const bool fine = scale == 2;
        out.push_back({fine ? "pctDiceGround@2x.bmp" : "pctDiceGround.bmp",
                       ground(141, 80, QColor(30, 104, 56), 41u, scale)});
        out.push_back({fine ? "pctCardsGround@2x.bmp" : "pctCardsGround.bmp",
                       ground(238, 69, QColor(96, 60, 34), 43u, scale)});
        out.push_back({fine ? "pctCards2Ground@2x.bmp" : "pctCards2Ground.bmp",
                       ground(230, 70, QColor(96, 60, 34), 47u, scale)});
    }
    const char* flags[6] = {"cmdLang0.png", "cmdLang1.png", "cmdLang2.png",
                            "cmdLang3.png", "cmdLang4.png", "cmdLang5.png"};
    for (int i = 0; i < 6; ++i) out.push_back({flags[i], languageButton(i)});
    for (const int scale : {1, 2})
        for (NamedPicture& icon : toolIcons(scale)) out.push_back(icon);
    const char* wins[2] = {"pctWin0.png", "pctWin1.png"};
    for (int lang = 0; lang < 2; ++lang)
        if (world.victory.count(lang)) out.push_back({wins[lang], victory(world.victory.at(lang))});
    out.push_back({"splash.bmp", splash(world, background, layout)});
    return out;
}

} // namespace mapgen
