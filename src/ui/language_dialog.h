// frmLanguage: six language buttons and Cancel; the choice is stored at once.
#pragma once

#include "lang/phrases.h"
#include "model/ports.h"

#include <QDialog>

namespace tarkhal {

class LanguageDialog final : public QDialog {
    Q_OBJECT
  public:
    // The dialog's own words in the language the game speaks; English at the
    // first start, before any was chosen.
    LanguageDialog(SettingsStore& store, const QString& pictureFolder, const PhraseTable& phrases,
                   QWidget* parent = nullptr);
    // Shows the dialog modally; returns the language in force when it closed.
    int choose();

  private:
    void cmdLang_Click(int index);
    SettingsStore& store_;
    int language_;
};

} // namespace tarkhal
