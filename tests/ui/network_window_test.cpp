// The network window in the main window: its controls, what can be typed
// while joining or hosting, the port box, the history, and closing it.
#include "net/rmote.h"
#include "net/transport/notified_port.h"
#include "ui/network_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <deque>

namespace tarkhal {
namespace {

using test::runEventsUntil;

// Answers the message boxes in turn, noting their texts; No once the answers run out.
struct Answers {
    // Answers are taken from the front, one per message box, so the order of the list is the order
    // the boxes come up.
    std::deque<bool> yes;
    QStringList asked;
    QTimer timer;
    explicit Answers(std::deque<bool> answers) : yes(std::move(answers)) {
        // A modal box runs its own event loop, and this timer still fires inside it, so a box
        // opened by a blocking call gets answered while that call waits.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A tick with no message box up does nothing, so the timer can keep running for the
            // whole life of the object.
            if (!box) return;
            asked << box->text();
            // The answer is read before the pop: with {true, false} the first box gets Yes, the
            // second No, and a third would also get No because the deque is empty by then.
            const bool answer = !yes.empty() && yes.front();
            if (!yes.empty()) yes.pop_front();
            box->done(answer ? QMessageBox::Yes : QMessageBox::No);
        });
        // The timer is a member, so it stops when the Answers object is destroyed; a block scope
        // limits which boxes it answers.
        timer.start(20);
    }
};

// Accepts every connection, as a host with nothing more to say.
struct Listener final : SocketEvents {
    NotifiedPort port{ListenOn::Loopback};
    int accepted = 0;
    bool lost = false;
    Listener() {
        // Events are set before listen so that the first connection request already reaches this
        // object.
        port.setEvents(this);
        // Port 0 lets the system choose a free port, which is read back with localPort().
        EXPECT_EQ(port.listen(0), ListenResult::Listening);
    }
    void connectionRequest(SocketNumber) override {
        // Terminals are numbered from 1: the first request is accepted as 1. The count only rises
        // when accept succeeds, so after a failure the next request is offered the same number.
        if (port.accept(accepted + 1)) ++accepted;
    }
    void connected(SocketNumber) override {}
    void dataArrived(SocketNumber, std::span<const std::uint8_t>) override {}
    // Only closed is recorded, because the last window test waits for it after the window drops
    // the connection.
    void closed(SocketNumber) override { lost = true; }
    void error(SocketNumber, std::int32_t, const std::string&) override {}
};

// The window is built when first wanted; what the connections wrote before
// shows in it then.
TEST(NetworkWindowBuiltLate, ShowsTheHistoryWrittenBeforeIt) {
    test::WindowFixture f;
    // The fixture's main window has no NetworkWindow child until networkWindow() is first called.
    EXPECT_EQ(f.w().findChild<NetworkWindow*>(), nullptr) << "built only when first wanted";
    // History is written through rmote while no window exists yet.
    f.w().rmote().addHistory("Early line\r\n");
    const auto* chat = f.w().networkWindow()->findChild<QPlainTextEdit*>(QStringLiteral("txtChat"));
    ASSERT_NE(chat, nullptr);
    // The history is shown with its \r\n line ends turned into \n.
    EXPECT_TRUE(chat->toPlainText().endsWith(QStringLiteral("Early line\n")))
        << chat->toPlainText().toStdString();
    // findChild finds the same pointer, so the second networkWindow() call returned the existing
    // window and did not build another.
    EXPECT_EQ(f.w().findChild<NetworkWindow*>(), f.w().networkWindow()) << "built once";
}

struct NetworkWindowTest : ::testing::Test {
    // These settings are what the window loads: "2" as rfrsRate selects optRefresh2 and 5070 is
    // the port that rejected input falls back to.
    test::WindowFixture f{{{"lastHost", "alpha"}, {"lastPort", "5070"}, {"rfrsRate", "2"}}};
    // Members are initialised in declaration order, so f exists before window and rmote take
    // references from it.
    NetworkWindow* window = f.w().networkWindow();
    Rmote& rmote = f.w().rmote();

