// The board set-up display: one dealt country painted per board-timer tick,
// in the order of the deal.
#include "setup/board_setup.h"

#include "model/battlefield.h"

namespace tarkhal {

bool boardSetupTick(Battlefield& game) {
    GameState& s = game.state;
    if (s.dealStep < 0) s.dealStep = 0;
    // A war file or a setup packet may carry any step; anything outside the
    // deal only moves the display on towards its end.
    if (s.dealStep > 0 && s.dealStep <= kCountries) {
        const i16 country = s.dealOrder[static_cast<std::size_t>(s.dealStep)];
        if (country >= 1 && country <= kCountries) {
            const i16 owner = s.countryOwner[static_cast<std::size_t>(country)];
            const Rgb color = owner >= 1 && owner <= kArmies
                                  ? s.players[static_cast<std::size_t>(owner)].color
                                  : kWhite;
            s.countryColor[static_cast<std::size_t>(country)] = color;
            game.view().paintCountry(country, color);
            game.view().updateMap();
        }
    }
    if (s.dealStep < kCountries + 1) ++s.dealStep;
    return s.dealStep >= kCountries + 1;
}

} // namespace tarkhal
