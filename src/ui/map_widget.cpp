#include "ui/map_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarkhal {

MapWidget::MapWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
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
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position().toPoint());
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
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
