/*
 * Measures the board for the computer armies' choices: it walks each country's neighbour list,
 * tests who owns countries and continents, and turns unit counts into a strength threshold and
 * into values for continents and target countries. Most functions read only the GameState and
 * judge from playerTurn's side. continentValue, worthKilling and targetScore also take the
 * Battlefield for its setup options, and continentValue takes its random draw as well. Every
 * neighbour loop stops at the first 0 from neighbourAt, so a list ends at its first entry that is
 * not a country.
 */
#include "ai/board_measures.h"

#include "model/ai_math.h"
#include "model/battlefield.h"
#include "model/computer_state.h"
#include "model/war_options.h"
#include "model/world.h"
#include "rules/reinforcements.h"

#include <algorithm>
#include <cmath>

namespace tarkhal {

// Walks slots 1..slot so that an earlier non-country entry ends the list: if slot 2 holds no
// country, asking for slot 3 gives 0 even when slot 3 holds one. An invalid country or a slot
// outside 1..kNeighbourSlots also gives 0.
i16 neighbourAt(const GameState& s, i16 country, int slot) {
    if (!isCountry(country) || slot < 1 || slot > kNeighbourSlots) return 0;
    for (int k = 1; k <= slot; ++k) {
        const i16 n = s.countryRecords[ix(country)].neighbours[static_cast<std::size_t>(k)];
        if (!isCountry(n)) return 0;
        if (k == slot) return n;
    }
    return 0;
}

bool ownsCountry(const GameState& s, i16 country, i16 army) {
    return isCountry(country) && s.countryOwner[ix(country)] == army;
}

i16 score(const GameState& s, i16 country) {
    return isCountry(country) ? s.countryScore[ix(country)] : i16{0};
}

// A continent outside 1..kContinents counts as not held, so callers may pass continentOf results
// unchecked.
bool ownsContinent(const GameState& s, i16 continent) {
    return continent >= 1 && continent <= kContinents &&
           tarkhal::ownsContinent(s, continent, s.playerTurn);
}

// `except` lets the caller ignore one foreign neighbour, such as the country being attacked;
// `army` need not be playerTurn.
bool hasForeignNeighbour(const GameState& s, i16 country, i16 army, i16 except) {
    for (int k = 1; k <= kNeighbourSlots; ++k) {
        const i16 n = neighbourAt(s, country, k);
        if (n == 0) break;
        if (s.countryOwner[ix(n)] != army && n != except) return true;
    }
    return false;
}

i16 firstOwnNeighbour(const GameState& s, i16 country, i16 army) {
    for (int k = 1; k <= kNeighbourSlots; ++k) {
        const i16 n = neighbourAt(s, country, k);
        if (n == 0) break;
        if (s.countryOwner[ix(n)] == army) return n;
    }
    return 0;
}

bool hasForeignNeighbourIn(const GameState& s, i16 continent, i16 country, i16 army) {
    for (int k = 1; k <= kNeighbourSlots; ++k) {
        const i16 n = neighbourAt(s, country, k);
        if (n == 0) break;
        if (s.countryOwner[ix(n)] != army && continentOf(s, n) == continent) return true;
    }
    return false;
}

// Gives 0 when every neighbour belongs to playerTurn or the list is empty.
int strongestForeignNeighbour(const GameState& s, i16 country) {
    int best = 0;
    for (int k = 1; k <= kNeighbourSlots; ++k) {
        const i16 n = neighbourAt(s, country, k);
        if (n == 0) break;
        if (s.countryOwner[ix(n)] != s.playerTurn)
            best = std::max<int>(best, s.countryScore[ix(n)]);
    }
    return best;
}

// An empty neighbour list gives true.
bool safeEntry(const GameState& s, i16 country) {
    for (int k = 1; k <= kNeighbourSlots; ++k) {
        const i16 n = neighbourAt(s, country, k);
        if (n == 0) break;
        if (!ownsContinent(s, continentOf(s, n))) return false;
    }
    return true;
}

// Own countries count as 1 whatever their units, so the mean mostly reflects enemy strength;
// integer division truncates.
int meanCountryStrength(const GameState& s) {
    int total = 0;
    for (std::size_t c = 1; c <= kCountries; ++c)
        total += s.countryOwner[c] == s.playerTurn ? 1 : s.countryScore[c];
    return total / kCountries;
}

// Example: Increasing mode, currentCardValue 10 and mean 3 give floor(5 + 3) + 7 = 15; other modes
// give 3 + 18 = 21.
int strengthThreshold(const GameState& s) {
    if (s.cardmode == cardMode::Increasing)
        return static_cast<int>(std::floor(s.currentCardValue / 2.0 + meanCountryStrength(s))) + 7;
    return meanCountryStrength(s) + 18;
}

// The search starts at index 1 because entry 0 is not used; a country with no valid continent is
// never a gate.
bool autoIsAGate(const GameState& s, i16 country) {
    const i16 k = continentOf(s, country);
    if (k < 1 || !isCountry(country)) return false;
    const auto& entry = s.continents[ix(k)].entryCountries;
    return std::find(entry.begin() + 1, entry.end(), country) != entry.end();
}

// Each continent 1..6 matches two mission numbers; an army out of range or any other continent
// gives false.
bool missionContinent(const GameState& s, i16 continent, i16 army) {
    if (army < 1 || army > kArmies) return false;
    const i16 m = s.players[ix(army)].mission;
    switch (continent) {
    case 1:
        return m == 9 || m == 10;
    case 2:
        return m == 7 || m == 11;
    case 3:
        return m == 11 || m == 12;
    case 4:
        return m == 8 || m == 9;
    case 5:
        return m == 7 || m == 8;
    case 6:
        return m == 10 || m == 12;
    default:
        return false;
    }
}

// With setup.chkVultr, an owner of fewer than 4 countries whose hand has a second card or a kind-4
// first card is worth attacking, unless missions are on with WipeOutMissions and without
// MustCompleteOwn. With missions on, an owner of fewer than 6 countries is worth attacking when
// playerTurn's mission (1..6) names it as target.
bool worthKilling(const Battlefield& game, i16 country) {
    const GameState& s = game.state;
    if (!isCountry(country) || s.countryOwner[ix(country)] == s.playerTurn) return false;
    const i16 owner = s.countryOwner[ix(country)];
    if (owner < 1 || owner > kArmies) return false;
    int held = 0;
    for (std::size_t c = 1; c <= kCountries; ++c) held += s.countryOwner[c] == owner ? 1 : 0;
    if (game.setup.chkVultr) {
        const auto& cards = s.players[ix(owner)].cards;
        const bool richHand = cards[2] != 0 || cards[1] == 4;
        const bool wipeOutHandsAWin = s.missionsOn && !game.setup.advOption[adv::MustCompleteOwn] &&
                                      game.setup.advOption[adv::WipeOutMissions];
        if (held < 4 && richHand && !wipeOutHandsAWin) return true;
    }
    if (s.missionsOn && held < 6 && s.playerTurn >= 1 && s.playerTurn <= kArmies) {
        const i16 mission = s.players[ix(s.playerTurn)].mission;
        if (mission >= 1 && mission <= 6 && s.missions[ix(mission)].target == owner) return true;
    }
    return false;
}

// Starts from `units`, or from (threshold + units) * (25 - 4 * playersAtWar) on a mission
// continent, adds the army's units there and divides by six times all units there, in percent,
// plus 1. Example: units 5, no mission, 10 own of 30 units: 100 * 15 / 180 = 8.33, rounds to 8,
// result 9. A continent with no units gives 0.
int continentValue(Battlefield& game, i16 continent, i16 army, int units) {
    const GameState& s = game.state;
    if (continent < 1 || continent > kContinents) return 0;
    const int t = strengthThreshold(s);
    long long value = missionContinent(s, continent, army)
                          ? static_cast<long long>(t + units) * (25 - 4 * s.playersAtWar)
                          : units;
    long long all = 0;
    const auto& k = s.continents[ix(continent)];
    for (i16 c = k.first; c <= k.last; ++c) {
        if (s.countryOwner[ix(c)] == army) value += s.countryScore[ix(c)];
        all += s.countryScore[ix(c)];
    }
    if (all == 0) return 0;
    long long v = nearest(100.0 * static_cast<double>(value) / (6.0 * static_cast<double>(all)));
    if (v > 15000) v = 12000;
    int result = static_cast<int>(v + 1);
    // Above threshold 20 the value is scaled by 0.75 plus half of game.rnd().
    if (t > 20) result = nearest(result * (0.5 * game.rnd() + 0.75));
    // One worthKilling country anywhere in the continent doubles the value.
    for (i16 c = k.first; c <= k.last; ++c)
        if (worthKilling(game, c)) return 2 * result;
    return result;
}

// Starts at -10 for a country worth killing, then adds 2 once for a gate facing a continent that
// is neither AutoCountry's nor held, and 4 for each foreign neighbour in AutoCountry's continent.
// Example: a gate with two such neighbours and an unheld continent beyond scores 2 + 8 = 10.
int targetScore(const Battlefield& game, i16 country) {
    const GameState& s = game.state;
    if (!isCountry(country)) return 0;
    int score = country == 42 ? -2 : 0;
    if (worthKilling(game, country)) score -= 10;
    const i16 home = continentOf(s, s.AutoCountry);
    if (autoIsAGate(s, country)) {
        for (int k = 1; k <= kNeighbourSlots; ++k) {
            const i16 n = neighbourAt(s, country, k);
            if (n == 0) break;
            const i16 kn = continentOf(s, n);
            if (kn != home && !ownsContinent(s, kn)) {
                score += 2;
                break;
            }
        }
    }
    for (int k = 1; k <= kNeighbourSlots; ++k) {
        const i16 n = neighbourAt(s, country, k);
        if (n == 0) break;
        if (s.countryOwner[ix(n)] != s.playerTurn && continentOf(s, n) == home) score += 4;
    }
    return score;
}

// An army out of range or a boldness of 0 or less gives 1.0, so callers can divide by it.
double boldnessOf(const Battlefield& game, const ComputerPlayers& ai) {
    const i16 a = game.state.playerTurn;
    const double k = (a >= 1 && a <= kArmies) ? ai.boldness[ix(a)] : 1.0;
    return k > 0 ? k : 1.0;
}

} // namespace tarkhal
