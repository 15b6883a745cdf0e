/*
 * Works out advice by letting a computer player act on a private copy of the war and reading back
 * what it did. adviseArmy accepts only the placing, must-trade and idle steps of a war still
 * going. It copies the war into a QuietWar on the given dice, deals again what the army cannot
 * see, and makes the army's player the adviser type. tradeOrPlace and attackMoveOrPass then drive
 * computerStep for at most kStepsToDecide steps. They compare the state before and after through
 * slotsGone and changes to name the trade, placement, attack, move or pass.
 */
#include "ai/advice.h"

#include "ai/ai_actions.h"
#include "ai/army_sight.h"
#include "ai/card_strategy.h"
#include "ai/computer_turn.h"
#include "ai/expert_simulation.h"
#include "ai/quiet_war.h"
#include "model/board_reads.h"
#include "rules/cards.h"
#include "rules/odds.h"

namespace tarkhal {

namespace {

// Enough steps for a computer player to finish any one step of a turn.
constexpr int kStepsToDecide = 60;

// True when three of the army's cards make a set.
bool holdsSet(const GameState& s, i16 army) {
    const auto& hand = s.players[ix(army)].cards;
    // Tries all ten ways to pick three of slots 1..5 and stops at the first that findCardValue
    // prices above zero.
    for (std::size_t i = 1; i <= 5; ++i)
        for (std::size_t j = i + 1; j <= 5; ++j)
            for (std::size_t k = j + 1; k <= 5; ++k) {
                i16 c1 = hand[i], c2 = hand[j], c3 = hand[k];
                if (findCardValue(s, c1, c2, c3) > 0) return true;
            }
    return false;
}

// The slots of `before` whose cards are gone from `after`: for each kind,
// the first slots that held it (cards of one kind are alike).
std::vector<i16> slotsGone(const PlayerRecord& before, const PlayerRecord& after) {
    // Counts each kind still in the hand after the trade. Each slot of the old hand then uses up
    // one of these, and a slot left without a match is gone. Example: before 2,2,3 and after 2
    // give left[2]=1, so slot 1 matches and slots 2 and 3 are gone.
    std::array<int, 5> left{};
    for (std::size_t slot = 1; slot <= 5; ++slot) {
        const i16 kind = after.cards[slot];
        if (kind >= 1 && kind <= 4) ++left[ix(kind)];
    }
    std::vector<i16> gone;
    for (i16 slot = 1; slot <= 5; ++slot) {
        const i16 kind = before.cards[ix(slot)];
        if (kind < 1 || kind > 4) continue;
        if (left[ix(kind)] > 0)
            --left[ix(kind)];
        else
            gone.push_back(slot);
    }
    return gone;
}

// Units gained (+) and lost (-) on each of the army's countries since `before`.
std::vector<std::pair<i16, i16>> changes(const GameState& before, const GameState& after,
                                         i16 army) {
    std::vector<std::pair<i16, i16>> list;
    for (i16 c = 1; c <= kCountries; ++c) {
        // Countries that changed owner are skipped, so a conquest or a loss never counts as units
        // gained or lost; the list comes out in country order.
        if (before.countryOwner[ix(c)] != army || after.countryOwner[ix(c)] != army) continue;
        const int d = after.countryScore[ix(c)] - before.countryScore[ix(c)];
        if (d != 0) list.emplace_back(c, static_cast<i16>(d));
    }
    return list;
}

Advice tradeOrPlace(QuietWar& q, i16 army) {
    Battlefield& g = q.war();
    GameState& s = g.state;
    Advice advice;
    if (cardsHeld(s.players[ix(army)]) >= 3) {
        // With three or more cards chooseCards decides first; a mode of ComputerMark or
        // ComputerTrade afterwards means it chose to trade.
        chooseCards(g, q.ai());
        if (s.currentMode == mode::ComputerMark || s.currentMode == mode::ComputerTrade) {
            const PlayerRecord hand = s.players[ix(army)];
            const i16 value = s.playerValue;
            // Stepping ends once the hand falls below three, the turn passes, or playerValue
            // changes, which shows the set was credited.
            for (int step = 0; step < kStepsToDecide && cardsHeld(s.players[ix(army)]) >= 3 &&
                               s.playerTurn == army && s.playerValue == value;
                 ++step)
                computerStep(g, q.ai());
            advice.step = Advice::Step::Trade;
            advice.cardSlots = slotsGone(hand, s.players[ix(army)]);
            // What the set brings is read off playerValue: 4 before and 12 after gives 8.
            advice.setValue = static_cast<i16>(s.playerValue - value);
            return advice;
        }
        // Not trading: note whether a set is kept back and go on to placing in the same call.
        advice.keepSet = holdsSet(s, army);
        s.currentMode = mode::Placing;
    }
    const GameState before = s;
    // Placing stops when the mode leaves Placing, the turn passes, or playerValue has no
    // reinforcements left; only gains become advice.
    for (int step = 0; step < kStepsToDecide && s.currentMode == mode::Placing &&
                       s.playerTurn == army && s.playerValue > 0;
         ++step)
        computerStep(g, q.ai());
    advice.step = Advice::Step::Place;
    for (const auto& [country, gain] : changes(before, s, army))
        if (gain > 0) advice.units.emplace_back(country, gain);
    return advice;
}

// From a free step: the first thing the player does, an attack (stopped
// before the first throw), a move, or the end of the turn.
Advice attackMoveOrPass(QuietWar& q, i16 army) {
    Battlefield& g = q.war();
    GameState& s = g.state;
    const GameState before = s;
    Advice advice;
    for (int step = 0; step < kStepsToDecide; ++step) {
        computerStep(g, q.ai());
        if (s.playerTurn != army || warEnded(s)) {
            advice.step = Advice::Step::Pass;
            return advice;
        }
        // A positive pickUp in PickUp mode is the attack before its first throw; the units it took
        // show as drops on the army's countries.
        if (s.currentMode == mode::PickUp && s.pickUp > 0) {
            advice.step = Advice::Step::Attack;
            advice.to = s.firstCountry;
            for (const auto& [country, change] : changes(before, s, army))
                if (change < 0) advice.units.emplace_back(country, static_cast<i16>(-change));
            // When the counts lie beyond the odds table, battle gives no value and conquest stays
            // at -1.
            if (const auto odds = oddsTable(s.optimiseDefenceDice)
                                      .battle(s.pickUp, s.countryScore[ix(s.firstCountry)]))
                advice.conquest = odds->conquest;
            return advice;
        }
        const auto moved = changes(before, s, army);
        // Exactly two changed countries with nothing picked up is a move. Since changes lists
        // countries in order, the one that gained is the destination. Example: (5,-3),(7,+3) gives
        // from 5, to 7, moved 3.
        if (s.pickUp == 0 && moved.size() == 2) {
            const bool firstGains = moved[0].second > 0;
            advice.step = Advice::Step::Move;
            advice.from = firstGains ? moved[1].first : moved[0].first;
            advice.to = firstGains ? moved[0].first : moved[1].first;
            advice.moved = firstGains ? moved[0].second : moved[1].second;
            return advice;
        }
    }
    // Running out of steps without a result leaves the step at None.
    return advice;
}

} // namespace

std::uint64_t adviceSeed(const GameState& s) {
    return playOutSeed(s, 0);
}

Advice adviseArmy(const Battlefield& war, const ComputerPlayers& ai, i16 adviser,
                  std::uint64_t seed) {
    const GameState& s = war.state;
    const i16 army = s.playerTurn;
    // Another army's turn, a finished war or any other mode gets an empty Advice, whose step is
    // None.
    if (!isArmy(army) || warEnded(s)) return {};
    const i16 m = s.currentMode;
    if (m != mode::Placing && m != mode::MustTrade && m != mode::Idle) return {};
    QuietWar q(war);
    q.copy(war, ai, seed);
    GameState& copy = q.war().state;
    // The deal is redone on the copy before the computer acts, so its choices rest only on what
    // the army may know.
    hideWhatArmyCannotSee(copy, army, q.dice());
    // computerStep then plays the army as the adviser type, whatever its own type is.
    copy.players[ix(army)].playerType = adviser;
    if (m == mode::Idle) return attackMoveOrPass(q, army);
    // MustTrade enters tradeOrPlace as Placing; with three or more cards chooseCards still decides
    // first.
    if (m == mode::MustTrade) copy.currentMode = mode::Placing;
    return tradeOrPlace(q, army);
}

} // namespace tarkhal
