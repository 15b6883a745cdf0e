/*
 * Checks a GameState in three widening layers, each returning the first fault found as a short
 * text, or nullopt when there is none. cardsFault checks the hands and the pack. warStateFault
 * adds the armies, countries and missions, and stateInPlayFault adds the turn and the winner.
 */
#include "rules/war_check.h"

#include "rules/board.h"
#include "rules/cards.h"
#include "rules/missions.h"
#include "rules/reinforcements.h"
#include "rules/unit_limit.h"

namespace tarkhal {

std::optional<std::string> cardsFault(const GameState& s) {
    std::array<int, 5> held{};
    for (std::size_t a = 1; a <= kArmies; ++a) {
        bool gap = false;
        for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
            const i16 kind = s.players[a].cards[slot];
            if (kind < 0 || kind > kWild) return "a card of no kind";
            // Once a slot is empty, every later slot must be empty too; for example, a hand of 2,
            // 0, 3 fails at the third slot.
            if (kind != 0 && gap) return "cards after an empty slot";
            gap |= kind == 0;
            if (kind != 0) ++held[static_cast<std::size_t>(kind)];
        }
    }
    for (std::size_t kind = 1; kind <= 4; ++kind) {
        if (s.cardsInPack[kind] < kFullPack[kind] - kPackShortfall) return "a pack below its floor";
        if (held[kind] + s.cardsInPack[kind] > kFullPack[kind]) return "more cards than the pack";
    }
    if (s.currentCardValue > s.maxCardValue) return "a card value above the maximum";
    return std::nullopt;
}

std::optional<std::string> warStateFault(const GameState& s) {
    if (auto fault = cardsFault(s)) return fault;
    std::array<bool, kArmies + 1> atWar{};
    int armies = 0;
    for (std::size_t a = 1; a <= kArmies; ++a) {
        // An army counts as at war when it was given starting countries, and playersAtWar must
        // equal that count.
        atWar[a] = s.players[a].startCountries > 0;
        armies += atWar[a];
    }
    if (armies != s.playersAtWar) return "the number of armies at war";
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const i16 owner = s.countryOwner[c];
        // A country's score is its units, so it must lie between 1 and kMaxUnits.
        if (owner < 1 || owner > kArmies || s.countryScore[c] < 1 || s.countryScore[c] > kMaxUnits)
            return "a country without an army";
        if (!atWar[static_cast<std::size_t>(owner)]) return "a country of an army not at war";
    }
    for (std::size_t a = 1; a <= kArmies; ++a) {
        const i16 mission = s.players[a].mission;
        if (mission == 0) continue;
        // Missions 1 to kArmies are wipe-out missions naming an army, which must be a different
        // army that is at war. Any other number below kMissions needs only missions on and its own
        // army at war.
        const bool wipeOut = mission <= kArmies;
        if (!s.missionsOn || !atWar[a] || mission < 0 || mission >= kMissions ||
            (wipeOut &&
             (mission == static_cast<i16>(a) || !atWar[static_cast<std::size_t>(mission)])))
            return "a mission";
    }
    return std::nullopt;
}

std::optional<std::string> stateInPlayFault(const GameState& s) {
    if (auto fault = warStateFault(s)) return fault;
    if (!isArmy(s.playerTurn) || countCountries(s, s.playerTurn) == 0)
        return "the turn of an army without a country";
    // A war counted as over must have a winner that confirmedWinner finds on the board.
    if (warOver(s) && confirmedWinner(s) == 0) return "a war over without a winner";
    return std::nullopt;
}

} // namespace tarkhal
