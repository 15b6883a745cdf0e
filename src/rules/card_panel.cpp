/*
 * Handles the card panels for trading three cards for units, from a click on the panel or banner
 * through choosing cards to the exchange. Choices are held in the current army's cardKeep flags,
 * with false meaning chosen, and cardSelection counts them from 1. An exchange needs exactly three
 * chosen cards forming a set. It adds the value to playerValue, closes the hand up and closes the
 * panel. closeCardPanel then runs fiveCardCheck, which can reopen the panel in mode::MustTrade
 * until the army trades. captureCards moves a beaten army's hand to the conqueror, and
 * exchangeTheseCards replays an exchange made at another terminal.
 */
#include "rules/card_panel.h"

#include "lang/phrase_ids.h"
#include "model/war_options.h"
#include "rules/board.h"
#include "rules/cards.h"
#include "rules/reinforcements.h"
#include "rules/say.h"
#include "rules/turn.h"

#include <array>
#include <string>
#include <vector>

namespace tarkhal {

namespace {

// Checks slots 1..5 only, since an army's own hand holds five cards; slots above 5 fill only
// through capture.
bool slotsOneToFiveFull(const PlayerRecord& p) {
    for (std::size_t slot = 1; slot <= 5; ++slot)
        if (p.cards[slot] == 0) return false;
    return true;
}

// Removes the chosen cards (cardKeep false) and closes up the rest.
void removeChosenCards(PlayerRecord& p) {
    // Copies kept cards into slots from 1 upward, so the hand stays packed with no gaps. Slot 0 is
    // unused. For example, cards 3,1,2,4,1 with slots 2, 4 and 5 chosen leave 3,2 in slots 1 and 2
    // and zeros after them.
    std::array<i16, kCardSlots + 1> kept{};
    std::size_t n = 1;
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot)
        if (p.cardKeep[slot]) kept[n++] = p.cards[slot];
    p.cards = kept;
    // Every card becomes unchosen again, so the next panel starts with nothing selected.
    p.cardKeep.fill(true);
}

} // namespace

void pctCards_Click(Battlefield& g, int x, int y) {
    GameState& s = g.state;
    // A click after the war is over stops Timer2 and does nothing else.
    if (warOver(s)) {
        timers(g).setEnabled(TimerId::Timer2, false);
        return;
    }
    // Because hands are packed, an empty slot 1 means the army holds no cards at all.
    if (s.warStarting || !isHumanHere(g, s.playerTurn) || currentArmy(s).cards[1] == 0) return;
    openCardPanel(g, x, y);
}

void openCardPanel(Battlefield& g, int x, int y) {
    GameState& s = g.state;
    if (warOver(s) || s.warStarting || s.pickUp > 0) return; // an attack or move is half done
    // On the first opening the panel resets its choices: cardSelection starts at 1 and every card
    // is kept. The three listed modes already show the panel, so for them the reset is skipped.
    if (s.currentMode != mode::CardsFaceUp && s.currentMode != mode::CardPanel &&
        s.currentMode != mode::MustTrade) {
        s.currentMode = mode::CardPanel;
        s.cardSelection = 1;
        currentArmy(s).cardKeep.fill(true);
        turnButtons(g, false);
        if (isHumanHere(g, s.playerTurn)) g.view().showCardButtons(true);
        Say(g)
            .clear()
            .army(s.playerTurn, true)
            .newLine()
            .boldOn()
            .phrase(phrase::CheckingCards, true)
            .boldOff();
        if (s.cardmode == cardMode::Increasing)
            Say(g)
                .newLine(true)
                .phrase(phrase::CurrentValue)
                .number(s.currentCardValue)
                .phrase(phrase::Units);
        if (!s.CardsUp) {
            // Hidden cards: the first click only turns them face up.
            g.view().drawCardPanel();
            return;
        }
    }
    // In MustTrade the panel only switches to CardPanel and redraws, with no toggle. This matters
    // because callers pass (0,0), and that point lies over card slot 1.
    if (s.currentMode == mode::MustTrade) {
        s.currentMode = mode::CardPanel;
        g.view().drawCardPanel();
    } else {
        g.view().drawCardPanel();
        toggleCardUnderPointer(g, x, y);
    }
}

