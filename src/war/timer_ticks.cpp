/*
 * Routes each named timer's tick to its handler. Timer2 also receives the computer players'
 * memory, and the watchdog tick goes through the game's installed turn hooks. An id with no case
 * here does nothing.
 */
#include "war/timer_ticks.h"

#include "ai/computer_turn.h"
#include "setup/board_timer.h"
#include "setup/declare_war.h"
#include "setup/spinners.h"
#include "war/game.h"

namespace tarkhal {

void timerTick(Game& game, TimerId id) {
    switch (id) {
    case TimerId::Timer1:
        Timer1_Timer(game);
        break;
    case TimerId::Timer2:
        Timer2_Timer(game, game.ai);
        break; // computer turns
    case TimerId::Timer3:
        Timer3_Timer(game);
        break; // setup spinners held down
    case TimerId::tmrFindCPUspeed:
        tmrFindCPUspeed_Timer(game);
        break;
    case TimerId::TimerWatch:
        game.hooks.watchdogTick(game);
        break;
    }
}

} // namespace tarkhal
