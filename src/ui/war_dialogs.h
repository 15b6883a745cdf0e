// The Open and Save as dialogs as the war commands reach them: each call
// builds the dialog afresh, in the current language, and shows it modally.
#pragma once

#include "setup/war_commands.h"
#include "ui/open_dialog.h"
#include "ui/save_as_dialog.h"

namespace tarkhal {

class QtWarDialogs final : public WarDialogs {
  public:
    QtWarDialogs(Game& game, QWidget* parent) : game_(game), parent_(parent) {}
    std::string showOpen(const std::string& preselect) override {
        OpenDialog dialog(game_, parent_);
        return dialog.choose(preselect);
    }
    SaveAsResult showSaveAs() override {
        SaveAsDialog dialog(game_, parent_);
        return dialog.choose();
    }

  private:
    Game& game_;
    QWidget* parent_;
};

} // namespace tarkhal
