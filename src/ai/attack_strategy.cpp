/*
 * Decides a computer army's attacks, starting from AutoCountry as the attacking country.
 * smartTarget tries in turn the conquest plan, a breakthrough, a new plan, bestConquest and
 * cheapestConquest, cardGrab, and finally a move or a pass; averageTarget picks any foreign
 * neighbour. smartAttackers and gatherAttackers then send units with clickWith, keeping back a
 * share scaled by strengthThreshold and boldnessOf. ComputerPlayers carries the plan, the
 * breakthrough fields and attackContinent from step to step. Clicking a target moves AutoCountry,
 * so the pickers set it back to the attacker.
 */
#include "ai/attack_strategy.h"

#include "ai/ai_actions.h"
#include "ai/board_measures.h"
#include "ai/move_strategy.h"
#include "ai/planner.h"
#include "model/ai_math.h"
#include "model/board_reads.h"
#include "model/war_options.h"
#include "model/world.h"

namespace tarkhal {

namespace {

int neighbourCount(const GameState& s, i16 c) {
    // Counts filled slots from the first, stopping at the first empty one.
    int n = 0;
    while (n < kNeighbourSlots && neighbourAt(s, c, n + 1) != 0) ++n;
    return n;
}

// After the attack choices found nothing: move, or look for a move, or pass.
void moveOrPass(Battlefield& g, ComputerPlayers& ai, int searchPace) {
    GameState& s = g.state;
    moveDecision(g, ai);
    // moveDecision already picked a destination, so nothing more is done this step.
    if (s.currentMode == mode::ChooseDestination) return;
    if (moveSearch(g, ai)) {
        s.currentMode = mode::ComputerMove;
        // Timer2 is paced at searchPace × playSpeed before it is switched on.
        paceTimer2(g, searchPace);
        timer2On(g);
    } else {
        s.currentMode = mode::ComputerPass;
    }
}

} // namespace

bool cheapestConquest(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const i16 ac = s.AutoCountry;
    if (!ownsCountry(s, ac, s.playerTurn)) return false;
    const int n = neighbourCount(s, ac);
    const int threshold = strengthThreshold(s);
    int bestScore = 20;
    i16 target = 0;
    int defenders = 9999;
    // Forty random draws of a slot: nearest((n-1)×rnd+1) gives 1..n with the end slots half as
    // likely, so a neighbour may come up several times or never.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const i16 x = neighbourAt(s, ac, nearest((n - 1) * g.rnd() + 1));
        if (x == 0) continue;
        const int power = score(s, ac) + supportEstimate(g, ai, ac, x);
        // Keeps only foreign neighbours in the attacker's own continent whose defenders the power
        // exceeds by more than one, or whose power passes the strength threshold.
        if (ownsCountry(s, x, s.playerTurn) || continentOf(s, x) != continentOf(s, ac)) continue;
        if (!(power > score(s, x) + 1 || power > threshold)) continue;
        // Drops a candidate when its defenders less half the attacker's units, plus one, exceed
        // the defenders of the best so far. Example: 6 defenders against 8 units gives 6-4+1 = 3.
        if (score(s, x) - score(s, ac) / 2.0 + 1 > defenders) continue;
        // Lower is better and must not exceed 20. pairBonus lowers the value for favoured pairs,
        // and ties go to the later draw.
        const int value = targetScore(g, x) + pairBonus(s, ac, x);
        if (value <= bestScore) {
            bestScore = value;
            target = x;
            defenders = score(s, x);
        }
    }
    // A defenders count still at 9999 means no target was found.
    if (defenders >= 9999) return false;
    clickCountry(g, target);
    if (s.currentMode == mode::ChooseDefender)
        return false; // AutoCountry stays on the refused target
    // Restored because the click moved AutoCountry to the target.
    s.AutoCountry = ac;
    return true;
}

bool bestConquest(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const i16 ac = s.AutoCountry;
    if (!ownsCountry(s, ac, s.playerTurn)) return false;
    const int n = neighbourCount(s, ac);
    // A bolder army clears a lower bar: threshold 6 with boldness 1.5 gives 4.
    const double bar = strengthThreshold(s) / boldnessOf(g, ai);
    int best = 0;
    i16 target = 0;
    int defenders = 9999;
    for (int attempt = 0; attempt < 30; ++attempt) {
        const i16 x = neighbourAt(s, ac, nearest((n - 1) * g.rnd() + 1));
        if (x == 0) continue;
        const int power = score(s, ac) + supportEstimate(g, ai, ac, x);
        const bool foreign = !ownsCountry(s, x, s.playerTurn);
        // An attackContinent of 0 allows any continent.
        const bool inContinent = ai.attackContinent == 0 || continentOf(s, x) == ai.attackContinent;
        if (foreign && power > bar && power > score(s, x) && inContinent) {
            const i16 k = continentOf(s, x);
            const int v = continentValue(g, k, s.playerTurn, score(s, ac));
            // The best continent value so far is kept, but the target only changes to one with
            // fewer defenders.
            if (v >= best) {
                best = continentValue(g, k, s.playerTurn, score(s, ac));
                if (score(s, x) < defenders) {
                    target = x;
                    defenders = score(s, x);
                }
            }
        } else if (power > score(s, x) && worthKilling(g, x)) {
            target = x;
            best = 9999;
            break;
        }
    }
    // Needs a positive continent value; the click counts as success only if the mode moved on to
    // ChooseAttacker.
    if (best <= 0 || target == 0) return false;
    clickCountry(g, target);
    s.AutoCountry = ac;
    return s.currentMode == mode::ChooseAttacker;
}

