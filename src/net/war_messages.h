// The war as the host hands it to its clients: the dealt board when it
// declares war (war start), and the war as it stands to a terminal joining it
// late (war state). Each is followed by the packed setup screen.
#pragma once

#include "model/battlefield.h"
#include "net/byte_buffer.h"

#include <span>

namespace tarkhal {

constexpr std::size_t kWarStartSize = 151;
constexpr std::size_t kWarStateSize = 152;

// sendOwnerScoreOrder's message: deal order, units, owners, missions, the first
// army and the pack, then the setup screen.
[[nodiscard]] ByteBuffer packOwnerScoreOrder(const Battlefield& game);
[[nodiscard]] bool warStartFits(std::span<const std::uint8_t> message);
// startNewWar: every client deals the host's board and plays the same board
// set-up display. The message must fit.
void startNewWar(Battlefield& game, const ByteBuffer& bytemessage);

// The state a terminal would take up from a war start (`start`) or a war
// state that fits its layout: the board, missions, turn and pack of the
// message, the armies and card options of its setup screen, and no cards in
// hand; for the whole-war check before anything is taken.
[[nodiscard]] GameState takenUpState(const GameState& now, std::span<const std::uint8_t> message,
                                     bool start);

[[nodiscard]] ByteBuffer packWarSettings(const Battlefield& game);
[[nodiscard]] bool warStateFits(std::span<const std::uint8_t> message);
// unpackWarSettings: a terminal that joins a running war plays on from here.
void unpackWarSettings(Battlefield& game, const ByteBuffer& bytemessage);

} // namespace tarkhal
