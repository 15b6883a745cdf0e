// The message window: its controls and their tips, lines arriving over a
// half-typed one or before it was ever opened, plain text, hiding, and keys
// typed into the history box.
#include "window_fixture.h"

#include "net/chat.h"
#include "net/message_codes.h"
#include "net/text_message.h"
#include "ui/message_window.h"
#include "ui/network_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Sends one key press per character and no release. A newline goes as Return with the text "\r".
// Any other character uses its upper-cased Unicode value as the key code and the character itself
// as the text, so a letter gets its Qt key code while lower case still reaches the box.
void type(QWidget* box, const QString& keys) {
    for (const QChar c : keys) {
        const int key = c == QLatin1Char('\n') ? int{Qt::Key_Return} : int{c.toUpper().unicode()};
        const QString text = c == QLatin1Char('\n') ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    }
}

// Looks a widget up by object name among all descendants. A missing one is recorded as a non-fatal
// failure that names it, and null is returned, so callers that use the result at once put an
// ASSERT_NE in front.
template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(MessageWindow, ControlsCaptionsAndTips) {
    test::WindowFixture f;
    MessageWindow* m = f.w().messageWindow();
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(m->parentWidget(), &f.w()); // owned: not in the task bar
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } controls[] = {
        {"optPublic", "Public", "Send message to all terminals"},
        {"optPrivate", "Private", "Send message to terminals controlling selected army(s)"},
        {"Frame1", "Recipient Player(s)", "Select recipient(s) of private messages"},
        {"txtChat", "", "Type your message and press enter to send"},
        {"cmdOK", "Hide", ""},
    };
    for (const auto& c : controls) {
        QWidget* w = child<QWidget>(m, c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.tip)) << c.name;
        // The "text" property serves the buttons, a group box keeps its caption in title(), and
        // the plain text edit keeps it in its document, so those two replace it. An empty caption
        // or tip in the table means the widget must have none.
        QString caption = w->property("text").toString();
        if (auto* frame = qobject_cast<QGroupBox*>(w)) caption = frame->title();
        if (auto* box = qobject_cast<QPlainTextEdit*>(w)) caption = box->toPlainText();
        EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.name;
    }
    static constexpr const char* colours[] = {"red", "green", "blue", "yellow", "purple", "gray"};
    // The colours table is indexed by army number, so it needs one name for each of the kArmies
    // boxes.
    for (int i = 0; i < kArmies; ++i) {
        auto* box = child<QCheckBox>(m, QStringLiteral("chkRecipient%1").arg(i).toLatin1());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(
            box->toolTip(),
            QStringLiteral("Send message to terminal controlling the %1 army").arg(colours[i]));
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(box->isEnabled()) << "Public is chosen at start";
    }
    EXPECT_TRUE(child<QRadioButton>(m, "optPublic")->isChecked());
    auto* text = child<QPlainTextEdit>(m, "txtChat");
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_NE(text->wordWrapMode(), QTextOption::NoWrap);

    // "Private" lets the recipients be chosen, and the chat sees the choice.
    child<QRadioButton>(m, "optPrivate")->click();
    // Every box starts checked, so this click clears army 1's box. The mask the chat reports is
    // compared as a string.
    child<QCheckBox>(m, "chkRecipient1")->click();
    EXPECT_TRUE(child<QCheckBox>(m, "chkRecipient0")->isEnabled());
    EXPECT_EQ(f.w().chat().recipientMask(), "71");

    // Both the menu item and tool 7 open it.
    QAction* item = f.w().action("mnuOptMessage");
    EXPECT_EQ(item->text(), QStringLiteral("Compose message..."));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    item->trigger();
    EXPECT_TRUE(m->isVisible());
    // Hiding it here makes the tool's click, not the menu item, the thing that shows it again.
    m->hide();
    EXPECT_EQ(f.w().tool(7)->toolTip(), QStringLiteral("Communicate with remote players"));
    f.w().tool(7)->click();
    EXPECT_TRUE(m->isVisible());
}

