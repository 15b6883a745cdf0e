// frmEdit, "Tarkhal Editor": gives a country new units and a new occupying
// army. Shown modally beside the pointer; the game pauses while it is open.
#pragma once

#include "war/game.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarkhal {

class EditorWindow final : public QDialog {
    Q_OBJECT
  public:
    EditorWindow(Game& game, QWidget* owner);

    // The country to edit, its name, units and occupying army.
    void setCountry(i16 whichCntry, const QString& ctryName, i16 ctryScore, i16 ctryOwner);
    // Pauses the game, stands beside the pointer (map pixels, placed as
    // if the map's corner were the main window's) and waits for "OK" or
    // the close box; then lets the game run on.
    void edit(QPoint pointer, QPoint windowCorner);

    i16 country() const { return editCntry_; }
    i16 owner() const { return newOwner_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildWidgets();
    void pctColor_Click(int index);
    void markOwner();
    void cmdOK_Click();

    Game& game_;
    i16 editCntry_ = 0; // none yet: "OK" then changes nothing
    i16 newOwner_ = 1;
    QLabel* lblCountry_ = nullptr;
    std::array<QLabel*, kArmies> pctColor_{};
    QLineEdit* txtScore_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace tarkhal
