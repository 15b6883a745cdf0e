// The main window's captions in both languages: every Alt key and every
// shortcut reaches one command only.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace tarkhal {
namespace {

using test::WindowFixture;

void useLanguage(WindowFixture& f, int language) {
    f.g().language = language;
    f.g().applyLanguage();
    f.w().selectWords();
}

// Notes the key of a caption's mnemonic in `taken`; a key taken twice fails.
void claimMnemonic(std::map<int, QString>& taken, const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty()) return;
    const auto [first, fresh] = taken.emplace(key[0].toCombined(), caption);
    EXPECT_TRUE(fresh) << first->second.toStdString() << " and " << caption.toStdString();
}

TEST(Captions, EveryMnemonicOfTheMainWindowIsUniqueInBothLanguages) {
    WindowFixture f;
    MainWindow& w = f.w();
    for (int language : {kEnglish, kItalian}) {
        useLanguage(f, language);
        SCOPED_TRACE(language == kItalian ? "Italian" : "English");
        // Alt and a letter reach the menu bar's titles and the window's
        // buttons alike, the setup screen's among them.
        std::map<int, QString> window;
        for (const QAction* menu : w.menuBar()->actions()) claimMnemonic(window, menu->text());
        for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
            if (b->window() == &w) claimMnemonic(window, b->text());
        EXPECT_EQ(window[QKeySequence(Qt::ALT | Qt::Key_A)[0].toCombined()], w.cmdAttack()->text());
        // Inside an open menu the letter alone chooses the item.
        for (const QMenu* menu : w.menuBar()->findChildren<QMenu*>()) {
            std::map<int, QString> items;
            for (const QAction* item : menu->actions()) claimMnemonic(items, item->text());
        }
    }
}

TEST(Captions, SeeMissionHasCtrlMAndNoShortcutIsShared) {
    WindowFixture f;
    EXPECT_EQ(f.w().action("mnuMissionSee")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    std::map<QString, QString> taken;
    for (const QAction* a : f.w().findChildren<QAction*>()) {
        if (a->shortcut().isEmpty()) continue;
        const auto [first, fresh] = taken.emplace(a->shortcut().toString(), a->objectName());
        EXPECT_TRUE(fresh) << first->second.toStdString() << " and "
                           << a->objectName().toStdString();
    }
}

} // namespace
} // namespace tarkhal
