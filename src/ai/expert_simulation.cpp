/*
 * Runs single play-outs for the expert. Each play-out refreshes a quiet copy from the real war on
 * the given seed and lets the candidate act. It then steps every army as a computer until the war
 * ends, the step cap is hit or the turn comes back round, and judges the board. playOutSeed and
 * nthSeed derive the dice from the board and the draw count alone.
 */
#include "ai/expert_simulation.h"

#include "ai/ai_actions.h"
#include "ai/computer_turn.h"
#include "ai/expert_judgement.h"

namespace tarkhal {

namespace {

// Shift, xor and multiply steps spread each input bit over the whole output, so nearby inputs give
// unrelated seeds.
std::uint64_t mixBits(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// In the copy every army is played by a computer: humans and remote players
// as the smart player, the expert as the smart player it builds on.
void everyArmyByComputer(GameState& s) {
    for (std::size_t a = 1; a <= kArmies; ++a) {
        i16& type = s.players[a].playerType;
        if (type == kHuman || type == kRemotePlayer || type == kExpertComputer)
            type = kSmartComputer;
    }
}

} // namespace

// Only references are kept, so the war and memory must outlive the table.
PlayOutTable::PlayOutTable(const Battlefield& war, const ComputerPlayers& ai)
    : war_(war), warAi_(ai), copy_(war) {}

double PlayOutTable::playOut(const Candidate& candidate, std::uint64_t seed) {
    copy_.copy(war_, warAi_, seed);
    Battlefield& war = copy_.war();
    ComputerPlayers& ai = copy_.ai();
    everyArmyByComputer(war.state);
    const i16 army = war_.state.playerTurn;
    candidate(war, ai);
    GameState& s = war.state;
    i16 turn = s.playerTurn;
    int rounds = 0;
    for (long long step = 0; step < kPlayOutSteps && !warEnded(s); ++step) {
        computerStep(war, ai);
        // With kPlayOutRounds at 1 and armies 1 to 3 playing, a play-out for army 2 stops when the
        // turn goes to 3, then 1, then back to 2.
        if (s.playerTurn == turn) continue;
        turn = s.playerTurn;
        if (turn == army && ++rounds >= kPlayOutRounds) break;
    }
    return judgeBoard(war, army);
}

std::uint64_t playOutSeed(const GameState& s, std::uint64_t draws) {
    std::uint64_t h = mixBits(draws);
    auto mix = [&h](std::uint64_t v) { h = mixBits(h ^ v); };
    for (std::size_t c = 1; c <= kCountries; ++c)
        mix(static_cast<std::uint64_t>(s.countryOwner[c]) << 16 |
            static_cast<std::uint16_t>(s.countryScore[c]));
    mix(static_cast<std::uint64_t>(s.playerTurn) << 48 |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(s.currentMode)) << 32 |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(s.pickUp)) << 16 |
        static_cast<std::uint16_t>(s.playerValue));
    return h;
}

std::uint64_t nthSeed(std::uint64_t seed, int index) {
    return mixBits(seed ^ mixBits(static_cast<std::uint64_t>(index) + 1));
}

} // namespace tarkhal
