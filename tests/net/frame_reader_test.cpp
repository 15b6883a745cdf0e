// Messages behind a length on the TCP stream: however the stream is cut, the
// reader hands out the messages that were sent, whole and in order.
#include "net/frame_reader.h"

#include "io/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarkhal {
namespace {

// Byte i of the message is code + i, wrapped to eight bits, so messages of different codes or
// sizes never compare equal; message(170, 6) runs from 6 up to 175.
ByteBuffer message(std::size_t size, std::uint8_t code) {
    ByteBuffer m(size);
    for (std::size_t i = 0; i < size; ++i) m[i] = static_cast<std::uint8_t>(code + i);
    return m;
}

// Builds the four-byte little-endian prefix by hand, because frameMessage refuses the out-of-range
// lengths some tests must put on the stream; 300 gives 0x2C, 0x01, 0, 0.
ByteBuffer lengthPrefix(std::uint32_t n) {
    return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
            static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
}

// Any message that frameMessage refuses fails the test through EXPECT_TRUE and is left out, so a
// bad size shows up as a failure instead of a silently shorter stream.
ByteBuffer stream(const std::vector<ByteBuffer>& messages) {
    ByteBuffer out;
    for (const ByteBuffer& m : messages) {
        const auto framed = frameMessage(m);
        EXPECT_TRUE(framed);
        if (framed) append(out, *framed);
    }
    return out;
}

// Calls next() until it returns nothing, so the result is every message that is already whole in
// the reader, in order.
std::vector<ByteBuffer> drain(FrameReader& reader) {
    std::vector<ByteBuffer> out;
    while (auto m = reader.next()) out.push_back(std::move(*m));
    return out;
}

// Half-open range [from, to) of the buffer; callers keep from <= to <= size.
std::span<const std::uint8_t> slice(const ByteBuffer& b, std::size_t from, std::size_t to) {
    return std::span<const std::uint8_t>(b).subspan(from, to - from);
}

// Framed, these take 6, 174 and 9 bytes, so the stream is 189 bytes long.
const std::vector<ByteBuffer> kThree{message(2, 1), message(170, 6), message(5, 8)};

TEST(FrameMessage, PutsTheLengthLittleEndianInFront) {
    const auto framed = frameMessage(message(300, 6));
    ASSERT_TRUE(framed);
    ASSERT_EQ(framed->size(), 304u);
    // 300 is 0x012C, so the low byte 0x2C comes first.
    EXPECT_EQ(ByteBuffer(framed->begin(), framed->begin() + 4), (ByteBuffer{0x2C, 0x01, 0, 0}));
    EXPECT_EQ(ByteBuffer(framed->begin() + 4, framed->end()), message(300, 6));
}

TEST(FrameMessage, RefusesALengthTheOtherSideWouldRefuse) {
    struct Case {
        std::size_t size;
        bool framed;
    };
    // 2 and 65536 are the smallest and largest sizes framed; 0, 1 and 65537 sit just outside them.
    for (const Case c :
         {Case{0, false}, Case{1, false}, Case{2, true}, Case{65536, true}, Case{65537, false}})
        EXPECT_EQ(frameMessage(message(c.size, 0)).has_value(), c.framed) << c.size;
}

TEST(FrameReader, ThreeMessagesInOneChunkComeOutOneAtATimeInOrder) {
    FrameReader reader;
    reader.feed(stream(kThree));
    for (const ByteBuffer& expected : kThree) {
        const auto m = reader.next();
        ASSERT_TRUE(m);
        EXPECT_EQ(*m, expected);
    }
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.broken());
}

// Covers a cut inside a length prefix, inside a body and between messages.
TEST(FrameReader, AStreamCutAtEveryOffsetGivesEachMessageOnlyOnceItIsWhole) {
    const ByteBuffer bytes = stream(kThree);
    std::vector<std::size_t> ends; // where each framed message ends in the stream
    std::size_t end = 0;
    // With the four-byte prefix the ends are 6, 180 and 189.
    for (const ByteBuffer& m : kThree) ends.push_back(end += kLengthPrefix + m.size());

    // The cut runs up to and including the full size, so the first feed is empty at cut 0 and
    // holds everything at cut 189.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        FrameReader reader;
        reader.feed(slice(bytes, 0, cut));
        std::vector<ByteBuffer> got = drain(reader);
        std::size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut) ++whole;
        ASSERT_EQ(got.size(), whole) << "cut at " << cut;
        // The rest of the stream goes in a second feed, and comparing the joined results with
        // kThree shows that no message was lost or handed out twice.
        reader.feed(slice(bytes, cut, bytes.size()));
        for (ByteBuffer& m : drain(reader)) got.push_back(std::move(m));
        EXPECT_EQ(got, kThree) << "cut at " << cut;
    }
}

