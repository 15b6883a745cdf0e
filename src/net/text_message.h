// Text messages: the placeholder header "AA" followed by the text in Latin-1,
// one byte a character; the send writes the real header over the placeholder.
#pragma once

#include "net/byte_buffer.h"

#include <span>
#include <string>
#include <string_view>

namespace tarkhal {

// A character outside Latin-1 goes out as '?'.
[[nodiscard]] ByteBuffer textMessage(std::string_view text);

// The text of a received message: its bytes from the third on, as UTF-8.
[[nodiscard]] std::string messageText(std::span<const std::uint8_t> message);

} // namespace tarkhal
