/*
 * Drives the message window's model: typed keys build pendingLine, Enter first tries it as a tk#
 * command and then sends it, and arriving lines are spliced into text ahead of the half-typed
 * line. A private line carries the two-digit recipient mask in front of its text. Each receiver
 * shows it only when every army is ticked or a ticked army belongs to its own terminal.
 */
#include "net/chat.h"

#include "model/spoken_text.h"
#include "net/text_message.h"
#include "rules/board.h"
#include "rules/placement.h"
#include "rules/turn.h"

#include <algorithm>
#include <cctype>

namespace tarkhal {

namespace {

const std::string kCrLf = "\r\n";
// The mask recipientMask gives when six armies are all ticked (10 + 63); a private line with it is
// shown by every terminal.
constexpr int kAllRecipients = 73;

// Strips spaces only, not tabs, from both ends; a line of nothing but spaces returns empty before
// find_last_not_of is used.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Backspace takes a whole character away, however many bytes it took in UTF-8.
void dropLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    // The loop has popped any UTF-8 continuation bytes (10xxxxxx); this pop takes the lead byte,
    // so "é" (0xC3 0xA9) goes in two pops.
    if (!s.empty()) s.pop_back();
}

std::string lowered(std::string s) {
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

Chat::Chat(Battlefield& game, Rmote& rmote, ChatView& view)
    : game_(game), rmote_(rmote), view_(view) {
    // Byte 1 of a received message is the sending terminal, passed on as playerByte; both handlers
    // report the message as taken.
    rmote_.setHandler(MessageCode::publicMessage, [this](SocketNumber, const ByteBuffer& m) {
        printMessage(m, m[1]);
        return true;
    });
    rmote_.setHandler(MessageCode::privateMessage, [this](SocketNumber, const ByteBuffer& m) {
        privateMessage(m, m[1]);
        return true;
    });
}

// ---- typing ------------------------------------------------------------------------

void Chat::txtChat_KeyPress(char key) {
    ChatModel& m = model;
    // commandCheck runs first, so a recognized command is replaced by the line the others see
    // before sendLine sends it; the line is cleared either way.
    if (key == '\r' || key == '\n') {
        commandCheck();
        sendLine();
        m.pendingLine.clear();
    } else if (key == '\b') {
        dropLastCharacter(m.pendingLine);
    } else if (key == kCtrlV) {
        m.pasteStart = m.text.size();
        m.pastePending = true;
    } else if (static_cast<unsigned char>(key) >= 32) {
        m.pendingLine += key;
    }
}

void Chat::txtChat_Change(const std::string& boxText) {
    ChatModel& m = model;
    // Only the first change after Ctrl+V counts, and its tail past the mark is taken as pasted:
    // text "abc", then a box holding "abcxyz", adds "xyz". A box that did not grow adds nothing.
    if (m.pastePending && boxText.size() > m.pasteStart)
        m.pendingLine += boxText.substr(m.pasteStart);
    m.text = boxText;
    m.pastePending = false;
}

void Chat::optPublic_Click() {
    model.privateChosen = false;
    view_.updateChatWindow();
}

void Chat::optPrivate_Click() {
    model.privateChosen = true;
    view_.updateChatWindow();
}

void Chat::chkRecipient_Click(int index, bool ticked) {
    if (index < 0 || index >= kArmies) return;
    model.recipients[static_cast<std::size_t>(index)] = ticked;
    view_.updateChatWindow();
}

void Chat::cmdOK_Click() {
    model.text.clear();
    view_.updateChatWindow();
}

std::string Chat::recipientMask() const {
    // Starting at 10 keeps two digits: ticking indexes 0 and 2 gives 10 + 1 + 4 = "15", and
    // ticking none gives "10".
    int mask = 10;
    for (std::size_t i = 0; i < kArmies; ++i)
        if (model.recipients[i]) mask += 1 << i;
    return std::to_string(mask);
}

// ---- commands ----------------------------------------------------------------------

bool Chat::commandCheck() {
    // Lowered and trimmed, so "  TK#ISpy " matches; a line needs at least three characters after
    // "tk#".
    const std::string s = lowered(trimmed(model.pendingLine));
    if (s.size() <= 5 || !s.starts_with("tk#")) return false;
    const std::string w = trimmed(s.substr(3));
    GameState& st = game_.state;
    std::string said;
    if (w == "reinforce" && st.currentMode == mode::Placing) {
        st.playerValue = static_cast<i16>(st.playerValue + 50);
        printPlaceUnits(game_);
        said = "50 extra units are at your disposal.";
    } else if (w == "iseeall" && !st.CardsUp && !game_.cheats.seeAllCards) {
        game_.cheats.seeAllCards = true;
        game_.view().refreshMap();
        said = "All cards are now visible.";
    } else if (w == "icre8") {
        game_.cheats.editorOn = true;
        game_.cheats.restartAnyTurn = true;
        said = "Right click any country that you wish to modify.";
    } else if (w == "ispy" && !game_.cheats.seeAllMissions) {
        game_.cheats.seeAllMissions = true;
        said = "All missions are now visible.";
    } else if (w == "onandon") {
        game_.cheats.autoRestart = !game_.cheats.autoRestart;
        said = game_.cheats.autoRestart ? "Auto restart activated." : "Auto restart deactivated";
    } else if (w == "currentmode") {
        game_.cheats.testViewerOn = !game_.cheats.testViewerOn;
        updateTestViewer(game_, "");
        said = "<By your command>";
    } else {
        // An unknown word, or one whose condition fails, leaves pendingLine to be sent as plain
        // text.
        return false;
    }
    model.text += kCrLf + said;
    model.pendingLine = "** Cheat mode activated **";
    view_.updateChatWindow();
    return true;
}

// ---- sending and showing ---------------------------------------------------------------

void Chat::sendLine() {
    const bool isPrivate = model.privateChosen;
    // For example "15hello\r\n" when private; a public line has no prefix.
    const std::string text =
        (isPrivate ? recipientMask() : std::string{}) + model.pendingLine + kCrLf;
    const auto code = static_cast<std::uint8_t>(isPrivate ? MessageCode::privateMessage
                                                          : MessageCode::publicMessage);
    const auto player = static_cast<std::uint8_t>(game_.seat.myTerminal);
    // A host with connections broadcasts; every other case sends to kHostSocket.
    if (game_.seat.networkRole == role::Host && rmote_.connectionCount > 0)
        rmote_.XmitStringAll(kHostSocket, code, player, text);
    else
        rmote_.XmitString(kHostSocket, code, player, text);
}

void Chat::printMessage(const ByteBuffer& bytBuf, std::uint8_t playerByte) {
    showLine(playerByte, messageText(bytBuf));
}

void Chat::privateMessage(const ByteBuffer& bytBuf, std::uint8_t playerByte) {
    const std::string text = messageText(bytBuf);
    if (text.size() < 2) return;
    const int mask = std::stoi(text.substr(0, 2));
    // Mask bit i stands for army i + 1. With "15", 15 - 10 = 5 sets bits 0 and 2, so the line
    // shows here when this terminal owns army 1 or army 3.
    bool mine = mask == kAllRecipients;
    for (std::size_t i = 0; i < kArmies; ++i)
        mine |=
            ((mask - 10) >> i & 1) != 0 && game_.seat.playerOwner[i + 1] == game_.seat.myTerminal;
    if (mine) showLine(playerByte, text.substr(2));
}

void Chat::showLine(std::uint8_t sender, const std::string& line) {
    ChatModel& m = model;
    // The half-typed line stays at the end, after the one that arrived.
    if (m.text.ends_with(m.pendingLine)) m.text.resize(m.text.size() - m.pendingLine.size());
    // Sender 0 is named as the host; other senders are named by their number through the
    // TerminalSays text.
    const std::string who =
        sender == 0 ? "Host"
                    : spokenText(game_, WindowText::TerminalSays, {std::to_string(sender)});
    m.text += who + " >>" + line + m.pendingLine;
    // The text moved under any Ctrl+V mark, so the mark is dropped rather than used with stale
    // offsets.
    m.pastePending = false;
    view_.showChatWindow();
    view_.updateChatWindow();
}

void Chat::historyKey(char key) {
    // Only a client, or a host with at least one connection, takes keys here; otherwise
    // historyLine is left untouched.
    const bool connected = (game_.seat.networkRole == role::Host && rmote_.connectionCount > 0) ||
                           (game_.seat.networkRole == role::Client);
    if (!connected) return;
    std::string& line = model.historyLine;
    if (key == '\r' || key == '\n') {
        const auto player = static_cast<std::uint8_t>(game_.seat.myTerminal);
        const auto code = byteOf(MessageCode::publicMessage);
        if (game_.seat.networkRole == role::Host)
            rmote_.XmitStringAll(kHostSocket, code, player, line + kCrLf);
        else
            rmote_.XmitString(kHostSocket, code, player, line + kCrLf);
        line.clear();
    } else if (key == '.' || key == '\b') {
        dropLastCharacter(line);
    } else {
        line += key;
    }
}

} // namespace tarkhal