    void SetUp() override {
        // Every test starts with the window opened through its menu action.
        f.w().action("mnuFileNetwork")->trigger();
        ASSERT_TRUE(window->isVisible());
    }
    template <typename T = QWidget> T* find(const char* name) const {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        // A missing child is recorded as a failure, and null is still returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Puts the text into the box in one change, as a paste does, in place of what it holds.
    void type(const char* box, const QString& text) {
        auto* edit = find<QLineEdit>(box);
        // selectAll followed by one key press that carries the whole text replaces the box's
        // contents in a single edit, so the window sees the complete string at once.
        edit->selectAll();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    }
    void click(const char* button) { find<QAbstractButton>(button)->click(); }
    // The Base colour of a box tells its two looks apart: window background while it can be
    // edited, button face while it is locked.
    QColor ground(const char* box) const { return find(box)->palette().color(QPalette::Base); }
};

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

QColor windowBackground() {
    return QApplication::palette().color(QPalette::Base);
}

// Group boxes, buttons and labels give their caption. Anything else gives an empty string, and the
// width check below is skipped for it.
QString captionOf(QWidget* w) {
    if (auto* f = qobject_cast<QGroupBox*>(w)) return f->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

TEST_F(NetworkWindowTest, ShowsEveryControlWithItsCaptionAndTip) {
    struct Control {
        const char* name;
        const char* caption;
        const char* tip;
    };
    static constexpr Control kControls[] = {
        {"FrameTerminal", "Connection options", "Network war must have 1 host"},
        {"optJoin", "Join a war", "Connect to a listening host"},
        {"optHost", "Host a war", "Become a host and listen for connections"},
        {"frameConnectType", "Connection type",
         "Modem and direct serial connections will be available in future versions"},
        {"optTCP", "TCP/IP", ""},
        {"frmRefresh", "Refresh rate", "The frequency at which remote players are updated"},
        {"optRefresh0", "High", ""},
        {"optRefresh1", "Medium", ""},
        {"optRefresh2", "Low", ""},
        {"frameSettings", "Settings", ""},
        {"lblRemName", "Name or IP address of host", "Enter the name of the host terminal"},
        {"txtRemName", "", "Enter the name of the host terminal"},
        {"txtPortNmbr", "Port number", "All terminals must use the same port number"},
        {"txtPort", "", "All terminals must use the same port number"},
        {"lblStatus", "Session history", "Lists connected terminals, TCP errors, etc..."},
        {"txtChat", "", "Lists connected terminals, TCP errors, etc..."},
        {"Command1", "&IP Info...", "Display host name and IP configuration for this terminal. "},
        {"cmdConnect", "&Connect", "Connect with these settings"},
        {"cmdOK", "&OK", "Hide the network setup dialog box without disconnecting"},
    };
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarkhal network setup"));
    // The window is not modal, so the main window stays usable while it is open.
    EXPECT_FALSE(window->isModal());
    for (const Control& c : kControls) {
        QWidget* w = find(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << c.name;
        EXPECT_EQ(captionOf(w), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.tip)) << c.name;
        // No caption is cut off.
        if (!captionOf(w).isEmpty()) {
            // A width at least as large as the size hint is taken to mean the caption is not cut
            // off.
            EXPECT_GE(w->width(), w->sizeHint().width()) << c.name;
        }
    }
    EXPECT_TRUE(find<QRadioButton>("optTCP")->isChecked());
    // optModem and optSerial exist (find would fail otherwise) but are hidden.
    EXPECT_FALSE(find("optModem")->isVisible());
    EXPECT_FALSE(find("optSerial")->isVisible());
    EXPECT_TRUE(find<QPushButton>("cmdConnect")->isDefault());
    EXPECT_TRUE(find<QPlainTextEdit>("txtChat")->isReadOnly());
    EXPECT_EQ(find<QPlainTextEdit>("txtChat")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(NetworkWindowTest, HostingLeavesTheHostNameOutAndTheRefreshRateIn) {
    // If these two colours were equal, the ground checks below could not tell a locked box from an
    // editable one.
    ASSERT_NE(buttonFace(), windowBackground());
    // Loaded from the settings, joining.
    EXPECT_EQ(find<QLineEdit>("txtRemName")->text(), QStringLiteral("alpha"));
    EXPECT_EQ(find<QLineEdit>("txtPort")->text(), QStringLiteral("5070"));
    EXPECT_TRUE(find<QRadioButton>("optRefresh2")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("optJoin")->isChecked());

    struct Look {
        const char* option;
        bool hostBox, refresh;
        const char* connect;
    };
    // Host is clicked first and Join last, so the loop leaves the window joining. Hosting locks
    // the host name box and unlocks the refresh rates; joining does the opposite.
    for (const Look& l :
         {Look{"optHost", false, true, "Listen"}, Look{"optJoin", true, false, "&Connect"}}) {
        click(l.option);
        SCOPED_TRACE(l.option);
        EXPECT_EQ(rmote.model.hostChosen, l.option == std::string("optHost"));
        EXPECT_EQ(find("txtRemName")->isEnabled(), l.hostBox);
        EXPECT_EQ(ground("txtRemName"), l.hostBox ? windowBackground() : buttonFace());
        EXPECT_TRUE(find("txtPort")->isEnabled());
        EXPECT_EQ(ground("txtPort"), windowBackground());
        for (const char* rate : {"optRefresh0", "optRefresh1", "optRefresh2"})
            EXPECT_EQ(find(rate)->isEnabled(), l.refresh) << rate;
        EXPECT_EQ(find<QPushButton>("cmdConnect")->text(), QString::fromLatin1(l.connect));
    }
    // The refresh options are only enabled while hosting, so Host is chosen before High is
    // clicked.
    click("optHost");
    click("optRefresh0");
    EXPECT_EQ(rmote.refreshRate, kRefreshHigh);
}

TEST_F(NetworkWindowTest, ThePortBoxTakesPortsUpTo10000) {
    struct Case {
        const char* typed;
        const char* box;
        std::int32_t port;
    };
    // Rejected input empties the box and leaves the port at its last accepted value. Traced:
    // "10001" and "abc" keep the 5070 from the settings, "10000" is taken, then "12a" keeps 10000.
    // The order of the cases matters.
    static constexpr Case kCases[] = {
        {"10001", "", 5070}, {"abc", "", 5070}, {"10000", "10000", 10000},
        {"12a", "", 10000},  {"0", "0", 0},     {"1024", "1024", 1024},
    };
    for (const Case& c : kCases) {
        type("txtPort", QString::fromLatin1(c.typed));
        EXPECT_EQ(find<QLineEdit>("txtPort")->text(), QString::fromLatin1(c.box)) << c.typed;
        EXPECT_EQ(rmote.portNumber, c.port) << c.typed;
    }
    // The host name box feeds rmote.model.hostName as it is typed.
    type("txtRemName", QStringLiteral("beta.example"));
    EXPECT_EQ(rmote.model.hostName, "beta.example");
}

TEST_F(NetworkWindowTest, TheHistoryKeepsItsNewestLineInView) {
    auto* chat = find<QPlainTextEdit>("txtChat");
    // The window writes the terminal's host name into the history when it is built.
    EXPECT_TRUE(chat->toPlainText().startsWith(QStringLiteral("Terminal Host Name is \"")));
    // Sixty lines are more than the box can show, so the scroll bar gets a nonzero range.
    for (int i = 0; i < 60; ++i) rmote.addHistory("Line " + std::to_string(i) + "\r\n");
    QScrollBar* bar = chat->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(chat->textCursor().atEnd());
    // The trailing newline leaves an empty last block, so the newest line is the block before it.
    EXPECT_EQ(chat->document()->lastBlock().previous().text(), QStringLiteral("Line 59"));
    QString shown = QString::fromLatin1(rmote.model.history);
    // What is shown is the model's history with every \r removed.
    EXPECT_EQ(chat->toPlainText(), shown.remove(QLatin1Char('\r')));

    // A history that lost its front shows as it is now.
    rmote.model.history = "Kept\r\n";
    rmote.addHistory("Added\r\n");
    EXPECT_EQ(chat->toPlainText(), QStringLiteral("Kept\nAdded\n"));
}

TEST_F(NetworkWindowTest, AJoinLocksTheSettingsUntilItFails) {
    type("txtRemName", QStringLiteral("127.0.0.1"));
    // A connection to port 0 is refused, so this join is certain to fail.
    type("txtPort", QStringLiteral("0")); // nobody listens on port 0
    click("cmdConnect");
    // While the join is in progress the button reads Disconnect and all the connection settings
    // are locked, both boxes with the button-face look.
    EXPECT_EQ(find<QPushButton>("cmdConnect")->text(), QStringLiteral("Disconnect"));
    for (const char* name : {"optJoin", "optHost", "optTCP", "txtRemName", "txtPort"})
        EXPECT_FALSE(find(name)->isEnabled()) << name;
    EXPECT_EQ(ground("txtRemName"), buttonFace());
    EXPECT_EQ(ground("txtPort"), buttonFace());
    EXPECT_TRUE(
        find<QPlainTextEdit>("txtChat")->toPlainText().endsWith("Connecting to 127.0.0.1.\n"));

    // The failure arrives from the event loop and puts the seat back to Alone.
    ASSERT_TRUE(runEventsUntil([&] { return f.g().seat.networkRole == role::Alone; }));
    // The refusal is written into the history as an error for terminal 0.
    EXPECT_TRUE(find<QPlainTextEdit>("txtChat")->toPlainText().contains("** Terminal 0 Error "));
    EXPECT_EQ(find<QPushButton>("cmdConnect")->text(), QStringLiteral("&Connect"));
    // optTCP is not rechecked here, since the test only requires these four to be unlocked again.
    for (const char* name : {"optJoin", "optHost", "txtRemName", "txtPort"})
        EXPECT_TRUE(find(name)->isEnabled()) << name;
    EXPECT_EQ(ground("txtPort"), windowBackground());
}

TEST_F(NetworkWindowTest, OkHidesAndClosingAsksBeforeDroppingTheConnection) {
    Listener host;
    type("txtRemName", QStringLiteral("127.0.0.1"));
    // The port is set on rmote directly because the system's port is above the 10000 the box
    // accepts.
    rmote.portNumber = host.port.localPort(); // the system's choice, above what the box takes
    click("cmdConnect");
    // Both sides must agree before going on: the listener accepted terminal 1 and this seat became
    // a Client.
    ASSERT_TRUE(runEventsUntil(
        [&] { return host.accepted == 1 && f.g().seat.networkRole == role::Client; }));
    // OK only hides the window; the connection stays up.
    click("cmdOK");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(f.g().seat.networkRole, role::Client);

    {
        // The main window's close asks first whether to quit (Yes) and then whether to close all
        // connections (No). The No cancels the close.
        Answers answers({true, false}); // quit: yes; close all connections: no
        EXPECT_FALSE(f.w().close());
        EXPECT_EQ(answers.asked.size(), 2);
        EXPECT_EQ(answers.asked.value(1), QStringLiteral("Do you want to close all connections?"));
    }
    // The answers object is gone by here, so its timer cannot answer the boxes that come later.
    EXPECT_TRUE(f.w().isVisible());
    EXPECT_EQ(f.g().seat.networkRole, role::Client);

    // Shown again, the window is as it was left.
    f.w().action("mnuFileNetwork")->trigger();
    EXPECT_TRUE(
        find<QPlainTextEdit>("txtChat")->toPlainText().contains("Connecting to 127.0.0.1."));
    // Closing this window while connected asks one question. Yes drops the connection, the seat
    // goes back to Alone, and the listener sees the close.
    Answers answers({true});
    window->close();
    EXPECT_EQ(answers.asked, QStringList{QStringLiteral("Do you want to close all connections?")});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(f.g().seat.networkRole, role::Alone);
    EXPECT_TRUE(runEventsUntil([&] { return host.lost; }));
}

// The close box, unlike OK, stores the settings. Reopening reloads them and starts the history
// afresh.
TEST_F(NetworkWindowTest, TheCloseBoxStoresTheSettingsAndTheWindowLoadsAfresh) {
    type("txtRemName", QStringLiteral("gamma"));
    type("txtPort", QStringLiteral("6000"));
    // Host is chosen first because the refresh rates can only be clicked while hosting.
    click("optHost");
    click("optRefresh0");
    rmote.addHistory("Old line\r\n");
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The settings are read back from organisation and application "Tarkhal" under the "settings/"
    // group. The High rate is stored as "0".
    QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
    EXPECT_EQ(s.value("settings/lastHost").toString(), QStringLiteral("gamma"));
    EXPECT_EQ(s.value("settings/lastPort").toString(), QStringLiteral("6000"));
    EXPECT_EQ(s.value("settings/rfrsRate").toString(), QStringLiteral("0"));

    f.w().action("mnuFileNetwork")->trigger();
    EXPECT_TRUE(window->isVisible());
    // After reopening, the history no longer holds the line written before the close, while the
    // port and rate come back from the stored settings.
    EXPECT_FALSE(find<QPlainTextEdit>("txtChat")->toPlainText().contains("Old line"));
    EXPECT_EQ(find<QLineEdit>("txtPort")->text(), QStringLiteral("6000"));
    EXPECT_TRUE(find<QRadioButton>("optRefresh0")->isChecked());
}

} // namespace
} // namespace tarkhal
