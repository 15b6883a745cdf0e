/*
 * Sets up a war table and plays one computer war on it, tick by tick. WarTable's constructor seeds
 * the random source and the clock from the same seed, builds the world and its missions, then
 * routes every clock tick to timerTick. playWar declares the war, steps the clock until the war is
 * won or a bound is reached, keeps the first broken invariant, and reads the winner off the
 * victory text.
 */
#include "war_runner.h"

#include "ai/computer_turn.h"
#include "ai_world.h"
#include "model/world.h"
#include "war/timer_ticks.h"

namespace tarkhal::test {

WarTable::WarTable(std::uint64_t seed) {
    random.seed(seed);
    // The clock is seeded from the same number as the random source, so one seed replays the whole
    // war.
    clock.setSeedBase(seed);
    game.phrases.build(kEnglish);
    buildTestWorld(game.state);
    applyArmyNames(game.state, game.phrases);
    buildMissions(game.state, game.phrases);
    game.drawBoldness();
    exportMapToPlanner(game, game.ai);
    observers.installOn(game);
    // From here on, each clock.step() ends up in timerTick; playWar relies on this.
    clock.setHandler([this](TimerId id) { timerTick(game, id); });
}

std::string brokenInvariant(const WarTable& table) {
    return tarkhal::brokenInvariant(table.game.state, table.view.anyOn());
}

void declareWar(WarTable& table, const WarOptions& o) {
    (void)declareArenaWar(table.game, o);
}

WarResult playWar(std::uint64_t seed, const WarOptions& o, int maxTurns) {
    auto table = std::make_unique<WarTable>(seed);
    Game& game = table->game;
    declareWar(*table, o);
    WarResult r;
    GameState& s = game.state;
    i16 lastTurn = s.playerTurn;
    bool started = false;
    // A turn that never ends would never count: the ticks are bounded too.
    const long long maxTicks = 400LL * maxTurns;
    while (r.turns < maxTurns && r.ticks < maxTicks && table->clock.step()) {
        ++r.ticks;
        // The end modes only count once warStarting has been seen false; started then stays true.
        if (!s.warStarting) started = true;
        // A turn is counted on each change of playerTurn, so 1→2→1 counts two turns.
        if (s.playerTurn != lastTurn) {
            ++r.turns;
            lastTurn = s.playerTurn;
        }
        // Only the first fault is kept, and the war goes on after it.
        if (r.fault.empty()) r.fault = brokenInvariant(*table);
        if (started && (s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown)) {
            r.ended = true;
            break;
        }
    }
    r.draws = table->random.draws();
    // The announcement of a won war begins with the winner's name.
    if (r.ended)
        for (i16 a = 1; a <= kArmies; ++a)
            if (s.winText.rfind(s.players[static_cast<std::size_t>(a)].name, 0) == 0) r.winner = a;
    return r;
}

} // namespace tarkhal::test
