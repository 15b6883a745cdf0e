/*
 * Shows the victory once a war is won. It first measures how much dissolving this machine manages
 * before a 1700 ms timer fires, then dissolves the win picture onto the map at a density derived
 * from that count, and finally writes the winner's text. Control then returns through
 * afterVictory, or, with the auto restart cheat, both turn timers stop and the same setup goes to
 * war again.
 */
#include "ui/victory_run.h"

#include "display/victory_display.h"
#include "rules/board.h"
#include "rules/turn.h"
#include "setup/declare_war.h"
#include "ui/board_view.h"
#include "ui/info_panel.h"
#include "ui/map_widget.h"
#include "war/game.h"

namespace tarkhal {

void VictoryRun::startVictoryDisplay(Battlefield& g) {
    GameState& s = g.state;
    Timers& t = g.ports().timers;
    // When beginVictoryDisplay refuses, nothing is drawn and afterVictory is not called.
    if (!beginVictoryDisplay(g)) return;

    // The dissolve is as dense as this machine manages in the measured time.
    MapWidget* map = board_.mapWidget();
    // The hooks give the display random draws, tell it whether the speed timer has fired, and
    // repaint the map while pending events run, so the window keeps answering during the dissolve.
    VictoryHooks hooks{
        [&g] { return g.rnd(); },
        [&s] { return s.speedTimerFired; },
        [&g, map] {
            map->update();
            g.ports().events.letPendingEventsRun();
        },
    };
    // The flag is cleared before the timer starts, so an earlier firing cannot end the measurement
    // at once.
    s.speedTimerFired = false;
    t.setInterval(TimerId::tmrFindCPUspeed, 1700);
    t.setEnabled(TimerId::tmrFindCPUspeed, true);
    QImage& picture = board_.renderer().map();
    const std::int64_t count = measureVictorySpeed(picture, hooks);
    dissolveVictory(picture, board_.renderer().winPicture(game_.language), victoryDensity(count),
                    hooks);
    map->update();
    EventPiece won;
    won.text = s.winText;
    won.lineEnd = true;
    board_.drawPiece(won);

    // "onandon": the same setup goes to war again at once.
    if (!g.cheats.autoRestart) {
        if (afterVictory) afterVictory();
        return;
    }
    g.ports().events.letPendingEventsRun();
    // Both turn timers are stopped before cmdSetupOk_Click starts the same setup again.
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    cmdSetupOk_Click(g);
}

} // namespace tarkhal
