// The byte writer stores each field in place and gives back exactly what was
// written, also when it grows past a reserved size and when writing goes on
// after the bytes were read.
#include "io/byte_reader.h"
#include "io/latin1_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkhal {
namespace {

TEST(ByteWriter, FieldsReadBackLittleEndian) {
    ByteWriter w;
    w.reserve(4);
    w.u8(0xAB);
    w.u16(0x1234);
    w.i16(-2);
    w.i32(-100000);
    w.bytes(std::string("xyz"));
    EXPECT_EQ(w.data(), (std::vector<std::uint8_t>{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0x60, 0x79, 0xFE,
                                                   0xFF, 'x', 'y', 'z'}));
    w.u8(7);
    ASSERT_EQ(w.data().size(), 13u);
    ByteReader r(w.data());
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.u16(), 0x1234);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), -100000);
    r.bytes(3);
    EXPECT_EQ(r.u8(), 7);
    EXPECT_TRUE(r.ok());
}

TEST(ByteWriter, ManyFieldsGrowTheBuffer) {
    ByteWriter w;
    for (int i = 0; i < 5000; ++i) w.u16(static_cast<std::uint16_t>(i));
    ASSERT_EQ(w.data().size(), 10000u);
    ByteReader r(w.data());
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(r.u16(), i);
}

// The plain-ASCII short cut and the character-by-character way agree.
TEST(Latin1Text, AsciiAndAccentedTextsConvertBothWays) {
    const std::string plain(300, 'a');
    EXPECT_EQ(utf8ToLatin1(plain), plain);
    EXPECT_EQ(latin1ToUtf8(std::string_view(plain)), plain);
    const std::string accented = std::string(17, 'b') + "\xC3\xA8" + std::string(9, 'c');
    EXPECT_EQ(utf8ToLatin1(accented), std::string(17, 'b') + "\xE8" + std::string(9, 'c'));
    EXPECT_EQ(latin1ToUtf8(std::string_view(utf8ToLatin1(accented))), accented);
    EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC"), "?"); // the euro sign is not Latin-1
}

} // namespace
} // namespace tarkhal
