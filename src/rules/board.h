// Small reads and writes of the board shared by the rule modules: own
// neighbours, units and who may act at this terminal (checked reads in model/board_reads.h).
#pragma once

#include "model/battlefield.h"
#include "model/board_reads.h"

#include <cstddef>

namespace tarkhal {

// Has own neighbour: some country in c's list is held by the army.
bool hasOwnNeighbour(const GameState& s, i16 c, i16 army);

// Sets a country's units and repaints its number.
void setUnits(Battlefield& g, i16 c, int units);

// The record of the army whose turn it is (slot 0, which the rules never use,
// when playerTurn is out of range).
PlayerRecord& currentArmy(GameState& s);
const PlayerRecord& currentArmy(const GameState& s);

// A human (type 0) army controlled at this terminal.
bool isHumanHere(const Battlefield& g, i16 army);

bool warOver(const GameState& s); // mode::WarWon or mode::VictoryShown

// Turn buttons on/off: Attack also needs attackAllowed; in mode::MustTrade, after a win
// and for any army that is not a human here all three are off.
void turnButtons(Battlefield& g, bool on);
// "Turn buttons on when the fifth card slot is empty and nothing is picked up".
void turnButtonsWhenFree(Battlefield& g);

// The units a click moves: transferNmbr, never below 1.
int transferRate(const GameState& s);

// How soon another terminal must hear of a changed country: a unit number
// drawn, a step of an attack or a move, a conquest. The refresh rate is the
// least priority that sends an update at once.
constexpr int kPriorityUnits = 0;
constexpr int kPriorityStep = 1;
constexpr int kPriorityConquest = 2;
void markChanged(Battlefield& g, i16 country, int priority);
void offerUpdate(Battlefield& g);

Timers& timers(Battlefield& g);

// Rounds to the nearest whole number, halves to even.
double roundToEven(double x);

} // namespace tarkhal
