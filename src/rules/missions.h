// Winning a war: world domination, the secret missions and the network win notice.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

void worldDominationCheck(Battlefield& g, i16 army);
// Wipe-out missions; a target lost to another army may turn the mission into 13.
void wipeOutCheck(Battlefield& g);
// Run when an army's turn begins; true when the war has been won.
bool startOfTurnCheck(Battlefield& g);

bool ownsThirdContinent(const GameState& s, i16 first, i16 second, i16 army);
// Whether army p holds what its continent mission (7..12) or mission 13
// asks for.
bool continentsHeld(const GameState& s, i16 p, i16 mission);
// The army that has won on this board: the whole world, a wipe-out mission
// whose target holds nothing, or the mission of the army whose turn it is as
// the start of its turn judges it; 0 when no army has.
i16 confirmedWinner(const GameState& s);

// For the computer players: wiping out another army's target cannot hand it the win.
bool okToKill(const Battlefield& g);
// Whether the army whose turn it is has the enemy as its wipe-out target.
bool isTarget(const GameState& s, i16 enemy);

// A win reported by another terminal: kind 1 by the victory checks, 2 at a turn start.
void gameWon(Battlefield& g, i16 kind);

} // namespace tarkhal
