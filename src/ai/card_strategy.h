// When a computer army trades cards and which three it chooses, by the card
// kinds alone; the rules decide whether the three are a set.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

class Battlefield;
struct ComputerPlayers;

int totalUnits(const GameState& s);
// The army whose turn it is holds too little of the board to wait for better sets.
bool isWeak(const GameState& s);
// mode::ComputerMark with a chosen set in cardChoice, mode::Placing to trade nothing now, or the
// mode unchanged.
void chooseCards(Battlefield& g, ComputerPlayers& ai);
// Marks the chosen three cards for the exchange (mode::ComputerMark to mode::ComputerTrade).
void markChosenCards(Battlefield& g, ComputerPlayers& ai);

} // namespace tarkhal
