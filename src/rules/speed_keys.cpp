/*
 * Keyboard control of speed and pause. '-' slows and '+' speeds up both computer play (playSpeed,
 * Timer2) and the dice (diceSpeed, Timer1), each side stopping at its own limit; scaleTimer
 * applies the new interval at once. 'p' toggles the pause through pausePlay, which saves the
 * timers' enabled flags and event log positions and restores them on resume.
 */
#include "rules/speed_keys.h"

#include "lang/phrase_ids.h"
#include "rules/board.h"
#include "rules/say.h"

namespace tarkhal {

namespace {

int scaled(int value, double factor) {
    return static_cast<int>(roundToEven(value * factor));
}

// A new interval applies at once: a running timer is stopped and started again.
void scaleTimer(Timers& t, TimerId id, double factor) {
    int ms = scaled(t.interval(id), factor);
    // Example: an interval of 3 sped up gives about 2, which falls below 3 and becomes 1.
    if (ms < 3) ms = 1;
    t.setInterval(id, ms);
    if (t.enabled(id)) {
        t.setEnabled(id, false);
        t.setEnabled(id, true);
    }
}

} // namespace

void Form_KeyPress(Battlefield& g, char key) {
    GameState& s = g.state;
    double computer = 1, dice = 1;
    switch (key) {
    case '-':
    case '_':
        // Slowing stops at 300 and speeding stops below 4, each speed checked on its own.
        computer = s.playSpeed >= 300 ? 1 : 1.5;
        dice = s.diceSpeed >= 300 ? 1 : 1.5;
        break;
    case '+':
    case '=':
        computer = s.playSpeed < 4 ? 1 : 0.66666;
        dice = s.diceSpeed < 4 ? 1 : 0.66666;
        break;
    case 'p':
    case 'P':
        pausePlay(g, false);
        return;
    default:
        break;
    }
    // Any other key leaves both factors at 1, yet still runs the scaling, which restarts a running
    // timer.
    s.playSpeed = static_cast<i16>(scaled(s.playSpeed, computer));
    s.diceSpeed = static_cast<i16>(scaled(s.diceSpeed, dice));
    scaleTimer(timers(g), TimerId::Timer2, computer);
    scaleTimer(timers(g), TimerId::Timer1, dice);
}

void pausePlay(Battlefield& g, bool stopNow) {
    GameState& s = g.state;
    Timers& t = timers(g);
    // A networked terminal may pause only while it controls the army whose turn it is.
    if (g.seat.networkRole != role::Alone && !g.controlsArmy(s.playerTurn)) return;
    const bool running = t.enabled(TimerId::Timer1) || t.enabled(TimerId::Timer2);
    // A timer running again means play resumed without this handler, so this press starts a new
    // pause.
    if (s.paused && running) s.paused = false; // the pause was overtaken
    if (s.paused) {
        // stopNow only keeps an existing pause in place; it never resumes.
        if (!stopNow) {
            if (s.currentMode == mode::BoardSetup)
                Say(g).clear();
            else if (g.eventLog.bytes() == s.logOfPause)
                showLog(g.eventLog, s.logBeforePause, s, g.phrases, g.view());
            s.paused = false;
            t.setEnabled(TimerId::Timer1, s.pausedTimer1);
            t.setEnabled(TimerId::Timer2, s.pausedTimer2);
        }
    } else {
        s.paused = true;
        s.pausedTimer1 = t.enabled(TimerId::Timer1);
        s.pausedTimer2 = t.enabled(TimerId::Timer2);
        t.setEnabled(TimerId::Timer1, false);
        t.setEnabled(TimerId::Timer2, false);
        s.logBeforePause = g.eventLog.bytes();
        Say(g).clear(true).boldOn().large().phrase(phrase::Paused, true).normal().boldOff();
        // logOfPause marks the log length right after the pause message, for the check on resume.
        s.logOfPause = g.eventLog.bytes();
    }
    offerUpdate(g);
}

} // namespace tarkhal
