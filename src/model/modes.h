// The values of currentMode: which step of a turn the game is in. War files
// and state messages carry the numbers, so each name keeps its number.
#pragma once

#include <cstdint>

namespace tarkhal::mode {

inline constexpr std::int16_t Marker = 0;      // a click paints the country in the marker colour
inline constexpr std::int16_t Idle = 1;        // no action under way
inline constexpr std::int16_t Placing = 2;     // placing reinforcements
inline constexpr std::int16_t BoardSetup = 3;  // the setup screen, or the display of a dealt war
inline constexpr std::int16_t CardsFaceUp = 4; // never entered; the card panel treats it as its own
inline constexpr std::int16_t CardPanel = 5;   // card panel open for an exchange
inline constexpr std::int16_t MustTrade = 6;   // the army holds five cards and must trade
inline constexpr std::int16_t ComputerTrade = 7; // computer turn: press Exchange
inline constexpr std::int16_t ComputerMark = 8;  // computer turn: mark the chosen cards
inline constexpr std::int16_t ChooseDestination = 10;
inline constexpr std::int16_t ChooseSource = 11;
inline constexpr std::int16_t MoveMore = 12;     // moving units from the source
inline constexpr std::int16_t WarWon = 13;       // the war has been won
inline constexpr std::int16_t ComputerPass = 14; // computer turn: press Pass
inline constexpr std::int16_t ComputerMove = 16; // computer turn: start a move or give up
inline constexpr std::int16_t VictoryShown = 18; // the victory display is shown, the war is over
inline constexpr std::int16_t ChooseDefender = 20;
inline constexpr std::int16_t ChooseAttacker = 21;
inline constexpr std::int16_t PickUp = 22;     // picking up units to attack with
inline constexpr std::int16_t Battle = 23;     // one throw per click on the defender
inline constexpr std::int16_t Withdraw = 24;   // withdrawing picked-up units
inline constexpr std::int16_t AutoThrows = 25; // throws on the board timer
inline constexpr std::int16_t Joining = 100;   // this terminal is joining a network war

} // namespace tarkhal::mode
