// A process that starts, shows a main window and ends as soon as the window
// is on screen. Built twice: with the game's main window, and with an empty
// Qt main window as the yardstick.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#ifdef PROBE_GAME
#include "ui/main_window.h"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef PROBE_GAME
    tarkhal::MainWindow window(QCoreApplication::applicationDirPath());
    window.show();
    window.load();
#else
    QMainWindow window;
    window.resize(800, 580);
    window.show();
#endif
    // The first pass of the event loop paints the window; then we are done.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
