/*
 * Applies the country editor to the war: it reads the units box and writes a country's units,
 * owner and colour.
 */
#include "rules/edit_map.h"

#include "rules/board.h"

#include <algorithm>
#include <charconv>

namespace tarkhal {

i16 editorUnits(const std::string& text) {
    int units = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, units);
    // The whole text must be a number: "12a", "0" and "1000" all give 1.
    if (ec != std::errc{} || at != end || units <= 0 || units >= 1000) return 1;
    return static_cast<i16>(units);
}

void editMap(Battlefield& g, i16 editCntry, i16 newScore, i16 newOwner) {
    GameState& s = g.state;
    if (!isCountry(editCntry) || !isArmy(newOwner)) return;
    const auto c = static_cast<std::size_t>(editCntry);
    s.countryScore[c] = newScore;
    s.countryOwner[c] = newOwner;
    s.countryColor[c] = s.players[static_cast<std::size_t>(newOwner)].color;
    g.view().refreshMap();
    // The record of this turn's start, as the army before it would leave it.
    const i16 turn = std::max<i16>(s.playerTurn, 1);
    g.hooks.saveTurnRecord(g, static_cast<i16>(turn - 1));
}

} // namespace tarkhal
