/*
 * Plays twelve seeded wars of six computer armies and keeps copies of the state at turn changes,
 * for the planner's searches.
 */
#include "arena/planner_boards.h"

#include "arena/war_table.h"
#include "rules/board.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"

#include <memory>

namespace tarkhal {

std::vector<GameState> plannerBoards(const std::string& worldFolder) {
    constexpr std::uint64_t kWars = 12;
    constexpr int kFirstTurn = 20, kLastTurn = 120;
    std::vector<GameState> boards;
    for (std::uint64_t seed = 1; seed <= kWars; ++seed) {
        // A whole game is too large for the stack.
        const auto t = std::make_unique<WarTable>(seed, worldFolder);
        if (!t->worldLoaded) return {};
        SetupModel& m = t->game.setup;
        for (std::size_t a = 0; a < kArmies; ++a) {
            // Each army is given seven countries; the types alternate Average and Smart.
            m.plrStrt[a] = 7;
            m.playerSelect[a] =
                positionOfPlayerType(a % 2 == 0 ? kAverageComputer : kSmartComputer);
        }
        cardOption_Click(t->game, static_cast<i16>(seed % 3));
        setFastWar(t->game, true);
        setFastDice(t->game, true);
        cmdSetupOk_Click(t->game);
        const GameState& s = t->game.state;
        int turns = 0;
        i16 last = s.playerTurn;
        // A turn counts each time playerTurn changes after the war has started. Because s is a
        // reference, push_back copies the live state at that hand-over, from the 20th change to
        // the 120th, or until the clock has nothing left or the war ends.
        while (turns < kLastTurn && t->clock.step()) {
            if (warOver(s)) break;
            if (s.playerTurn == last || s.warStarting) continue;
            last = s.playerTurn;
            if (++turns >= kFirstTurn) boards.push_back(s);
        }
    }
    return boards;
}

} // namespace tarkhal
