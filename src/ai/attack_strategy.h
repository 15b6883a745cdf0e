// What a computer army attacks and with what: the choice of the defending
// country in mode::ChooseDefender and of the attacking countries in mode::ChooseAttacker.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

void averageTarget(Battlefield& g, ComputerPlayers& ai);    // mode::ChooseDefender
void smartTarget(Battlefield& g, ComputerPlayers& ai);      // mode::ChooseDefender
void averageAttackers(Battlefield& g, ComputerPlayers& ai); // mode::ChooseAttacker
void smartAttackers(Battlefield& g, ComputerPlayers& ai);   // mode::ChooseAttacker
// Picks up units around firstCountry after the first attacking country.
void gatherAttackers(Battlefield& g, ComputerPlayers& ai);
// Back in mode::Idle after a breakthrough attack: bring units back, or move on.
void breakthroughFollowUp(Battlefield& g, ComputerPlayers& ai);
// Units the own countries around `target` could add to an attack from `attacker`.
int supportEstimate(const Battlefield& g, const ComputerPlayers& ai, i16 attacker, i16 target);
// A fixed liking for particular attacks; 0 for any pair not listed.
int pairBonus(const GameState& s, i16 attacker, i16 target);
// The rules the smart target choice tries in turn; each reports whether it
// clicked a target.
bool cheapestConquest(Battlefield& g, ComputerPlayers& ai);
bool bestConquest(Battlefield& g, ComputerPlayers& ai);
bool cardGrab(Battlefield& g, ComputerPlayers& ai);
// An entry country facing a continent the army does not hold keeps a third at home.
bool gateRule(const GameState& s, i16 attacker, i16 target);
// The average army's rule for attacking again from the country it conquered.
bool autoGoAgain(const GameState& s);

} // namespace tarkhal