TEST(FrameReader, OneByteAtATime) {
    const ByteBuffer bytes = stream(kThree);
    FrameReader reader;
    std::vector<ByteBuffer> got;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Each feed is one byte, so the reader must keep a partial prefix and a partial body
        // across many feeds.
        reader.feed(slice(bytes, i, i + 1));
        for (ByteBuffer& m : drain(reader)) got.push_back(std::move(m));
    }
    EXPECT_EQ(got, kThree);
}

TEST(FrameReader, ALengthOutsideTwoTo65536BreaksTheStreamForGood) {
    struct Case {
        std::uint32_t length;
        bool allowed;
    };
    const Case cases[] = {{0, false},    {1, false},     {2, true},
                          {65536, true}, {65537, false}, {0xFFFFFFFF, false}};
    for (const Case c : cases) {
        FrameReader reader;
        ByteBuffer bytes = lengthPrefix(c.length);
        // The body is sent only for allowed lengths; a refused one must be
        // refused on its prefix alone, before anything is held for it.
        if (c.allowed) append(bytes, message(c.length, 3));
        // A valid four-byte message follows; for an allowed length it must come out second, for a
        // refused one never.
        append(bytes, stream({message(4, 1)}));
        reader.feed(bytes);
        if (c.allowed) {
            const auto m = reader.next();
            ASSERT_TRUE(m) << c.length;
            EXPECT_EQ(*m, message(c.length, 3));
            EXPECT_TRUE(reader.next()) << c.length;
            EXPECT_FALSE(reader.broken());
            continue;
        }
        EXPECT_FALSE(reader.next()) << c.length;
        EXPECT_TRUE(reader.broken()) << c.length;
        // The refused value is reported as it was read, up to 0xFFFFFFFF.
        EXPECT_EQ(reader.refusedLength(), c.length);
        // Even a well-formed message fed after the break yields nothing.
        reader.feed(stream({message(4, 1)}));
        EXPECT_FALSE(reader.next()) << c.length;
    }
}

TEST(FrameReader, MessagesBeforeABadLengthAreStillHandedOut) {
    FrameReader reader;
    ByteBuffer bytes = stream({message(3, 1)});
    // A prefix of 1 is refused, so message(3, 2) behind it is never handed out, while message(3,
    // 1) before it still is.
    append(bytes, lengthPrefix(1));
    append(bytes, stream({message(3, 2)}));
    reader.feed(bytes);
    const auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, message(3, 1));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
}

// Each truncation sits in a buffer of exactly its size, so a read beyond the
// end would touch memory that is not there.
TEST(FrameReader, NeverReadsPastTheEndOfWhatArrived) {
    const ByteBuffer bytes = stream({message(9, 8)});
    // n stops one short of the 13 framed bytes, so every buffer holds an incomplete frame and must
    // give neither a message nor a break.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const ByteBuffer cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        FrameReader reader;
        reader.feed(cut);
        EXPECT_FALSE(reader.next()) << n;
        EXPECT_FALSE(reader.broken()) << n;
    }
}

// The fields of a message are read through ByteReader: a message cut anywhere
// gives zeros past its end and a reader that stays not ok.
TEST(MessageFields, AReaderOverACutMessageStopsAtItsEnd) {
    // Code 8, player 3, 0x2C 0x01 as the u16 300, 7 0 0 0 as the i32 7, then three tail bytes:
    // eleven bytes in all.
    const ByteBuffer whole{8, 3, 0x2C, 0x01, 7, 0, 0, 0, 1, 2, 3};
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const ByteBuffer cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        ByteReader in(cut);
        const std::uint8_t code = in.u8();
        const std::uint8_t player = in.u8();
        const std::uint16_t score = in.u16();
        const std::int32_t count = in.i32();
        const auto tail = in.bytes(3);
        const bool complete = n == whole.size();
        EXPECT_EQ(in.ok(), complete) << n;
        EXPECT_EQ(code, n >= 1 ? 8 : 0) << n;
        EXPECT_EQ(player, n >= 2 ? 3 : 0) << n;
        // A field counts only when all its bytes arrived: at n = 3 the 0x2C is there but score is
        // still 0.
        EXPECT_EQ(score, n >= 4 ? 300 : 0) << n;
        EXPECT_EQ(count, n >= 8 ? 7 : 0) << n;
        EXPECT_EQ(tail.size(), complete ? 3u : 0u) << n;
        // Even after a complete read, one more byte past the end gives 0 and turns the reader not
        // ok.
        EXPECT_EQ(in.u8(), 0) << n;
        EXPECT_FALSE(in.ok()) << n;
    }
}

} // namespace
} // namespace tarkhal
