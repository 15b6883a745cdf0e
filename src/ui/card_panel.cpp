/*
 * Draws a row of five card slots over a ground picture and passes pointer and keyboard use to its
 * owner through three callbacks. Cards are stored as source rectangles on the dice and card sheet
 * and are painted in zoom-1 coordinates. The second panel adds 100 to the pointer's y, so one
 * handler can tell the two panels apart.
 */
#include "ui/card_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tarkhal {

CardPanel::CardPanel(const PanelPictures& pictures, int firstSlot, QWidget* parent)
    : ZoomedWidget(parent), pictures_(pictures), firstSlot_(firstSlot),
      ground_(firstSlot == 1 ? pictures.cardsGround : pictures.cards2Ground) {
    setObjectName(firstSlot == 1 ? QStringLiteral("pctCards") : QStringLiteral("pctCards2"));
    // Opaque painting holds because paintEvent fills the whole rectangle with white before it
    // draws any picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking reports moves with no button held, so the pointer handler follows hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setSizeAtZoom1({kCardPanelWidth, kCardPanelHeight});
}

void CardPanel::clear() {
    // Empties every slot but keeps the current ground, which the repaint then draws again.
    slots_ = {};
    update();
}

void CardPanel::setGround(const QImage& ground) {
    ground_ = ground;
    update();
}

void CardPanel::showCard(int slot, QRect source) {
    // Slots outside 1..5 are ignored; index 0 of the array is never used.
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
    scalePainter(painter);
    painter.drawImage(QPoint(0, 0), ground_);
    for (int slot = 1; slot <= 5; ++slot)
        if (const auto& source = slots_[static_cast<std::size_t>(slot)])
            painter.drawImage(cardSlotPosition(slot), pictures_.diceCards,
                              pictures_.source(*source));
    if (hasFocus()) {
        // The dashed focus mark outlines the marked slot's card, one pixel smaller so its right
        // and bottom edges stay inside the card.
        const QRect card(cardSlotPosition(keySlot_), QSize(kCardWidth, kCardHeight));
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(card.adjusted(0, 0, -1, -1));
    }
}

void CardPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right stop at slots 1 and 5 and do not wrap.
        keySlot_ = std::max(1, keySlot_ - 1);
        update();
        return;
    case Qt::Key_Right:
        keySlot_ = std::min(5, keySlot_ + 1);
        update();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onKeyClick) onKeyClick(keySlot_);
        return;
    default:
        // Other keys go to the base class, so Tab can still move the focus on.
        QWidget::keyPressEvent(event);
    }
}

void CardPanel::focusInEvent(QFocusEvent* event) {
    // Here and in focusOutEvent the repaint shows or clears the focus mark.
    update();
    QWidget::focusInEvent(event);
}

void CardPanel::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void CardPanel::pointerAt(QPointF widgetAt) {
    const QPointF at = atZoom1(widgetAt);
    // Example: a zoom-1 y of 15 is reported as 15 on the first panel and as 115 on the second.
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
    // A click needs its press on this panel and its release inside it; a drag that leaves before
    // release gives no click.
    if (!pressed_) return;
    pressed_ = false;
    if (onClick && rect().contains(event->position().toPoint())) onClick(event->button());
}

} // namespace tarkhal
