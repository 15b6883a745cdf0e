// A made-up world of 42 countries for the computer players' tests: the
// continents of the game, each with its entry countries, and neighbour lists
// written out here so the tests need no data file.
#pragma once

#include "support/fake_ports.h"
#include "war/game.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace tarkhal::test {

// Neighbour lists, continents, army names and missions of the test world.
void buildTestWorld(GameState& state);

// Gives every country to `army` with `units` units.
void giveAll(GameState& state, i16 army, i16 units);
// Gives the listed (country, units) to `army`.
void give(GameState& state, i16 army, std::initializer_list<std::pair<i16, i16>> countries);

// A war object on fake ports holding the test world, with the planner's map
// exported and every army's boldness 1.
struct AiGame {
    std::unique_ptr<TestGame> t = std::make_unique<TestGame>();
    Game& game = t->game;
    GameState& s = game.state;
    AiGame();
};

} // namespace tarkhal::test
