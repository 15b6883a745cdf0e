// Finding the country under a point of the map: each country's rectangle,
// its shape on the mask sheet, and the fixed zones that widen a few
// countries (islands with their numbers on the sea, narrow coasts).
#pragma once

#include "model/game_state.h"

#include <QImage>

namespace tarkhal {

using CountryRecords = std::array<CountryRecord, kCountrySlots + 1>;

// Whether (x, y) lies on country c (1..42): inside its map rectangle (both
// ends included) and either inside its fixed zone or on a white mask pixel.
bool countryHit(const CountryRecords& records, const QImage& mask, int x, int y, int c);

// The first country 1..42 hit at (x, y); else 38 in the top-left corner and
// 1 in the top-right corner, where the map wraps; else 0.
i16 countryAtPoint(const CountryRecords& records, const QImage& mask, int x, int y);

} // namespace tarkhal
