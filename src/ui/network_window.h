// Rmote, "Tarkhal network setup": hosting or joining, host name, port, refresh
// rate and the session history. It shows the network side's model and hands
// every change of its widgets to the network side's handlers.
#pragma once

#include "net/rmote_model.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tarkhal {

class Rmote;

class NetworkWindow final : public QDialog, public RmoteView {
    Q_OBJECT
  public:
    NetworkWindow(QWidget* parent, int language);

    // The captions and tips in the language (0 English, 1 Italian).
    void selectWords(int language);

    // From now on the widgets work on this network side.
    void attach(Rmote& rmote);
    // "Networ&k setup...": the window loads (Form_Load) when first shown, and
    // again after it was closed by its close box.
    void showWindow();
    // Closing the window (the close box, or the main window closing): false
    // when the player keeps the connections; the window is hidden either way.
    [[nodiscard]] bool unload();
    // A key typed into the read-only history box: Enter, Backspace or a character.
    std::function<void(char)> onHistoryKey;

    // RmoteView
    void updateNetworkWindow() override;
    [[nodiscard]] bool networkWindowVisible() const override { return isVisible(); }
    void unloadNetworkWindow() override;
    [[nodiscard]] std::string ipInformation() const override {
        return localAddresses ? localAddresses() : std::string{};
    }
    // This computer's name and its interfaces' addresses, one to a line.
    std::function<std::string()> localAddresses;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildWidgets();
    void showConnectButton();
    void connectWidgets();
    // Algorithms B and L: a box that cannot be typed into shows the button face.
    void enableBox(QLineEdit* box, bool on);
    void showHistory();
    void scrollHistoryDown();

    Rmote* rmote_ = nullptr;
    bool loaded_ = false;
    int language_ = 0;
    std::string shownHistory_; // the part of the model's history the box holds

    QGroupBox* FrameTerminal_ = nullptr;
    QRadioButton* optJoin_ = nullptr;
    QRadioButton* optHost_ = nullptr;
    QGroupBox* frameConnectType_ = nullptr;
    QRadioButton* optTCP_ = nullptr;
    QRadioButton* optModem_ = nullptr;
    QRadioButton* optSerial_ = nullptr;
    QGroupBox* frmRefresh_ = nullptr;
    std::array<QRadioButton*, 3> optRefresh_{};
    QGroupBox* frameSettings_ = nullptr;
    QLabel* lblRemName_ = nullptr;
    QLineEdit* txtRemName_ = nullptr;
    QLabel* txtPortNmbr_ = nullptr;
    QLineEdit* txtPort_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QPlainTextEdit* txtChat_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* cmdConnect_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace tarkhal
