// The program's start as a user meets it: language dialog, splash, main window.
#include "ui/language_dialog.h"
#include "ui/main_window.h"
#include "ui/program_start.h"
#include "ui/splash_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarkhal {
namespace {

// Answers any message box that pops up, so that a test never waits on one.
struct MessageBoxAnswerer {
    // Fires every 50 ms for as long as the answerer lives, and accepts whatever message box is the
    // active modal widget at that moment.
    QTimer timer;
    MessageBoxAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        timer.start(50);
    }
};

// Returns the menu bar captions in order, with their & marks kept.
std::vector<std::string> menuTitles(MainWindow* w) {
    std::vector<std::string> titles;
    for (QAction* a : w->menuBar()->actions()) titles.push_back(a->text().toStdString());
    return titles;
}

// Records one start: the order the screens came in, the splash's picture and the main window
// reached.
struct StartRun {
    std::vector<std::string> order;
    QImage splashPicture;
    MainWindow* window = nullptr;
};

// Starts the program on empty settings, picks a language in the dialog and
// returns once the main window is up.
StartRun startWithEmptySettings(const QString& languageButton, bool clickSplash) {
    // The folder is static so it outlives each call. It is emptied and made again, so every start
    // finds no settings, and user-scope QSettings is pointed at it.
    static QTemporaryDir settingsDir;
    QDir(settingsDir.path()).removeRecursively();
    QDir().mkpath(settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());

    MessageBoxAnswerer answerer;
    StartRun run;
    // 200 ms after the start, if the language dialog is the active modal window, the button whose
    // accessible name matches is clicked.
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<LanguageDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        run.order.push_back("language");
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->accessibleName() == languageButton) b->click();
    });
    // The ProgramStart is kept until the next call, so it still exists while the test reads
    // run.window; the one from the previous call is deleted first.
    static ProgramStart* program = nullptr;
    delete program;
    program = new ProgramStart(QCoreApplication::applicationDirPath());
    QEventLoop loop;
    // The splash's picture is taken from whichever label holds a pixmap. With clickSplash, a press
    // is sent after 100 ms; using the splash as the timer's context drops the press if the splash
    // is gone by then.
    QObject::connect(program, &ProgramStart::splashShown, [&](SplashWindow* splash) {
        run.order.push_back("splash");
        for (const QLabel* label : splash->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) run.splashPicture = label->pixmap().toImage();
        if (clickSplash) {
            QTimer::singleShot(100, splash, [splash] {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(splash, &press);
            });
        }
    });
    // The main window appearing ends the wait.
    QObject::connect(program, &ProgramStart::mainWindowShown, [&](MainWindow* w) {
        run.order.push_back("main");
        run.window = w;
        loop.quit();
    });
    // Caps the wait at 10 seconds. The loop is the timer's context, so the timer cannot reach the
    // loop once this function has returned.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    program->start();
    loop.exec();
    return run;
}

TEST(StartupFlow, EmptySettingsShowLanguageThenSplashThenMainWindow) {
    const StartRun run = startWithEmptySettings(QStringLiteral("English"), false);
    EXPECT_EQ(run.order, (std::vector<std::string>{"language", "splash", "main"}));
    // The splash shows its picture whole: the world in the armies' colours in a gold frame.
    EXPECT_EQ(run.splashPicture.size(), QSize(480, 300));
    // The midpoints of the four edges must all be the frame's gold.
    for (const QPoint edge : {QPoint(0, 150), QPoint(479, 150), QPoint(240, 0), QPoint(240, 299)})
        EXPECT_EQ(run.splashPicture.pixel(edge), qRgb(196, 164, 84)) << edge.x() << "," << edge.y();
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(menuTitles(run.window),
              (std::vector<std::string>{"&File", "&Options", "Mi&ssions", "&Help"}));
    EXPECT_EQ(run.window->game().state.players[1].name, "The Red Army ");
    EXPECT_TRUE(run.window->action("mnuOptToolbox")->isChecked());
    EXPECT_FALSE(run.window->action("optnFastWar")->isChecked());
    EXPECT_TRUE(run.window->action("mnuAutoScroll")->isChecked());
    QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
    // English is stored as "0".
    EXPECT_EQ(s.value("settings/language").toString(), "0");
    EXPECT_EQ(s.value("settings/start").toString(), "Default war");
    run.window->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/main_en.png"));
}

TEST(StartupFlow, ItalianIsAppliedAtOnce) {
    const StartRun run = startWithEmptySettings(QStringLiteral("Italiano"), true);
    EXPECT_EQ(run.order, (std::vector<std::string>{"language", "splash", "main"}));
    ASSERT_NE(run.window, nullptr);
    EXPECT_EQ(run.window->game().state.players[1].name, "Armate rosse ");
    EXPECT_EQ(menuTitles(run.window)[0], run.window->game().phrases[31]);
    EXPECT_EQ(run.window->action("mnuFileExit")->text().toStdString(),
              run.window->game().phrases[33]);
    QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
    run.window->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/main_it.png"));
}

} // namespace
} // namespace tarkhal
