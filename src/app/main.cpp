// Tarkhal: a desktop game of world conquest.
#include "ui/program_start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarkhal"));
    QApplication::setOrganizationName(QStringLiteral("Tarkhal"));
    QApplication::setQuitOnLastWindowClosed(false); // the main window decides when to end
    tarkhal::ProgramStart program(QCoreApplication::applicationDirPath());
    program.start();
    return QApplication::exec();
}