bool cardGrab(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    // Cleared first, so a false return leaves no breakthrough plan.
    clearBreakthroughPlan(ai);
    if (s.cardmode == cardMode::None || s.boolIssueCard) return false;
    i16 from = 0, target = 0;
    int defenders = 9999, margin = 0;
    for (int attempt = 0; attempt < 500; ++attempt) {
        // nearest(41×rnd+1) gives 1..42, ends half as likely. Only the army's own countries with
        // more than two units go on.
        const auto e = static_cast<i16>(nearest(41 * g.rnd() + 1));
        if (!ownsCountry(s, e, s.playerTurn) || score(s, e) <= 2) continue;
        for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
            const i16 n = neighbourAt(s, e, slot);
            if (n == 0) break;
            if (ownsCountry(s, n, s.playerTurn)) continue;
            const int gn = score(s, n), m = score(s, e) - gn;
            // Fewer defenders wins if the margin does not shrink; equal defenders win on a coin
            // flip.
            if (gn < defenders && m >= margin) {
                from = e;
                target = n;
                defenders = gn;
                margin = m;
            } else if (gn == defenders && m >= margin && g.rnd() > 0.5) {
                from = e;
                target = n;
                margin = m;
            }
        }
    }
    // The source must exceed the defenders plus a tenth of them plus two: 10 defenders need at
    // least 14 units.
    if (from == 0 || defenders + defenders / 10.0 + 2 >= score(s, from)) return false;
    s.boolAutoPressed = true;
    // Sends all it can, as a button press; the source and target are then kept as the
    // breakthrough.
    clickWith(g, target, 9999);
    s.boolAutoPressed = false;
    ai.breakthroughFrom = from;
    ai.breakthroughTarget = target;
    ai.breakthroughActive = true;
    return true;
}

bool gateRule(const GameState& s, i16 ac, i16 f) {
    struct Row {
        i16 a1, a2, notF, continent;
    };
    static constexpr Row rows[] = {{14, 38, 1, 1}, {3, 3, 14, 3},   {1, 1, 38, 5},
                                   {9, 9, 10, 2},  {21, 21, 12, 2}, {30, 30, 39, 6}};
    // True when the attacker is one of a row's two countries, the target is not that row's
    // excluded country, and the row's continent is not held; smartAttackers then sends two thirds.
    for (const Row& r : rows)
        if ((ac == r.a1 || ac == r.a2) && f != r.notF && !ownsContinent(s, r.continent))
            return true;
    return false;
}

int pairBonus(const GameState& s, i16 attacker, i16 target) {
    auto holds = [&](i16 k) { return ownsContinent(s, k); };
    // The pair is keyed as attacker×100+target: attacker 21 against 24 gives 2124, always -3. A
    // negative value makes the target cheaper in cheapestConquest, where lower wins.
    switch (attacker * 100 + target) {
    case 102:
        return holds(3) ? -1 : 0;
    case 104:
        return holds(2) ? -1 : 0;
    case 203:
        return holds(3) ? -1 : 0;
    case 302:
        return holds(5) ? -5 : 0;
    case 405:
        return holds(3) ? -1 : 0;
    case 407:
        return holds(2) ? -5 : 0;
    case 605:
        return holds(5) ? -1 : 0;
    case 608:
        return holds(2) ? -1 : 0;
    case 806:
        return holds(3) ? -1 : 0;
    case 807:
        return holds(5) ? -1 : 0;
    case 908:
        return holds(5) || holds(3) ? -1 : 0;
    case 1815:
        return holds(1) ? -3 : 0;
    case 2016:
        return holds(1) ? -3 : 0;
    case 2124:
        return -3;
    case 2223:
        return holds(2) && holds(3) ? 0 : -9;
    case 2326:
        return -1;
    case 2728:
        return holds(1) ? -1 : 0;
    case 2729:
        return holds(6) ? -1 : 0;
    case 2832:
        return holds(1) ? -1 : 0;
    case 3033:
        return holds(1) ? -9 : 0;
    case 3228:
        return holds(3) && holds(4) ? -1 : 0;
    case 3231:
        return holds(1) ? -1 : 0;
    case 3233:
        return holds(6) ? -1 : 0;
    case 3334:
        return holds(1) ? -9 : 0;
    default:
        return 0;
    }
}

