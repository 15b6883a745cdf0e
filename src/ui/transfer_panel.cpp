/*
 * Builds a column of seven radio buttons under a caption label, each tied to the entry of kRates
 * at the same index, and reports a click through onRate with that rate's unit count. The buttons
 * share one QButtonGroup, so checking one unchecks the others. select and selected translate
 * between a unit count and the checked button through that shared index. restackForLargeFonts and
 * neededWidth change and measure the layout, and resizeEvent stretches every row to the panel's
 * width.
 */
#include "ui/transfer_panel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace tarkhal {

TransferPanel::TransferPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pctTransfer"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    caption_ = new QLabel(this);
    caption_->setGeometry(0, 0, 57, 16);
    // names and captions are read at the same index as kRates, so all three arrays must keep the
    // same order and the same length of seven.
    static constexpr const char* names[] = {"tfRate1",  "tfRate2",  "tfRate5",  "tfRate10",
                                            "tfRate20", "tfRate50", "tfRateAll"};
    static constexpr const char* captions[] = {" &1", " &2", " &5", "10", "20", "50", "A&LL"};
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QString::fromLatin1(names[i]));
        // Rows are 16 pixels tall and start below the caption: button 0 sits at y 16 and button 6
        // at y 112.
        b->setGeometry(8, 16 * static_cast<int>(i + 1), 49, 16);
        // Tab enters the rates at the chosen one; the arrows choose another.
        b->setFocusPolicy(Qt::TabFocus);
        // The group's ids are the kRates indices, and its exclusivity keeps at most one rate
        // checked.
        group->addButton(b, static_cast<int>(i));
        buttons_[i] = b;
        // The unit count is captured by value, because the lambda runs long after the loop has
        // moved on.
        const short units = kRates[i];
        // clicked comes from the user or click(), not from setChecked, so select never raises
        // onRate.
        connect(b, &QRadioButton::clicked, this, [this, units] {
            if (onRate) onRate(units);
        });
    }
    buttons_[0]->setChecked(true);
}

void TransferPanel::setCaption(const QString& caption) {
    caption_->setText(caption);
}

void TransferPanel::setAllCaption(const QString& caption) {
    buttons_[6]->setText(caption);
}

// A unit count that matches no rate leaves the checked button as it was.
void TransferPanel::select(short units) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (kRates[i] == units) buttons_[i]->setChecked(true);
}

short TransferPanel::selected() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return kRates[i];
    // With no button checked the answer is 1, the first rate.
    return 1;
}

void TransferPanel::restackForLargeFonts() {
    buttons_[5]->hide();
    // "A&LL" takes the position of the hidden "50", which neededWidth then skips because it is
    // hidden.
    buttons_[6]->move(buttons_[5]->pos());
}

int TransferPanel::neededWidth() const {
    int needed = caption_->sizeHint().width();
    for (const QRadioButton* b : buttons_)
        if (!b->isHidden()) needed = std::max(needed, b->x() + b->sizeHint().width());
    return needed + 3; // a little air before the right edge
}

void TransferPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    caption_->resize(width(), caption_->height());
    // Each row runs from its own x to the panel's right edge: at width 57 a button at x 8 gets
    // width 49.
    for (QRadioButton* b : buttons_) b->resize(width() - b->x(), b->height());
}

} // namespace tarkhal
