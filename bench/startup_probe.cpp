// A process that starts, shows a main window and ends as soon as the window
// is on screen. Built three times: with the game's main window, with an empty
// Qt main window as the yardstick, and with an empty one that shows a menu
// and a line of text (what loading the fonts alone costs).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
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
#ifdef PROBE_TEXT
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QLabel(QStringLiteral("A line of text")));
#endif
    window.resize(800, 580);
    window.show();
#endif
    // The first pass of the event loop paints the window; then we are done.
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
