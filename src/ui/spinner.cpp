/*
 * Each spinner shows one of four faces and hands every pointer event, tagged with its own index,
 * to the handlers it was built with. A face is the matching picture from readFaces, or, when that
 * picture is null, a bevelled button drawn by drawFace. Only setFace changes the face; the spinner
 * never changes its own face or value on a click. Each handler is called only if it is set.
 */
#include "ui/spinner.h"

#include "display/picture_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace tarkhal {

// The faces are read once per screen and passed to every spinner; a face whose picture comes back
// null is drawn by drawFace at each paint instead.
Spinner::Faces Spinner::readFaces(const QString& pictureFolder) {
    Faces faces;
    for (std::size_t f = 0; f < faces.size(); ++f)
        faces[f] = QPixmap::fromImage(
            readPicture(pictureFolder + QStringLiteral("/pctUpDown%1.bmp").arg(f)));
    return faces;
}

Spinner::Spinner(int index, const Faces& faces, Handlers handlers, QWidget* parent)
    : QWidget(parent), index_(index), pictures_(faces), handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("pctUpDown%1").arg(index));
    // The drawn arrows are placed for this size: with a height of 28 the halves split at 14, so
    // the up arrow covers y 5..9 and the down arrow covers y 19..23.
    setFixedSize(16, 28);
    setMouseTracking(true); // moves without a button still set the remembered y
    setFocusPolicy(Qt::NoFocus);
}

void Spinner::setFace(int face) {
    // Faces outside 0..3 are ignored, and setting the current face again schedules no repaint.
    if (face < 0 || face > 3 || face == face_) return;
    face_ = face;
    update();
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& picture = pictures_[static_cast<std::size_t>(face_)];
    if (!picture.isNull())
        p.drawPixmap(rect(), picture);
    else
        drawFace(p);
}

// Two raised halves with arrows; the pressed half is sunken, a disabled
// spinner has grey arrows.
void Spinner::drawFace(QPainter& p) const {
    // The upper half takes h / 2 rows and the lower half takes the rest, so an odd height gives
    // the extra row to the lower half.
    const int w = width(), h = height(), half = h / 2;
    const QColor face(192, 192, 192), light(255, 255, 255), shadow(128, 128, 128);
    p.fillRect(rect(), face);
    auto bevel = [&](QRect r, bool sunken) {
        p.setPen(sunken ? shadow : light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(sunken ? light : Qt::black);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(QRect(0, 0, w, half), face_ == 1);
    bevel(QRect(0, half, w, h - half), face_ == 2);
    p.setPen(Qt::NoPen);
    p.setBrush(face_ == 3 ? shadow : QColor(Qt::black));
    // The pressed half's arrow moves one pixel right and down so that it looks pushed in; for
    // example, with the up half pressed and cx 8, the up arrow's points are (5,10), (13,10) and
    // (9,6).
    const int cx = w / 2, shiftUp = face_ == 1 ? 1 : 0, shiftDown = face_ == 2 ? 1 : 0;
    p.drawPolygon(
        QPolygon({QPoint(cx - 4 + shiftUp, 9 + shiftUp), QPoint(cx + 4 + shiftUp, 9 + shiftUp),
                  QPoint(cx + shiftUp, 5 + shiftUp)}));
    p.drawPolygon(QPolygon({QPoint(cx - 4 + shiftDown, half + 5 + shiftDown),
                            QPoint(cx + 4 + shiftDown, half + 5 + shiftDown),
                            QPoint(cx + shiftDown, half + 9 + shiftDown)}));
}

// Only the y is passed, so the handler decides which half was pressed.
void Spinner::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && handlers_.mouseDown)
        handlers_.mouseDown(index_, event->position().toPoint().y());
}

void Spinner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && handlers_.mouseUp) handlers_.mouseUp(index_);
}

// Every move is passed on, with or without a button held, because mouse tracking is on.
void Spinner::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (handlers_.mouseMove) handlers_.mouseMove(index_, at.x(), at.y());
}

void Spinner::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && handlers_.dblClick) handlers_.dblClick(index_);
}

} // namespace tarkhal
