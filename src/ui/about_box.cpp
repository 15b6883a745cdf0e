/*
 * Builds the About dialog as labels stacked in a fixed-size vertical layout: the program name in
 * bold at twice the default size, the version word followed by the build's version number, a
 * description in the chosen language, and an OK button that accepts the dialog. Each widget
 * carries an object name so it can be found by name.
 */
#include "ui/about_box.h"

#include "ui/window_words.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarkhal {

QString programVersion() {
    // The three parts come from build-time macros; values 2, 1 and 0 give "2.1.0".
    return QStringLiteral("%1.%2.%3")
        .arg(TARKHAL_VERSION_MAJOR)
        .arg(TARKHAL_VERSION_MINOR)
        .arg(TARKHAL_VERSION_PATCH);
}

AboutBox::AboutBox(const QString& versionWord, int language, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(words(WindowText::AboutTitle, language));
    auto* title = new QLabel(QStringLiteral("Tarkhal"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(versionWord + programVersion(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* description = new QLabel(words(WindowText::AboutDescription, language), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addWidget(description, 0, Qt::AlignHCenter);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it while
    // longer texts still widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tarkhal
