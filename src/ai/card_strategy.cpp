/*
 * Decides whether a computer army trades cards now and which three kinds it hands in, working on
 * copies of the card kinds in ai.cardChoice. chooseCards leaves the set in entries from the
 * position stored in cardChoice[12] and sets mode::ComputerMark. A later step calls
 * markChosenCards, which clears cardKeep on one slot per chosen kind and moves on to
 * mode::ComputerTrade, where the exchange is pressed. isWeak lets a small army trade sooner than a
 * strong one.
 */
#include "ai/card_strategy.h"

#include "ai/ai_actions.h"
#include "lang/phrase_ids.h"
#include "model/battlefield.h"
#include "model/board_reads.h"
#include "model/event_log.h"
#include "model/war_options.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarkhal {

namespace {

// Null when playerTurn is out of range; both callers then do nothing.
PlayerRecord* armyOfTurn(GameState& s) {
    return s.playerTurn >= 1 && s.playerTurn <= kArmies ? &s.players[ix(s.playerTurn)] : nullptr;
}

// Entries 1..n highest first; empty entries (0) go to the end.
void sortEntries(std::array<i16, 13>& e, int n) {
    // Card kinds are positive, so descending order sends empty entries to the end.
    std::sort(e.begin() + 1, e.begin() + 1 + n, std::greater<>());
}

// Writes the checking-cards line to the event log and drops any breakthrough plan before the
// trade.
void announce(Battlefield& g, ComputerPlayers& ai) {
    g.recordEvent(evClear);
    g.recordEvent(evArmy, g.state.playerTurn, true);
    g.recordEvent(evNewLine);
    g.recordEvent(evBoldOn);
    g.recordEvent(evPhrase, phrase::CheckingCards, true);
    g.recordEvent(evBoldOff);
    clearBreakthroughPlan(ai);
}

// cardChoice[12] holds the index of the first of the three chosen entries, which markChosenCards
// reads.
void take(Battlefield& g, ComputerPlayers& ai, int position) {
    ai.cardChoice[12] = static_cast<i16>(position);
    g.state.currentMode = mode::ComputerMark;
    announce(g, ai);
}

} // namespace

int totalUnits(const GameState& s) {
    int total = 0;
    for (std::size_t c = 1; c <= kCountries; ++c) total += s.countryScore[c];
    return total;
}

// Example: 168 units on the board give a share of 20; with Increasing sets of value 8 the limit is
// 22, so an army holding 22 units or fewer is weak.
bool isWeak(const GameState& s) {
    const double share = totalUnits(s) / 8.4;
    const double x = s.cardmode == cardMode::Increasing ? s.currentCardValue / 4.0 + share : share;
    int own = 0;
    for (std::size_t c = 1; c <= kCountries; ++c)
        if (s.countryOwner[c] == s.playerTurn) own += s.countryScore[c];
    return own <= static_cast<int>(std::floor(x));
}

void chooseCards(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    PlayerRecord* p = armyOfTurn(s);
    if (!p) return;
    auto& e = ai.cardChoice;
    // Every card starts kept; markChosenCards clears the three that are handed in.
    p->cardKeep.fill(true);
    const bool weak = isWeak(s);

    // Hold: with rising set values a smart army waits while it is safe.
    if (p->cards[5] == 0 && s.cardmode == cardMode::Increasing && !weak &&
        s.currentCardValue < 20 && s.currentCardValue < s.maxCardValue &&
        p->playerType != kAverageComputer) {
        s.currentMode = mode::Placing;
        return;
    }

    // One of each ordinary kind, or a wild card and two kinds with fixed values.
    e.fill(0);
    // The loop stops at the first empty slot; each kind goes to a fixed entry (3, 2, 1 in entries
    // 1..3, kind 4 in entry 4), so a full set is already in entries 1..3.
    for (std::size_t slot = 1; slot <= 8 && p->cards[slot] != 0; ++slot) {
        switch (p->cards[slot]) {
        case 3:
            e[1] = 3;
            break;
        case 2:
            e[2] = 2;
            break;
        case 1:
            e[3] = 1;
            break;
        case 4:
            e[4] = 4;
            break;
        default:
            break;
        }
    }
    const int kinds = (e[1] != 0) + (e[2] != 0) + (e[3] != 0);
    if (kinds == 3) {
        e[4] = 0;
        return take(g, ai, 1);
    }
    // Example: entries 3, 0, 1, 4 sort to 4, 3, 1, 0, putting the kind-4 card and both kinds in
    // entries 1..3.
    if (kinds == 2 && e[4] == 4 && s.cardmode == cardMode::Fixed) {
        sortEntries(e, 4);
        e[4] = 0;
        return take(g, ai, 1);
    }

    auto copyHand = [&] {
        int n = 0;
        for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
            e[slot] = p->cards[slot];
            n += p->cards[slot] != 0;
        }
        return n;
    };
    int n = copyHand();
    // Two cards or fewer cannot make a set, so the army places units without trading.
    if (n <= 2) {
        s.currentMode = mode::Placing;
        return;
    }
    sortEntries(e, n);
    // After sorting, equal kinds are adjacent, so three alike are consecutive entries.
    for (int q = 1; q <= n - 2; ++q) // three alike
        if (e[ix(q)] == e[ix(q + 1)] && e[ix(q + 1)] == e[ix(q + 2)]) return take(g, ai, q);
    // Kind 4 sorts first as the highest; the pair found at q is copied into entries 2 and 3 beside
    // it.
    if (e[1] == 4 && (s.cardmode == cardMode::Increasing || weak)) { // a wild card and a pair
        for (int q = 2; q <= n - 1; ++q)
            if (e[ix(q)] == e[ix(q + 1)]) {
                e[2] = e[3] = e[ix(q)];
                return take(g, ai, 1);
            }
    }
    // Zeroing the first of each equal pair leaves one of each kind: 3, 3, 2, 1 becomes 0, 3, 2, 1
    // with three different, sorted to 3, 2, 1, 0.
    int different = n; // three different kinds, the highest ones
    for (int q = 1; q <= n - 1; ++q)
        if (e[ix(q)] == e[ix(q + 1)]) {
            e[ix(q)] = 0;
            --different;
        }
    if (different > 2) {
        sortEntries(e, n);
        return take(g, ai, 1);
    }
    n = copyHand(); // two wild cards and anything
    sortEntries(e, n);
    // When no rule matches, the mode is left as it was.
    if (e[1] == 4 && e[2] == 4 && (s.cardmode == cardMode::Increasing || weak))
        return take(g, ai, 1);
}

void markChosenCards(Battlefield& g, ComputerPlayers& ai) {
    GameState& s = g.state;
    PlayerRecord* p = armyOfTurn(s);
    if (!p) return;
    const int first = ai.cardChoice[12];
    // For each chosen entry, the first still-kept slot holding that kind is marked, so a kind
    // chosen twice marks two different slots.
    for (int q = first; q >= 1 && q <= first + 2 && q <= 10; ++q) {
        const i16 kind = ai.cardChoice[ix(q)];
        for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
            if (p->cards[slot] != kind || kind == 0 || !p->cardKeep[slot]) continue;
            p->cardKeep[slot] = false;
            const i16 before = s.currentMode;
            s.currentMode = mode::CardPanel; // the card panel draws chosen cards in this mode
            g.view().drawCard(static_cast<i16>(slot), kind, false);
            s.currentMode = before;
            break;
        }
    }
    s.currentMode = mode::ComputerTrade;
    paceTimer2(g, 15);
}

} // namespace tarkhal
