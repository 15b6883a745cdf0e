// The observers of the turn engine that every war played here installs: the
// war record, then the computer players.
#pragma once

#include "ai/computer_hooks.h"
#include "model/game.h"
#include "setup/war_record.h"

namespace tarkhal {

struct WarObservers {
    WarRecordHooks record;
    ComputerTurnHooks computer;
    void installOn(Game& game) {
        game.hooks.add(record);
        game.hooks.add(computer);
    }
};

} // namespace tarkhal
