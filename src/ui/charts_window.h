// Charts of the war: the countries, units and cards each army held after
// every turn, as line charts in the armies' colours, from the standings the
// game's chronicle keeps. A picture of the charts can be saved as a PNG.
#pragma once

#include "model/chronicle.h"
#include "ui/chart_plots.h"

#include <QDialog>

#include <cstdint>
#include <string>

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

    // Draws the charts from the standings as they are now: the new turns'
    // points added to the lines drawn, or the charts drawn afresh where
    // the standings changed otherwise.
    void refresh();
    void applyLanguage();
    // The three charts as one picture; false when the file cannot be written.
    bool savePicture(const QString& path);
    // "Save as PNG...": asks for the file.
    void cmdSave_Click();
    // Lines drawn in the charts, one per army and chart.
    int seriesCount() const { return seriesCount_; }

  private:
    // Whether the lines drawn can take the standings from shownCount_ on;
    // `since` is how much the chronicle's version grew since they were drawn.
    bool extendable(std::uint64_t since, std::uint32_t armies) const;
    // The armies that held a country in a standing from `first` on, as bits.
    std::uint32_t armiesFrom(std::size_t first) const;
    // The lines of the armies given with their points from standing `first` on.
    Plots plotsFrom(std::size_t first, std::uint32_t armies) const;
    // The armies' names and colours, as one text.
    std::string armiesNow() const;

    Game& game_;
    QWidget* charts_ = nullptr;
    ChartPlots* plots_ = nullptr;
    QPushButton* save_ = nullptr;
    QTimer* follow_ = nullptr;
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    int shownLanguage_ = -1;
    int seriesCount_ = 0;
    // What the lines show: how many standings, the last of them, the armies
    // drawn and what they were called.
    std::size_t shownCount_ = 0;
    Standing shownLast_;
    std::uint32_t shownArmies_ = 0;
    std::string shownNames_;
};

} // namespace tarkhal
