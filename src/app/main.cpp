// Tarkhal: the language dialog on a first start, the splash, then the main window.
#include "lang/language_choice.h"
#include "model/personal_settings.h"
#include "ui/language_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_ports.h"
#include "ui/splash_window.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarkhal"));
    QApplication::setOrganizationName(QStringLiteral("Tarkhal"));
    QApplication::setQuitOnLastWindowClosed(false); // the main window decides when to end
    const QString folder = QCoreApplication::applicationDirPath();

    tarkhal::QtSettingsStore settings;
    if (settings.get("language", "").empty()) {
        tarkhal::LanguageDialog dialog(settings, folder);
        (void)dialog.choose();
    }
    const auto language = tarkhal::parseNumber(settings.get("language", "0")).value_or(0);
    if (tarkhal::isFirstStart(settings)) tarkhal::storeFirstStart(settings, folder.toStdString());

    std::unique_ptr<tarkhal::MainWindow> window;
    auto* splash = new tarkhal::SplashWindow(static_cast<int>(language), folder, [&] {
        window = std::make_unique<tarkhal::MainWindow>(folder);
        window->show();
        window->load();
    });
    splash->show();
    return QApplication::exec();
}
