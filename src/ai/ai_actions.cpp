#include "ai/ai_actions.h"

#include "rules/card_panel.h"
#include "rules/map_input.h"
#include "rules/turn.h"

namespace tarkhal {

void clickCountry(Game& g, i16 country) {
    g.state.AutoCountry = country;
    Map1_Click(g, 0, 0, 0);
}

void clickWith(Game& g, i16 country, int units) {
    if (units < 1) {
        g.state.AutoCountry = country;
        return;
    }
    g.state.transferNmbr = static_cast<i16>(units > 9999 ? 9999 : units);
    clickCountry(g, country);
}

void placeClick(Game& g, i16 country, int units) {
    g.state.boolAutoPressed = true;
    clickWith(g, country, units);
    g.state.boolAutoPressed = false;
}

void pressAttack(Game& g) {
    press(g, cmdAttack_Click);
}
void pressMove(Game& g) {
    press(g, cmdMove_Click);
}
void pressPass(Game& g) {
    press(g, cmdEnd_Click);
}
void pressExchange(Game& g) {
    press(g, cmdExchange_Click);
}

void timer2Off(Game& g) {
    g.ports().timers.setEnabled(TimerId::Timer2, false);
}

void timer2On(Game& g) {
    g.ports().timers.setEnabled(TimerId::Timer2, !warEnded(g.state));
}

void paceTimer2(Game& g, int multiple) {
    g.ports().timers.setInterval(TimerId::Timer2, multiple * g.state.playSpeed);
}

void clearBreakthroughPlan(Game& g) {
    g.ai.breakthroughFrom = 0;
    g.ai.breakthroughTarget = 0;
    g.ai.breakthroughActive = false;
}

bool warEnded(const GameState& s) {
    return s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown;
}

} // namespace tarkhal
