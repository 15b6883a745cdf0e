// A widget of the board that grows and shrinks with it: the map and the
// panels that lie on it. Its size at zoom 1 times the board's zoom, its
// painting scaled to match.
#pragma once

#include <QPainter>
#include <QWidget>

namespace tarkhal {

class ZoomedWidget : public QWidget {
  public:
    using QWidget::QWidget;

    void setSizeAtZoom1(QSize size);
    QSize sizeAtZoom1() const { return sizeAtZoom1_; }
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

  protected:
    // Paints in the widget's own pixels of zoom 1.
    void scalePainter(QPainter& painter) const;
    // A point of the widget in its pixels of zoom 1.
    QPointF atZoom1(QPointF at) const { return at / zoom_; }

  private:
    QSize sizeAtZoom1_;
    double zoom_ = 1.0;
};

} // namespace tarkhal
