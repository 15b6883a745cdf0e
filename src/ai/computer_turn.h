// The computer turn: one small step per tick of Timer2, chosen by currentMode
// and performed through the handlers a human uses.
#pragma once

namespace tarkhal {

class Game;

// Starts Timer2 for the army whose turn it is, if the computer plays it here.
void startComputerTurn(Game& g);
void Timer2_Timer(Game& g);
void computerTimerTick(Game& g);
void computerStep(Game& g);
// Whether this terminal's computer plays the army: computer types, and a
// remote player's army that is played here.
bool playedByComputerHere(const Game& g);

} // namespace tarkhal
