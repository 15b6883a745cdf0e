// The country editor's effect on the war: a country gets new units and a new
// owner, and "Start turn again" keeps the edit.
#pragma once

#include "model/battlefield.h"

#include <string>

namespace tarkhal {

// The units box on "OK": anything but a number from 1 to 999 becomes 1.
[[nodiscard]] i16 editorUnits(const std::string& text);

void editMap(Battlefield& g, i16 editCntry, i16 newScore, i16 newOwner);

} // namespace tarkhal
