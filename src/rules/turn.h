// The turn engine: the turn buttons, handing the turn to the next army, the
// start of a turn, the victory checks and the test viewer.
#pragma once

#include "model/game.h"

#include <string>
#include <string_view>

namespace tarkhal {

void cmdAttack_Click(Game& g);
void cmdMove_Click(Game& g);
void cmdEnd_Click(Game& g); // Pass

// A turn button pressed for an army that is not a human here is refused
// unless the program itself presses it (boolAutoPressed).
bool buttonRefused(const Game& g);

// Next army: the next army that holds a country gets the turn, with its
// reinforcements in playerValue and mode::Placing. False when no army holds a country.
bool nextArmy(Game& g);

// Turn start, steps 1 to 4. The first turn after the board set-up greets the army.
void turnStart(Game& g);
void turnBackgrounds(Game& g);
void placingMessage(Game& g, bool firstTurn = false);

// Ends the board set-up display and hands the first turn over.
void endBoardSetupDisplay(Game& g);

// What a war leaves behind that the next one must not inherit: a half-made
// attack or move, lit turn buttons, wins waiting for a next turn, chosen cards.
// Declaring, opening and restoring a war start from here.
void clearTurnLeftovers(Game& g);

// Steps 1 and 2 of the victory display: stops the turn timers, marks the
// display as run and takes the turn record as it stood when this turn began.
// False when the display already ran for this war.
bool beginVictoryDisplay(Game& g);

// Hands the turn over again after a saved record has been restored into the
// state (opening a war, start-up, "Start turn again").
void resumeTurn(Game& g);

// World domination, then the wipe-out missions; a war ended here is announced.
void victoryChecks(Game& g);

void updateTestViewer(Game& g, std::string_view checkpoint);

} // namespace tarkhal
