// The Save as and Open dialogs driven through the main window's menus and tool
// box, and "Start turn again" with its enabling.
#include "rules/map_input.h"
#include "rules/turn.h"
#include "ui/open_dialog.h"
#include "ui/save_as_dialog.h"
#include "war_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace tarkhal {
namespace {

using test::ModalScript;
using test::ProgramFolder;

// Clicks the given standard button of a message box; that button must be present on the box.
void clickButton(QMessageBox* box, QMessageBox::StandardButton which) {
    box->button(which)->click();
}

TEST(WarDialogs, SaveAsReplacesTheTitleAsksBeforeOverwritingAndMakesTheDefaultWar) {
    ProgramFolder program;
    auto w = program.start();
    ModalScript script;
    // The script's steps run in order, one for each modal window that opens. Steps left over, or
    // windows that no step expected, fail the checks that follow the trigger.
    script.then<SaveAsDialog>([](SaveAsDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Save war as...");
        EXPECT_FALSE(d->chkLocked()->isVisible()); // for the editor only
        d->txtTitle()->setText(QStringLiteral("Gulf/War?"));
        d->txtDescription()->setPlainText(QStringLiteral("Desert storms"));
        d->chkDefault()->setChecked(true);
        d->cmdSave()->click();
    });
    w->action("mnuFileWarAs")->trigger();
    EXPECT_TRUE(script.steps.empty());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(' ').toStdString();
    // The / and ? in the title became underscores in both the file name and the stored name.
    EXPECT_TRUE(QFile::exists(program.file(QStringLiteral("Gulf_War_.tkh"))));
    EXPECT_EQ(w->windowTitle(), "Tarkhal Set Up... Gulf_War_");
    EXPECT_EQ(program.setting("start"), "Gulf_War_");

    QString question;
    // The same name in other capitals brings up the overwrite question even though only
    // Gulf_War_.tkh exists, so the name check ignores case. Answering No returns to the dialog
    // with the title cleared.
    script.then<SaveAsDialog>([](SaveAsDialog* d) {
        d->txtTitle()->setText(QStringLiteral("GULF_WAR_"));
        d->cmdSave()->click();
    });
    script.then<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        clickButton(box, QMessageBox::No);
    });
    script.then<SaveAsDialog>([](SaveAsDialog* d) {
        EXPECT_TRUE(d->txtTitle()->text().isEmpty()); // No: the dialog stays, title cleared
        d->reject();
    });
    w->tool(3)->click(); // "&Save war" with no board yet acts as "Save war as..."
    EXPECT_TRUE(script.steps.empty());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(' ').toStdString();
    EXPECT_EQ(question, "GULF_WAR_ already exists.\n\nOverwrite any way?");
    // Nothing was written under the new spelling.
    EXPECT_FALSE(QFile::exists(program.file(QStringLiteral("GULF_WAR_.tkh"))));
}

TEST(WarDialogs, OpenListsDeletesAndOpensAWar) {
    ProgramFolder program;
    auto w = program.start();
    Game& g = w->game();
    ASSERT_TRUE(test::declareWar(*w));
    // Three wars are saved from the same state, the last one locked; that state is kept to compare
    // against after opening.
    ASSERT_TRUE(saveWar(g, "Alpha", "The first war", false));
    ASSERT_TRUE(saveWar(g, "Beta", "The second war", false));
    ASSERT_TRUE(saveWar(g, "Gamma", "Locked away", true));
    const GameState alpha = g.state;
    cmdEnd_Click(g); // the war in memory moves on

    ModalScript script;
    script.then<OpenDialog>([](OpenDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Open war");
        ASSERT_EQ(d->fileList()->count(), 3);
        EXPECT_EQ(d->fileList()->currentItem()->text(), "Gamma"); // the war in memory
        EXPECT_FALSE(d->deleteButton()->isEnabled());
        // Row 1 holds Beta, as its description shows, and unlike Gamma it can be deleted.
        d->fileList()->setCurrentRow(1);
        EXPECT_EQ(d->findChild<QPlainTextEdit*>("txtDescription")->toPlainText(), "The second war");
        EXPECT_TRUE(d->deleteButton()->isEnabled());
        d->deleteButton()->click();
    });
    script.then<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Are you sure you want to delete Beta?");
        clickButton(box, QMessageBox::Yes);
    });
    // After the deletion the selection stays on row 1, which is now Gamma.
    script.then<OpenDialog>([](OpenDialog* d) {
        ASSERT_EQ(d->fileList()->count(), 2);
        EXPECT_EQ(d->fileList()->currentRow(), 1); // the last entry went: the new last one
        d->fileList()->setCurrentRow(0);
        // Opening Alpha with the default box checked makes it the war used at start.
        d->findChild<QCheckBox*>("chkDefault")->setChecked(true);
        d->cmdOpen()->click();
    });
    w->tool(2)->click();
    EXPECT_TRUE(script.steps.empty());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(program.file(QStringLiteral("Beta.tkh"))));
    EXPECT_EQ(program.setting("start"), "Alpha");
    EXPECT_EQ(getWarName(g), "Alpha");
    EXPECT_EQ(w->windowTitle(), "Tarkhal - Alpha");
    // The opened war brings back the saved state, not the one that moved on.
    EXPECT_EQ(g.state.countryOwner, alpha.countryOwner);
    EXPECT_EQ(g.state.playerTurn, alpha.playerTurn);
}

