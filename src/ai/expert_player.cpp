/*
 * Decides the expert's placement and target steps. It lists candidates, always with the smart
 * choice first, and scores each by play-outs on a copy of the war. Both decisions go through
 * decide. decide takes an answer worked out ahead by thinkAhead when that answer's seed matches
 * the present board and draw count; otherwise it plays the candidates out now. Index 0 hands the
 * step back to the smart player. expertThinksNext and expertStepSeed let a caller prepare the
 * answer before the step runs, so both paths must derive the seed the same way.
 */
#include "ai/expert_player.h"

#include "ai/ai_actions.h"
#include "ai/attack_strategy.h"
#include "ai/board_measures.h"
#include "ai/expert_simulation.h"
#include "ai/placement.h"
#include "ai/planner.h"
#include "model/board_reads.h"

#include <algorithm>
#include <vector>

namespace tarkhal {

namespace {

// How many other choices are weighed against the smart one.
constexpr std::size_t kPlacementChoices = 4;
// Attacks scoring below 1 end the list before this cap is reached, so a target step weighs at most
// 2 + 3 candidates.
constexpr std::size_t kTargetChoices = 3;

// One attack pair: from is the own country, to is the enemy neighbour, and score is the attack
// margin.
struct Choice {
    int score = 0;
    i16 from = 0, to = 0;
};

// The candidate with the best total over the same play-out dice; the first
// (the smart choice) on a tie.
std::size_t bestCandidate(Battlefield& g, const ComputerPlayers& ai,
                          const std::vector<Candidate>& candidates, std::uint64_t seed) {
    // With only the smart choice there is nothing to weigh, so no play-out is run.
    if (candidates.size() < 2) return 0;
    PlayOutTable table(g, ai);
    std::size_t best = 0;
    double bestTotal = -1.0;
    // Every candidate is played out on the same series of seeds, so totals differ by the choice
    // and not by the dice. With expertRollouts at zero every total is 0 and the smart choice wins.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        double total = 0.0;
        for (int k = 0; k < ai.expertRollouts; ++k)
            total += table.playOut(candidates[i], nthSeed(seed, k));
        // Strictly greater, so a tie keeps the earlier candidate. The -1 start lets candidate 0 be
        // taken on its first total.
        if (total > bestTotal) {
            best = i;
            bestTotal = total;
        }
    }
    return best;
}

// The candidate worked out ahead for this very step, or worked out now.
std::size_t decide(Battlefield& g, const ComputerPlayers& ai,
                   const std::vector<Candidate>& candidates) {
    const std::uint64_t seed = playOutSeed(g.state, g.ports().random.draws());
    const ExpertAnswer& ahead = ai.expertAnswer;
    // The stored answer is used only when it was worked out for this exact board and draw count
    // and still names a candidate in the list.
    if (ahead.ready && ahead.seed == seed && ahead.choice < candidates.size()) return ahead.choice;
    return bestCandidate(g, ai, candidates, seed);
}

// Every (own country, enemy neighbour) pair the own country can attack,
// scored by the units it could send against the units defending.
std::vector<Choice> attacks(const GameState& s, i16 army, int extra) {
    std::vector<Choice> list;
    for (i16 c = 1; c <= kCountries; ++c) {
        if (!ownsCountry(s, c, army)) continue;
        for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
            const i16 n = neighbourAt(s, c, slot);
            if (n == 0) break;
            if (ownsCountry(s, n, army)) continue;
            // Example: 5 units on the own country, extra 3 and 2 defenders give 5 + 3 - 1 - 2 = 5.
            list.push_back({score(s, c) + extra - 1 - score(s, n), c, n});
        }
    }
    // Highest score first; the stable sort keeps equal scores in country and slot order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Choice& a, const Choice& b) { return a.score > b.score; });
    return list;
}

// Clears the smart player's breakthrough and conquest plans, so the steps after a non-smart
// candidate in the copy are not steered by them.
void dropPlans(ComputerPlayers& ai) {
    clearBreakthroughPlan(ai);
    clearPlan(ai.conquestPlan);
}

Candidate placeAllOn(i16 country) {
    return [country](Battlefield& b, ComputerPlayers& c) {
        dropPlans(c);
        placeClick(b, country, 9999);
    };
}

