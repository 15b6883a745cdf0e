// The whole-war check: whether the rules can play a war from a state. War
// files and the states other terminals send pass this one check, so that a
// state no terminal can play never reaches the board.
#pragma once

#include "model/game_state.h"

#include <optional>
#include <string>

namespace tarkhal {

// The hands and the pack: cards fill each hand from its first slot, and no
// kind is held and in the pack more often than the pack was made with. The
// value of a set rises to the maximum and stops there.
std::optional<std::string> cardsFault(const GameState& s);

// A war in play: the cards as above; the armies at war counted right; every
// country held by an army at war with at least one unit and no more than a
// country can hold; missions only with missions on, each of an army at war
// and aimed at another army at war.
std::optional<std::string> warStateFault(const GameState& s);

// A war being played, as another terminal sends it: the check above, the
// turn with an army that holds a country, and a war over only with a winner
// the rules confirm on the board.
std::optional<std::string> stateInPlayFault(const GameState& s);

} // namespace tarkhal
