// The card pack, issuing a card at the end of a turn that conquered, and the
// value of a set of three cards.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

constexpr i16 kWild = 4;
// The pack of a new war, kinds 1..4.
constexpr std::array<i16, 5> kFullPack{0, 14, 14, 14, 2};
// How far below its full count a kind can fall: the pack is rebuilt less the
// cards in slots 1..5 of every army, and the card drawn then takes one more.
constexpr i16 kPackShortfall = 5 * kArmies + 1;

// A full pack (14 of each ordinary kind, 2 wild) less the cards held in slots 1..5.
void recountPack(GameState& s);

// Gives playerTurn a card from the pack; after 400 draws that find none the
// pack is rebuilt from the cards not held.
void issueCard(Battlefield& g);
// Tells a human army here that the pack was shuffled again, unless it asked not to be told.
void showReshuffleNotice(Battlefield& g);
// Puts the kind into the first empty slot 1..5 of playerTurn; with all five full it is lost.
void giveCard(GameState& s, i16 kind);

// The units a set is worth, 0 when the three are not a set. A set of one of
// each ordinary kind comes back sorted highest first.
i16 findCardValue(const GameState& s, i16& card1, i16& card2, i16& card3);

// The value of the next set: +2 up to 22, then 25, then +5, never above maxCardValue.
i16 nextCardValue(i16 value, i16 maxCardValue);

} // namespace tarkhal
