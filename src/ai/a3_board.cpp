#include "ai/a3_board.h"

namespace tarkhal {

void A3UpdateMap(const GameState& state, A3Board& board, i16 army) {
    board.countryCount.fill(0);
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const i16 owner = state.countryOwner[c];
        board.ownerCopy[c] = owner;
        board.unitsCopy[c] = state.countryScore[c];
        if (owner >= 1 && owner <= kArmies) ++board.countryCount[static_cast<std::size_t>(owner)];
    }
    for (std::size_t c = 1; c <= kCountries; ++c) {
        board.supporterCount[c] = 0;
        board.supporters[c].fill(0);
        if (state.countryOwner[c] == army) continue;
        // The board summary looks at six slots only; the seventh is always empty.
        for (std::size_t slot = 1; slot <= 6; ++slot) {
            const i16 n = state.countryRecords[c].neighbours[slot];
            if (n < 1 || n > kCountries) break;
            const auto ni = static_cast<std::size_t>(n);
            if (state.countryOwner[ni] == army && state.countryScore[ni] > 1) {
                const auto k = static_cast<std::size_t>(++board.supporterCount[c]);
                board.supporters[c][k] = n;
            }
        }
    }
}

void LoadCards(const GameState& state, A3Board& board, i16 army) {
    if (army < 1 || army > kArmies) return;
    const auto a = static_cast<std::size_t>(army);
    for (std::size_t s = 1; s <= kCardSlots; ++s) board.cards[a][s] = state.players[a].cards[s];
}

} // namespace tarkhal
