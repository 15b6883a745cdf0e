/*
 * Times one full search for the army whose turn it is, then paints the chosen stored chain in that
 * army's colour and reports the node count, the chain's value and the time in a message box.
 * Afterwards it repaints every country in its own colour. The search overwrites ai.results and
 * ai.nodes, and the display reads them from there.
 */
#include "ai/planner_timing.h"

#include "ai/planner.h"
#include "model/battlefield.h"

#include <cmath>

namespace tarkhal {

std::string cmdTst1_Click(Battlefield& game, ComputerPlayers& ai, ShownChain which, i16 number) {
    GameState& s = game.state;
    const i16 army = s.playerTurn;
    // An army outside 1..kArmies has no results to show, so nothing is searched and the text is
    // empty.
    if (army < 1 || army > kArmies) return {};
    const double start = game.ports().clock.monotonicSeconds();
    fullSearch(game, ai, s.playerValue);
    const double ms = (game.ports().clock.monotonicSeconds() - start) * 1000.0;

    const PlannerResults& r = ai.results;
    // Every chain but the world's needs a number in 1..kArmies; without one, the world chain and
    // its value are shown. For Cheapest, the value shown is a cost rather than units left.
    const bool numbered = number >= 1 && number <= kArmies;
    const auto k = static_cast<std::size_t>(numbered ? number : 0);
    const StoredChain* chain = &r.world;
    int value = r.worldValue;
    if (which == ShownChain::WipeOut && numbered) {
        chain = &r.wipe[k];
        value = r.wipeValue[k];
    } else if (which == ShownChain::Continent && numbered) {
        chain = &r.continent[k];
        value = r.continentValue[k];
    } else if (which == ShownChain::Cheapest && numbered) {
        chain = &r.cheapest[k];
        value = r.cheapestCost[k];
    }

    const Rgb colour = s.players[static_cast<std::size_t>(army)].color;
    // The conquered list ends at its first entry outside 1..kCountries.
    for (i16 c : chain->conquered) {
        if (c < 1 || c > kCountries) break;
        game.view().paintCountry(c, colour);
    }
    game.view().updateMap();
    const std::string text = "Itterations: " + std::to_string(ai.nodes) +
                             ", Units Left: " + std::to_string(value) +
                             ", Time taken: " + std::to_string(std::lround(ms)) + " ms";
    game.ports().dialogs.message(text, "Tarkhal", MessageIcon::None);
    for (std::size_t c = 1; c <= kCountries; ++c)
        game.view().paintCountry(static_cast<i16>(c), s.countryColor[c]);
    game.view().refreshMap();
    return text;
}

} // namespace tarkhal
