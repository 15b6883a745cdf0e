/*
 * Drives the move phase for computer armies through the modes ComputerMove, ChooseDestination and
 * ChooseSource, clicking as a human would and setting Timer2's pace. moveSearch picks a random
 * interior country with units to spare as firstCountry. chooseMoveDestination sends its units to a
 * front neighbour or splits them between two, storing the split in secondDestination and
 * moveAmount for chooseMoveSource to finish. A breakthrough in progress takes over these steps,
 * and the australiaShuttle flag sends the choice back to ChooseDestination once.
 */
#include "ai/move_strategy.h"

#include "ai/ai_actions.h"
#include "ai/attack_strategy.h"
#include "ai/board_measures.h"
#include "model/ai_math.h"
#include "model/planner_map.h"
#include "model/world.h"
#include "rules/movement.h"
#include "rules/turn.h"

namespace tarkhal {

namespace {
bool smartArmy(const GameState& s) {
    // True for every player type other than the average computer.
    const i16 t = s.players[static_cast<std::size_t>(s.playerTurn)].playerType;
    return t != kAverageComputer;
}
} // namespace

void moveDecision(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    if (ai.breakthroughActive) return breakthroughFollowUp(g, ai);
    const i16 f = s.firstCountry;
    // With no country left to empty, the army passes.
    if (f == 0) {
        s.currentMode = mode::ComputerPass;
    } else if (ownsCountry(s, f, s.playerTurn) && score(s, f) > 1 &&
               !hasForeignNeighbour(s, f, s.playerTurn, 0)) {
        // Only an own interior country with more than one unit is emptied; otherwise the mode is
        // left as it is.
        paceTimer2(g, 13);
        timer2On(g);
        pressMove(g);
    }
}

bool moveSearch(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    if (s.playerTurn < 1 || s.playerTurn > kArmies || !smartArmy(s)) return false;
    std::array<i16, kCountries + 1> order{};
    // Countries are tried in random order; slot 0 is not read.
    randomCountryOrder(ai.map, g.ports().random, order);
    for (std::size_t i = 1; i <= kCountries; ++i) {
        const i16 c = order[i];
        // Gates and countries bordering an enemy keep their units. Only a country with more than
        // one unit that canGive allows is taken.
        if (c < 1 || !ownsCountry(s, c, s.playerTurn) || autoIsAGate(s, c)) continue;
        if (hasForeignNeighbour(s, c, s.playerTurn, 0) || score(s, c) <= 1 || !canGive(s, c))
            continue;
        s.firstCountry = c;
        return true;
    }
    return false;
}

void chooseMoveDestination(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    paceTimer2(g, 10);
    ai.secondDestination = 0;
    if (ai.breakthroughActive) return clickCountry(g, ai.breakthroughFrom);

    const i16 source = s.firstCountry;
    s.secondCountry = source;
    if (score(s, source) < 2) return pressPass(g);
    std::array<i16, 7> unused{};
    shuffledNeighboursOf(ai.map, g.ports().random, source, unused);
    i16 last = 0;
    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = neighbourAt(s, source, slot);
        if (n == 0) break;
        // Own neighbours that themselves border an enemy are fronts: the first found is kept in
        // secondDestination and the last in last.
        if (!ownsCountry(s, n, s.playerTurn) || !hasForeignNeighbour(s, n, s.playerTurn, source))
            continue;
        if (ai.secondDestination == 0) ai.secondDestination = n;
        last = n;
    }
    // A single front is not a split.
    if (last != 0 && last == ai.secondDestination) ai.secondDestination = 0;
    if (ai.secondDestination != 0) {
        // Example: source 8, secondDestination 3 and last 5 give half = 8. So 3 units go to last,
        // bringing it to half of the three countries' total.
        const int half =
            nearest((score(s, source) + score(s, ai.secondDestination) + score(s, last)) / 2.0);
        int amount = half - score(s, last);
        if (amount < 0) amount = 0;
        ai.moveAmount = static_cast<i16>(amount);
        // If last already holds half or more, everything goes to secondDestination as a single
        // move.
        if (amount == 0) {
            last = ai.secondDestination;
            ai.secondDestination = 0;
        } else if (amount == score(s, source)) {
            ai.secondDestination = 0;
        }
        return clickCountry(g, last);
    }
    if (last != 0) return clickCountry(g, last);

    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = neighbourAt(s, source, slot);
        if (n == 0) break;
        // With no front neighbour, a neighbour that is a gate takes the units.
        if (autoIsAGate(s, n)) return clickCountry(g, n);
    }
    // From country 42 the units go to 40 or 41 (for rnd below 1), and the shuttle flag brings the
    // next step back to choosing a destination.
    if (source == 42) {
        s.secondCountry = 42;
        ai.australiaShuttle = true;
        return clickCountry(g, static_cast<i16>(40 + static_cast<int>(2 * g.rnd())));
    }
    pressPass(g);
}

void chooseMoveSource(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // A split moves exactly moveAmount now.
    if (ai.secondDestination != 0) s.transferNmbr = ai.moveAmount;
    if (ai.breakthroughActive) {
        s.AutoCountry = ai.breakthroughTarget;
        const double t = strengthThreshold(s), k = boldnessOf(g, ai);
        const bool held = ownsContinent(s, continentOf(s, ai.breakthroughFrom));
        // Example: threshold 12 and boldness 2 send 4 units when breakthroughFrom's continent is
        // held, and 3 when it is not.
        clickWith(g, ai.breakthroughTarget, nearest(held ? t / (1.5 * k) : t / (2 * k)));
        s.currentMode = mode::ComputerMove;
        return;
    }
    if (ai.secondDestination != 0)
        clickWith(g, s.secondCountry, ai.moveAmount);
    else
        clickWith(g, s.secondCountry, 9999);
    if (ai.secondDestination != 0) {
        // For the rest of the split, Move is pressed again and secondDestination is clicked as the
        // next destination.
        pressMove(g);
        clickCountry(g, ai.secondDestination);
        ai.secondDestination = 0;
        timer2On(g);
        updateTestViewer(g, "T2 mode 11a");
        return;
    }
    if (ai.australiaShuttle) {
        ai.australiaShuttle = false;
        s.currentMode = mode::ChooseDestination;
        paceTimer2(g, 14);
        return;
    }
    // Another interior country to empty keeps the move phase going; finding none ends it.
    if (moveSearch(g, ai)) {
        s.currentMode = mode::ComputerMove;
        paceTimer2(g, 14);
    } else {
        s.currentMode = mode::ComputerPass;
    }
    updateTestViewer(g, "T2 mode 11b");
}

void moveStart(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    clearBreakthroughPlan(ai);
    const i16 f = s.firstCountry;
    // A firstCountry no longer fit to empty is replaced by a search; if that fails, the army
    // passes.
    if (!ownsCountry(s, f, s.playerTurn) || score(s, f) < 2) {
        if (!moveSearch(g, ai)) {
            s.currentMode = mode::ComputerPass;
            paceTimer2(g, 18);
            updateTestViewer(g, "T2 mode 16a");
            return;
        }
    }
    paceTimer2(g, 14);
    pressMove(g);
    // If Move was refused, the army passes.
    if (s.currentMode != mode::ChooseDestination) {
        s.currentMode = mode::ComputerPass;
        paceTimer2(g, 18);
    }
    updateTestViewer(g, "T2 mode 16b");
}

} // namespace tarkhal
