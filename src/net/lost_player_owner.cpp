#include "net/lost_player_owner.h"

#include "ai/computer_turn.h"
#include "rules/board.h"
#include "rules/turn.h"
#include "setup/setup_screen.h"

namespace tarkhal {

void lostPlayerOwner(Battlefield& game, i16 terminal) {
    GameState& s = game.state;
    const bool inWar = !game.setup.visible;
    bool turnLost = false;
    {
        // Taking the armies over is no news for the other terminals.
        const i16 roleBefore = game.seat.networkRole;
        game.seat.networkRole = role::Alone;
        for (i16 army = 1; army <= kArmies; ++army) {
            const auto a = static_cast<std::size_t>(army);
            if (game.seat.playerOwner[a] != terminal) continue;
            game.seat.playerOwner[a] = 0;
            unlockPlayerList(game, army);
            if (inWar) s.players[a].playerType = kRemotePlayer;
            turnLost |= army == s.playerTurn;
        }
        game.seat.networkRole = roleBefore;
    }
    if (inWar && turnLost && !warOver(s)) {
        // The pass runs networked, so that the other clients are sent the turn
        // that follows; without that they would wait for the army that left.
        const i16 passer = s.playerTurn;
        s.boolAutoPressed = true;
        cmdEnd_Click(game);
        s.boolAutoPressed = false;
        // A pass refused (five cards to trade first) leaves the turn here: the
        // computer player takes it up.
        if (s.playerTurn == passer && playedByComputerHere(game))
            game.hooks.startComputerTurn(game);
    }
    game.setup.setupChanged = false;
}

} // namespace tarkhal
