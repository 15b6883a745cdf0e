// The computer turn: one small step per tick of Timer2, chosen by currentMode
// and performed through the handlers a human uses.
#pragma once

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

// After this many steps in a row that leave the board as it was, a computer
// army passes: its turn is going nowhere (a move the rules keep refusing, say,
// on a map whose neighbour lists disagree). Real turns change the board every
// few steps (never more than 6 steps in a row over thousands of arena wars,
// and a whole turn takes at most about 430 steps), so no real war reaches it.
constexpr int kStepsWithoutChange = 100;

// Starts Timer2 for the army whose turn it is, if the computer plays it here.
void startComputerTurn(Battlefield& g, ComputerPlayers& ai);
void Timer2_Timer(Battlefield& g, ComputerPlayers& ai);
void computerTimerTick(Battlefield& g, ComputerPlayers& ai);
// One step; a step that finds the board unchanged for kStepsWithoutChange
// steps in a row passes instead.
void computerStep(Battlefield& g, ComputerPlayers& ai);
// Whether this terminal's computer plays the army: computer types, and a
// remote player's army that is played here.
bool playedByComputerHere(const Battlefield& g);

} // namespace tarkhal
