// pctCards and pctCards2: a panel of five card slots. The first lies on its
// own ground; the second, for captured cards, on the piece of map beneath it.
// Tab reaches it; the arrows mark a slot and Space or Return click it.
#pragma once

#include "display/panel_pictures.h"
#include "ui/zoomed_widget.h"

#include <QImage>

#include <array>
#include <functional>
#include <optional>

namespace tarkhal {

class CardPanel final : public ZoomedWidget {
    Q_OBJECT
  public:
    // firstSlot: 1 for pctCards, 6 for pctCards2.
    CardPanel(const PanelPictures& pictures, int firstSlot, QWidget* parent);

    int firstSlot() const { return firstSlot_; }
    // Empties the slots and lays the ground again.
    void clear();
    void setGround(const QImage& ground);
    // Shows the card at source on the dice and card sheet in slot 1..5 of this panel.
    void showCard(int slot, QRect source);
    std::optional<QRect> shownCard(int slot) const;

    // The pointer inside the panel; y has 100 added over the second panel.
    std::function<void(int x, int y)> onPointer;
    std::function<void(Qt::MouseButton)> onClick;
    // Space or Return on the slot the keyboard marks (1..5 of this panel).
    std::function<void(int slot)> onKeyClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void pointerAt(QPointF at);

    const PanelPictures& pictures_;
    int firstSlot_;
    QImage ground_;
    std::array<std::optional<QRect>, 6> slots_{};
    bool pressed_ = false;
    int keySlot_ = 1;
};

} // namespace tarkhal