// Each card is 42 pixels wide on a 46-pixel step, and y above 100 means the second row. For
// example, x 50 and y 120 fall in k 1's range 46..88, giving slot 2 + 5 = 7. x 44 lies in no
// range, so it gives 0.
i16 cardSlotAt(int x, int y) {
    i16 slot = 0;
    for (int k = 0; k < 5; ++k)
        if (x >= 46 * k && x <= 46 * k + 42) slot = static_cast<i16>(k + 1);
    if (slot != 0 && y > 100) slot = static_cast<i16>(slot + 5);
    return slot;
}

void toggleCardUnderPointer(Battlefield& g, int x, int y) {
    GameState& s = g.state;
    const i16 slot = cardSlotAt(x, y);
    if (slot == 0) return;
    PlayerRecord& p = currentArmy(s);
    // A click over an empty slot chooses nothing.
    if (p.cards[ix(slot)] == 0) return;
    // Choosing a card redraws only that card as chosen. Putting one back redraws the whole panel
    // so its chosen look is cleared.
    if (p.cardKeep[ix(slot)]) {
        p.cardKeep[ix(slot)] = false;
        ++s.cardSelection;
        g.view().drawCard(slot, p.cards[ix(slot)], false);
    } else {
        p.cardKeep[ix(slot)] = true;
        --s.cardSelection;
        g.view().drawCardPanel();
    }
}

void closeCardPanel(Battlefield& g) {
    GameState& s = g.state;
    if (s.warStarting) return;
    // The mode goes back to Placing before fiveCardCheck, which may set MustTrade again and keep
    // the panel open.
    s.currentMode = mode::Placing;
    currentArmy(s).cardKeep.fill(true);
    placingMessage(g);
    fiveCardCheck(g);
    if (s.currentMode == mode::MustTrade) {
        if (g.setup.chkVultr) g.view().clearSecondCardPanel();
        g.view().drawCardPanel();
        return;
    }
    g.view().showSecondCardPanel(false);
    turnButtons(g, s.playerValue == 0);
    g.view().showCardButtons(false);
    // With no units left to place, the turn moves straight on: to attack if attacks are allowed,
    // otherwise to moving units.
    if (s.playerValue == 0) {
        if (s.attackAllowed)
            cmdAttack_Click(g);
        else
            cmdMove_Click(g);
    }
}

void cmdExchange_Click(Battlefield& g) {
    GameState& s = g.state;
    if (warOver(s)) return;
    const bool human = isHumanHere(g, s.playerTurn);
    // Another terminal's or the computer's army can exchange only through the automatic press.
    if (!human && !s.boolAutoPressed) return;
    // An army forced to trade is shown the panel first rather than trading at once.
    if (s.currentMode == mode::MustTrade) {
        openCardPanel(g, 0, 0);
        return;
    }
    PlayerRecord& p = currentArmy(s);
    std::array<i16, 3> chosen{};
    std::size_t n = 0;
    // Collects the chosen slots. A fourth chosen card, or fewer than three, leaves the hand
    // untouched.
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
        if (p.cardKeep[slot]) continue;
        if (n == 3) return; // a fourth card chosen: no trade
        chosen[n++] = static_cast<i16>(slot);
    }
    if (n != 3) return;
    // These are copies, because findCardValue may reorder its arguments and the slot numbers in
    // chosen must stay as they are.
    i16 k1 = p.cards[ix(chosen[0])], k2 = p.cards[ix(chosen[1])], k3 = p.cards[ix(chosen[2])];
    const i16 value = findCardValue(s, k1, k2, k3);
    if (value == 0) return;
    if (human &&
        !g.ports().dialogs.askOkCancel(g.phrases[phrase::TradeCardsFor] + " " +
                                           std::to_string(value) + g.phrases[phrase::UnitsQuestion],
                                       "Tarkhal", MessageIcon::None)) {
        // Cancelling the confirmation closes the panel without trading.
        closeCardPanel(g);
        return;
    }
    // The chronicle records the trade before currentCardValue moves on to the next set's value.
    g.chronicle.cardsTraded(s, value);
    s.currentCardValue = nextCardValue(s.currentCardValue, s.maxCardValue);
    s.playerValue = static_cast<i16>(s.playerValue + s.pickUp + value);
    removeChosenCards(p);
    // A card left in slot 6 means a captured hand still spills into the second panel.
    if (p.cards[6] == 0)
        g.view().drawBanner();
    else
        g.view().showSecondCardPanel(true);
    // Peers receive the three slot numbers and replay them through exchangeTheseCards.
    if (g.seat.networkRole != role::Alone) g.hooks.sendExchange(g, s.playerTurn, chosen);
    closeCardPanel(g);
}

