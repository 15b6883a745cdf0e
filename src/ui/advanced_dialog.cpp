#include "ui/advanced_dialog.h"

#include "setup/advanced_options.h"
#include "setup/setup_screen.h"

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
    const char* caption;
    const char* tip;
};
// The dialog is English in every language.
constexpr OptionText kOptions[8] = {
    {"Include army wipe out missions.",
     "Include missions where you have to wipe out the last unit of another player"},
    {"Include conquer and hold missions.",
     "Include missions where you have to conquer territories and hold them until your next turn"},
    {"Must complete own mission to win.",
     "You do not win when an opponent wipes out your target army for you"},
    {"Win immediately upon completing mission.",
     "After wiping out a target army, you must wait until your next turn to win when unchecked"},
    {"Change green saturation.", "Lighten or darken the color of the Green Army"},
    {"Change yellow saturation.", "Lighten or darken the color of the Yellow Army"},
    {"Change gray luminosity.", "Lighten or darken the color of the Gray Army"},
    {"Large font size.", "Change the font size used to print country scores."},
};

QFont dialogFont(double points) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

} // namespace

AdvancedDialog::AdvancedDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    setObjectName(QStringLiteral("frmAdvanced"));
    setWindowTitle(QStringLiteral("Advanced war options"));
    setModal(false);
    setFont(dialogFont(8.25));
    auto* layout = new QVBoxLayout(this);
    auto* missions = new QGroupBox(QStringLiteral("Mission Options"), this);
    auto* graphics = new QGroupBox(QStringLiteral("Graphics Options"), this);
    missions->setObjectName(QStringLiteral("fraMissions"));
    for (QGroupBox* f : {missions, graphics}) {
        f->setFont(dialogFont(9.75));
        new QVBoxLayout(f);
        layout->addWidget(f);
    }
    // A pointer move over the dialog or its mission frame runs the setup change check.
    setMouseTracking(true);
    missions->setMouseTracking(true);
    installEventFilter(this);
    missions->installEventFilter(this);
    for (int i = 0; i < 8; ++i) {
        QGroupBox* f = i < 4 ? missions : graphics;
        auto* box = new QCheckBox(QString::fromLatin1(kOptions[i].caption), f);
        box->setObjectName(QStringLiteral("advOption%1").arg(i));
        box->setToolTip(QString::fromLatin1(kOptions[i].tip));
        box->setFont(dialogFont(8.25));
        f->layout()->addWidget(box);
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
}

bool AdvancedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) setupChangeCheck(game_);
    return QDialog::eventFilter(watched, event);
}

void AdvancedDialog::showModel() {
    const SetupModel& m = game_.setup;
    for (std::size_t i = 0; i < options_.size(); ++i) options_[i]->setChecked(m.advOption[i]);
    for (std::size_t i = 0; i < 4; ++i) options_[i]->setEnabled(m.missionOptionsEnabled);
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
    event->ignore();
    advancedOk_Click(game_);
}

void AdvancedDialog::reject() {
    advancedOk_Click(game_);
}

} // namespace tarkhal
