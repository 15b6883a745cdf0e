// The byte buffer helpers that messages and packed records are built with.
#include "net/byte_buffer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarkhal {
namespace {

// Fills n bytes with first, first+1 and so on. Past 255 the uint8_t values wrap, so counting(300)
// repeats from 0 at index 256.
ByteBuffer counting(std::size_t n, std::uint8_t first = 0) {
    ByteBuffer b(n);
    std::iota(b.begin(), b.end(), first);
    return b;
}

TEST(ByteBufferAppend, PutsEveryByteOfTheSecondAfterTheFirst) {
    ByteBuffer a = counting(167);
    // Appends 167 bytes and then three; the first buffer's own bytes must stay in place.
    append(a, ByteBuffer{7, 8, 9});
    ASSERT_EQ(a.size(), 170u);
    EXPECT_EQ(a[166], 166);
    EXPECT_EQ(a[167], 7);
    EXPECT_EQ(a[168], 8);
    EXPECT_EQ(a[169], 9);

    ByteBuffer empty;
    append(empty, ByteBuffer{1, 2});
    EXPECT_EQ(empty, (ByteBuffer{1, 2}));
    append(empty, ByteBuffer{});
    EXPECT_EQ(empty, (ByteBuffer{1, 2}));
}

TEST(ByteBufferAppend, ABufferAppendedToItselfIsDoubled) {
    ByteBuffer a = counting(300);
    // Source and target are the same vector. The second half still equals the original 300 bytes,
    // so the source is read as it was before the buffer grew.
    append(a, a);
    ASSERT_EQ(a.size(), 600u);
    EXPECT_EQ(ByteBuffer(a.begin() + 300, a.end()), counting(300));
}

TEST(ByteBufferDropFront, MovesTheRestDownOrRefusesACountThatLeavesNothing) {
    struct Case {
        std::size_t size;
        std::int32_t n;
        bool done;
    };
    // dropFront succeeds only when 0 <= n < size, so at least one byte is left. n equal to size,
    // past size or negative is refused, and so is an empty buffer. A refused call leaves the
    // buffer untouched.
    const Case cases[] = {
        {175, 151, true},  {175, 0, true},   {175, 174, true}, {175, 175, false},
        {175, 176, false}, {175, -1, false}, {0, 0, false},    {1, 0, true},
    };
    for (const Case& c : cases) {
        const ByteBuffer before = counting(c.size, 3);
        ByteBuffer a = before;
        EXPECT_EQ(dropFront(a, c.n), c.done) << c.size << " " << c.n;
        if (!c.done) {
            EXPECT_EQ(a, before);
            continue;
        }
        EXPECT_EQ(a, ByteBuffer(before.begin() + c.n, before.end())) << c.size << " " << c.n;
    }
    // 175 counting bytes less 151 leaves 24, and the first of them is the byte that was at index
    // 151.
    ByteBuffer a = counting(175);
    ASSERT_TRUE(dropFront(a, 151));
    EXPECT_EQ(a.size(), 24u);
    EXPECT_EQ(a[0], 151);
}

TEST(ByteBufferBits, SetBitOnlySetsBitsZeroToSevenForATrueFlag) {
    struct Case {
        std::int16_t flag;
        std::int32_t k;
        std::uint8_t before, after;
    };
    // setBit sets bit k only for k in 0..7 and a flag whose low byte is nonzero, and it never
    // clears a bit. 0x00FF counts as true. 0x0100 and -256 (0xFF00) have a zero low byte, so they
    // do not.
    const Case cases[] = {
        {-1, 0, 0x00, 0x01},     {-1, 7, 0x00, 0x80},     {-1, 3, 0x08, 0x08}, {-1, 8, 0x00, 0x00},
        {-1, 31, 0x00, 0x00},    {-1, -1, 0x00, 0x00},    {0, 3, 0x08, 0x08},  {0, 3, 0x00, 0x00},
        {1, 2, 0x01, 0x05},      {0x00FF, 6, 0x00, 0x40}, // only the low byte of the flag counts
        {0x0100, 6, 0x00, 0x00}, {-256, 6, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        std::uint8_t x = c.before;
        setBit(c.flag, c.k, x);
        EXPECT_EQ(x, c.after) << "flag " << c.flag << " bit " << c.k;
    }
}

TEST(ByteBufferBits, TestBitReadsBitsZeroToSevenOnly) {
    struct Case {
        std::int32_t k;
        std::uint8_t x;
        bool set;
    };
    // Any k outside 0..7 reads false, even against 0xFF.
    const Case cases[] = {
        {0, 0x01, true},  {7, 0x80, true},   {3, 0xF7, false},  {3, 0x08, true},
        {8, 0xFF, false}, {-1, 0xFF, false}, {40, 0xFF, false},
    };
    for (const Case& c : cases) EXPECT_EQ(testBit(c.k, c.x), c.set) << c.k << " " << int{c.x};
}

} // namespace
} // namespace tarkhal
