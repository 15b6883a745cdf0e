/*
 * Thin helpers through which a computer army acts. They set the state fields the human handlers
 * read (AutoCountry, transferNmbr, boolAutoPressed), then call those handlers. They also switch
 * and pace Timer2.
 */
#include "ai/ai_actions.h"

#include "rules/card_panel.h"
#include "rules/map_input.h"
#include "rules/turn.h"

namespace tarkhal {

void clickCountry(Battlefield& g, i16 country) {
    g.state.AutoCountry = country;
    // The clicked country travels in AutoCountry; the handler's other arguments are passed as
    // zero.
    Map1_Click(g, 0, 0, 0);
}

void clickWith(Battlefield& g, i16 country, int units) {
    if (units < 1) {
        g.state.AutoCountry = country;
        return;
    }
    // Counts above 9999 are capped, and callers pass 9999 to send all the units they can.
    g.state.transferNmbr = static_cast<i16>(units > 9999 ? 9999 : units);
    clickCountry(g, country);
}

void placeClick(Battlefield& g, i16 country, int units) {
    g.state.boolAutoPressed = true;
    clickWith(g, country, units);
    g.state.boolAutoPressed = false;
}

void pressAttack(Battlefield& g) {
    press(g, cmdAttack_Click);
}
void pressMove(Battlefield& g) {
    press(g, cmdMove_Click);
}
void pressPass(Battlefield& g) {
    press(g, cmdEnd_Click);
}
void pressExchange(Battlefield& g) {
    press(g, cmdExchange_Click);
}

void timer2Off(Battlefield& g) {
    g.ports().timers.setEnabled(TimerId::Timer2, false);
}

void timer2On(Battlefield& g) {
    // Stays off once the war is won or its victory is showing.
    g.ports().timers.setEnabled(TimerId::Timer2, !warEnded(g.state));
}

void paceTimer2(Battlefield& g, int multiple) {
    g.ports().timers.setInterval(TimerId::Timer2, multiple * g.state.playSpeed);
}

void clearBreakthroughPlan(ComputerPlayers& ai) {
    ai.breakthroughFrom = 0;
    ai.breakthroughTarget = 0;
    ai.breakthroughActive = false;
}

bool warEnded(const GameState& s) {
    return s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown;
}

} // namespace tarkhal
