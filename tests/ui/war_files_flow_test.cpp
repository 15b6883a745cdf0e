// A war saved through the Save as dialog is on the board again when the
// program starts the next time. Run in a real X server as well.
#include "rules/map_input.h"
#include "rules/turn.h"
#include "ui/save_as_dialog.h"
#include "ui/setup_panel.h"
#include "war_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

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
    EXPECT_EQ(g.state.currentMode, 2);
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
