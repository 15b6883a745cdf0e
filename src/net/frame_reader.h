// Message boundaries on a TCP stream: each message goes out behind its length
// as an unsigned 32-bit little-endian number, and the reader cuts the bytes of
// a connection, however they were split or joined on the way, back into those
// messages.
#pragma once

#include "net/byte_buffer.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tarkhal {

constexpr std::size_t kLengthPrefix = 4;
// A message holds at least its two header bytes; the largest is far above any
// the game builds (a full state with a long event log) yet bounds what one
// connection can make this terminal hold.
constexpr std::uint32_t kMinMessageSize = 2;
constexpr std::uint32_t kMaxMessageSize = 65536;

// The message behind its length, ready for the socket; nothing for a message
// whose length the other side would refuse.
[[nodiscard]] std::optional<ByteBuffer> frameMessage(std::span<const std::uint8_t> message);

// One per connection.
class FrameReader {
  public:
    // The bytes that arrived next, split anywhere. Ignored once broken.
    void feed(std::span<const std::uint8_t> chunk);

    // The next whole message, in the order sent; nothing while its last byte has
    // not arrived, and nothing ever again once broken.
    [[nodiscard]] std::optional<ByteBuffer> next();

    // Some bytes of the next message came, not all of them.
    [[nodiscard]] bool midMessage() const { return !broken_ && pending_.size() > at_; }

    // A length outside kMinMessageSize..kMaxMessageSize came: the stream has lost
    // its boundaries and the connection must be closed.
    [[nodiscard]] bool broken() const { return broken_; }
    // The length that broke it, for the line in the history.
    [[nodiscard]] std::uint32_t refusedLength() const { return refused_; }

  private:
    ByteBuffer pending_;
    std::size_t at_ = 0; // start of the first message not handed out yet
    bool broken_ = false;
    std::uint32_t refused_ = 0;
};

} // namespace tarkhal
