// The table of message codes: every code the game sends, with its columns.
#include "net/message_codes.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

TEST(MessageCodes, EveryCodeHasItsNumberDirectionRelayAndWatchdog) {
    using enum MessageCode;
    using enum Direction;
    using R = Relay;
    using W = Watchdog;
    struct Row {
        MessageCode name;
        int code;
        Direction direction;
        Relay relay;
        Watchdog watchdog;
    };
    const Row rows[] = {
        {terminalNumber, 0, HostToClient, R::No, W::Untouched},
        {publicMessage, 1, Both, R::Yes, W::Untouched},
        {setupScreen, 2, HostToClient, R::No, W::Untouched},
        {releasePlayer, 3, HostToClient, R::No, W::Untouched},
        {ownerScoreOrder, 4, HostToClient, R::No, W::Untouched},
        {claimPlayer, 5, ClientToHost, R::IfClaimAccepted, W::Untouched},
        {refresh, 6, Both, R::Yes, W::Off},
        {requestRefresh, 7, Both, R::No, W::Untouched},
        {update, 8, Both, R::Yes, W::OffAt5000},
        {setupRequest, 9, ClientToHost, R::No, W::Untouched},
        {iHaveWon, 10, Both, R::Yes, W::OffAt5000},
        {cancelSetup, 11, HostToClient, R::No, W::OffAt5000},
        {changeCards, 12, Both, R::Yes, W::OffAt5000},
        {requestWar, 13, ClientToHost, R::No, W::Untouched},
        {warSettings, 14, HostToClient, R::No, W::Untouched},
        {kickTheDog, 15, Both, R::No, W::Untouched},
        {privateMessage, 17, Both, R::Yes, W::Untouched},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(static_cast<int>(row.name), row.code);
        const auto info = messageInfo(static_cast<std::uint8_t>(row.code));
        ASSERT_TRUE(info) << row.code;
        EXPECT_EQ(info->code, row.name) << row.code;
        EXPECT_EQ(info->direction, row.direction) << row.code;
        EXPECT_EQ(info->relay, row.relay) << row.code;
        EXPECT_EQ(info->watchdog, row.watchdog) << row.code;
    }
}

TEST(MessageCodes, CodesOutsideTheTableAreUnknown) {
    for (int code : {16, 18, 19, 127, 255})
        EXPECT_FALSE(messageInfo(static_cast<std::uint8_t>(code))) << code;
}

} // namespace
} // namespace tarkhal
