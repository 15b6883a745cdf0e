// The turn engine: the turn buttons, handing the turn to the next army, the
// start of a turn, the victory checks and the test viewer.
#pragma once

#include "model/battlefield.h"

#include <string>
#include <string_view>

namespace tarkhal {

void cmdAttack_Click(Battlefield& g);
void cmdMove_Click(Battlefield& g);
void cmdEnd_Click(Battlefield& g); // Pass

// A turn button pressed for an army that is not a human here is refused
// unless the program itself presses it (boolAutoPressed).
bool buttonRefused(const GameState& s);

// Next army: the next army that holds a country gets the turn, with its
// reinforcements in playerValue and mode::Placing. False when no army holds a country.
bool nextArmy(Battlefield& g);

// Turn start, steps 1 to 4. The first turn after the board set-up greets the army.
void turnStart(Battlefield& g);
void turnBackgrounds(Battlefield& g);
void placingMessage(Battlefield& g, bool firstTurn = false);

// Ends the board set-up display and hands the first turn over.
void endBoardSetupDisplay(Battlefield& g);

// What a war leaves behind that the next one must not inherit: a half-made
// attack or move, lit turn buttons, wins waiting for a next turn, chosen cards.
// Declaring, opening and restoring a war start from here.
void clearTurnLeftovers(Battlefield& g);

// Steps 1 and 2 of the victory display: stops the turn timers, marks the
// display as run and takes the turn record as it stood when this turn began.
// False when the display already ran for this war.
bool beginVictoryDisplay(Battlefield& g);

// Hands the turn over again after a saved record has been restored into the
// state (opening a war, start-up, "Start turn again").
void resumeTurn(Battlefield& g);

// World domination, then the wipe-out missions; a war ended here is announced.
void victoryChecks(Battlefield& g);

void updateTestViewer(Battlefield& g, std::string_view checkpoint);

} // namespace tarkhal
