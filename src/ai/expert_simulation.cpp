#include "ai/expert_simulation.h"

#include "ai/ai_actions.h"
#include "ai/computer_turn.h"
#include "ai/expert_judgement.h"

namespace tarkhal {

namespace {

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

PlayOutTable::PlayOutTable(const Battlefield& war, const ComputerPlayers& ai)
    : war_(war), warAi_(ai),
      copy_(Ports{random_, clock_, clock_, settings_, dialogs_, events_, view_}) {
    copy_.setup = war.setup;
    copy_.phrases = war.phrases;
    copy_.hooks.add(hooks_);
}

double PlayOutTable::playOut(const Candidate& candidate, std::uint64_t seed) {
    random_.seed(seed);
    copy_.state = war_.state;
    copy_.eventLog = {};
    copy_.chronicle = {};
    everyArmyByComputer(copy_.state);
    ai_ = warAi_;
    const i16 army = war_.state.playerTurn;
    candidate(copy_, ai_);
    GameState& s = copy_.state;
    i16 turn = s.playerTurn;
    int rounds = 0;
    for (long long step = 0; step < kPlayOutSteps && !warEnded(s); ++step) {
        computerStep(copy_, ai_);
        if (s.playerTurn == turn) continue;
        turn = s.playerTurn;
        if (turn == army && ++rounds >= kPlayOutRounds) break;
    }
    return judgeBoard(copy_, army);
}

std::uint64_t playOutSeed(Battlefield& war) {
    const GameState& s = war.state;
    std::uint64_t h = mixBits(war.ports().random.draws());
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
