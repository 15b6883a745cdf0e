// Trading cards: the card panel, choosing cards, the exchange, the rule that
// five cards must be traded, and capturing a beaten army's cards.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// A click on the card panels; the window passes the pointer inside them, with
// 100 added to y over the second panel.
void pctCards_Click(Battlefield& g, int cardPointerX, int cardPointerY);

void openCardPanel(Battlefield& g, int cardPointerX, int cardPointerY);
void closeCardPanel(Battlefield& g);
void cmdExchange_Click(Battlefield& g);
void cmdCardCncl_Click(Battlefield& g);

// Chooses the card under the pointer for the exchange, or puts it back.
void toggleCardUnderPointer(Battlefield& g, int cardPointerX, int cardPointerY);
// The card slot 1..10 under the pointer, 0 between or beside the cards.
i16 cardSlotAt(int cardPointerX, int cardPointerY);

// An army holding five cards must trade before anything else (mode::MustTrade).
void fiveCardCheck(Battlefield& g);

// After a conquest: with Capture on, the conqueror takes the cards of an army
// that lost its last country.
void captureCards(Battlefield& g, i16 previousOwner);

// Cards a received exchange took out of a hand are drawn as they are now.
void redrawTradedCards(Battlefield& g);

// An exchange made at another terminal: the three slots are shown chosen and
// taken out of playerTurn's hand; the units come with the state refresh.
void exchangeTheseCards(Battlefield& g, i16 army, i16 slot1, i16 slot2, i16 slot3);

} // namespace tarkhal
