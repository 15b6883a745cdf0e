/*
 * Builds and runs the modal editor that sets one country's units and occupying army. Every widget
 * is placed by hand from fixed margins and steps. The window is as wide as the row of army colour
 * boxes unless the country's name needs more. An event filter turns a click on a colour box into a
 * choice of army and selects the units text when it gets the focus. OK reads the units through
 * editorUnits and hands the country, units and army to editMap.
 */
#include "ui/editor_window.h"

#include "rules/edit_map.h"
#include "rules/speed_keys.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace tarkhal {

namespace {

constexpr int kMargin = 8;
constexpr int kBoxWidth = 26;
constexpr int kBoxStep = 30;
constexpr int kBoxHeight = 22;
// One box step per army between two margins. For example, with 6 armies this is 8 + 180 + 8 = 196
// pixels.
constexpr int kNarrowest = kMargin + kArmies * kBoxStep + kMargin;

// The font is taken by value, so the widget's own font stays unchanged.
QFont sized(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

} // namespace

EditorWindow::EditorWindow(Game& game, QWidget* owner) : QDialog(owner), game_(game) {
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Tarkhal Editor"));
    setModal(true);
    buildWidgets();
}

void EditorWindow::buildWidgets() {
    lblCountry_ = new QLabel(this);
    lblCountry_->setObjectName(QStringLiteral("lblCountry"));
    lblCountry_->setFont(sized(font(), 12));
    // The name row is the font's line height plus 4 pixels.
    const int nameHeight = lblCountry_->fontMetrics().height() + 4;
    lblCountry_->setGeometry(kMargin, kMargin, kNarrowest - 2 * kMargin, nameHeight);

    int y = kMargin + nameHeight + 6;
    auto* army = new QLabel(QStringLiteral("Occupying army"), this);
    army->adjustSize();
    army->move(kMargin, y);
    y += army->height() + 2;
    // Gray is the system's button shadow, as the game has always shown it here.
    const QColor grounds[kArmies] = {
        QColor(255, 0, 0),   QColor(0, 192, 0),   QColor(0, 0, 255),
        QColor(255, 255, 0), QColor(128, 0, 128), QApplication::palette().color(QPalette::Dark),
    };
    for (int i = 0; i < kArmies; ++i) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("pctColor%1").arg(i));
        box->setGeometry(kMargin + i * kBoxStep, y, kBoxWidth, kBoxHeight);
        box->setAutoFillBackground(true);
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
        box->setFont(sized(font(), 12));
        QPalette p = box->palette();
        p.setColor(QPalette::Window, grounds[i]);
        // A ground with lightness under 100 gets white text, a lighter one black, so the " *" mark
        // stays readable.
        p.setColor(QPalette::WindowText, grounds[i].lightness() < 100 ? Qt::white : Qt::black);
        box->setPalette(p);
        // The window's eventFilter receives this box's clicks.
        box->installEventFilter(this);
        pctColor_[static_cast<std::size_t>(i)] = box;
    }
    y += kBoxHeight + 8;

    auto* units = new QLabel(QStringLiteral("Units"), this);
    units->adjustSize();
    units->move(kMargin, y);
    y += units->height() + 2;
    txtScore_ = new QLineEdit(QStringLiteral("1"), this);
    txtScore_->setObjectName(QStringLiteral("txtScore"));
    // At most three digits. The box is as wide as four zeros plus 12 pixels.
    txtScore_->setMaxLength(3);
    txtScore_->setFont(sized(font(), 12));
    const int boxHeight = txtScore_->sizeHint().height();
    txtScore_->setGeometry(kMargin, y,
                           txtScore_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12,
                           boxHeight);
    txtScore_->installEventFilter(this);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    // OK is at least 72 pixels wide and sits at the right margin, in the units box's row and at
    // its height.
    const int okWidth = std::max(72, cmdOK_->sizeHint().width());
    cmdOK_->setGeometry(kNarrowest - kMargin - okWidth, y, okWidth, boxHeight);
    connect(cmdOK_, &QPushButton::clicked, this, &EditorWindow::cmdOK_Click);
    // The height is fixed here; setCountry later changes only the width.
    setFixedSize(kNarrowest, y + boxHeight + kMargin);
}

void EditorWindow::setCountry(i16 whichCntry, const QString& ctryName, i16 ctryScore,
                              i16 ctryOwner) {
    editCntry_ = whichCntry;
    newOwner_ = ctryOwner;
    lblCountry_->setText(ctryName);
    // A long name widens the window rather than losing its end.
    const int nameWidth = lblCountry_->fontMetrics().horizontalAdvance(ctryName);
    // For example, a name 250 pixels wide makes the window 266 wide, and OK moves to stay at the
    // right margin.
    const int wide = std::max(kNarrowest, nameWidth + 2 * kMargin);
    lblCountry_->resize(wide - 2 * kMargin, lblCountry_->height());
    cmdOK_->move(wide - kMargin - cmdOK_->width(), cmdOK_->y());
    setFixedSize(wide, height());
    txtScore_->setText(QString::number(ctryScore));
    markOwner();
}

void EditorWindow::edit(QPoint pointer, QPoint windowCorner) {
    pausePlay(game_, true);
    // On each axis the window goes to the distance between the pointer and the window's size, plus
    // the corner. A pointer at (300, 200), a 196×120 window and a corner of (50, 40) give (154,
    // 120).
    move(std::abs(pointer.x() - width()) + windowCorner.x(),
         std::abs(pointer.y() - height()) + windowCorner.y());
    txtScore_->setFocus();
    exec();
    // When the modal loop ends, by OK or the close box, the game is paused once more and then let
    // run.
    pausePlay(game_, true);
    pausePlay(game_, false);
}

void EditorWindow::markOwner() {
    for (std::size_t i = 0; i < pctColor_.size(); ++i)
        pctColor_[i]->setText(static_cast<i16>(i + 1) == newOwner_ ? QStringLiteral(" *")
                                                                   : QString());
}

void EditorWindow::pctColor_Click(int index) {
    newOwner_ = static_cast<i16>(index + 1);
    markOwner();
    txtScore_->setFocus();
}

void EditorWindow::cmdOK_Click() {
    // The typed text is turned into units by editorUnits and written back, so the box shows the
    // value used.
    const i16 units = editorUnits(txtScore_->text().toStdString());
    txtScore_->setText(QString::number(units));
    // With no country set, OK closes without changing the map.
    if (editCntry_ != 0) editMap(game_, editCntry_, units, newOwner_);
    accept();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press on any watched object is checked against the colour boxes; a press on the units box
    // matches none.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto at = std::find(pctColor_.begin(), pctColor_.end(), watched);
        if (at != pctColor_.end()) pctColor_Click(static_cast<int>(at - pctColor_.begin()));
    } else if (watched == txtScore_ && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus, which would place the caret.
        QTimer::singleShot(0, txtScore_, &QLineEdit::selectAll);
    }
    // Events are always passed on, so the line edit still gets its clicks and its focus.
    return QDialog::eventFilter(watched, event);
}

} // namespace tarkhal
