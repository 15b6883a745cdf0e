// How a computer army acts: it clicks countries and presses buttons through
// the same handlers a human uses, and paces itself with Timer2.
#pragma once

#include "model/battlefield.h"
#include "model/computer_state.h"

namespace tarkhal {

// Clicks the country as the army's pointer (AutoCountry).
void clickCountry(Battlefield& g, i16 country);
// Clicks with transferNmbr set first. A click that would move no units only
// points at the country: the transfer buttons know no rate below 1.
void clickWith(Battlefield& g, i16 country, int units);
// A placement click, made with boolAutoPressed as a button press is.
void placeClick(Battlefield& g, i16 country, int units);

// Presses a turn button for the army: boolAutoPressed holds only for the call.
template <typename Handler> void press(Battlefield& g, Handler handler) {
    g.state.boolAutoPressed = true;
    handler(g);
    g.state.boolAutoPressed = false;
}
void pressAttack(Battlefield& g);
void pressMove(Battlefield& g);
void pressPass(Battlefield& g);
void pressExchange(Battlefield& g);

void timer2Off(Battlefield& g);
// Enables Timer2 unless the war is over (mode::WarWon and mode::VictoryShown).
void timer2On(Battlefield& g);
// Sets Timer2's interval to `multiple` × playSpeed.
void paceTimer2(Battlefield& g, int multiple);
// Drops breakthroughFrom, breakthroughTarget and breakthroughActive.
void clearBreakthroughPlan(ComputerPlayers& ai);
bool warEnded(const GameState& s);

} // namespace tarkhal
