/*
 * When a computer army holds the turn with boolIssueCard set and the setup screen hidden, shows a
 * message headed by that army's trimmed name and returns true; otherwise does nothing and returns
 * false. Both timers stop while the message is up.
 */
#include "ai/ai_interrupt.h"

#include "model/game.h"
#include "model/world.h"

namespace tarkhal {

bool computerWantsToKeepGoing(Game& game) {
    const GameState& s = game.state;
    if (!game.isComputerPlayer(s.playerTurn) || !s.boolIssueCard ||
        game.view().setupScreenShowing())
        return false;
    Timers& t = game.ports().timers;
    // Saved first so each timer goes back to its earlier state, and one that was off stays off.
    const bool t1 = t.enabled(TimerId::Timer1), t2 = t.enabled(TimerId::Timer2);
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    const std::string name = trimmedName(s.players[static_cast<std::size_t>(s.playerTurn)].name);
    game.ports().dialogs.message(name + game.phrases[189], game.phrases[196], MessageIcon::None);
    t.setEnabled(TimerId::Timer1, t1);
    t.setEnabled(TimerId::Timer2, t2);
    return true;
}

} // namespace tarkhal
