// Map1: shows the painted board, with the army banner over its top edge, and
// hands pointer moves, clicks and double clicks to the board.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tarkhal {

class MapWidget final : public QWidget {
    Q_OBJECT
  public:
    explicit MapWidget(QWidget* parent);

    // The picture shown; it belongs to the renderer and is drawn as it stands.
    void setPicture(const QImage* picture) { picture_ = picture; }
    // Drawn over the picture while the banner is shown.
    void setOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

    std::function<void(QPoint)> onMove;
    std::function<void(Qt::MouseButton, QPoint)> onPress;
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    const QImage* picture_ = nullptr;
    std::function<void(QPainter&)> overlay_;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};

} // namespace tarkhal