// Only the army's own countries can support it; an enemy country is never counted.
int supportEstimate(const Battlefield& g, const ComputerPlayers& ai, i16 attacker, i16 target) {
    const GameState& s = g.state;
    // Each supporter keeps back threshold/(2×boldness): with threshold 6 and boldness 1, a
    // neighbour of 8 units adds 5.
    const double spare = strengthThreshold(s) / (2 * boldnessOf(g, ai));
    int sum = 0;
    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = neighbourAt(s, target, slot);
        if (n == 0) break;
        // Skipped are the attacker itself, countries that face another foreign neighbour, and
        // those in the target's continent while that continent is not held.
        if (n == attacker || !ownsCountry(s, n, s.playerTurn)) continue;
        if (hasForeignNeighbour(s, n, s.playerTurn, target)) continue;
        if (!ownsContinent(s, continentOf(s, n)) && continentOf(s, n) == continentOf(s, target))
            continue;
        const int v = nearest(score(s, n) - spare);
        if (v > 0) sum += v;
    }
    return sum;
}

bool autoGoAgain(const GameState& s) {
    // Only an average computer goes on attacking, and only when the first country is now its own
    // and holds at least the strength threshold.
    return s.players[ix(s.playerTurn)].playerType == kAverageComputer &&
           ownsCountry(s, s.firstCountry, s.playerTurn) &&
           score(s, s.firstCountry) >= strengthThreshold(s);
}

void averageTarget(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const i16 ac = s.AutoCountry;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // nearest(6×rnd+1) draws slots 1..7; an empty slot gives 0 and is passed over.
        const i16 n = neighbourAt(s, ac, nearest(6 * g.rnd() + 1));
        if (n > 0 && !ownsCountry(s, n, s.playerTurn)) {
            clickCountry(g, n);
            s.AutoCountry = ac;
            return;
        }
    }
    // After fifty misses the army moves if a destination is found, otherwise it ends the turn.
    moveDecision(g, ai);
    if (s.currentMode != mode::ChooseDestination) pressPass(g);
}

void averageAttackers(Battlefield& g, ComputerPlayers& ai) {
    // Clicking AutoCountry picks it as the attacker before the others are gathered.
    clickCountry(g, g.state.AutoCountry);
    gatherAttackers(g, ai);
}

void gatherAttackers(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const i16 f = s.firstCountry;
    const double t = strengthThreshold(s), k = boldnessOf(g, ai);
    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = neighbourAt(s, f, slot);
        if (n == 0) break;
        if (!ownsCountry(s, n, s.playerTurn) || score(s, n) <= 1) continue;
        int units;
        // A supporter facing another foreign neighbour keeps t/k. One outside the target's
        // continent or in a held continent keeps t/(2k), and any other sends all. A negative count
        // becomes 0, which only points at the country.
        if (hasForeignNeighbour(s, n, s.playerTurn, f))
            units = nearest(score(s, n) - t / k);
        else if (ownsContinent(s, continentOf(s, n)) || continentOf(s, n) != continentOf(s, f))
            units = nearest(score(s, n) - t / (2 * k));
        else
            units = 9999;
        clickWith(g, n, units < 0 ? 0 : units);
    }
    // Units picked up mean the attack goes ahead; otherwise the plan is dropped and the army goes
    // idle, moves or passes.
    if (s.pickUp != 0) return;
    clearPlan(ai.conquestPlan);
    if (autoGoAgain(g.state)) {
        s.currentMode = mode::Idle;
        return;
    }
    moveOrPass(g, ai, 9);
}

void smartTarget(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    if (ai.conquestPlan.active) {
        // The plan's next country is attacked while it is foreign. A refused click or an owned
        // country ends the plan, and a positive entry also ends the step.
        const i16 c = ai.conquestPlan.countries[ix(ai.conquestPlan.position)];
        const bool country = c >= 1 && c <= kCountries;
        if (country && !ownsCountry(s, c, s.playerTurn)) {
            clickCountry(g, c);
            if (s.currentMode != mode::ChooseDefender) return;
        }
        clearPlan(ai.conquestPlan);
        if (c > 0) return;
    }
    if (ai.breakthroughActive) {
        clickCountry(g, ai.breakthroughTarget);
        // A refused breakthrough target sends the army to its move step.
        if (s.currentMode == mode::ChooseDefender) s.currentMode = mode::ComputerMove;
        return;
    }
    // A new plan's first entry is clicked at once.
    if (planSearch(g, ai, s.pickUp)) return clickCountry(g, ai.conquestPlan.countries[0]);
    // A continent chosen earlier gets one try of each picker and is then forgotten.
    if (ai.attackContinent != 0) {
        if (bestConquest(g, ai)) {
            ai.attackContinent = 0;
            return;
        }
        const bool done = cheapestConquest(g, ai);
        ai.attackContinent = 0;
        if (done) return;
    } else if (cheapestConquest(g, ai) || bestConquest(g, ai)) {
        return;
    }
    // cardGrab clears attackContinent only when it succeeds.
    if (cardGrab(g, ai)) {
        ai.attackContinent = 0;
        return;
    }
    moveOrPass(g, ai, 14);
}

