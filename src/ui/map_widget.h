// Map1: shows the painted board, with the army banner over its top edge, and
// hands pointer moves, clicks and double clicks to the board. From the
// keyboard, arrows move a focus mark over the countries and Return or Space
// click the marked one. The board may be zoomed: the widget then takes its
// size times the zoom and draws the picture to fill it, and every position
// it hands on or takes is in map pixels.
#pragma once

#include "ui/zoomed_widget.h"

#include <QImage>

#include <functional>

namespace tarkhal {

class MapWidget final : public ZoomedWidget {
    Q_OBJECT
  public:
    explicit MapWidget(QWidget* parent);

    // The picture shown; it belongs to the renderer and is drawn as it stands.
    void setPicture(const QImage* picture) { picture_ = picture; }
    // Drawn over the picture while the banner is shown, in map pixels.
    void setOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

    // Repaints the pixels that show a rectangle of the map.
    void updateMap(QRect mapRect);

    std::function<void(QPoint)> onMove;
    std::function<void(Qt::MouseButton, QPoint)> onPress;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    // Arrow keys, with the direction as (dx, dy).
    std::function<void(int dx, int dy)> onArrow;
    // Return or Space; with Shift, the double click.
    std::function<void(bool doubleClick)> onKeyClick;
    // The menu key, Shift+F10 or I: the information pop-up.
    std::function<void()> onKeyInformation;
    // Ctrl with the wheel: steps in (positive) or out, at a point of the widget.
    std::function<void(int steps, QPointF at)> onZoomWheel;

    // The keyboard's focus mark, around a point of the map; shown while the
    // map has the focus and the keyboard was used last. A null point hides it.
    void setFocusMark(QPoint centre);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    const QImage* picture_ = nullptr;
    std::function<void(QPainter&)> overlay_;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
    QPoint focusMark_;
    bool keyboardInUse_ = false;
    int wheelSteps_ = 0; // eighths of a degree not yet turned into a step
    QRect focusMarkRect() const;
    QPoint onMap(QPointF at) const;
};

} // namespace tarkhal
