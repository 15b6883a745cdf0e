/*
 * Puts each outgoing message behind its four-byte length and cuts a connection's received bytes
 * back into messages. pending_ holds what arrived, and at_ marks how far next() has handed it out.
 */
#include "net/frame_reader.h"

#include "io/byte_reader.h"

namespace tarkhal {

namespace {
bool lengthAllowed(std::size_t n) {
    return n >= kMinMessageSize && n <= kMaxMessageSize;
}
} // namespace

std::optional<ByteBuffer> frameMessage(std::span<const std::uint8_t> message) {
    if (!lengthAllowed(message.size())) return std::nullopt;
    ByteWriter out;
    out.i32(static_cast<std::int32_t>(message.size()));
    out.bytes(message);
    return std::move(out.data());
}

void FrameReader::feed(std::span<const std::uint8_t> chunk) {
    if (broken_) return;
    // Handed-out messages leave once per chunk rather than once per message.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at_));
    at_ = 0;
    pending_.insert(pending_.end(), chunk.begin(), chunk.end());
}

std::optional<ByteBuffer> FrameReader::next() {
    if (broken_) return std::nullopt;
    ByteReader in(std::span<const std::uint8_t>(pending_).subspan(at_));
    const auto length = static_cast<std::uint32_t>(in.i32());
    if (!in.ok()) return std::nullopt;
    // A whole header with a length out of range cannot be resynchronized, so the reader breaks for
    // good and frees its bytes.
    if (!lengthAllowed(length)) {
        broken_ = true;
        refused_ = length;
        pending_ = {};
        at_ = 0;
        return std::nullopt;
    }
    const auto body = in.bytes(length);
    // An incomplete body leaves at_ alone, so the same header is read again after the next feed.
    if (!in.ok()) return std::nullopt;
    ByteBuffer message(body.begin(), body.end());
    at_ += kLengthPrefix + length;
    return message;
}

} // namespace tarkhal
