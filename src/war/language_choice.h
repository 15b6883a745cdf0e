// What the buttons of the language dialog do, apart from drawing it.
#pragma once

#include "model/ports.h"

#include <optional>
#include <string>

namespace tarkhal {

// Button 0 (English) or 1 (Italian) stores the choice and returns nothing;
// the other four answer with the message, in the language the game speaks,
// that the language is not available.
std::optional<std::string> pressLanguageButton(int index, SettingsStore& store, int language);

// Whenever the dialog closes: the stored language, or English stored anew.
int languageOnClose(SettingsStore& store);

} // namespace tarkhal
