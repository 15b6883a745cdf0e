// The line that says the advice, in the game's language.
#pragma once

#include "ai/advice.h"

#include <string>

namespace tarkhal {

std::string adviceText(const Advice& advice, const GameState& s, int language);

} // namespace tarkhal
