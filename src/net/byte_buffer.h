// The growable byte array that network messages and packed records are built
// in, with the game's helpers for joining, trimming and single bits. Fields are
// read back through ByteReader (io/byte_reader.h), which never passes the end.
#pragma once

#include <cstdint>
#include <vector>

namespace tarkhal {

// Indexed from 0; a buffer of n bytes has the last index n - 1.
using ByteBuffer = std::vector<std::uint8_t>;

// a becomes a followed by every byte of b.
void append(ByteBuffer& a, const ByteBuffer& b);

// a becomes its bytes n..last, moved down to index 0. The count comes from
// received messages too, so one that would leave nothing (n < 0 or n >= the
// size of a) is refused: false, a unchanged.
[[nodiscard]] bool dropFront(ByteBuffer& a, std::int32_t n);

// Sets bit k of x when the flag is true (the game's true is -1; only the low
// byte of the flag counts) and 0 <= k <= 7. Never clears a bit.
void setBit(std::int16_t flag, std::int32_t k, std::uint8_t& x);

// Whether bit k of x is set; false for k outside 0..7.
[[nodiscard]] bool testBit(std::int32_t k, std::uint8_t x);

// A one-byte field of a message: the low byte of a 16-bit value.
constexpr std::uint8_t lowByte(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}

// Two four-bit fields in one byte, the first in the low bits.
constexpr std::uint8_t packNibbles(int lowHalf, int highHalf) {
    return static_cast<std::uint8_t>((lowHalf & 0x0F) | (highHalf & 0x0F) << 4);
}

} // namespace tarkhal
