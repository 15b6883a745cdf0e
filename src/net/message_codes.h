// The message codes of a network war: what each is called, which way it
// travels, whether the host passes it on and what it does to the watchdog.
#pragma once

#include <cstdint>
#include <optional>

namespace tarkhal {

// An update lists changed countries four bytes each (country, owner, units
// low and high), then this byte and the turn's block.
constexpr std::uint8_t kEndOfEntries = 255;

// Byte 0 of every message. There is no code 16.
enum class MessageCode : std::uint8_t {
    terminalNumber = 0,
    publicMessage = 1,
    setupScreen = 2,
    releasePlayer = 3,
    ownerScoreOrder = 4,
    claimPlayer = 5,
    refresh = 6,
    requestRefresh = 7,
    update = 8,
    setupRequest = 9,
    iHaveWon = 10,
    cancelSetup = 11,
    changeCards = 12,
    requestWar = 13,
    warSettings = 14,
    kickTheDog = 15,
    privateMessage = 17,
};

constexpr std::uint8_t byteOf(MessageCode code) {
    return static_cast<std::uint8_t>(code);
}

enum class Direction { HostToClient, ClientToHost, Both };

// The host passes a client's message on to the other clients before handling
// it; a claim only once the host has accepted it.
enum class Relay { No, Yes, IfClaimAccepted };

// What a received message does to the watchdog timer.
enum class Watchdog { Untouched, Off, OffAt5000 };

struct MessageInfo {
    MessageCode code;
    Direction direction;
    Relay relay;
    Watchdog watchdog;
};

// The row of a code, or nothing for a code the game does not know (such a
// message is ignored).
[[nodiscard]] std::optional<MessageInfo> messageInfo(std::uint8_t code);

// The messages that change a running war: its board, hands or turn. Only a
// terminal that holds the war can take them.
[[nodiscard]] constexpr bool carriesWarState(std::uint8_t code) {
    using enum MessageCode;
    return code == byteOf(refresh) || code == byteOf(update) || code == byteOf(iHaveWon) ||
           code == byteOf(changeCards);
}

} // namespace tarkhal
