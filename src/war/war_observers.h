// The observers of the turn engine that every war played here installs: the
// war record, then the computer players.
#pragma once

#include "ai/computer_hooks.h"
#include "setup/war_record.h"
#include "war/game.h"

namespace tarkhal {

struct WarObservers {
    explicit WarObservers(Game& game) : computer(game.ai) {}
    WarRecordHooks record;
    ComputerTurnHooks computer;
    void installOn(Game& game) {
        game.hooks.add(record);
        game.hooks.add(computer);
    }
};

} // namespace tarkhal
