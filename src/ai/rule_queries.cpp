/*
 * Answers rule questions for the planner from the game's setup and state alone: what a card set is
 * worth, and when wiping out an army is allowed or aimed at.
 */
#include "ai/rule_queries.h"

#include "model/game.h"

#include <algorithm>

namespace tarkhal {

int cardSetValue(Game& game, i16 a, i16 b, i16 c) {
    const GameState& s = game.state;
    const bool increasing = s.cardmode == 2;
    std::array<i16, 3> k{a, b, c};
    // Sorting descending puts any wild (kind 4) first, so 3,2,1 is the only all-different order to
    // test.
    std::sort(k.begin(), k.end(), std::greater<>());
    const int wild = static_cast<int>(std::count(k.begin(), k.end(), i16{4}));
    if (wild > 0) {
        if (increasing) return s.currentCardValue;
        const bool allDifferent = k[0] != k[1] && k[1] != k[2];
        if (allDifferent || wild >= 2) return 10;
        // A wild with a pair takes the pair's value: 4,2,2 gives k[1] = 2, so 6, the same as three
        // 2s (2 + 2×2).
        return k[1] == 1 ? 4 : k[1] == 2 ? 6 : 8;
    }
    if (k[0] == k[1] && k[1] == k[2] && k[0] >= 1 && k[0] <= 3)
        return increasing ? s.currentCardValue : 2 + 2 * k[0];
    if (k[0] == 3 && k[1] == 2 && k[2] == 1) return increasing ? s.currentCardValue : 10;
    return 0;
}

bool plannerMayWipeOut(const Game& game) {
    return game.setup.advOption[2] || !game.state.missionsOn;
}

bool plannerIsTarget(const Game& game, i16 army) {
    const GameState& s = game.state;
    if (!s.missionsOn || s.playerTurn < 1 || s.playerTurn > kArmies) return false;
    const i16 mission = s.players[static_cast<std::size_t>(s.playerTurn)].mission;
    return mission >= 1 && mission <= 6 && mission == army;
}

} // namespace tarkhal
