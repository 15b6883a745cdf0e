// pctDice: the dice panel over the map, three attacking dice above and two
// defending dice below, on its own ground.
#pragma once

#include "display/panel_pictures.h"
#include "ui/zoomed_widget.h"

#include <array>

namespace tarkhal {

class DicePanel final : public ZoomedWidget {
    Q_OBJECT
  public:
    DicePanel(const PanelPictures& pictures, QWidget* parent);
    // Values of dice 1..5 (index 1..5), 0 for a die not thrown.
    void showDice(const std::array<short, 6>& values);
    void clear();
    const std::array<short, 6>& shown() const { return values_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const PanelPictures& pictures_;
    std::array<short, 6> values_{};
};

} // namespace tarkhal
