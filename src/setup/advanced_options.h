// The Advanced war options dialog: mission options 0..3 and graphics options
// 4..7, kept between runs in the setting "supAdvanced".
#pragma once

#include "model/battlefield.h"

#include <array>
#include <cstdint>

namespace tarkhal {

constexpr std::uint8_t kDefaultAdvanced = 11; // options 0, 1 and 3

std::uint8_t packAdvancedOptions(const std::array<bool, 8>& options);
std::array<bool, 8> unpackAdvancedOptions(std::uint8_t bits);

// At load: the options from "supAdvanced"; anything but a number 0..255 gives the default.
void loadAdvancedOptions(Battlefield& game);
// When the program closes the dialog at shut-down.
void storeAdvancedOptions(Battlefield& game);

// "Advanced..." on the setup screen and "Ad&vanced..." in the Options menu.
void cmdAdvanced_Click(Battlefield& game);
// Option i has just been checked or unchecked to `on`.
void advOption_Click(Battlefield& game, int index, bool on);
// "OK" and the window's close box hide the dialog.
void advancedOk_Click(Battlefield& game);

} // namespace tarkhal
