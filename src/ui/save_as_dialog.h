// frmSaveAs, "Save war as...": the title and description of the war, with
// the default war and (for the editor) the lock.
#pragma once

#include "setup/war_commands.h"
#include "war/game.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarkhal {

class SaveAsDialog final : public QDialog {
    Q_OBJECT
  public:
    SaveAsDialog(Game& game, QWidget* parent);
    // Shows the dialog modally; an empty title when cancelled.
    SaveAsResult choose();

    QLineEdit* txtTitle() const { return txtTitle_; }
    QPlainTextEdit* txtDescription() const { return txtDescription_; }
    QCheckBox* chkDefault() const { return chkDefault_; }
    QCheckBox* chkLocked() const { return chkLocked_; }
    QPushButton* cmdSave() const { return cmdSave_; }

  private:
    void cmdSave_Click();
    void limitDescription();

    Game& game_;
    SaveAsResult result_;
    QLineEdit* txtTitle_ = nullptr;
    QPlainTextEdit* txtDescription_ = nullptr;
    QCheckBox* chkDefault_ = nullptr;
    QCheckBox* chkLocked_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace tarkhal
