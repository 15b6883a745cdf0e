// The expert computer player's thinking in the window. The decision of the
// step to come is worked out on a thread of its own, on a copy of the war,
// while the window paints, answers its menus and pauses; the computer
// players' timer waits for it, and the step then takes it as it is. The war
// comes out as it would without the thread.
#pragma once

#include "ai/quiet_war.h"

#include <QObject>

#include <memory>
#include <thread>

namespace tarkhal {

class Game;

class ExpertThinker final : public QObject {
    Q_OBJECT
  public:
    explicit ExpertThinker(Game& game);
    ~ExpertThinker() override;

    // Before a tick of the computer players' timer: true when the tick must
    // wait, a decision of the expert being worked out for it.
    bool holdsTick();
    bool thinking() const { return worker_.joinable(); }

  private:
    void finished();

    Game& game_;
    std::unique_ptr<QuietWar> copy_;
    ExpertAnswer answer_;
    std::thread worker_;
};

} // namespace tarkhal
