/*
 * Installs Qt's Italian translations of its standard texts for Italian and removes them for any
 * other language, remembering the state so repeated calls do nothing.
 */
#include "ui/qt_texts.h"

#include "lang/phrases.h"

#include <QCoreApplication>
#include <QLocale>

namespace tarkhal {

void QtTexts::follow(int language) {
    const bool italian = language == kItalian;
    if (italian == installed_) return;
    if (!italian) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
        return;
    }
    // If loading fails, installed_ stays false, so the next Italian call tries again.
    if (translator_.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QStringLiteral(TARKHAL_QT_TRANSLATIONS)))
        installed_ = QCoreApplication::installTranslator(&translator_);
}

} // namespace tarkhal
