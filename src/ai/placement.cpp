/*
 * Chooses where a computer army's reinforcements go, through placeClick. smartPlacement tries
 * these in order: an own neighbour of the conquest plan's current country; a share of the units on
 * needy entry countries of held continents; for smart and expert armies, a launch point into the
 * most valuable continent; and a random own border country. averagePlacement uses only the last.
 * launchPoint records the continent it aims at in attackContinent.
 */
#include "ai/placement.h"

#include "ai/ai_actions.h"
#include "ai/board_measures.h"
#include "ai/planner.h"
#include "model/ai_math.h"
#include "model/board_reads.h"
#include "model/world.h"

#include <climits>
#include <cmath>
#include <vector>

namespace tarkhal {

namespace {

// Attempts 500 random countries; true when one took the units.
bool placeOnRandomBorder(Battlefield& g) {
    const GameState& s = g.state;
    for (int attempt = 0; attempt < 500; ++attempt) {
        // For rnd between 0 and 1 this gives countries 1 to 42. Countries may repeat, and after
        // 500 misses it gives up.
        const auto c = static_cast<i16>(nearest(41 * g.rnd() + 1));
        if (ownsCountry(s, c, s.playerTurn) && hasForeignNeighbour(s, c, s.playerTurn, 0)) {
            placeClick(g, c, 9999);
            return true;
        }
    }
    return false;
}

bool placeNextToPlan(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // The plan is searched with the reinforcements still to place plus the units picked up.
    if (!planSearch(g, ai, s.playerValue + s.pickUp)) return false;
    ConquestPlan& plan = ai.conquestPlan;
    const i16 first = plan.countries[ix(plan.position)];
    for (int attempt = 0; attempt < 32; ++attempt) {
        // A random slot from 1 to 6; empty slots and enemy neighbours are retried, up to 32 times.
        const int slot = nearest(5 * g.rnd()) + 1;
        const i16 n = neighbourAt(s, first, slot);
        if (n != 0 && ownsCountry(s, n, s.playerTurn)) {
            placeClick(g, n, 9999);
            return true;
        }
    }
    // With no own neighbour found, the plan is dropped so later steps do not keep aiming at it.
    plan.active = false;
    plan.position = 0;
    plan.countries[0] = 0;
    return false;
}

// Reinforces the entry countries of the continents the army holds.
void reinforceEntries(Battlefield& g, ComputerPlayers& ai) {
    const GameState& s = g.state;
    const int threshold = strengthThreshold(s);
    std::array<i16, 32> list{};
    int count = 0;
    i16 best = 0;
    int bestNeed = 0;
    for (std::size_t r = 1; r <= kContinents; ++r) {
        const i16 k = s.continentOrder[r];
        if (!ownsContinent(s, k)) continue;
        const auto& entries = s.continents[ix(k)].entryCountries;
        for (std::size_t slot = 1; slot <= 5 && entries[slot] != 0; ++slot) {
            const i16 e = entries[slot];
            const int u = score(s, e);
            int need;
            // An entry below threshold + 1 needs nothing if safeEntry holds; otherwise it needs
            // the card value over boldness plus the mean country strength. A stronger entry needs
            // whatever its strongest enemy neighbour has over it.
            if (u < threshold + 1) {
                need = safeEntry(s, e)
                           ? 0
                           : static_cast<int>(std::floor(s.currentCardValue / boldnessOf(g, ai) +
                                                         meanCountryStrength(s))) +
                                 1;
            } else {
                need = strongestForeignNeighbour(s, e) - u;
                if (need < 1) need = 0;
            }
            // At most 32 entries are listed. best is the entry with the greatest need, the first
            // one on a tie.
            if (need <= 0 || count >= static_cast<int>(list.size())) continue;
            list[ix(count++)] = e;
            if (need > bestNeed) {
                best = e;
                bestNeed = need;
            }
        }
    }
    if (best == 0) return;
    // Example: 20 to place gives h = 10. best gets 2, and r = 8 is spread at 2 each over 3 listed
    // entries, so 12 are left for later steps. With 1 to place, h and r are 0, so one unit goes on
    // the first listed entry.
    const int h = s.playerValue / 2;
    placeClick(g, best, nearest(h / 5.0));
    const int r = h - nearest(h / 5.0);
    int m = count < r ? count : r;
    int each;
    if (m == 0) {
        m = 1;
        each = 1;
    } else {
        each = r / m;
    }
    for (int i = 0; i < m; ++i) placeClick(g, list[ix(i)], each);
}

// The country to attack continent k from; false when there is none.
bool launchPoint(Battlefield& g, ComputerPlayers& ai, i16 k) {
    GameState& s = g.state;
    const i16 army = s.playerTurn;
    const auto& cont = s.continents[ix(k)];
    i16 kept = 0;
    int bestMargin = INT_MIN;
    // Each own country of k that borders an enemy there is scored by its best margin:
    // reinforcements plus own units minus an enemy neighbour's units in the same continent. The
    // margin is -10000 when it has no such neighbour.
    for (i16 x = cont.first; x <= cont.last; ++x) {
        if (!ownsCountry(s, x, army) || !hasForeignNeighbourIn(s, k, x, army)) continue;
        int margin = -10000;
        bool any = false;
        for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
            const i16 n = neighbourAt(s, x, slot);
            if (n == 0) break;
            if (ownsCountry(s, n, army) || continentOf(s, n) != continentOf(s, x)) continue;
            const int m = s.playerValue + score(s, x) - score(s, n);
            if (!any || m > margin) margin = m;
            any = true;
        }
        if (kept == 0 || margin > bestMargin) {
            kept = x;
            bestMargin = margin;
        } else if (margin == bestMargin) {
            // On equal margins the higher targetScore wins, and on equal scores a roll above 0.66
            // switches.
            const int tk = targetScore(g, kept), tx = targetScore(g, x);
            if (tk < tx || (tk == tx && g.rnd() > 0.66)) kept = x;
        }
    }
    int strength = kept != 0 ? score(s, kept) + s.playerValue : 0;
    const int threshold = strengthThreshold(s);
    // Example: an own neighbour of an entry with 6 units, 4 to place, threshold 10 and boldness 2
    // gives d = 4. A weaker choice is replaced by it, and only then is attackContinent set.
    for (std::size_t slot = 1; slot <= 5 && cont.entryCountries[slot] != 0; ++slot) {
        const i16 o = firstOwnNeighbour(s, cont.entryCountries[slot], army);
        if (o <= 0) continue;
        int d = nearest(score(s, o) + s.playerValue - 1 - threshold / boldnessOf(g, ai));
        if (d < 1) d = 1;
        if (strength < d && hasForeignNeighbourIn(s, k, o, army)) {
            kept = o;
            strength = score(s, o) + s.playerValue;
            ai.attackContinent = k;
        }
    }
    // strength stays 0 only when no country was found.
    if (strength == 0) {
        ai.attackContinent = 0;
        return false;
    }
    placeClick(g, kept, 9999);
    return true;
}

bool attackBestContinent(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    std::array<int, kContinents + 1> value{};
    for (i16 k = 1; k <= kContinents; ++k)
        value[ix(k)] = continentValue(g, k, s.playerTurn, s.playerValue);
    // Each try takes the highest value, the first in continentOrder on a tie. A continent without
    // a launch point is zeroed, and the next is tried.
    for (int pass = 0; pass < kContinents; ++pass) {
        i16 best = 0;
        for (std::size_t r = 1; r <= kContinents; ++r) {
            const i16 k = s.continentOrder[r];
            if (best == 0 || value[ix(k)] > value[ix(best)]) best = k;
        }
        // With no continent of positive value left, it gives up.
        if (best == 0 || value[ix(best)] <= 0) return false;
        if (launchPoint(g, ai, best)) return true;
        value[ix(best)] = 0;
    }
    return false;
}

} // namespace

// Whether a border country took the units is not used.
void averagePlacement(Battlefield& g) {
    (void)placeOnRandomBorder(g);
}

void smartPlacement(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    if (placeNextToPlan(g, ai)) return;
    reinforceEntries(g, ai);
    // The steps below click even when nothing is left to place: the attack
    // phase acts from the country they leave in AutoCountry.
    const i16 type = s.players[ix(s.playerTurn)].playerType;
    // Only smart and expert armies look for a continent to attack.
    const bool smart = type == kSmartComputer || type == kExpertComputer;
    if (smart && attackBestContinent(g, ai)) return;
    (void)placeOnRandomBorder(g);
}

} // namespace tarkhal
