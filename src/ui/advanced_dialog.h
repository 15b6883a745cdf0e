// frmAdvanced, "Advanced war options": the mission and graphics options of the
// setup model, shown without blocking the main window.
#pragma once

#include "war/game.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;

namespace tarkhal {

class AdvancedDialog final : public QDialog {
    Q_OBJECT
  public:
    AdvancedDialog(Game& game, QWidget* parent);
    // Shows the options, their enabled states and the dialog's visibility from the model.
    void showModel();
    void centreOnScreen();
    // The captions and tips in the game's language.
    void selectWords();
    QCheckBox* option(int i) const { return options_[static_cast<std::size_t>(i)]; }

  protected:
    void closeEvent(QCloseEvent* event) override; // the close box only hides
    void reject() override;                       // Esc, as "OK"
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Game& game_;
    QGroupBox* missions_ = nullptr;
    QGroupBox* graphics_ = nullptr;
    std::array<QCheckBox*, 8> options_{};
};

} // namespace tarkhal
