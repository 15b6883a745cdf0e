#include "rules/ai_interrupt.h"

#include "model/game.h"
#include "rules/held_message.h"

namespace tarkhal {

bool computerWantsToKeepGoing(Game& game) {
    const GameState& s = game.state;
    if (!game.isComputerPlayer(s.playerTurn) || !s.boolIssueCard ||
        game.view().setupScreenShowing())
        return false;
    refusalWithTimersHeld(game, 189);
    return true;
}

} // namespace tarkhal
