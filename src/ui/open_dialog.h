// frmOpen, "Open war": the wars of the program's folder with their
// descriptions; a war is opened, made the default war or deleted here.
#pragma once

#include "setup/war_list.h"
#include "war/game.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarkhal {

class OpenDialog final : public QDialog {
    Q_OBJECT
  public:
    OpenDialog(Game& game, QWidget* parent);
    // Shows the dialog modally; the chosen war, empty when cancelled.
    std::string choose(const std::string& preselect);

    QListWidget* fileList() const { return fileList_; }
    QPushButton* cmdOpen() const { return cmdOpen_; }
    QPushButton* deleteButton() const { return Command1_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showList();
    void fileList_Click(int row);
    void cmdOpen_Click();
    void Command1_Click();

    Game& game_;
    OpenWarList list_;
    std::string result_;
    QListWidget* fileList_ = nullptr;
    QPlainTextEdit* txtDescription_ = nullptr;
    QCheckBox* chkDefault_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace tarkhal
