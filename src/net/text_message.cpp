/*
 * Converts text to and from the two-byte-headed Latin-1 message form.
 */
#include "net/text_message.h"

#include "io/latin1_text.h"

namespace tarkhal {

ByteBuffer textMessage(std::string_view text) {
    const std::string latin1 = "AA" + utf8ToLatin1(text);
    return ByteBuffer(latin1.begin(), latin1.end());
}

std::string messageText(std::span<const std::uint8_t> message) {
    // Two bytes or fewer are header alone: empty text.
    if (message.size() <= 2) return {};
    return latin1ToUtf8(message.subspan(2));
}

} // namespace tarkhal
