/*
 * Deals the board at Declare War. Each deal clears the map and gives every army its startCountries
 * as randomly drawn free countries, recording them in dealOrder. dealCountries repeats whole deals
 * while some continent is held by one army, then can spread extra units over each army's own
 * countries. Every draw goes through drawCountry on game.rnd.
 */
#include "setup/deal.h"

#include <cmath>

namespace tarkhal {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Rnd x n + 1 rounded to the nearest integer, halves to the even neighbour.
i16 drawCountry(Battlefield& game, int n) {
    // Example: with n = 41 and rnd 0.5 the value is 21.5; the part is a half and 21 is odd, so the
    // draw is 22. For rnd from 0 up to below 1, values under 1.5 give 1, so the first and last
    // results get half the chance of the others.
    const double value = game.rnd() * n + 1;
    const double whole = std::floor(value);
    const double part = value - whole;
    const bool up = part > 0.5 || (part == 0.5 && std::fmod(whole, 2.0) != 0.0);
    return static_cast<i16>(up ? whole + 1 : whole);
}

void dealOnce(Battlefield& game) {
    GameState& s = game.state;
    for (int c = 1; c <= kCountries; ++c) {
        // Every country starts unowned, white, with no units and no place in the deal order.
        s.dealOrder[at(c)] = 0;
        s.countryOwner[at(c)] = 0;
        s.countryColor[at(c)] = kWhite;
        s.countryScore[at(c)] = 0;
    }
    int position = 0;
    for (int army = 1; army <= kArmies; ++army) {
        PlayerRecord& p = s.players[at(army)];
        // Slots 1 to 9 of each hand are emptied.
        for (int slot = 1; slot <= 9; ++slot) p.cards[at(slot)] = 0;
        // Declare War refuses more than 42 starting countries; should some
        // other caller bring them, the deal stops when the map is full.
        for (int n = 0; n < p.startCountries && position < kCountries; ++n) {
            i16 c = 0;
            // Drawn again until a free country comes up; a position below kCountries means at
            // least one is still free.
            do c = drawCountry(game, 41);
            while (s.countryOwner[at(c)] != 0);
            s.countryOwner[at(c)] = static_cast<i16>(army);
            s.countryColor[at(c)] = p.color;
            s.countryScore[at(c)] = 1;
            // dealOrder lists countries in the order dealt, army by army, for the set-up display.
            s.dealOrder[at(++position)] = c;
        }
    }
}

} // namespace

bool continentWhollyOwned(const GameState& s) {
    for (int k = 1; k <= kContinents; ++k) {
        const ContinentRecord& continent = s.continents[at(k)];
        // A continent with an impossible range is skipped, not counted as owned.
        if (continent.first < 1 || continent.last > kCountries || continent.first > continent.last)
            continue;
        const i16 owner = s.countryOwner[at(continent.first)];
        // A first country with owner 0 means no army holds the whole continent.
        bool whole = owner != 0;
        for (int c = continent.first; whole && c <= continent.last; ++c)
            whole = s.countryOwner[at(c)] == owner;
        if (whole) return true;
    }
    return false;
}

int dealCountries(Battlefield& game) {
    int attempts = 0;
    do {
        dealOnce(game);
        ++attempts;
    } while (attempts < kDealAttempts && continentWhollyOwned(game.state));
    // plrStrt[8] holds the extra units for each army.
    if (game.setup.chkExtra) distributeExtraUnits(game, game.setup.plrStrt[8]);
    return attempts;
}

void distributeExtraUnits(Battlefield& game, i16 units) {
    GameState& s = game.state;
    for (int army = 1; army <= kArmies; ++army) {
        bool holdsOne = false;
        for (int c = 1; c <= kCountries; ++c) holdsOne = holdsOne || s.countryOwner[at(c)] == army;
        // Skipping an army with no country keeps the draw loop below from running forever.
        if (s.players[at(army)].startCountries < 1 || !holdsOne) continue;
        for (int n = 0; n < units; ++n) {
            // A draw of 43 is nobody's country and is simply drawn again.
            for (;;) {
                const i16 c = drawCountry(game, 42);
                if (c <= kCountries && s.countryOwner[at(c)] == army) {
                    ++s.countryScore[at(c)];
                    break;
                }
            }
        }
    }
}

} // namespace tarkhal
