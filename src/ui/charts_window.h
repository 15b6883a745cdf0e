// Charts of the war: the countries, units and cards each army held after
// every turn, as line charts in the armies' colours, from the standings the
// game's chronicle keeps. A picture of the charts can be saved as a PNG. The
// charts module draws them; the window loads it when it is first built.
#pragma once

#include "ui/chart_plots.h"

#include <QDialog>

#include <cstdint>

class QPushButton;
class QTimer;
class QWidget;

namespace tarkhal {

class Game;

class ChartsWindow final : public QDialog {
    Q_OBJECT
  public:
    // Owned by the main window, so it stays out of the task bar.
    ChartsWindow(Game& game, QWidget* owner);

    // Draws the charts from the standings as they are now.
    void refresh();
    void applyLanguage();
    // The three charts as one picture; false when the file cannot be written.
    bool savePicture(const QString& path);
    // "Save as PNG...": asks for the file.
    void cmdSave_Click();
    // Lines drawn in the charts, one per army and chart.
    int seriesCount() const { return seriesCount_; }

  private:
    Game& game_;
    QWidget* charts_ = nullptr;
    ChartPlots* plots_ = nullptr; // nullptr when the module could not be loaded
    QPushButton* save_ = nullptr;
    QTimer* follow_ = nullptr;
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    int shownLanguage_ = -1;
    int seriesCount_ = 0;
};

} // namespace tarkhal
