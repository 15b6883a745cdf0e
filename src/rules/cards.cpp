/*
 * Keeps the card pack and deals cards from it. It also values a set of three and works out the
 * value of the next set. cardsInPack counts the cards of each kind left; issueCard draws from it,
 * and when no kind is left it rebuilds the pack through recountPack. findCardValue and
 * nextCardValue give the card panel the units an exchange is worth.
 */
#include "rules/cards.h"

#include "lang/phrase_ids.h"
#include "model/war_options.h"
#include "rules/board.h"
#include "rules/reinforcements.h"
#include "rules/say.h"

#include <algorithm>
#include <functional>

namespace tarkhal {

namespace {

// Only r 7 gives a wild card. Any other r gives an ordinary kind 1..3 chosen by a fresh random
// number.
i16 drawKind(Battlefield& g, int r) {
    return r == 7 ? kWild : static_cast<i16>(static_cast<int>(g.rnd() * 3) + 1);
}

} // namespace

void showReshuffleNotice(Battlefield& g) {
    View& v = g.view();
    if (!v.reshuffleNoticeOn() || v.setupScreenShowing()) return;
    // The notice is shown once, to the first army played by a human here that still holds
    // countries.
    for (i16 a = 1; a <= kArmies; ++a) {
        if (!isHumanHere(g, a) || countCountries(g.state, a) == 0) continue;
        Say(g).clear();
        const bool dontShow = v.showInformation(g.phrases[phrase::ReshufflingCards],
                                                g.phrases[phrase::UsedCardsReshuffled], true,
                                                g.seat.networkRole == role::Alone);
        // The dialog's "don't show again" answer turns the notice off for later reshuffles.
        if (dontShow) v.setReshuffleNoticeOn(false);
        return;
    }
}

void recountPack(GameState& s) {
    s.cardsInPack = kFullPack;
    // Every army: the armies at war need not be numbered 1..playersAtWar.
    for (int a = 1; a <= kArmies; ++a)
        for (std::size_t slot = 1; slot <= 5; ++slot) {
            const i16 kind = s.players[ix(a)].cards[slot];
            // Zeros and any value outside the card kinds 1..4 are skipped.
            if (kind >= 1 && kind <= kWild) --s.cardsInPack[ix(kind)];
        }
}

void giveCard(GameState& s, i16 kind) {
    auto& cards = currentArmy(s).cards;
    for (std::size_t slot = 1; slot <= 5; ++slot)
        if (cards[slot] == 0) {
            cards[slot] = kind;
            return;
        }
}

void issueCard(Battlefield& g) {
    GameState& s = g.state;
    if (s.cardmode == cardMode::None) return;
    g.chronicle.cardEarned(s);
    for (int draw = 0; draw < 400; ++draw) {
        // r runs from 1 to 21, so one draw in 21 asks for a wild card. A draw for a kind with none
        // left is refused, and the loop tries again.
        const int r = static_cast<int>(g.rnd() * 21) + 1;
        const i16 kind = drawKind(g, r);
        if (s.cardsInPack[ix(kind)] > 0) {
            --s.cardsInPack[ix(kind)];
            giveCard(s, kind);
            // reshuffled is cleared on an ordinary draw, so it is set only for the issue that
            // rebuilt the pack.
            s.reshuffled = false;
            return;
        }
    }
    // The pack is empty: the cards turned in go back into it.
    s.reshuffled = true;
    showReshuffleNotice(g);
    recountPack(s);
    // Here r runs from 0 to 20, which also includes 7 once.
    const i16 kind = drawKind(g, static_cast<int>(g.rnd() * 21));
    --s.cardsInPack[ix(kind)];
    giveCard(s, kind);
}

i16 findCardValue(const GameState& s, i16& c1, i16& c2, i16& c3) {
    for (i16 c : {c1, c2, c3}) {
        if (c < 1 || c > kWild) return 0; // an empty slot is no card
    }
    const bool increasing = s.cardmode == cardMode::Increasing;
    // In Increasing mode every valid set is worth currentCardValue.
    const int wild = (c1 == kWild) + (c2 == kWild) + (c3 == kWild);
    const bool allDifferent = c1 != c2 && c2 != c3 && c1 != c3;
    static constexpr i16 kFixed[4] = {0, 4, 6, 8};
    if (wild > 0) {
        if (increasing) return s.currentCardValue;
        // With fixed values, any set holding wild cards is worth 10. The exception is one wild
        // with a pair, which takes the pair's fixed value: 2,2,wild gives 6 and 1,1,wild gives 4.
        if (allDifferent || wild >= 2) return 10;
        const i16 pair = c1 == kWild ? c2 : c1; // one wild card with a pair
        return kFixed[pair];
    }
    // Three alike are worth 4, 6 or 8 by kind; for example three 3s give 8.
    if (c1 == c2 && c2 == c3) return increasing ? s.currentCardValue : kFixed[c1];
    if (allDifferent) {
        i16 sorted[3] = {c1, c2, c3};
        // For example, 1,3,2 comes back to the caller as 3,2,1.
        std::sort(std::begin(sorted), std::end(sorted), std::greater<>());
        c1 = sorted[0];
        c2 = sorted[1];
        c3 = sorted[2];
        return increasing ? s.currentCardValue : i16{10};
    }
    return 0;
}

i16 nextCardValue(i16 value, i16 maxCardValue) {
    // For example, 20 becomes 22, 22 becomes 25 and 25 becomes 30, each capped at maxCardValue.
    int v = value <= 21 ? value + 2 : value < 25 ? 25 : value + 5;
    if (v >= maxCardValue) v = maxCardValue;
    return static_cast<i16>(v);
}

} // namespace tarkhal
