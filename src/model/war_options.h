// The values of the card and supply-line options (cardmode and supplyMode in
// the state, cardOption and supplyOption on the setup screen). War files and
// messages carry the numbers, so each name keeps its number.
#pragma once

#include <cstdint>

namespace tarkhal {

namespace cardMode {
inline constexpr std::int16_t None = 0;       // no cards are issued
inline constexpr std::int16_t Fixed = 1;      // a trade is worth what its kinds are worth
inline constexpr std::int16_t Increasing = 2; // each trade is worth more than the one before
} // namespace cardMode

namespace supplyRule {
inline constexpr std::int16_t Lines = 0;   // supply lines: moves are not limited
inline constexpr std::int16_t Limited = 1; // a country that received units passes on at most five
inline constexpr std::int16_t None = 2;    // the first move fixes the one country that may send
} // namespace supplyRule

} // namespace tarkhal
