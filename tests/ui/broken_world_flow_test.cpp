// The program started from a folder without its country data file: "File
// error", then a window that says what is wrong, offers no war and stays usable.
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/program_start.h"
#include "ui/setup_panel.h"
#include "ui/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::runEventsUntil;

// Whether any setup screen is to be seen; it may not have been built at all.
bool setupShows(const MainWindow& w) {
    const SetupPanel* setup = w.setupPanel();
    return setup && setup->isVisible();
}

TEST(BrokenWorldFlow, WithoutTheCountryDataFileTheWindowSaysWhyAndStaysUsable) {
    // The program's files, all but the country data file.
    QTemporaryDir folder, settingsDir;
    const QDir bin(QStringLiteral(TARKHAL_BIN_DIR));
    for (const QString& name : bin.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (name != QStringLiteral("Vorl44INI.dat"))
            QFile::link(bin.filePath(name), folder.filePath(name));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    {
        QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
        s.setValue("settings/language", "0");
        s.setValue("settings/seeReshuf", "True");
    }
    // Every message box is answered, No where it asks; its title is kept.
    QStringList titles;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&titles] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        titles << box->windowTitle();
        if (QAbstractButton* no = box->button(QMessageBox::No))
            no->click();
        else
            box->accept();
    });
    answer.start(50);

    ProgramStart program(folder.path());
    program.start();
    ASSERT_TRUE(runEventsUntil([&] { return program.mainWindow() != nullptr; }, 10000));
    MainWindow* w = program.mainWindow();
    Game& g = w->game();
    EXPECT_EQ(titles, QStringList{QStringLiteral("File error")});

    // The window names the file and says that no war can be played.
    auto* message = w->findChild<QLabel*>(QStringLiteral("lblNoWar"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains(folder.filePath(QStringLiteral("Vorl44INI.dat"))))
        << message->text().toStdString();
    EXPECT_TRUE(message->text().contains(QStringLiteral("missing")));
    EXPECT_TRUE(message->text().contains(QStringLiteral("cannot play a war")));
    EXPECT_FALSE(setupShows(*w));
    QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
    w->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/no_country_data.png"));

    // No war can be set up, opened, saved or taken back, whoever asks.
    for (const char* name : {"mnuFileNew", "mnuFileReset", "mnuFileLoadWar", "mnuFileSaveWar",
                             "mnuFileWarAs", "mnuOptUndo"})
        EXPECT_FALSE(w->action(name)->isEnabled()) << name;
    for (int tool : {0, 1, 2, 3, 8}) EXPECT_FALSE(w->tool(tool)->isEnabled()) << tool;
    w->mnuFileNew_Click();
    w->mnuFileLoadWar_Click();
    w->mnuFileReset_Click();
    w->mnuOptUndo_Click();
    EXPECT_FALSE(g.setup.visible);
    EXPECT_FALSE(setupShows(*w));
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
    EXPECT_FALSE(g.ports().timers.enabled(TimerId::Timer1));
    EXPECT_FALSE(g.ports().timers.enabled(TimerId::Timer2));

    // The rest of the window works: the tool box, the help, and Exit, which
    // asks first and keeps the program on No.
    for (const char* name : {"mnuFileExit", "mnuHelpContents", "mnuHelpAbout", "mnuOptToolbox"})
        EXPECT_TRUE(w->action(name)->isEnabled()) << name;
    w->action("mnuOptToolbox")->trigger();
    EXPECT_FALSE(w->action("mnuOptToolbox")->isChecked());
    w->action("mnuOptToolbox")->trigger();
    EXPECT_TRUE(w->action("mnuOptToolbox")->isChecked());
    w->action("mnuHelpContents")->trigger();
    EXPECT_TRUE(runEventsUntil([&] { return w->helpMenu().helpWindow()->isVisible(); }, 5000));
    w->helpMenu().helpWindow()->close();
    w->action("mnuFileExit")->trigger();
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.value(1), QStringLiteral("Tarkhal"));
    EXPECT_TRUE(w->isVisible());
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    EXPECT_TRUE(runEventsUntil([&] { return ticked; }, 5000));
}

} // namespace
} // namespace tarkhal
