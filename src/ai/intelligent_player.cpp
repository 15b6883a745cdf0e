/*
 * Turns the full search's world chain into a list of place, attack, pass and replan actions, and
 * performs one per Timer2 tick. The game mode tells which click of an attack comes next. Each step
 * sets Timer2's next interval from playSpeed or diceSpeed, and a finished or broken chain leads to
 * a new plan. Running tallies of units lost on each side stop a chain once the attacker falls more
 * than ten behind.
 */
#include "ai/intelligent_player.h"

#include "ai/ai_actions.h"
#include "ai/board_measures.h"
#include "ai/planner.h"

namespace tarkhal {

namespace {

constexpr i16 kPass = 0, kReplan = 1, kPlace = 2, kAttack = 3, kAttackMore = 5;

// Actions past kMaxActions are dropped without notice, so a long chain is cut short.
void addAction(IntelligentState& in, i16 kind, i16 target, i16 source, i16 amount) {
    if (in.actionCount >= kMaxActions) return;
    in.actions[static_cast<std::size_t>(in.actionCount++)] = {kind, target, source, amount};
}

void waitFor(Battlefield& g, int ms) {
    g.ports().timers.setInterval(TimerId::Timer2, ms);
    timer2On(g);
}

// Example: playSpeed 20 and a multiple of 10 give an interval of 200.
void waitPaces(Battlefield& g, int multiple) {
    waitFor(g, multiple * g.state.playSpeed);
}

// Re-plans, and gets the army ready to follow the new chain.
void replan(Battlefield& g, ComputerPlayers& ai) {
    intelligentPlan(g, ai);
    const IntelligentState& in = ai.intelligent;
    const i16 kind = in.actionCount > 0 ? in.actions[0].kind : kPass;
    // Idle makes the next attack step press Attack first.
    if (kind == kAttack) g.state.currentMode = mode::Idle;
    if (kind == kAttack || kind == kAttackMore) waitPaces(g, 17);
}

// The attacker may lose at most ten units more than the defender.
bool lossesAcceptable(IntelligentState& in) {
    if (in.defenderLosses - in.attackerLosses >= -10) return true;
    // Example: the attacker lost 15 and the defender 4, a difference of -11. The chain stops, and
    // the defender tally is raised to 15 so the next chain starts level.
    in.defenderLosses = in.attackerLosses;
    return false;
}

const IntelligentAction& current(const IntelligentState& in) {
    return in.actions[static_cast<std::size_t>(in.actionIndex)];
}

void attackStep(Battlefield& g, ComputerPlayers& ai, const IntelligentAction& a) {
    GameState& s = g.state;
    IntelligentState& in = ai.intelligent;
    switch (s.currentMode) {
    case mode::Idle:
        pressAttack(g);
        return waitPaces(g, 10);
    case mode::ChooseDefender:
        clickWith(g, a.target, 1);
        return waitPaces(g, 10);
    case mode::ChooseAttacker:
        clickWith(g, a.source, a.amount);
        // With fewer than two units picked up, the chain is planned again.
        if (s.pickUp < 2) return replan(g, ai);
        return waitPaces(g, 10);
    case mode::PickUp:
        if (a.kind == kAttack) {
            clickWith(g, a.target, 1);
            return waitFor(g, s.diceSpeed);
        }
        // An attack-more action clicks the next action's source, which has the same target, while
        // still picking up, before any attack click.
        ++in.actionIndex;
        if (in.actionIndex < in.actionCount) clickWith(g, current(in).source, current(in).amount);
        return waitPaces(g, 10);
    case mode::Battle:
        // The target has fallen, so the step moves to the next action and presses Attack for it.
        if (ownsCountry(s, a.target, s.playerTurn)) {
            ++in.actionIndex;
            pressAttack(g);
            return waitPaces(g, 15);
        }
        if (lossesAcceptable(in) && s.pickUp > 1) {
            const int defenders = score(s, a.target), attackers = s.pickUp;
            clickWith(g, a.target, 1);
            if (!ownsCountry(s, a.target, s.playerTurn)) {
                // Losses are tallied only while the target holds. Example: 4 defenders down to 3
                // and 6 attackers down to 5 add 1 to each tally.
                in.defenderLosses += defenders - score(s, a.target);
                in.attackerLosses += attackers - s.pickUp;
            }
            return waitFor(g, s.diceSpeed);
        }
        // Otherwise the source is clicked with 9999 and a new chain is planned.
        clickWith(g, a.source, 9999);
        return replan(g, ai);
    default:
        pressAttack(g);
        return waitPaces(g, 10);
    }
}

} // namespace

void intelligentPlan(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    IntelligentState& in = ai.intelligent;
    fullSearch(g, ai, s.playerValue);
    in.actionIndex = 0;
    in.actionCount = 0;
    const PlannerResults& r = ai.results;
    if (r.worldValue <= 0) {
        // Without a chain to the whole world the army passes, also after it
        // has earned a card: planning again would find the same nothing.
        addAction(in, kPass, 0, 0, 0);
        return;
    }
    const StoredChain& chain = r.world;
    // Reinforcements still to place or units picked up all go on the chain's first source.
    if (s.pickUp > 0 || s.playerValue > 0) addAction(in, kPlace, chain.from[0], 0, 9999);
    for (std::size_t i = 0; i < chain.conquered.size(); ++i) {
        const i16 x = chain.conquered[i];
        // A country number out of range ends the chain.
        if (x < 1 || x > kCountries) break;
        // An entry followed by the same country becomes attack-more, so both sources join one
        // attack.
        const bool more = i + 1 < chain.conquered.size() && chain.conquered[i + 1] == x;
        addAction(in, more ? kAttackMore : kAttack, x, chain.from[i], 9999);
    }
    // The closing replan makes the army plan afresh once the chain is done.
    addAction(in, kReplan, 0, 0, 0);
}

void intelligentStep(Battlefield& g, ComputerPlayers& ai) {
    IntelligentState& in = ai.intelligent;
    // The loss tallies start from zero only here, once per turn.
    if (in.startOfTurn) {
        intelligentPlan(g, ai);
        in.defenderLosses = in.attackerLosses = 0;
        in.startOfTurn = false;
    }
    if (in.actionIndex >= in.actionCount) return replan(g, ai);
    const IntelligentAction a = current(in);
    switch (a.kind) {
    case kPass:
        ++in.actionIndex;
        return pressPass(g);
    case kReplan:
        // The index is not advanced here, because intelligentPlan resets it.
        return replan(g, ai);
    case kPlace:
        placeClick(g, a.target, a.amount);
        ++in.actionIndex;
        return waitPaces(g, 10);
    default:
        return attackStep(g, ai, a);
    }
}

} // namespace tarkhal
