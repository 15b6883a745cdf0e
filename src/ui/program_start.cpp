/*
 * Brings the program up in order: a language chosen once and stored in settings, the first-start
 * record, then a splash whose callback creates, shows and loads the main window. The signals hand
 * each window to listeners as it appears.
 */
#include "ui/program_start.h"

#include "model/personal_settings.h"
#include "ui/language_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_ports.h"
#include "ui/splash_window.h"

namespace tarkhal {

ProgramStart::ProgramStart(QString folder, QString warFolder)
    : folder_(std::move(folder)), warFolder_(std::move(warFolder)) {}
ProgramStart::~ProgramStart() = default;

void ProgramStart::start() {
    QtSettingsStore settings;
    // An empty stored value counts as no language, and the dialog is worded in English.
    if (settings.get("language", "").empty()) {
        PhraseTable english;
        english.build(kEnglish);
        LanguageDialog dialog(settings, folder_, english);
        (void)dialog.choose();
    }
    // A stored value that does not parse as a number falls back to language 0.
    const auto language = parseNumber(settings.get("language", "0")).value_or(0);
    if (isFirstStart(settings)) storeFirstStart(settings, folder_.toStdString());

    // The callback uses this, so the ProgramStart must still exist when the splash runs it;
    // window_ owns the main window.
    auto* splash = new SplashWindow(static_cast<int>(language), folder_, [this] {
        window_ = std::make_unique<MainWindow>(folder_, ListenOn::EveryAddress, warFolder_);
        window_->show();
        window_->load();
        emit mainWindowShown(window_.get());
    });
    splash->show();
    emit splashShown(splash);
}

} // namespace tarkhal
