// The message window's rules: typed commands, the recipient mask, lines
// arriving over a half-typed one, the history box, and lines between three
// terminals; and the country editor's units rule.
#include "net/net_fixture.h"

#include "net/chat.h"
#include "rules/edit_map.h"
#include "setup/war_commands.h"

namespace tarkhal::test {
namespace {

// Counts how often the chat asks for its window to be shown; updates need no checking.
struct ShownWindow final : ChatView {
    int shown = 0;
    void updateChatWindow() override {}
    void showChatWindow() override { ++shown; }
};

// A terminal with its message window.
struct Talker {
    // Chat is wired to this terminal's game and its network side, so lines it sends go through
    // that terminal.
    Terminal& t;
    ShownWindow window;
    Chat chat;
    explicit Talker(Terminal& terminal) : t(terminal), chat(t.game(), t.rmote, window) {}
    // Feeds the keys one at a time; a '\r' sends the pending line.
    void type(const std::string& keys) {
        for (char k : keys) chat.txtChat_KeyPress(k);
    }
    // Counts how many times the line appears in the conversation. Searching again from at + 1 also
    // finds overlapping matches.
    int lines(const std::string& line) const {
        int n = 0;
        for (std::size_t at = chat.model.text.find(line); at != std::string::npos;
             at = chat.model.text.find(line, at + 1))
            ++n;
        return n;
    }
};

TEST(Chat, CommandsApplyInTheirOrderAndUnderTheirConditions) {
    Network n;
    Talker me(n.add("Castle"));
    Game& g = me.t.game();
    const struct {
        const char* typed;
        bool command;
        const char* line; // added to the conversation
    } cases[] = {
        {"  TK#ISpy  ", true, "All missions are now visible."},
        {"tk#ispy", false, ""},      // a second time: no command
        {"tk#ab", false, ""},        // five characters are never a command
        {"tk#reinforce", false, ""}, // not while placing
        {"tk#icre8", true, "Right click any country that you wish to modify."},
        {"tk#onandon", true, "Auto restart activated."},
        {"tk#onandon", true, "Auto restart deactivated"},
        {"tk#currentmode", true, "<By your command>"},
        {"hello", false, ""},
    };
    for (const auto& c : cases) {
        me.chat.model.pendingLine = c.typed;
        me.chat.model.text.clear();
        EXPECT_EQ(me.chat.commandCheck(), c.command) << c.typed;
        EXPECT_EQ(me.chat.model.text, c.command ? std::string("\r\n") + c.line : "") << c.typed;
        // A command replaces the pending line with the cheat notice; any other text is left as
        // typed.
        EXPECT_EQ(me.chat.model.pendingLine, c.command ? "** Cheat mode activated **" : c.typed);
    }
    EXPECT_TRUE(g.cheats.seeAllMissions);
    EXPECT_TRUE(g.cheats.editorOn && g.cheats.restartAnyTurn);
    EXPECT_FALSE(g.cheats.autoRestart);
    EXPECT_TRUE(g.cheats.testViewerOn);

    // In Placing mode "reinforce" is accepted and adds 50 to playerValue: 3 becomes 53.
    g.state.currentMode = mode::Placing;
    g.state.playerValue = 3;
    me.chat.model.pendingLine = "tk#reinforce";
    EXPECT_TRUE(me.chat.commandCheck());
    EXPECT_EQ(g.state.playerValue, 53);
}

TEST(Chat, TheMaskNamesTheTickedArmies) {
    Network n;
    Talker me(n.add("Castle"));
    // With every army ticked the mask is "73"; with only army index 0 ticked it is "11".
    EXPECT_EQ(me.chat.recipientMask(), "73");
    for (int i = 0; i < kArmies; ++i) me.chat.chkRecipient_Click(i, i == 0);
    EXPECT_EQ(me.chat.recipientMask(), "11") << "red alone";
}

TEST(Chat, ALineArrivesAboveAHalfTypedOne) {
    Network n;
    n.host();
    Talker a(n.join("North"));
    Talker b(n.join("South"));
    b.type("hel");
    // txtChat_Change keeps "hel" as the pending text, which the arriving line must not lose.
    b.chat.txtChat_Change("hel");
    a.type("hi there\r");
    n.deliver();
    // The incoming line goes into the conversation first, then the half-typed text follows it
    // again.
    EXPECT_EQ(b.chat.model.text, "Terminal 1 >>hi there\r\nhel");
    EXPECT_EQ(b.chat.model.pendingLine, "hel");
    EXPECT_EQ(b.window.shown, 1) << "the window shows itself";
    b.type("lo\r");
    EXPECT_EQ(b.chat.model.pendingLine, "");
    // é is two UTF-8 bytes, and one backspace removes both.
    b.type("\xC3\xA9\b"); // "é" typed and taken back whole
    EXPECT_EQ(b.chat.model.pendingLine, "");
}

TEST(Chat, PublicLinesReachEveryOtherTerminalOnceUnderTheirSendersNumber) {
    Network n;
    Talker host(n.host());
    Talker a(n.join("North"));
    Talker b(n.join("South"));
    a.type("from north\r");
    n.deliver();
    EXPECT_EQ(host.lines("Terminal 1 >>from north"), 1);
    EXPECT_EQ(b.lines("Terminal 1 >>from north"), 1);
    EXPECT_EQ(a.lines("from north"), 0) << "not echoed";
    host.type("from the host\r");
    n.deliver();
    EXPECT_EQ(a.lines("Host >>from the host"), 1);
    EXPECT_EQ(b.lines("Host >>from the host"), 1);

    // A line in another terminal's name is not shown as that terminal's.
    ASSERT_TRUE(b.t.rmote.XmitString(kHostSocket, 1, 1, "forged\r\n"));
    n.deliver();
    EXPECT_EQ(a.lines("forged"), 0);
    EXPECT_EQ(host.lines("forged"), 0);
}

TEST(Chat, APrivateLineReachesOnlyTheTerminalsHoldingATickedArmy) {
    Network n;
    Talker host(n.host());
    Talker a(n.join("North"));
    Talker b(n.join("South"));
    // North holds red (army 1), South green (army 2); everyone knows it.
    for (Talker* t : {&host, &a, &b}) {
        t->t.game().seat.playerOwner[1] = 1;
        t->t.game().seat.playerOwner[2] = 2;
    }
    host.chat.optPrivate_Click();
    for (int i = 0; i < kArmies; ++i) host.chat.chkRecipient_Click(i, i == 0);
    host.type("for red\r");
    n.deliver();
    EXPECT_EQ(a.lines("Host >>for red"), 1);
    EXPECT_EQ(b.lines("for red"), 0) << "South holds only green";

    // 73 reaches every terminal, one without an army too.
    Talker c(n.join("East"));
    // North's recipients are all still ticked, so its private mask is "73". That reaches East,
    // which holds no army.
    a.chat.optPrivate_Click();
    a.type("for all\r");
    n.deliver();
    EXPECT_EQ(host.lines("Terminal 1 >>for all"), 1);
    EXPECT_EQ(b.lines("Terminal 1 >>for all"), 1);
    EXPECT_EQ(c.lines("Terminal 1 >>for all"), 1);
}

TEST(Chat, TheHistoryBoxSendsWhatIsTypedIntoIt) {
    Network n;
    Talker host(n.host());
    Talker a(n.join("North"));
    a.chat.historyKey('\b'); // nothing typed: nothing happens
    // Keys h, i, '.', e, y: the full stop takes back the i, so "hey" is sent.
    for (char k : std::string("hi.ey\r")) a.chat.historyKey(k);
    n.deliver();
    EXPECT_EQ(host.lines("Terminal 1 >>hey"), 1) << "a full stop takes the last key back";
}

TEST(CountryEditor, UnitsOutsideOneTo999BecomeOne) {
    const struct {
        const char* typed;
        i16 units;
    } cases[] = {{"0", 1}, {"1000", 1}, {"abc", 1}, {"", 1}, {"-5", 1}, {"999", 999}, {"7", 7}};
    for (const auto& c : cases) EXPECT_EQ(editorUnits(c.typed), c.units) << c.typed;
}

TEST(CountryEditor, StartTurnAgainKeepsTheEdit) {
    Network n;
    Terminal& t = n.add("Castle");
    declareHumanWar(t.table);
    Game& g = t.game();
    // For turns 1 to 3 this gives a different army: 1→2, 2→3, 3→1.
    const i16 other = static_cast<i16>(g.state.playerTurn % 3 + 1);
    editMap(g, 5, 321, other);
    g.state.countryScore[5] = 2; // a change of the turn itself
    // Undo restarts the turn from its start. That start now includes the editor's change, so the
    // score returns to 321 and not to the later 2.
    mnuOptUndo_Click(g);
    EXPECT_EQ(g.state.countryScore[5], 321);
    EXPECT_EQ(g.state.countryOwner[5], other);
}

} // namespace
} // namespace tarkhal::test