// Rows of ink in a list row: the rows of its rectangle where some pixel is
// darker than the ground.
std::vector<int> inkRows(const QImage& image, QRect row) {
    // Rows are collected top to bottom. A pixel with gray below 160 counts as ink, and the inner
    // loop stops at the first one, so each row appears once and back() is the lowest row with ink.
    std::vector<int> rows;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// A title of underscores shows them whole, inside its own row.
TEST(WarDialogs, OpenListRowsHoldTheUnderscoresOfTheirTitles) {
    ProgramFolder program;
    auto w = program.start();
    Game& g = w->game();
    ASSERT_TRUE(test::declareWar(*w));
    for (const char* title : {"__", "Guerra citt\u00e0 _ _", "Zeta"})
        ASSERT_TRUE(saveWar(g, title, "", false));

    ModalScript script;
    script.then<OpenDialog>([](OpenDialog* d) {
        QListWidget* list = d->fileList();
        list->setCurrentRow(list->count() - 1); // the highlight away from the titles looked at
        const QImage shown = list->viewport()->grab().toImage();
        // The last, highlighted row is skipped.
        for (int row = 0; row + 1 < list->count(); ++row) {
            const QRect rect = list->visualItemRect(list->item(row));
            SCOPED_TRACE(list->item(row)->text().toStdString());
            const std::vector<int> ink = inkRows(shown, rect);
            ASSERT_FALSE(ink.empty());
            EXPECT_LT(ink.back(), rect.bottom()); // not cut at the row's lower edge
        }
        d->reject();
    });
    w->tool(2)->click();
    EXPECT_TRUE(script.steps.empty());
}

TEST(WarDialogs, StartTurnAgainFollowsTheArmyAndTakesTheTurnBack) {
    ProgramFolder program;
    auto w = program.start();
    Game& g = w->game();
    QAction* undo = w->action("mnuOptUndo");
    ASSERT_TRUE(test::declareWar(*w));
    EXPECT_FALSE(undo->isEnabled()); // after the board set-up: only with restartAnyTurn
    EXPECT_FALSE(w->tool(8)->isEnabled());
    cmdEnd_Click(g);
    EXPECT_TRUE(undo->isEnabled()); // a human army's turn
    EXPECT_TRUE(w->tool(8)->isEnabled());

    const GameState start = g.state;
    // Finds the first country, counting up from 1, owned by the army whose turn it is.
    i16 own = 1;
    while (g.state.countryOwner[static_cast<std::size_t>(own)] != g.state.playerTurn) ++own;
    // A click on that country changes the scores. Tool 8 and the menu item each bring them back to
    // the state at the start of the turn.
    Map1_Click(g, own, 0, 0);
    ASSERT_NE(g.state.countryScore, start.countryScore);
    w->tool(8)->click();
    EXPECT_EQ(g.state.countryScore, start.countryScore);
    EXPECT_EQ(g.state.playerValue, start.playerValue);
    Map1_Click(g, own, 0, 0);
    undo->trigger();
    EXPECT_EQ(g.state.countryScore, start.countryScore);

    ModalScript script; // "&Reset war" in the middle of a war asks first
    script.then<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Do you really want to quit this war?");
        clickButton(box, QMessageBox::No);
    });
    // Tool 1 asks first; answering No leaves the war as it was.
    w->tool(1)->click();
    EXPECT_TRUE(script.steps.empty());
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(' ').toStdString();
    EXPECT_EQ(g.state.countryScore, start.countryScore);
}

} // namespace
} // namespace tarkhal
