// The message codes: each byte the game knows names one code, and the code
// gives that byte back; every other byte is a code the game does not know.
#include "net/message_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace tarkhal {
namespace {

TEST(MessageCodes, EachKnownByteDecodesToTheCodeThatEncodesIt) {
    std::set<MessageCode> known;
    for (int b = 0; b <= 255; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const auto info = messageInfo(byte);
        // The codes run from 0 to 17; there is no code 16.
        EXPECT_EQ(info.has_value(), b <= 17 && b != 16) << b;
        if (!info) continue;
        EXPECT_EQ(byteOf(info->code), byte);
        EXPECT_TRUE(known.insert(info->code).second) << "code " << b << " named twice";
    }
    EXPECT_EQ(known.size(), 17u);
}

TEST(MessageCodes, CodesOutsideTheTableAreUnknown) {
    for (int code : {16, 18, 19, 127, 255})
        EXPECT_FALSE(messageInfo(static_cast<std::uint8_t>(code))) << code;
}

} // namespace
} // namespace tarkhal
