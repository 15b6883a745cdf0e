// The turn engine's hooks that the window answers: the victory display,
// dissolved onto the map once a war is won. Calls it does not answer go on
// to the hooks installed before it.
#pragma once

#include "model/turn_hooks.h"

#include <functional>

namespace tarkhal {

class BoardView;
class Game;

class VictoryRun final : public TurnHooks {
  public:
    VictoryRun(BoardView& board, const Game& game) : board_(board), game_(game) {}

    void startVictoryDisplay(Battlefield& game) override;
    // Called once the victory is shown, unless the same setup goes to war again at once.
    std::function<void()> afterVictory;

  private:
    BoardView& board_;
    const Game& game_; // for the language of the victory picture
};

} // namespace tarkhal
