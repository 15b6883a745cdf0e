#include "ui/map_widget.h"

#include "display/board_zoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tarkhal {

MapWidget::MapWidget(QWidget* parent) : ZoomedWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void MapWidget::updateMap(QRect mapRect) {
    update(boardRectOf(mapRect, zoom()));
}

QPoint MapWidget::onMap(QPointF at) const {
    return mapPixelAt(at, zoom());
}

void MapWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.save();
    scalePainter(painter);
    const QColor sea(0, 0, 255);
    // The map's pixels the widget covers; a picture of a denser board covers
    // as many as one of the map's size.
    const QRect board(0, 0, static_cast<int>(std::ceil(width() / zoom())),
                      static_cast<int>(std::ceil(height() / zoom())));
    if (picture_) {
        const QSize shown = picture_->deviceIndependentSize().toSize();
        painter.drawImage(QPoint(0, 0), *picture_);
        // A map picture laid out wider than its image shows the sea beyond it.
        for (const QRect& beyond : QRegion(board) - QRegion(QRect(QPoint(0, 0), shown)))
            painter.fillRect(beyond, sea);
    } else {
        painter.fillRect(board, sea);
    }
    if (overlay_) overlay_(painter);
    painter.restore();
    if (keyboardInUse_ && hasFocus() && !focusMark_.isNull()) {
        // White under black dashes: seen on every army's colour and on the sea.
        const QRect mark = focusMarkRect().adjusted(2, 2, -2, -2);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(mark);
    }
}

QRect MapWidget::focusMarkRect() const {
    // Around the number, which grows with the board, never smaller than a finger's width.
    const int half = std::max(9, zoomed(13, zoom()));
    const QPoint centre(zoomed(focusMark_.x(), zoom()), zoomed(focusMark_.y(), zoom()));
    return {centre.x() - half, centre.y() - half, 2 * half + 1, 2 * half + 1};
}

void MapWidget::setFocusMark(QPoint centre) {
    update(focusMarkRect());
    focusMark_ = centre;
    update(focusMarkRect());
}

void MapWidget::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const auto use = [this] {
        keyboardInUse_ = true;
        update(focusMarkRect());
    };
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        use();
        const int k = event->key();
        if (onArrow)
            onArrow(k == Qt::Key_Left    ? -1
                    : k == Qt::Key_Right ? 1
                                         : 0,
                    k == Qt::Key_Up     ? -1
                    : k == Qt::Key_Down ? 1
                                        : 0);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        use();
        if (onKeyClick) onKeyClick(shift);
        return;
    case Qt::Key_Menu:
    case Qt::Key_I:
        if (onKeyInformation) onKeyInformation();
        return;
    case Qt::Key_F10:
        if (shift) {
            if (onKeyInformation) onKeyInformation();
            return;
        }
        break;
    default:
        break;
    }
    ZoomedWidget::keyPressEvent(event); // the speed and pause keys go on to the window
}

// Ctrl with the wheel zooms, a step for each notch (or for as much turning
// of a finer wheel); without Ctrl the wheel is the window's.
void MapWidget::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    event->accept();
    wheelSteps_ += event->angleDelta().y();
    const int steps = wheelSteps_ / 120;
    wheelSteps_ -= steps * 120;
    if (steps != 0 && onZoomWheel) onZoomWheel(steps, event->position());
}

void MapWidget::focusInEvent(QFocusEvent* event) {
    update(focusMarkRect());
    ZoomedWidget::focusInEvent(event);
}

void MapWidget::focusOutEvent(QFocusEvent* event) {
    update(focusMarkRect());
    ZoomedWidget::focusOutEvent(event);
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(onMap(event->position()));
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
    if (keyboardInUse_) {
        keyboardInUse_ = false; // the mouse is back: no mark
        update(focusMarkRect());
    }
    if (onMove) onMove(onMap(event->position()));
    pressed_ = event->button() == Qt::LeftButton;
    if (onPress) onPress(event->button(), onMap(event->position()));
}

// A click is a left press and release on the map; the release that ends a
// double click is no second click.
void MapWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && !afterDoubleClick_;
    pressed_ = false;
    afterDoubleClick_ = false;
    if (click && onClick) onClick();
}

void MapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    afterDoubleClick_ = true;
    if (onMove) onMove(onMap(event->position()));
    if (onDoubleClick) onDoubleClick();
}

} // namespace tarkhal
