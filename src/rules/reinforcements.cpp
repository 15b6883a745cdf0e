/*
 * Derives an army's reinforcements from GameState: a base from the number of countries held, plus
 * the bonus of each continent whose whole country range it owns.
 */
#include "rules/reinforcements.h"

#include <algorithm>

namespace tarkhal {

i16 baseReinforcements(const GameState& state, i16 army) {
    const i16 n = countCountries(state, army);
    if (n == 0) return 0;
    // 14 countries give 4; 7 give 2, which is raised to the minimum of 3.
    return std::max<i16>(static_cast<i16>(n / 3), 3);
}

bool ownsContinent(const GameState& state, i16 continent, i16 army) {
    if (continent < 1 || continent > kContinents) return false;
    const auto& k = state.continents[static_cast<std::size_t>(continent)];
    // A continent whose country range falls outside 1..kCountries counts as not owned.
    if (k.first < 1 || k.last > kCountries) return false;
    for (i16 c = k.first; c <= k.last; ++c)
        if (state.countryOwner[static_cast<std::size_t>(c)] != army) return false;
    return true;
}

i16 continentBonus(const GameState& state, i16 army) {
    i16 sum = 0;
    for (i16 k = 1; k <= kContinents; ++k)
        if (ownsContinent(state, k, army))
            sum = static_cast<i16>(sum + state.continents[static_cast<std::size_t>(k)].bonus);
    return sum;
}

i16 findPlayerValue(const GameState& state, i16 army) {
    if (!isArmy(army)) return 0;
    const i16 base = baseReinforcements(state, army);
    // An army without countries gets no continent bonus either.
    if (base == 0) return 0;
    return static_cast<i16>(base + continentBonus(state, army));
}

i16 getPlayerValue(const GameState& state) {
    return findPlayerValue(state, state.playerTurn);
}

} // namespace tarkhal
