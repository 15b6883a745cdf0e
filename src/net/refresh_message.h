// The full state of a war as one message (refresh, win notice, cancelled
// setup): owners, units, hands, the turn, the mode, the pack and the event log.
#pragma once

#include "model/battlefield.h"
#include "net/byte_buffer.h"

#include <cstdint>
#include <span>

namespace tarkhal {

// Bytes before the event log; bytes 0 and 1 are left for the header.
constexpr std::size_t kRefreshStateSize = 167;
constexpr std::uint8_t kReshuffledFlag = 8;
// The mission an army holds once it has none left to reach (a bit of byte 162).
constexpr i16 kNoMission = 13;

// The state fields of the message, without the event log.
[[nodiscard]] ByteBuffer packRefreshState(const GameState& state, std::uint8_t refreshRate);

// The message's state put into `state`: owners, units, hands, the turn, the
// mode (unless the state is joining a war, mode::Joining), the attack's
// countries, missions given up, the card value, the pack and the missions
// done. Nothing is drawn.
void unpackRefreshState(GameState& state, std::span<const std::uint8_t> message);

// A hash of the state a refresh carries (bytes 2 up to the event log),
// without what is the sender's own: its refresh rate and the reshuffle notice.
[[nodiscard]] std::uint64_t hashRefreshState(std::span<const std::uint8_t> message);

// packForRefresh: the message for the sender's refresh rate. Packing tells of
// a reshuffle of the pack once, so the flag is cleared.
[[nodiscard]] ByteBuffer packForRefresh(Battlefield& game, std::uint8_t refreshRate);

} // namespace tarkhal
