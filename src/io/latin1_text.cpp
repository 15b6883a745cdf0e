/*
 * Converts between Latin-1 bytes and UTF-8 text. Each Latin-1 byte is a code point below 256, so
 * the way in encodes bytes with appendUtf8, and the way out decodes with decodeUtf8 and keeps what
 * fits in a byte. Both directions first test for pure ASCII and then copy the bytes unchanged.
 * fitCharacters and trimBlanks shape texts for fixed-width fields, counting characters rather than
 * bytes.
 */
#include "io/latin1_text.h"

#include <cstring>

namespace tarkhal {

namespace {
constexpr char32_t kBroken = 0xFFFD;

// Texts are mostly plain ASCII, which reads the same in both encodings.
// Eight bytes are looked at together.
bool allAscii(const void* data, std::size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t any = 0;
    std::size_t i = 0;
    // memcpy reads each group of eight bytes without needing alignment, and a set high bit in any
    // byte survives the OR.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        any |= word;
    }
    for (; i < n; ++i) any |= bytes[i];
    return (any & 0x8080808080808080ULL) == 0;
}
} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07u;
    } else {
        ++at;
        return kBroken;
    }
    // Every continuation byte must lie inside the text, so a lone 0xC3 at the end is broken.
    if (at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return kBroken;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kBroken;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    at += static_cast<std::size_t>(extra) + 1;
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, which is under the two-byte minimum of 0x80, so it is broken. ED A0 80
    // gives the surrogate 0xD800. Unlike the earlier failures, these cases have already moved at
    // past the whole sequence.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kBroken;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    const auto put = [&out](char32_t v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // Byte 0xE9 becomes 0xC3 0xA9, because 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string latin1ToUtf8(std::span<const std::uint8_t> bytes) {
    if (allAscii(bytes.data(), bytes.size()))
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string out;
    out.reserve(bytes.size());
    for (std::uint8_t b : bytes) appendUtf8(out, b);
    return out;
}

std::string latin1ToUtf8(std::string_view bytes) {
    return latin1ToUtf8(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string utf8ToLatin1(std::string_view text, char replacement) {
    if (allAscii(text.data(), text.size())) return std::string(text);
    std::string out;
    // Each character takes one byte out and at least one byte in, so the input's size is enough
    // room.
    out.reserve(text.size());
    forEachCharacter(text, [&](char32_t c) {
        out.push_back(c <= 0xFF ? static_cast<char>(static_cast<unsigned char>(c)) : replacement);
    });
    return out;
}

std::string fitCharacters(std::string_view text, std::size_t n) {
    std::string out;
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size() && count < n) {
        const std::size_t start = at;
        const char32_t c = decodeUtf8(text, at);
        // A 0xFFFD result still counts as one character and becomes '?', so the output holds
        // exactly n characters.
        if (c == kBroken)
            appendUtf8(out, '?');
        else
            out.append(text.substr(start, at - start));
        ++count;
    }
    // Example: "Città" at n 3 gives "Cit"; at n 7 it gives "Città" plus two blanks.
    out.append(n - count, ' ');
    return out;
}

std::string trimBlanks(std::string_view text) {
    // Only the space counts as a blank; tabs stay.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace tarkhal
