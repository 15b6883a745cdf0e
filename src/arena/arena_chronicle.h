// What the arena tells of the dice: the chronicle of a war written to a file,
// and the luck of each player type (units lost in battle against the units the
// odds expected) for the summary, so that anyone can check the dice over
// thousands of wars.
#pragma once

#include "rules/luck_ledger.h"
#include "war/game.h"

#include <array>
#include <string>

namespace tarkhal {

// The luck of the war's armies, summed per player type 0..4.
std::array<Luck, kPlayerTypes> luckOfTypes(const Game& game);

// The chronicle's lines, a blank line and the luck ledger. False when the file
// cannot be written.
bool writeChronicle(const Game& game, const std::string& path);

} // namespace tarkhal
