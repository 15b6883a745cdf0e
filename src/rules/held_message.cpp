/*
 * Shows message boxes with both war timers stopped, then restores each timer's previous enabled
 * state.
 */
#include "rules/held_message.h"

#include "lang/phrase_ids.h"
#include "model/world.h"
#include "rules/board.h"

namespace tarkhal {

namespace {

template <typename Show> void withTimersHeld(Battlefield& g, Show show) {
    Timers& t = timers(g);
    // The previous states are kept so that a timer that was off stays off afterwards.
    const bool t1 = t.enabled(TimerId::Timer1), t2 = t.enabled(TimerId::Timer2);
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    show();
    t.setEnabled(TimerId::Timer1, t1);
    t.setEnabled(TimerId::Timer2, t2);
}

} // namespace

void messageWithTimersHeld(Battlefield& g, const std::string& text, const std::string& title) {
    withTimersHeld(g, [&] { g.ports().dialogs.message(text, title, MessageIcon::None); });
}

void refusalWithTimersHeld(Battlefield& g, int phrase) {
    // The army's trimmed name comes straight before the phrase.
    const std::string text = trimmedName(currentArmy(g.state).name) + g.phrases[phrase];
    withTimersHeld(g, [&] {
        g.ports().dialogs.messageAlignedRight(text, g.phrases[phrase::InterruptRequest]);
    });
}

} // namespace tarkhal
