/*
 * Answers the computer players' questions about the board and about who plays which army, reading
 * the shared GameState and NetworkSeat; a country or army out of range gives 0 or false instead of
 * an index past the arrays.
 */
#include "model/battlefield.h"

#include "model/board_reads.h"

namespace tarkhal {

namespace {
// Any country slot, the spare ones beyond the 42 countries included.
bool isCountrySlot(i16 c) {
    return c >= 1 && c <= kCountrySlots;
}
} // namespace

i16 Battlefield::whoOwnesThisCountry(i16 country) const {
    return isCountrySlot(country) ? state.countryOwner[static_cast<std::size_t>(country)] : i16{0};
}

i16 Battlefield::getCountryScore(i16 country) const {
    return isCountrySlot(country) ? state.countryScore[static_cast<std::size_t>(country)] : i16{0};
}

void Battlefield::loadCardList(i16 army, std::array<i16, kCardSlots + 1>& list) const {
    if (!isArmy(army)) return;
    const auto& cards = state.players[static_cast<std::size_t>(army)].cards;
    for (std::size_t s = 1; s <= kCardSlots; ++s) list[s] = cards[s];
}

bool Battlefield::controlsArmy(i16 army) const {
    if (seat.networkRole == role::Alone) return true;
    // With a network, the army must be seated at this terminal; an army seated elsewhere gives
    // false.
    return isArmy(army) && seat.playerOwner[static_cast<std::size_t>(army)] == seat.myTerminal;
}

bool Battlefield::isComputerPlayer(i16 army) const {
    if (!isArmy(army)) return false;
    const i16 type = state.players[static_cast<std::size_t>(army)].playerType;
    const bool computer = type == kAverageComputer || type == kSmartComputer ||
                          type == kIntelligentComputer || type == kExpertComputer;
    // A computer army seated at another terminal gives false, so this terminal does not play it.
    return computer && controlsArmy(army);
}

void Battlefield::resetNetwork() {
    // Both go back to their defaults together, so seat assignments and cheat switches are dropped
    // at once.
    seat = {};
    cheats = {};
}

} // namespace tarkhal
