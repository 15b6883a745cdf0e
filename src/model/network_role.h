// The values of networkRole: what this terminal is in a network war.
#pragma once

#include <cstdint>

namespace tarkhal::role {

inline constexpr std::int16_t Alone = 0;  // not networked: every army is played here
inline constexpr std::int16_t Host = 1;   // listens for clients and relays their messages
inline constexpr std::int16_t Client = 2; // connected to a host

} // namespace tarkhal::role
