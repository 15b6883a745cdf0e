// Tarkhal: a desktop game of world conquest.
#include "data_folder.h"
#include "ui/program_start.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Tarkhal"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarkhal"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(TARKHAL_VERSION_MAJOR)
                                                .arg(TARKHAL_VERSION_MINOR)
                                                .arg(TARKHAL_VERSION_PATCH));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("A desktop game of world conquest for up to six armies."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();

    // The help and the version are printed without a display. Any other
    // command line is read once the application has taken out Qt's own
    // options (-style, -platform and the like).
    QStringList words;
    for (int k = 0; k < argc; ++k) words << QString::fromLocal8Bit(argv[k]);
    if (options.parse(words) && (options.isSet(help) || options.isSet(version))) {
        QCoreApplication printing(argc, argv);
        options.process(printing); // prints and ends the program
    }
    if (options.isSet(QStringLiteral("help-all"))) {
        // Qt's own options are listed by the application that reads them;
        // the offscreen platform lets it start without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication printing(argc, argv);
        options.process(printing);
    }

    QApplication app(argc, argv);
    options.process(app); // an unknown option ends the program with status 1
    QApplication::setQuitOnLastWindowClosed(false); // the main window decides when to end
    const auto data = tarkhal::dataFolder(QCoreApplication::applicationDirPath().toStdString());
    const QString folder = QString::fromStdString(data.string());
    // The desktop matches the windows to the desktop entry of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARKHAL_APP_ID));
    QApplication::setWindowIcon(QIcon(folder + QStringLiteral("/icon256.png")));
    const QString wars = QString::fromStdString(tarkhal::warFolder(data).string());
    tarkhal::ProgramStart program(folder, wars);
    program.start();
    return QApplication::exec();
}
