/*
 * Shows the eight advanced options of the setup model in a non-modal dialog: four mission
 * checkboxes in one frame and four graphics checkboxes in another. Ticking a box calls
 * advOption_Click with the box's index. showModel brings the ticks, the mission boxes' enabled
 * state and the dialog's visibility back in line with the model. OK, Escape and the close box all
 * go through advancedOk_Click rather than closing the dialog directly, and pointer moves run
 * setupChangeCheck.
 */
#include "ui/advanced_dialog.h"

#include "setup/advanced_options.h"
#include "setup/setup_screen.h"
#include "ui/window_words.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarkhal {

namespace {

struct OptionText {
    WindowText caption;
    WindowText tip;
};
// Order matters: index i is shared by the checkbox, advOption_Click and the model's advOption, and
// the first four entries go into the mission frame.
constexpr OptionText kOptions[8] = {
    {WindowText::WipeOutMissions, WindowText::WipeOutMissionsTip},
    {WindowText::HoldMissions, WindowText::HoldMissionsTip},
    {WindowText::OwnMissionToWin, WindowText::OwnMissionToWinTip},
    {WindowText::WinAtOnce, WindowText::WinAtOnceTip},
    {WindowText::GreenSaturation, WindowText::GreenSaturationTip},
    {WindowText::YellowSaturation, WindowText::YellowSaturationTip},
    {WindowText::GrayLuminosity, WindowText::GrayLuminosityTip},
    {WindowText::LargeFont, WindowText::LargeFontTip},
};

QFont dialogFont(double points) {
    // The style hint lets Qt choose another sans-serif face when DejaVu Sans is not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

} // namespace

AdvancedDialog::AdvancedDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName(QStringLiteral("frmAdvanced"));
    setModal(false);
    setFont(dialogFont(8.25));
    auto* layout = new QVBoxLayout(this);
    missions_ = new QGroupBox(this);
    graphics_ = new QGroupBox(this);
    missions_->setObjectName(QStringLiteral("fraMissions"));
    graphics_->setObjectName(QStringLiteral("fraGraphics"));
    // Each frame gets its own vertical layout, which is reached later through f->layout() when the
    // boxes are added.
    for (QGroupBox* f : {missions_, graphics_}) {
        f->setFont(dialogFont(9.75));
        new QVBoxLayout(f);
        layout->addWidget(f);
    }
    // A pointer move over the dialog or its mission frame runs the setup change check.
    setMouseTracking(true);
    missions_->setMouseTracking(true);
    installEventFilter(this);
    missions_->installEventFilter(this);
    for (int i = 0; i < 8; ++i) {
        QGroupBox* f = i < 4 ? missions_ : graphics_;
        auto* box = new QCheckBox(f);
        box->setObjectName(QStringLiteral("advOption%1").arg(i));
        box->setFont(dialogFont(8.25));
        f->layout()->addWidget(box);
        // clicked fires only on user action, never on setChecked, so showModel updating the ticks
        // does not call back into the model.
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            advOption_Click(game_, i, on);
            // "Large font size." shows at once on the map, as the colours do.
            if (i == 7) game_.view().advancedChangeColor();
        });
        options_[static_cast<std::size_t>(i)] = box;
    }
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { advancedOk_Click(game_); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs last, once all eight boxes exist, because it sets text on every one of them.
    selectWords();
}

void AdvancedDialog::selectWords() {
    const int language = game_.language;
    setWindowTitle(words(WindowText::AdvancedTitle, language));
    missions_->setTitle(words(WindowText::MissionOptions, language));
    graphics_->setTitle(words(WindowText::GraphicsOptions, language));
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i]->setText(words(kOptions[i].caption, language));
        options_[i]->setToolTip(words(kOptions[i].tip, language));
    }
}

bool AdvancedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) setupChangeCheck(game_);
    // The event is passed on, never consumed, so the mouse move still reaches its widget.
    return QDialog::eventFilter(watched, event);
}

void AdvancedDialog::showModel() {
    const SetupModel& m = game_.setup;
    for (std::size_t i = 0; i < options_.size(); ++i) options_[i]->setChecked(m.advOption[i]);
    // Only the four mission boxes follow missionOptionsEnabled; the graphics boxes stay enabled.
    for (std::size_t i = 0; i < 4; ++i) options_[i]->setEnabled(m.missionOptionsEnabled);
    // Visibility changes only when it differs from the model, so a repeated showModel does not
    // raise the dialog again.
    if (m.advancedVisible && !isVisible()) {
        show();
        raise();
    } else if (!m.advancedVisible && isVisible()) {
        hide();
    }
}

void AdvancedDialog::centreOnScreen() {
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void AdvancedDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the dialog; advancedOk_Click then decides, just as
    // with OK.
    event->ignore();
    advancedOk_Click(game_);
}

void AdvancedDialog::reject() {
    // Escape goes here instead of QDialog's own reject, which would hide the dialog without
    // touching the model.
    advancedOk_Click(game_);
}

} // namespace tarkhal
