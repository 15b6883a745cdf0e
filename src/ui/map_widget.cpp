#include "ui/map_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarkhal {

MapWidget::MapWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void MapWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QColor sea(0, 0, 255);
    if (picture_) {
        painter.drawImage(QPoint(0, 0), *picture_);
        // A map picture laid out wider than its image shows the sea beyond it.
        for (const QRect& beyond : QRegion(rect()) - QRegion(picture_->rect()))
            painter.fillRect(beyond, sea);
    } else {
        painter.fillRect(rect(), sea);
    }
    if (overlay_) overlay_(painter);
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
    constexpr int kHalf = 13;
    return {focusMark_.x() - kHalf, focusMark_.y() - kHalf, 2 * kHalf + 1, 2 * kHalf + 1};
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
    QWidget::keyPressEvent(event); // the speed and pause keys go on to the window
}

void MapWidget::focusInEvent(QFocusEvent* event) {
    update(focusMarkRect());
    QWidget::focusInEvent(event);
}

void MapWidget::focusOutEvent(QFocusEvent* event) {
    update(focusMarkRect());
    QWidget::focusOutEvent(event);
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position().toPoint());
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
    if (keyboardInUse_) {
        keyboardInUse_ = false; // the mouse is back: no mark
        update(focusMarkRect());
    }
    if (onMove) onMove(event->position().toPoint());
    pressed_ = event->button() == Qt::LeftButton;
    if (onPress) onPress(event->button(), event->position().toPoint());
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
    if (onMove) onMove(event->position().toPoint());
    if (onDoubleClick) onDoubleClick();
}

} // namespace tarkhal
