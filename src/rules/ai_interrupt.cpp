/*
 * Shows the keep-going refusal with timers held only when it is a computer army's turn, a card is
 * owed for a conquest, and the setup screen is hidden.
 */
#include "rules/ai_interrupt.h"

#include "lang/phrase_ids.h"
#include "model/battlefield.h"
#include "rules/held_message.h"

namespace tarkhal {

bool computerWantsToKeepGoing(Battlefield& game) {
    const GameState& s = game.state;
    if (!game.isComputerPlayer(s.playerTurn) || !s.boolIssueCard ||
        game.view().setupScreenShowing())
        return false;
    refusalWithTimersHeld(game, phrase::WantsToKeepGoing);
    return true;
}

} // namespace tarkhal
