// The message window's rules: typing a line, sending it to every terminal or
// only to those holding the ticked armies, showing the lines that arrive, the
// typed commands and their switches, and typing into the network window's
// history box. The window itself only shows ChatModel.
#pragma once

#include "net/rmote.h"

#include <array>
#include <string>

namespace tarkhal {

struct ChatModel {
    std::string text;        // txtChat: the conversation, then the half-typed line
    std::string pendingLine; // typed since the last Enter
    bool privateChosen = false;
    std::array<bool, kArmies> recipients{true, true, true, true, true, true};
    bool pastePending = false;
    std::size_t pasteStart = 0;
    std::string historyLine; // typed into the network window's history box
};

class ChatView {
  public:
    virtual ~ChatView() = default;
    // Shows the model again, caret at the end.
    virtual void updateChatWindow() = 0;
    // A line arrived: the window shows itself if it is hidden.
    virtual void showChatWindow() = 0;
};

constexpr char kCtrlV = 22;

class Chat {
  public:
    // Installs the handlers of codes 1 and 17.
    Chat(Battlefield& game, Rmote& rmote, ChatView& view);

    ChatModel model;

    // A key typed into the message window; the box shows it as usual.
    void txtChat_KeyPress(char key);
    // The box changed after Ctrl+V: `boxText` is all it holds now.
    void txtChat_Change(const std::string& boxText);
    void optPublic_Click();
    void optPrivate_Click();
    void chkRecipient_Click(int index, bool ticked);
    void cmdOK_Click(); // "Hide"

    // "10" + one bit for each ticked army, as two digits.
    [[nodiscard]] std::string recipientMask() const;
    // The command check: true when the pending line was a command that applied
    // (it is then replaced by the line the others see).
    bool commandCheck();
    void sendLine();

    // A received public or private line.
    void printMessage(const ByteBuffer& bytBuf, std::uint8_t playerByte);
    void privateMessage(const ByteBuffer& bytBuf, std::uint8_t playerByte);

    // A key typed into the network window's history box.
    void historyKey(char key);

  private:
    void showLine(std::uint8_t sender, const std::string& line);

    Battlefield& game_;
    Rmote& rmote_;
    ChatView& view_;
};

} // namespace tarkhal
