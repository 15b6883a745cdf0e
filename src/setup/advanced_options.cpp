/*
 * Keeps the eight Advanced options as one byte in the settings, with bit i holding option i. The
 * byte is read at load, falling back to the default, and written back on store. The click handlers
 * change the SetupModel and then redraw the setup screen.
 */
#include "setup/advanced_options.h"

#include "model/personal_settings.h"

namespace tarkhal {

std::uint8_t packAdvancedOptions(const std::array<bool, 8>& options) {
    unsigned bits = 0;
    for (unsigned i = 0; i < options.size(); ++i)
        if (options[i]) bits |= 1u << i;
    return static_cast<std::uint8_t>(bits);
}

std::array<bool, 8> unpackAdvancedOptions(std::uint8_t bits) {
    std::array<bool, 8> options{};
    for (unsigned i = 0; i < options.size(); ++i) options[i] = (bits >> i) & 1u;
    return options;
}

void loadAdvancedOptions(Battlefield& game) {
    const auto stored = parseNumber(game.ports().settings.get("supAdvanced", "11"));
    // A stored value that is not a number, or lies outside 0..255, cannot fit the byte, so the
    // default is used.
    const bool fits = stored && *stored >= 0 && *stored <= 255;
    game.setup.advOption =
        unpackAdvancedOptions(fits ? static_cast<std::uint8_t>(*stored) : kDefaultAdvanced);
}

void storeAdvancedOptions(Battlefield& game) {
    game.ports().settings.save("supAdvanced",
                               std::to_string(packAdvancedOptions(game.setup.advOption)));
}

void cmdAdvanced_Click(Battlefield& game) {
    SetupModel& m = game.setup;
    // The mission options can be changed only while the setup screen shows and this terminal is
    // not a network client.
    m.missionOptionsEnabled = m.visible && game.seat.networkRole != role::Client;
    m.advancedVisible = true;
    game.view().updateSetupScreen();
}

void advOption_Click(Battlefield& game, int index, bool on) {
    if (index < 0 || index >= 8) return;
    game.setup.advOption[static_cast<std::size_t>(index)] = on;
    // Options 4 to 6 only recolour the view. The others mark the setup as changed.
    if (index >= 4 && index <= 6)
        game.view().advancedChangeColor();
    else
        game.setup.setupChanged = true; // option 7 shows at the next number drawn
    game.view().updateSetupScreen();
}

void advancedOk_Click(Battlefield& game) {
    game.setup.advancedVisible = false;
    game.view().updateSetupScreen();
}

} // namespace tarkhal