// Chooses the target, then attacks from `from` with all it can spare and
// whatever the neighbours add by the boldness rules.
Candidate attackFrom(i16 from, i16 target) {
    return [from, target](Battlefield& b, ComputerPlayers& c) {
        dropPlans(c);
        b.state.AutoCountry = from;
        clickCountry(b, target);
        // A target the rules refuse leaves the mode elsewhere, and the candidate then does nothing
        // more.
        if (b.state.currentMode != mode::ChooseAttacker) return;
        clickWith(b, from, 9999);
        gatherAttackers(b, c);
    };
}

// The expert steps run the smart player directly on index 0. In a play-out this leaves the copy
// untouched, so the copy's next computer step makes the smart decision.
void playAsSmart(Battlefield& /*b*/, ComputerPlayers& /*c*/) {}

void stopAttacking(Battlefield& b, ComputerPlayers& /*c*/) {
    // Going from ChooseDefender to ComputerMove ends the attacks and hands the next step to the
    // move phase.
    b.state.currentMode = mode::ComputerMove;
}

std::vector<Candidate> placementCandidates(const GameState& s) {
    std::vector<Candidate> candidates{playAsSmart};
    std::vector<i16> fronts;
    // The units still to place count as extra. Several pairs can share one source, so at most
    // kPlacementChoices distinct sources are kept, in score order.
    for (const Choice& a : attacks(s, s.playerTurn, s.playerValue)) {
        if (fronts.size() == kPlacementChoices) break;
        if (std::find(fronts.begin(), fronts.end(), a.from) != fronts.end()) continue;
        fronts.push_back(a.from);
        candidates.push_back(placeAllOn(a.from));
    }
    return candidates;
}

std::vector<Candidate> targetCandidates(const GameState& s) {
    std::vector<Candidate> candidates{playAsSmart, stopAttacking};
    for (const Choice& a : attacks(s, s.playerTurn, 0)) {
        // The list is sorted, so the first attack scoring below 1 ends the loop.
        if (candidates.size() == 2 + kTargetChoices || a.score < 1) break;
        candidates.push_back(attackFrom(a.from, a.to));
    }
    return candidates;
}

} // namespace

void expertPlacement(Battlefield& g, ComputerPlayers& ai) {
    // With nothing to place there is no choice to weigh.
    if (g.state.playerValue <= 0) return smartPlacement(g, ai);
    const std::vector<Candidate> candidates = placementCandidates(g.state);
    const std::size_t best = decide(g, ai, candidates);
    if (best == 0) return smartPlacement(g, ai);
    candidates[best](g, ai);
}

void expertTarget(Battlefield& g, ComputerPlayers& ai) {
    const std::vector<Candidate> candidates = targetCandidates(g.state);
    const std::size_t best = decide(g, ai, candidates);
    if (best == 0) return smartTarget(g, ai);
    candidates[best](g, ai);
}

bool expertThinksNext(const Battlefield& g, const ComputerPlayers& ai) {
    const GameState& s = g.state;
    if (!isArmy(s.playerTurn) ||
        s.players[static_cast<std::size_t>(s.playerTurn)].playerType != kExpertComputer)
        return false;
    // Mirrors when expertPlacement or expertTarget will run for an expert army this terminal
    // controls; a turn that has acquired cards is left out.
    if (ai.cardsAcquired || !g.controlsArmy(s.playerTurn)) return false;
    const i16 m = s.currentMode;
    return ((m == mode::Placing || m == mode::MustTrade) && s.playerValue > 0) ||
           m == mode::ChooseDefender;
}

std::uint64_t expertStepSeed(const GameState& s, std::uint64_t draws) {
    if (s.currentMode != mode::MustTrade) return playOutSeed(s, draws);
    // The step turns a forced trade into placing before it decides.
    GameState placing = s;
    placing.currentMode = mode::Placing;
    return playOutSeed(placing, draws);
}

ExpertAnswer thinkAhead(Battlefield& copy, ComputerPlayers& copyAi, std::uint64_t draws) {
    GameState& s = copy.state;
    const std::uint64_t seed = expertStepSeed(s, draws);
    // The copy is switched to placing, as the real step will be. The seed was already taken by
    // expertStepSeed, which counts that switch.
    if (s.currentMode == mode::MustTrade) s.currentMode = mode::Placing;
    const std::vector<Candidate> candidates =
        s.currentMode == mode::Placing ? placementCandidates(s) : targetCandidates(s);
    return {seed, bestCandidate(copy, copyAi, candidates, seed), true};
}

} // namespace tarkhal
