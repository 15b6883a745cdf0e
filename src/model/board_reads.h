// Checked reads of the board that the rules, the chronicle and the computer
// players share: index tests, owners, units and countries held.
#pragma once

#include "model/game_state.h"

#include <cstddef>
#include <string>

namespace tarkhal {

inline bool isCountry(int c) {
    return c >= 1 && c <= kCountries;
}
inline bool isArmy(int a) {
    return a >= 1 && a <= kArmies;
}
inline std::size_t ix(int i) {
    return static_cast<std::size_t>(i);
}

// Is neighbour: d is in c's neighbour list (the list is read as stored).
inline bool isNeighbour(const GameState& s, i16 c, i16 d) {
    if (!isCountry(c) || d == 0) return false;
    for (std::size_t slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = s.countryRecords[ix(c)].neighbours[slot];
        if (n == 0) return false;
        if (n == d) return true;
    }
    return false;
}
// The country's name without its padding; empty for no country.
inline std::string countryName(const GameState& s, i16 c) {
    return isCountry(c) ? s.countryRecords[ix(c)].trimmedName() : std::string{};
}
inline i16 ownerOf(const GameState& s, i16 c) {
    return isCountry(c) ? s.countryOwner[ix(c)] : i16{0};
}
inline i16 unitsOn(const GameState& s, i16 c) {
    return isCountry(c) ? s.countryScore[ix(c)] : i16{0};
}

// The number of cards in a hand.
inline int cardsHeld(const PlayerRecord& p) {
    int n = 0;
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot) n += p.cards[slot] != 0 ? 1 : 0;
    return n;
}

// The number of countries the army holds.
inline i16 countCountries(const GameState& state, i16 army) {
    i16 n = 0;
    for (std::size_t c = 1; c <= kCountries; ++c)
        if (state.countryOwner[c] == army) ++n;
    return n;
}

} // namespace tarkhal
