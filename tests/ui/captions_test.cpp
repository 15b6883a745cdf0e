// The captions in both languages: every Alt key and every shortcut of the
// main window reaches one command only and never the speed keys, the
// captions of the play panels fit their controls, also in the arrangement for
// large system fonts, and every caption of the windows around it shows whole.
#include "ui/advanced_dialog.h"
#include "ui/continent_window.h"
#include "ui/help_window.h"
#include "ui/info_panel.h"
#include "ui/message_window.h"
#include "ui/network_window.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <map>

namespace tarkhal {
namespace {

using test::WindowFixture;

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
        f.useLanguage(language);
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

void press(QWidget& w, int key, Qt::KeyboardModifiers held, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, held, text);
    QApplication::sendEvent(&w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, held, text);
    QApplication::sendEvent(&w, &up);
}

// At the start of a human turn "&Pass" is disabled, so Alt+P reaches the
// window as a key: no Alt or Ctrl key may pause the war or change its speed.
// A plain "p" pauses, and "p" again gives the panel back as it was.
TEST(Captions, AltAndCtrlKeysNeverReachTheSpeedKeys) {
    WindowFixture f;
    MainWindow& w = f.w();
    f.declareTwoArmyWar();
    ASSERT_FALSE(w.cmdEnd()->isEnabled());
    GameState& s = f.s();
    const i16 playSpeed = s.playSpeed, diceSpeed = s.diceSpeed;
    for (int language : {kEnglish, kItalian}) {
        f.useLanguage(language);
        SCOPED_TRACE(language == kItalian ? "Italian" : "English");
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            if (b->window() != &w || key.isEmpty()) continue;
            const bool enabled = b->isEnabled();
            b->setEnabled(false);
            const Qt::Key letter = key[0].key();
            press(w, letter, Qt::AltModifier, QKeySequence(letter).toString().toLower());
            b->setEnabled(enabled);
            EXPECT_FALSE(s.paused) << b->text().toStdString();
        }
        for (const auto& [letter, text] : {std::pair{Qt::Key_P, "p"}, std::pair{Qt::Key_Plus, "+"},
                                           std::pair{Qt::Key_Minus, "-"}})
            for (Qt::KeyboardModifier held : {Qt::AltModifier, Qt::ControlModifier})
                press(w, letter, held, QString::fromLatin1(text));
        EXPECT_FALSE(s.paused);
        EXPECT_EQ(s.playSpeed, playSpeed);
        EXPECT_EQ(s.diceSpeed, diceSpeed);
    }
    f.useLanguage(kEnglish); // the language the panel was written in
    const QStringList panel = w.infoPanel()->lines();
    press(w, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    ASSERT_TRUE(s.paused);
    EXPECT_NE(w.infoPanel()->lines(), panel);
    press(w, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    EXPECT_FALSE(s.paused);
    EXPECT_EQ(w.infoPanel()->lines(), panel);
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

// The room a push button's caption needs: its text and a little air on each side.
int captionNeeds(const QPushButton* b) {
    return b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + 2 * 4;
}

TEST(Captions, PlayPanelCaptionsFitInBothLanguagesAndWithLargeFonts) {
    WindowFixture f;
    MainWindow& w = f.w();
    for (bool largeFonts : {false, true}) {
        if (largeFonts) w.arrangeForLargeFonts();
        for (int language : {kEnglish, kItalian}) {
            f.useLanguage(language);
            SCOPED_TRACE(testing::Message() << (language == kItalian ? "Italian" : "English")
                                            << (largeFonts ? ", large fonts" : ""));
            TransferPanel* transfer = w.transferPanel();
            const QLabel* caption = transfer->findChild<QLabel*>();
            ASSERT_NE(caption, nullptr);
            EXPECT_LE(caption->sizeHint().width(), caption->width())
                << caption->text().toStdString();
            EXPECT_LE(caption->geometry().right(), transfer->width() - 1);
            for (int i = 0; i < 7; ++i) {
                const QRadioButton* b = transfer->button(i);
                if (b->isHidden()) continue;
                EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
                EXPECT_LE(b->geometry().right(), transfer->width() - 1) << b->text().toStdString();
            }
            for (const QPushButton* b :
                 {w.cmdAttack(), w.cmdMove(), w.cmdEnd(), w.cmdExchange(), w.cmdCardCncl()})
                EXPECT_LE(captionNeeds(b), b->width()) << b->text().toStdString();
            // The turn buttons stand clear of the transfer panel, and the
            // card buttons clear of the card panel.
            EXPECT_GT(w.cmdAttack()->x(), transfer->geometry().right());
            EXPECT_LE(w.cmdExchange()->geometry().right(), 425);
        }
    }
}

// Whether the widget shows a caption or text of its own, so that no other may lie over it.
bool showsText(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// The caption of a push button fits inside it, a check box, radio button or
// label gets the room it asks for, and a frame its title.
void expectCaptionShows(const QWidget* w, const std::string& name) {
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        EXPECT_LE(captionNeeds(b), b->width()) << name << " " << b->text().toStdString();
        EXPECT_LE(b->fontMetrics().height(), b->height()) << name;
    } else if (const auto* choice = qobject_cast<const QAbstractButton*>(w)) {
        EXPECT_LE(choice->sizeHint().width(), choice->width())
            << name << " " << choice->text().toStdString();
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width())
                << name << " " << label->text().toStdString();
        }
        EXPECT_LE(label->sizeHint().height(), label->height()) << name;
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        EXPECT_LE(frame->minimumSizeHint().width(), frame->width())
            << name << " " << frame->title().toStdString();
    }
}

// Every caption of the window shows whole, and no two of its texts lie over each other.
void expectWholeCaptions(const QWidget* window) {
    const std::string where = window->objectName().toStdString();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const std::string name = where + " " + w->objectName().toStdString();
        // The recipients' boxes of the message window are colours without a caption.
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        if (!button || !button->text().isEmpty()) expectCaptionShows(w, name);
        if (!showsText(w)) continue;
        for (const QWidget* other :
             w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == w || !showsText(other) || !other->isVisibleTo(window)) continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << name << " / " << other->objectName().toStdString();
        }
    }
}

// The windows opened from the menus, each in the language it was built in
// and again after every change of language: the network, message and help
// windows, the Advanced war options and the continent map beside the main
// window, and the modal About box and language dialog.
TEST(Captions, EveryWindowShowsItsCaptionsWholeInBothLanguages) {
    WindowFixture f;
    MainWindow& w = f.w();
    const test::SideWindows opened = f.openSideWindows();
    NetworkWindow* network = opened.network;
    for (int language : {kEnglish, kItalian, kEnglish}) {
        f.useLanguage(language);
        SCOPED_TRACE(language == kItalian ? "Italian" : "English");
        QApplication::processEvents(); // the layouts take the new captions
        for (QWidget* window : opened.all()) {
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
            expectWholeCaptions(window);
        }
        // The network window as a host, with "Listen" on its connect button.
        for (const char* choice : {"optHost", "optJoin"}) {
            network->findChild<QRadioButton*>(QString::fromLatin1(choice))->click();
            QApplication::processEvents();
            expectWholeCaptions(network);
        }
        int modals = 0;
        for (const char* item : {"mnuHelpAbout", "mnuOptLanguage"})
            test::withModal([&] { w.action(item)->trigger(); },
                            [&modals](QDialog* dialog) {
                                ++modals;
                                expectWholeCaptions(dialog);
                            });
        EXPECT_EQ(modals, 2);
    }
}

} // namespace
} // namespace tarkhal
