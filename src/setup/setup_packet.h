// The setup screen as a network host sends it to its clients: 24 bytes of
// values and bits, then the trimmed war title in Latin-1.
#pragma once

#include "model/battlefield.h"
#include "model/war_options.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarkhal {

constexpr std::size_t kSetupPacketHeader = 24;
// The packet, bytes 0 and 1 left for the message header.
std::vector<std::uint8_t> packSetupScreen(const Battlefield& game);

// Puts a received packet on the setup screen, with the claims of the armies
// of a network war. A packet that is too short or holds a value the screen
// cannot show is ignored whole: false, nothing changed.
bool unpackSetupScreen(Battlefield& game, std::span<const std::uint8_t> packet);
// Whether unpackSetupScreen would take the packet.
[[nodiscard]] bool setupPacketFits(std::span<const std::uint8_t> packet);

// What a packet sets up of the war itself: the armies' starting countries,
// missions on or off, and the card option (0 None, 1 Fixed, 2 Increasing)
// with the maximum card value.
struct PacketWar {
    std::array<i16, kArmies> start{};
    bool missions = false;
    i16 cardOption = cardMode::Fixed;
    i16 maxCardValue = 50;
};
// Nothing when unpackSetupScreen would not take the packet.
[[nodiscard]] std::optional<PacketWar> packetWar(std::span<const std::uint8_t> packet);

} // namespace tarkhal
