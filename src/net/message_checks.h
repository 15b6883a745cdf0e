// Every received message is held against the layout of its code before any
// of it is relayed or applied: its least length, and every country, army, card
// slot and kind, mode and count in it within what the game can play.
#pragma once

#include "model/game_state.h"
#include "net/byte_buffer.h"

#include <span>

namespace tarkhal {

// True when the message fits its code's layout and, for a message that
// carries the war (refresh, update, win notice, cancelled setup, war start,
// war state), the state it would leave passes the whole-war check. A code
// without a known layout of its own is held to the two header bytes.
[[nodiscard]] bool messageFits(const ByteBuffer& message, const GameState& state);

// A log of coded events as the information panel keeps it: known events, whole,
// up to the end mark.
[[nodiscard]] bool eventLogFits(std::span<const std::uint8_t> log);

} // namespace tarkhal
