// frmChatterBox, "Message": the conversation of a networked war, public or to
// the terminals of the ticked armies. It shows the chat's model and hands
// every key and every change of its box to the chat's handlers.
#pragma once

#include "net/chat.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tarkhal {

class MessageWindow final : public QDialog, public ChatView {
    Q_OBJECT
  public:
    // Owned by the main window, so it stays out of the task bar.
    MessageWindow(QWidget* owner, int language);

    // The captions and tips in the language (0 English, 1 Italian).
    void selectWords(int language);

    // From now on the widgets work on this chat.
    void attach(Chat& chat);
    // "Compose message..." and tool 7.
    void showWindow();

    // ChatView
    void updateChatWindow() override;
    void showChatWindow() override;

    // "Hide", Esc and the close box: the conversation is emptied and the
    // window only hidden.
    void reject() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildWidgets();
    void placeCaptions();
    void placeFoot();
    void connectWidgets();
    void focusText();
    void caretToEnd();

    Chat* chat_ = nullptr;
    QRadioButton* optPublic_ = nullptr;
    QRadioButton* optPrivate_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QCheckBox*, kArmies> chkRecipient_{};
    QPlainTextEdit* txtChat_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace tarkhal