void cmdCardCncl_Click(Battlefield& g) {
    const GameState& s = g.state;
    if (warOver(s)) return;
    if (!isHumanHere(g, s.playerTurn) && !s.boolAutoPressed) return;
    closeCardPanel(g);
}

void fiveCardCheck(Battlefield& g) {
    GameState& s = g.state;
    g.view().drawCardPanel();
    // The panel is redrawn even when no trade is forced.
    if (!slotsOneToFiveFull(currentArmy(s))) return;
    Say(g).clear(true).boldOn().large().phrase(phrase::MustTradeCards, true).normal().boldOff();
    turnButtons(g, false);
    // Elsewhere a click on them would be refused: another terminal plays the army.
    if (g.controlsArmy(s.playerTurn)) g.view().showCardButtons(true);
    // Setting MustTrade before openCardPanel makes that call take its MustTrade branch, so the
    // (0,0) point chooses no card.
    s.currentMode = mode::MustTrade;
    if (s.CardsUp) openCardPanel(g, 0, 0);
}

void captureCards(Battlefield& g, i16 previousOwner) {
    GameState& s = g.state;
    // With Capture off, only the turn buttons are refreshed, enabled when no units are picked up.
    if (!g.setup.chkVultr) {
        turnButtons(g, s.pickUp == 0);
        return;
    }
    // Cards pass only when the former owner is an army with no countries left and is not the
    // conqueror itself.
    if (!isArmy(previousOwner) || countCountries(s, previousOwner) > 0) return;
    if (previousOwner == s.playerTurn) return;
    g.view().saveMapUnderSecondCardPanel();
    PlayerRecord& winner = currentArmy(s);
    PlayerRecord& loser = s.players[ix(previousOwner)];
    g.chronicle.cardsCaptured(s, previousOwner);
    // New cards go after the conqueror's first empty slot. For example, a hand of 3 cards taking 4
    // fills slots 1..7.
    std::size_t next = 1;
    while (next <= kCardSlots && winner.cards[next] != 0) ++next;
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
        if (loser.cards[slot] == 0) continue;
        // Ten slots hold every card two armies can have; a card beyond them is lost.
        if (next <= kCardSlots) winner.cards[next++] = loser.cards[slot];
    }
    loser.cards.fill(0);
    loser.cardKeep.fill(true);
    // The captured cards can leave slots 1..5 full and so force a trade at once.
    fiveCardCheck(g);
    if (winner.cards[6] != 0) g.view().showSecondCardPanel(true);
    if (!isHumanHere(g, s.playerTurn))
        g.hooks.cardsAcquired(g);
    else
        turnButtonsWhenFree(g);
}

void redrawTradedCards(Battlefield& g) {
    GameState& s = g.state;
    if (!s.cardsTraded) return;
    // The panel is drawn as in Placing so the taken cards show as gone, then the caller's mode is
    // restored.
    const i16 before = s.currentMode;
    s.currentMode = mode::Placing;
    g.view().drawCardPanel();
    s.currentMode = before;
    s.cardsTraded = false;
}

void exchangeTheseCards(Battlefield& g, i16 army, i16 slot1, i16 slot2, i16 slot3) {
    GameState& s = g.state;
    const std::array<i16, 3> slots{slot1, slot2, slot3};
    if (!isArmy(army) || !isArmy(s.playerTurn)) return;
    for (i16 slot : slots)
        if (slot < 1 || slot > kCardSlots) return; // refused whole
    PlayerRecord& p = currentArmy(s);
    // Any earlier received exchange is first drawn as it now stands.
    redrawTradedCards(g);
    for (i16 slot : slots) {
        s.currentMode = mode::CardPanel;
        g.view().drawCard(slot, p.cards[ix(slot)], false);
        p.cardKeep[ix(slot)] = false;
        if (p.cards[6] == 0) g.view().showSecondCardPanel(false);
    }
    removeChosenCards(p);
    // The flag tells redrawTradedCards to draw these cards as gone on its next call.
    s.cardsTraded = true;
}

} // namespace tarkhal
