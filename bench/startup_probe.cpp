// A process that starts, shows a window and ends as soon as the window is on
// screen. Built four times: with the game's main window; with the game's
// splash, its first window; with a main window holding a menu and about fifty
// standard controls in the setup screen's fonts (the yardstick: what any first
// screen of that many controls costs); and with an empty Qt main window (the
// second yardstick).
//
//   startup_probe_X [shown|painted] [PROGRAM_FOLDER]
//
// Prints the monotonic clock in nanoseconds at two points: "shown" when the
// window is first exposed, "painted" when the event loop has nothing
// left to do after that (the first painting is finished). The process ends
// at once at the point asked for (default "painted"), so that an instruction
// count under valgrind stops there too. The game's probe reads its pictures
// and wars from PROGRAM_FOLDER (default: its own folder); with `save` instead
// of a point it declares a war there and saves it as the default war.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#ifdef PROBE_GAME
#include "setup/declare_war.h"

#include "setup/war_commands.h"
#include "ui/main_window.h"
#include <QElapsedTimer>
#endif
#ifdef PROBE_SPLASH
#include "ui/splash_window.h"
#endif
#ifdef PROBE_FORM
#include "ui/setup_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#endif

namespace {

#ifdef PROBE_FORM
using tarkhal::kControlPoints, tarkhal::kFramePoints, tarkhal::kNumberPoints, tarkhal::uiFont;
#endif

long long now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Watches for the first expose of a window, then for the first idle event loop.
class Stopwatch final : public QObject {
  public:
    explicit Stopwatch(bool endWhenShown) : endWhenShown_(endWhenShown) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (shown_ == 0 && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                shown_ = now();
                if (endWhenShown_) end(0);
                connect(QAbstractEventDispatcher::instance(),
                        &QAbstractEventDispatcher::aboutToBlock, this, [this] { end(now()); });
            }
        }
        return false;
    }

  private:
    void end(long long painted) {
        std::printf("%lld %lld\n", shown_, painted);
        std::fflush(stdout);
        _exit(0); // no tear-down: the figures end here
    }

    bool endWhenShown_;
    long long shown_ = 0;
};

#ifdef PROBE_FORM
template <typename Control> Control* add(QLayout* layout, const char* text) {
    auto* control = new Control(QString::fromLatin1(text));
    control->setFont(uiFont(kControlPoints));
    layout->addWidget(control);
    return control;
}

QGroupBox* group(QGridLayout* grid, const char* title, int row, int column, int rows) {
    auto* box = new QGroupBox(QString::fromLatin1(title));
    box->setFont(uiFont(kFramePoints));
    box->setLayout(new QVBoxLayout);
    grid->addWidget(box, row, column, rows, 1);
    return box;
}

QSpinBox* number(QLayout* layout, int value) {
    auto* box = new QSpinBox;
    box->setFont(uiFont(kNumberPoints));
    box->setRange(0, 99);
    box->setValue(value);
    layout->addWidget(box);
    return box;
}

// 58 controls: the setup screen's kinds, about as many as it has.
void buildForm(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* item : {"&New war...", "&Open war...", "&Save war", "E&xit"})
        file->addAction(QString::fromLatin1(item));
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    for (const char* item : {"&Fast war", "Fast &dice", "&Tool box"})
        options->addAction(QString::fromLatin1(item))->setCheckable(true);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));

    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    const char* armies[6] = {"Army 1 - Red",    "Army 2 - Green",  "Army 3 - Blue",
                             "Army 4 - Yellow", "Army 5 - Purple", "Army 6 - Grey"};
    for (int i = 0; i < 6; ++i) {
        QGroupBox* army = group(grid, armies[i], i, 0, 1);
        auto* row = new QHBoxLayout;
        static_cast<QVBoxLayout*>(army->layout())->addLayout(row);
        add<QLabel>(row, " X")->setFont(uiFont(kFramePoints, true));
        number(row, 7);
        auto* list = new QComboBox;
        list->setFont(uiFont(kControlPoints));
        row->addWidget(list);
        for (const char* item : {"Not playing", "Human player", "Average computer player",
                                 "Smart computer player", "Intelligent computer player"})
            list->addItem(QString::fromLatin1(item));
        number(row, 1);
    }
    number(group(grid, "Number of players", 0, 1, 1)->layout(), 6);
    QLayout* first = group(grid, "First player", 1, 1, 1)->layout();
    add<QRadioButton>(first, "Random")->setChecked(true);
    add<QRadioButton>(first, "Player 1");
    QLayout* cards = group(grid, "Cards", 2, 1, 4)->layout();
    add<QCheckBox>(cards, "Hidden cards");
    add<QCheckBox>(cards, "Capture cards");
    add<QRadioButton>(cards, "No cards");
    add<QRadioButton>(cards, "Fixed values")->setChecked(true);
    add<QRadioButton>(cards, "Increasing values");
    add<QLabel>(cards, "Maximum card value");
    number(cards, 50);
    QLayout* war = group(grid, "War options", 0, 2, 5)->layout();
    add<QCheckBox>(war, "Missions");
    add<QRadioButton>(war, "Supply lines")->setChecked(true);
    add<QRadioButton>(war, "Limited supply");
    add<QRadioButton>(war, "No supply");
    for (const char* box :
         {"Fast war", "Fast dice", "Optimise defence dice", "Border shows colour", "Extra units"})
        add<QCheckBox>(war, box);
    add<QLabel>(war, "Extra units per turn");
    number(war, 3);
    auto* buttons = new QHBoxLayout;
    grid->addLayout(buttons, 5, 2);
    for (const char* text : {"Advanced...", "Declare War", "Cancel Set Up"})
        add<QPushButton>(buttons, text);
    window.setCentralWidget(central);
}
#endif

#ifdef PROBE_GAME
// Declares the war the setup screen offers and saves it as the default war.
int saveDefaultWar(tarkhal::MainWindow& window) {
    tarkhal::Game& game = window.game();
    tarkhal::cmdSetupOk_Click(game);
    // The board's set-up display runs on timers before the war is on.
    QElapsedTimer clock;
    clock.start();
    while ((game.state.warStarting || game.state.currentMode != tarkhal::mode::Placing) &&
           clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const bool on = game.state.currentMode == tarkhal::mode::Placing && !game.state.warStarting;
    return on && tarkhal::saveWar(game, "Default war", "", false) ? 0 : 1;
}
#endif

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* point = argc > 1 ? argv[1] : "painted";
    Stopwatch stopwatch(std::strcmp(point, "shown") == 0);
    if (std::strcmp(point, "save") != 0) app.installEventFilter(&stopwatch);
#ifdef PROBE_GAME
    const QString folder =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath();
    tarkhal::MainWindow window(folder);
    window.show();
    window.load();
    if (std::strcmp(point, "save") == 0) return saveDefaultWar(window);
#elif defined(PROBE_SPLASH)
    auto* splash = new tarkhal::SplashWindow(0, QCoreApplication::applicationDirPath(), [] {});
    splash->show();
#else
    QMainWindow window;
#ifdef PROBE_FORM
    buildForm(window);
#endif
    window.resize(800, 580);
    window.show();
#endif
    return QApplication::exec();
}
