#include "model/a3_board.h"

#include <array>

namespace tarkhal {

void A3UpdateMap(const GameState& state, A3Board& board, i16 army) {
    board.countryCount.fill(0);
    // Which countries could join an attack: the army's with units to spare.
    std::array<unsigned char, kCountries + 1> helps{};
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const i16 owner = state.countryOwner[c];
        board.ownerCopy[c] = owner;
        board.unitsCopy[c] = state.countryScore[c];
        if (owner >= 1 && owner <= kArmies) ++board.countryCount[static_cast<std::size_t>(owner)];
        helps[c] = (owner == army) & (state.countryScore[c] > 1);
    }
    // The supporters are listed without a branch a neighbour, which no guess
    // learns: a slot not kept is written 0 and taken by the next one kept.
    for (std::size_t c = 1; c <= kCountries; ++c) {
        auto& list = board.supporters[c];
        list.fill(0);
        std::size_t k = 0;
        // None for the army's own countries; the neighbours end at the first
        // slot without a country, and the board summary looks at six slots
        // only (the seventh is always empty).
        unsigned listed = state.countryOwner[c] != army;
        for (std::size_t slot = 1; slot <= 6; ++slot) {
            const i16 n = state.countryRecords[c].neighbours[slot];
            listed &= (n >= 1) & (n <= kCountries);
            const unsigned kept = listed & helps[listed != 0 ? static_cast<std::size_t>(n) : 0];
            list[k + 1] = static_cast<i16>(n * static_cast<int>(kept));
            k += kept;
        }
        board.supporterCount[c] = static_cast<i16>(k);
    }
}

void LoadCards(const GameState& state, A3Board& board, i16 army) {
    if (army < 1 || army > kArmies) return;
    const auto a = static_cast<std::size_t>(army);
    for (std::size_t s = 1; s <= kCardSlots; ++s) board.cards[a][s] = state.players[a].cards[s];
}

} // namespace tarkhal
