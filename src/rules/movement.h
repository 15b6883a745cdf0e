// Moving units between own neighbouring countries, limited by the war's
// supply-line rule through the turn marks moveState and relayCount.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

void chooseDestination(Battlefield& g, i16 country); // mode::ChooseDestination
void chooseSource(Battlefield& g, i16 country);      // mode::ChooseSource
void moveMore(Battlefield& g, i16 country);          // mode::MoveMore

// Moves units from secondCountry into firstCountry, never more than bring it
// to kMaxUnits: the units that do not fit stay where they are.
void transfer(Battlefield& g);

// The number of units the supply rule lets go from secondCountry into
// firstCountry when k are asked for; updates the turn marks.
int supplyLimit(GameState& s, int k);

// Whether a country may still send units this turn.
bool canGive(const GameState& s, i16 country);

} // namespace tarkhal
