#include "ai/expert_judgement.h"

#include "ai/ai_actions.h"
#include "model/battlefield.h"
#include "model/board_reads.h"
#include "rules/reinforcements.h"

namespace tarkhal {

namespace {

// Reinforcements come every turn, so a unit of them is worth more than a
// unit on the board; a card is worth a third of a set.
constexpr double kIncomeWeight = 3.0;
constexpr double kCardWeight = 2.0;

double strengthOf(const GameState& s, i16 army) {
    int units = 0;
    for (std::size_t c = 1; c <= kCountries; ++c)
        if (s.countryOwner[c] == army) units += s.countryScore[c];
    if (units == 0) return 0.0;
    const int cards = cardsHeld(s.players[static_cast<std::size_t>(army)]);
    return units + kIncomeWeight * findPlayerValue(s, army) + kCardWeight * cards;
}

i16 winnerOf(const GameState& s) {
    for (i16 a = 1; a <= kArmies; ++a) {
        const std::string& name = s.players[static_cast<std::size_t>(a)].name;
        if (!name.empty() && s.winText.rfind(name, 0) == 0) return a;
    }
    return s.playerTurn;
}

} // namespace

double judgeBoard(const Battlefield& war, i16 army) {
    const GameState& s = war.state;
    if (warEnded(s)) return winnerOf(s) == army ? 1.0 : 0.0;
    double total = 0.0;
    for (i16 a = 1; a <= kArmies; ++a) total += strengthOf(s, a);
    return total > 0.0 ? strengthOf(s, army) / total : 0.0;
}

} // namespace tarkhal
