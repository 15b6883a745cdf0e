// frmLanguage: six language buttons and Cancel; the choice is stored at once.
#pragma once

#include "model/ports.h"

#include <QDialog>

namespace tarkhal {

class LanguageDialog final : public QDialog {
    Q_OBJECT
  public:
    LanguageDialog(SettingsStore& store, const QString& pictureFolder, QWidget* parent = nullptr);
    // Shows the dialog modally; returns the language in force when it closed.
    int choose();

  private:
    void cmdLang_Click(int index);
    SettingsStore& store_;
};

} // namespace tarkhal
