// Attacks: choosing the defender and the attacking countries, picking up and
// withdrawing units, throwing the dice and conquering.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// Picking up stops at kMaxUnits, the most the conquered country can hold,
// and withdrawing at kMaxUnits on the country the units go back to; units
// that do not fit stay where they were.
void chooseDefender(Battlefield& g, i16 country);         // mode::ChooseDefender
void chooseAttackingCountry(Battlefield& g, i16 country); // mode::ChooseAttacker
void pickUpUnits(Battlefield& g, i16 country);            // mode::PickUp
void battleClick(Battlefield& g, i16 country);            // mode::Battle
void withdrawUnits(Battlefield& g, i16 country);          // mode::Withdraw

// One throw of the dice between the picked-up units and firstCountry; a
// defender left without units is conquered.
void throwDice(Battlefield& g);

// Puts the units picked up for an attack back on the army's countries:
// secondCountry first, then the others next to the defender, then any other,
// each up to kMaxUnits. Only an army without room on any country loses them.
void returnPickedUpUnits(Battlefield& g);

} // namespace tarkhal
