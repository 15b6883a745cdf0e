/*
 * Keeps a widget's size at zoom 1 and resizes it to that size scaled by the zoom, so that a
 * painter scaled by the same factor draws in zoom-1 coordinates.
 */
#include "ui/zoomed_widget.h"

#include "display/board_zoom.h"

namespace tarkhal {

void ZoomedWidget::setSizeAtZoom1(QSize size) {
    sizeAtZoom1_ = size;
    resize(zoomed(size.width(), zoom_), zoomed(size.height(), zoom_));
}

void ZoomedWidget::setZoom(double zoom) {
    // An unchanged zoom skips both the resize and the repaint.
    if (zoom == zoom_) return;
    zoom_ = zoom;
    setSizeAtZoom1(sizeAtZoom1_);
    update();
}

void ZoomedWidget::scalePainter(QPainter& painter) const {
    // At zoom 1 neither scaling nor smooth pixmap filtering is set.
    if (zoom_ == 1.0) return;
    painter.scale(zoom_, zoom_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace tarkhal