void smartAttackers(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const i16 f = s.firstCountry;
    if (ai.breakthroughActive) {
        // Until the breakthrough target is the first country, Attack is pressed; the breakthrough
        // fields are saved and put back if the mode stays ChooseDefender.
        if (ai.breakthroughTarget != f) {
            const i16 from = ai.breakthroughFrom, target = ai.breakthroughTarget;
            pressAttack(g);
            if (s.currentMode == mode::ChooseDefender) {
                ai.breakthroughFrom = from;
                ai.breakthroughTarget = target;
                ai.breakthroughActive = true;
            } else {
                s.currentMode = mode::ComputerMove;
            }
            return;
        }
        // On the target: all of the source's units, plus half of each own neighbour of the target
        // that does not face another foreign neighbour.
        clickWith(g, ai.breakthroughFrom, 9999);
        for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
            const i16 n = neighbourAt(s, ai.breakthroughTarget, slot);
            if (n == 0) break;
            if (n == ai.breakthroughFrom || !ownsCountry(s, n, s.playerTurn)) continue;
            if (hasForeignNeighbour(s, n, s.playerTurn, ai.breakthroughTarget)) continue;
            clickWith(g, n, nearest(score(s, n) / 2.0));
        }
        return;
    }
    if (ai.conquestPlan.active) {
        const i16 c = ai.conquestPlan.countries[ix(ai.conquestPlan.position)];
        if (c >= 1 && c <= kCountries) {
            for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
                const i16 n = neighbourAt(s, c, slot);
                if (n == 0) break;
                if (ownsCountry(s, n, s.playerTurn) && score(s, n) > 1) clickWith(g, n, 9999);
            }
            // Units picked up move the plan on to its next country; otherwise it is cleared.
            if (s.pickUp > 0)
                ++ai.conquestPlan.position;
            else
                clearPlan(ai.conquestPlan, 1);
        } else {
            clearPlan(ai.conquestPlan);
        }
        return;
    }
    const i16 ac = s.AutoCountry;
    const int u = score(s, ac);
    const double t = strengthThreshold(s), k = boldnessOf(g, ai);
    int units;
    // Sets the units sent from the attacker itself. Example with 9 units: a gate rule sends 6, and
    // a gate country sends nearest(7.2)=7, or 6 while boolIssueCard is set.
    if (gateRule(s, ac, f)) {
        units = nearest(2.0 * u / 3.0);
    } else if (ownsContinent(s, continentOf(s, ac))) {
        units = nearest(u - t / k);
    } else if (continentOf(s, ac) != continentOf(s, f)) {
        units = nearest(u - t / (2 * k));
    } else if (autoIsAGate(s, ac)) {
        units = nearest(4.0 * u / 5.0);
        if (s.boolIssueCard && units > 4) --units;
    } else {
        units = 9999;
    }
    // Fewer than two units to send means no attack from here.
    if (units >= 2) {
        clickWith(g, ac, units);
        return gatherAttackers(g, ai);
    }
    moveOrPass(g, ai, 9);
}

void breakthroughFollowUp(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    const i16 target = ai.breakthroughTarget;
    // Pressure is 2 plus, for each neighbour owned apart from the target, its units beyond one. A
    // target of 5 next to countries of 4 and 3 gets 7, which with boldness 1 is a threat.
    int pressure = 2;
    for (int slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = neighbourAt(s, target, slot);
        if (n == 0) break;
        if (s.countryOwner[ix(n)] != s.countryOwner[ix(target)]) pressure += score(s, n) - 1;
    }
    const bool threatened = pressure / boldnessOf(g, ai) > score(s, target);
    // While the source still faces a foreign country or the target is threatened, Move is pressed
    // from the source, paced at 13.
    if (hasForeignNeighbour(s, ai.breakthroughFrom, s.playerTurn, 0) || threatened) {
        s.AutoCountry = ai.breakthroughFrom;
        paceTimer2(g, 13);
        timer2On(g);
        pressMove(g);
        return;
    }
    if (moveSearch(g, ai)) {
        s.currentMode = mode::ComputerMove;
        paceTimer2(g, 14);
        timer2On(g);
    } else {
        s.currentMode = mode::ComputerPass;
    }
}

} // namespace tarkhal
