/*
 * Handles each Timer1 tick according to currentMode. A won war gets its victory display, the board
 * set-up paints one dealt country, and automatic dice throw once and stop the timer when the
 * attack stops. Any other mode switches the timer off and turns the buttons back on.
 * finishBoardSetupDisplay runs the rest of the set-up at once.
 */
#include "setup/board_timer.h"

#include "rules/attack.h"
#include "rules/board.h"
#include "rules/turn.h"
#include "setup/board_setup.h"

namespace tarkhal {

void Timer1_Timer(Battlefield& g) {
    GameState& s = g.state;
    Timers& t = timers(g);
    updateTestViewer(g, "Start T1");
    // warStarting holds back the victory and dice branches while a war is being set up.
    if (s.currentMode == mode::WarWon && !s.warStarting) {
        t.setEnabled(TimerId::Timer1, false);
        s.currentMode = mode::VictoryShown;
        g.hooks.startVictoryDisplay(g);
    } else if (s.currentMode == mode::BoardSetup) {
        if (boardSetupTick(g)) endBoardSetupDisplay(g);
    } else if (s.currentMode == mode::AutoThrows && !s.warStarting) {
        throwDice(g);
        // throwDice may leave AutoThrows, and the follow-up steps run only while it has not.
        if (s.currentMode == mode::AutoThrows) {
            // With pickUp at 0 after the throw, the buttons come back, the timer stops and Attack
            // is pressed again.
            if (s.pickUp == 0) {
                turnButtons(g, true);
                t.setEnabled(TimerId::Timer1, false);
                cmdAttack_Click(g);
            }
            if (s.firstCountry == 0) {
                turnButtons(g, true);
                t.setEnabled(TimerId::Timer1, false);
            }
            victoryChecks(g);
        }
        if (s.currentMode == mode::WarWon) {
            // A war just won keeps Timer1 running; 1700 ms later the WarWon branch starts the
            // victory display.
            t.setInterval(TimerId::Timer1, 1700); // the next tick shows the victory
        } else if (s.currentMode != mode::AutoThrows) {
            t.setEnabled(TimerId::Timer1, false);
            turnButtonsWhenFree(g);
        }
        offerUpdate(g);
    } else if (!s.warStarting) {
        t.setEnabled(TimerId::Timer1, false);
        turnButtonsWhenFree(g);
    }
    updateTestViewer(g, "End T1");
}

void finishBoardSetupDisplay(Battlefield& g) {
    if (!g.state.warStarting) return;
    // Each call paints one country, and the loop ends once boardSetupTick reports the whole deal
    // shown.
    while (!boardSetupTick(g)) {
    }
    endBoardSetupDisplay(g);
}

} // namespace tarkhal
