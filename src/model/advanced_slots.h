// The slots of advOption, the check boxes of the Advanced war options dialog.
// The settings store and the setup packet keep option i in bit i.
#pragma once

#include <cstddef>

namespace tarkhal::adv {

// The mission options, slots 0..3 ("Mission Options").
inline constexpr std::size_t WipeOutMissions = 0; // "Include army wipe out missions."
inline constexpr std::size_t HoldMissions = 1;    // "Include conquer and hold missions."
inline constexpr std::size_t MustCompleteOwn = 2; // "Must complete own mission to win."
inline constexpr std::size_t WinImmediately = 3;  // "Win immediately upon completing mission."
inline constexpr std::size_t MissionSlots = 4;

// The graphics options ("Graphics Options").
inline constexpr std::size_t GreenSaturation = 4;
inline constexpr std::size_t YellowSaturation = 5;
inline constexpr std::size_t GrayLuminosity = 6;
inline constexpr std::size_t LargeFont = 7;
inline constexpr std::size_t Slots = 8;

} // namespace tarkhal::adv
