// Placing the reinforcements of the turn by clicks in mode::Placing.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// Places up to transferNmbr units on an own country, never more than bring it
// to kMaxUnits: the units that do not fit stay to place. After the last unit a
// human army goes on to choose a defender, any other army to mode::Idle.
void placeUnits(Battlefield& g, i16 country);

void printPlaceUnits(Battlefield& g);

} // namespace tarkhal
