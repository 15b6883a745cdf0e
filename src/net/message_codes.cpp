/*
 * Holds one table row per message code, giving the direction it travels, whether the host relays
 * it and what it does to the watchdog. messageInfo() finds a code's row by a linear scan and
 * returns nothing for a byte that has no row.
 */
#include "net/message_codes.h"

#include <array>

namespace tarkhal {

namespace {

using enum MessageCode;
using enum Direction;
using W = Watchdog;

// There are seventeen rows, one for each enumerator, and none for 16, so messageInfo(16) and any
// byte above 17 yield nothing.
constexpr std::array<MessageInfo, 17> kMessages{{
    {terminalNumber, HostToClient, Relay::No, W::Untouched},
    {publicMessage, Both, Relay::Yes, W::Untouched},
    {setupScreen, HostToClient, Relay::No, W::Untouched},
    {releasePlayer, HostToClient, Relay::No, W::Untouched},
    {ownerScoreOrder, HostToClient, Relay::No, W::Untouched},
    {claimPlayer, ClientToHost, Relay::IfClaimAccepted, W::Untouched},
    {refresh, Both, Relay::Yes, W::Off},
    {requestRefresh, Both, Relay::No, W::Untouched},
    {update, Both, Relay::Yes, W::OffAt5000},
    {setupRequest, ClientToHost, Relay::No, W::Untouched},
    {iHaveWon, Both, Relay::Yes, W::OffAt5000},
    {cancelSetup, HostToClient, Relay::No, W::OffAt5000},
    {changeCards, Both, Relay::Yes, W::OffAt5000},
    {requestWar, ClientToHost, Relay::No, W::Untouched},
    {warSettings, HostToClient, Relay::No, W::Untouched},
    {kickTheDog, Both, Relay::No, W::Untouched},
    {privateMessage, Both, Relay::Yes, W::Untouched},
}};

} // namespace

std::optional<MessageInfo> messageInfo(std::uint8_t code) {
    for (const MessageInfo& row : kMessages)
        if (static_cast<std::uint8_t>(row.code) == code) return row;
    return std::nullopt;
}

} // namespace tarkhal
