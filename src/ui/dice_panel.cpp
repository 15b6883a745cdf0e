/*
 * Paints the dice panel from the stored values: the ground first, then a face for each thrown die,
 * in the zoomed widget's scaled coordinates. showDice and clear only store the values and ask for
 * a repaint.
 */
#include "ui/dice_panel.h"

#include <QPainter>

namespace tarkhal {

DicePanel::DicePanel(const PanelPictures& pictures, QWidget* parent)
    : ZoomedWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("pctDice"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void DicePanel::showDice(const std::array<short, 6>& values) {
    values_ = values;
    update();
}

void DicePanel::clear() {
    values_ = {};
    update();
}

void DicePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    scalePainter(painter);
    painter.drawImage(QPoint(0, 0), pictures_.diceGround);
    // Index 0 is never drawn. A die of value 0 stays blank. Dice 4 and 5, the defenders, pass true
    // to dieFace.
    for (int die = 1; die <= 5; ++die) {
        const short v = values_[static_cast<std::size_t>(die)];
        if (v > 0)
            painter.drawImage(diePosition(die), pictures_.diceCards,
                              pictures_.source(dieFace(v, die >= 4)));
    }
}

} // namespace tarkhal
