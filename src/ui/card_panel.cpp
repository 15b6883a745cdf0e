#include "ui/card_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarkhal {

CardPanel::CardPanel(const PanelPictures& pictures, int firstSlot, QWidget* parent)
    : QWidget(parent), pictures_(pictures), firstSlot_(firstSlot),
      ground_(firstSlot == 1 ? pictures.cardsGround : pictures.cards2Ground) {
    setObjectName(firstSlot == 1 ? QStringLiteral("pctCards") : QStringLiteral("pctCards2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(kCardPanelWidth, kCardPanelHeight);
}

void CardPanel::clear() {
    slots_ = {};
    update();
}

void CardPanel::setGround(const QImage& ground) {
    ground_ = ground;
    update();
}

void CardPanel::showCard(int slot, QRect source) {
    if (slot < 1 || slot > 5) return;
    slots_[static_cast<std::size_t>(slot)] = source;
    update();
}

std::optional<QRect> CardPanel::shownCard(int slot) const {
    if (slot < 1 || slot > 5) return std::nullopt;
    return slots_[static_cast<std::size_t>(slot)];
}

void CardPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), ground_);
    for (int slot = 1; slot <= 5; ++slot)
        if (const auto& source = slots_[static_cast<std::size_t>(slot)])
            painter.drawImage(cardSlotPosition(slot), pictures_.diceCards, *source);
}

void CardPanel::pointerAt(QPointF at) {
    const int y = static_cast<int>(at.y()) + (firstSlot_ > 1 ? 100 : 0);
    if (onPointer) onPointer(static_cast<int>(at.x()), y);
}

void CardPanel::mouseMoveEvent(QMouseEvent* event) {
    pointerAt(event->position());
}

void CardPanel::mousePressEvent(QMouseEvent* event) {
    pointerAt(event->position());
    pressed_ = true;
}

void CardPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    pressed_ = false;
    if (onClick && rect().contains(event->position().toPoint())) onClick(event->button());
}

} // namespace tarkhal
