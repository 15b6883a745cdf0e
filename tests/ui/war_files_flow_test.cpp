// A war saved through the Save as dialog is on the board again when the
// program starts the next time; a new war never goes into the file of the
// war before it; a save on a full disk says why. Run in a real X server as well.
#include "rules/map_input.h"
#include "rules/turn.h"
#include "ui/save_as_dialog.h"
#include "ui/setup_panel.h"
#include "war_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <map>
#include <string>

namespace tarkhal {
namespace {

// Where each control of the setup screen is, with the captions of its frames
// and buttons: what a user sees of its layout.
std::map<std::string, std::string> setupLayout(const QWidget& setup) {
    std::map<std::string, std::string> places;
    for (const QWidget* w : setup.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        QString caption;
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) caption = frame->title();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) caption = button->text();
        const QRect r = w->geometry();
        places[w->objectName().toStdString()] = QStringLiteral("%1,%2 %3x%4 %5")
                                                    .arg(r.x())
                                                    .arg(r.y())
                                                    .arg(r.width())
                                                    .arg(r.height())
                                                    .arg(caption)
                                                    .toStdString();
    }
    return places;
}

// What the Save as dialog does when it opens: types the title and saves,
// or cancels when the title is empty.
void saveAs(test::ModalScript& script, const QString& title, bool* shown = nullptr) {
    script.then<SaveAsDialog>([title, shown](SaveAsDialog* d) {
        if (shown) *shown = true;
        if (title.isEmpty()) return d->reject();
        d->txtTitle()->setText(title);
        d->cmdSave()->click();
    });
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These run before the test that closes the window: closing asks the
// application to quit, and no modal dialog stays open after that.
TEST(WarFilesFlow, ANewWarIsNeverSavedOverTheWarBeforeIt) {
    test::ProgramFolder program;
    auto w = program.start();
    ASSERT_TRUE(test::declareWar(*w));
    test::ModalScript script;
    saveAs(script, QStringLiteral("A"));
    w->action("mnuFileWarAs")->trigger();
    test::runEventsUntil([&script] { return script.steps.empty(); }, 3000);
    const QByteArray saved = contents(program.file(QStringLiteral("A.tkh")));
    ASSERT_FALSE(saved.isEmpty());

    w->action("mnuFileNew")->trigger();
    w->setupPanel()->findChild<QPushButton*>(QStringLiteral("cmdSetupOk"))->click();
    test::runEventsUntil([&w] { return !w->game().state.warStarting; });
    EXPECT_EQ(w->windowTitle(), "Tarkhal - ");
    bool asked = false;
    saveAs(script, QString(), &asked);
    w->action("mnuFileSaveWar")->trigger();
    test::runEventsUntil([&script] { return script.steps.empty(); }, 3000);
    EXPECT_TRUE(asked) << "Save war asks for a name";
    EXPECT_EQ(contents(program.file(QStringLiteral("A.tkh"))), saved);
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(' ').toStdString();
}

// A small tmpfs, mounted where the test runs as root, and filled to the last byte.
struct FullFolder {
    QTemporaryDir dir;
    bool mounted = false;
    FullFolder() {
        mounted =
            ::mount("tmpfs", dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted) return;
        QFile filler(dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
    }
    ~FullFolder() {
        if (mounted) ::umount(dir.path().toLocal8Bit().constData());
    }
};

TEST(WarFilesFlow, ASaveOnAFullDiskSaysWhyAndChangesNothing) {
    FullFolder full;
    if (!full.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root";
    test::ProgramFolder program;
    auto w = program.start();
    ASSERT_TRUE(test::declareWar(*w));
    w->game().programFolder = full.dir.path().toStdString();
    const QString caption = w->windowTitle();
    test::ModalScript script;
    saveAs(script, QStringLiteral("Campaign"));
    QString told;
    script.then<QMessageBox>([&told](QMessageBox* box) {
        told = box->text();
        QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
        box->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/save_failed.png"));
        box->button(QMessageBox::Ok)->click();
    });
    w->action("mnuFileWarAs")->trigger();
    test::runEventsUntil([&script] { return script.steps.empty(); }, 3000);
    EXPECT_EQ(told, "The war \"Campaign\" could not be saved: No space left on device.");
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_FALSE(QFile::exists(full.dir.filePath(QStringLiteral("Campaign.tkh"))));
}

TEST(WarFilesFlow, ASavedWarIsOnTheBoardAfterTheProgramStartsAgain) {
    test::ProgramFolder program;
    GameState saved;
    std::map<std::string, std::string> shownAtStart;
    {
        auto w = program.start();
        Game& g = w->game();
        ASSERT_TRUE(g.setup.visible); // no default war yet
        shownAtStart = setupLayout(*w->setupPanel());
        ASSERT_TRUE(test::declareWar(*w));
        auto ownCountry = [&g] {
            i16 c = 1;
            while (g.state.countryOwner[static_cast<std::size_t>(c)] != g.state.playerTurn) ++c;
            return c;
        };
        Map1_Click(g, ownCountry(), 0, 0); // the first army places a unit and passes
        cmdEnd_Click(g);
        saved = g.state;
        Map1_Click(g, ownCountry(), 0, 0); // the next army's unit: its turn is not over

        test::ModalScript script;
        script.then<SaveAsDialog>([](SaveAsDialog* d) {
            d->txtTitle()->setText(QStringLiteral("Campaign"));
            d->txtDescription()->setPlainText(QStringLiteral("Saved, closed, opened"));
            d->chkDefault()->setChecked(true);
            d->cmdSave()->click();
        });
        script.then<QMessageBox>([](QMessageBox* box) { // the quit question
            box->button(QMessageBox::Yes)->click();
        });
        w->action("mnuFileWarAs")->trigger();
        w->close();
        test::runEventsUntil([&script] { return script.steps.empty(); }, 3000);
        EXPECT_TRUE(script.steps.empty());
        EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(' ').toStdString();
        EXPECT_EQ(program.setting("start"), "Campaign");
    }

    auto w = program.start();
    const Game& g = w->game();
    EXPECT_FALSE(g.setup.visible);
    EXPECT_EQ(w->windowTitle(), "Tarkhal - Campaign");
    EXPECT_EQ(g.state.countryOwner, saved.countryOwner);
    EXPECT_EQ(g.state.countryScore, saved.countryScore);
    EXPECT_EQ(g.state.playerTurn, saved.playerTurn);
    EXPECT_EQ(g.state.playerValue, saved.playerValue);
    EXPECT_EQ(g.state.currentMode, mode::Placing);
    EXPECT_TRUE(w->action("mnuOptUndo")->isEnabled());
    QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
    w->grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/war_reopened.png"));

    // The war opened without a setup screen being built; "New war" builds one
    // that covers the map frame, laid out as the one shown at a start without a war.
    EXPECT_EQ(w->setupPanel(), nullptr);
    w->action("mnuFileNew")->trigger();
    const SetupPanel* setup = w->setupPanel();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_TRUE(setup->geometry().contains(setup->parentWidget()->rect()));
    EXPECT_EQ(setupLayout(*setup), shownAtStart);
}

} // namespace
} // namespace tarkhal