TEST(MessageWindow, ArrivingLineShowsTheWindowAndKeepsTheHalfTypedLineLast) {
    test::WindowFixture f;
    MessageWindow* m = f.w().messageWindow();
    auto* text = child<QPlainTextEdit>(m, "txtChat");
    type(text, QStringLiteral("<i>hel"));
    EXPECT_EQ(f.w().chat().model.pendingLine, "<i>hel");
    ASSERT_FALSE(m->isVisible());

    // The message's first two bytes are overwritten with the public code and sender 2, and the
    // same terminal is passed to printMessage. The 300 x's make a line wider than the box, so the
    // wrap check below has something to wrap.
    ByteBuffer line = textMessage("<b>&amp; long line " + std::string(300, 'x') + "\r\n");
    line[0] = static_cast<std::uint8_t>(MessageCode::publicMessage);
    line[1] = 2;
    f.w().chat().printMessage(line, 2);
    EXPECT_TRUE(m->isVisible());
    // The sender's prefix, the markup as literal characters, one newline for the message's "\r\n",
    // and then the pending line moved below the arrived one.
    const QString shown = QStringLiteral("Terminal 2 >><b>&amp; long line ") +
                          QString(300, QLatin1Char('x')) + QStringLiteral("\n<i>hel");
    EXPECT_EQ(text->toPlainText(), shown); // as typed, not as markup
    // The cursor stays at the very end, so the next keys carry on with the half-typed line.
    EXPECT_EQ(text->textCursor().position(), shown.size());
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "the long line wraps";

    type(text, QStringLiteral("lo"));
    EXPECT_EQ(f.w().chat().model.pendingLine, "<i>hello");

    // "Hide" and the close box both empty the conversation and only hide.
    for (auto close : {+[](MessageWindow* w) { child<QPushButton>(w, "cmdOK")->click(); },
                       +[](MessageWindow* w) { w->close(); }}) {
        // Each round reopens the window, because the round before left it hidden, and types a
        // character so there is something to empty.
        f.w().mnuOptMessage_Click();
        type(text, QStringLiteral("x"));
        close(m);
        EXPECT_FALSE(m->isVisible());
        EXPECT_TRUE(text->toPlainText().isEmpty());
        EXPECT_TRUE(f.w().chat().model.text.empty());
    }
}

// The window is built when first wanted; a line arriving before that builds it.
TEST(MessageWindow, LineArrivingBeforeTheWindowWasOpenedShowsIt) {
    test::WindowFixture f;
    ByteBuffer line = textMessage("hello\r\n");
    line[0] = static_cast<std::uint8_t>(MessageCode::publicMessage);
    line[1] = 0;
    f.w().chat().printMessage(line, 0);
    // Called only after the line came in, so it must return the window that printMessage built and
    // showed.
    MessageWindow* m = f.w().messageWindow();
    EXPECT_TRUE(m->isVisible());
    // Terminal 0 is shown as "Host", not by its number.
    EXPECT_EQ(child<QPlainTextEdit>(m, "txtChat")->toPlainText(), QStringLiteral("Host >>hello\n"));
}

TEST(MessageWindow, PastedTextJoinsTheTypedLine) {
    test::WindowFixture f;
    auto* text = child<QPlainTextEdit>(f.w().messageWindow(), "txtChat");
    type(text, QStringLiteral("one "));
    QApplication::clipboard()->setText(QStringLiteral("two three"));
    // The paste comes as a Ctrl+V key press through the same event path as typing, and it reads
    // the clipboard set just before.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(text, &paste);
    type(text, QStringLiteral("!"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("one two three!"));
    EXPECT_EQ(f.w().chat().model.pendingLine, "one two three!");
}

TEST(MessageWindow, HistoryBoxKeysMakeALineAndShowNothing) {
    test::WindowFixture f;
    f.g().seat.networkRole =
        role::Client; // a client: its socket to the host counts as a connection
    // The network window's history box shares the object name "txtChat" with the message window's
    // box, but it is a different widget.
    auto* history = child<QPlainTextEdit>(f.w().networkWindow(), "txtChat");
    const QString before = history->toPlainText();
    // Not every key joins the line: the model keeps "hiy" from "hix.y", and the box shows none of
    // it.
    type(history, QStringLiteral("hix.y"));
    EXPECT_EQ(f.w().chat().model.historyLine, "hiy");
    EXPECT_EQ(history->toPlainText(), before);
}

// "tk#onandon" typed in the window: a won war is followed by a new one.
TEST(MessageWindow, OnAndOnDeclaresANewWarAfterTheVictory) {
    // Made before the fixture, so it is in place for any modal box the war raises.
    test::ModalAnswerer answerer;
    test::WindowFixture f;
    f.declareTwoArmyWar();
    // The trailing newline sends Return, which submits the command and must set the auto-restart
    // flag.
    type(child<QPlainTextEdit>(f.w().messageWindow(), "txtChat"), QStringLiteral("tk#onandon\n"));
    ASSERT_TRUE(f.g().cheats.autoRestart);
    // A won war is set up by hand: the win text and the mode are set, and the victory hook is
    // called directly.
    f.s().winText = "The Red Army has WON THE GAME!";
    f.s().currentMode = mode::WarWon;
    f.g().hooks.startVictoryDisplay(f.g());
    // With auto-restart set, the hook starts a new war at once instead of showing the victory.
    EXPECT_TRUE(f.s().warStarting);
    EXPECT_FALSE(f.s().victoryShown);
    EXPECT_TRUE(test::runEventsUntil(
        [&f] { return !f.s().warStarting && f.s().currentMode == mode::Placing; }));
}

} // namespace
} // namespace tarkhal
