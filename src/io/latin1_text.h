// Texts cross into war files and network messages as Latin-1, one byte a
// character; in memory they are UTF-8. These convert at that boundary.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarkhal {

std::string latin1ToUtf8(std::span<const std::uint8_t> bytes);
std::string latin1ToUtf8(std::string_view bytes);

// One byte a character; a character outside Latin-1 (or a broken UTF-8
// sequence) becomes `replacement`.
std::string utf8ToLatin1(std::string_view text, char replacement = '?');

// The first n characters of a text, padded with blanks to n.
std::string fitCharacters(std::string_view text, std::size_t n);

// Without leading and trailing blanks.
std::string trimBlanks(std::string_view text);

// The character that starts at `at`, which moves past it; a broken sequence
// gives 0xFFFD and moves one byte on.
char32_t decodeUtf8(std::string_view text, std::size_t& at);
void appendUtf8(std::string& out, char32_t c);

// Calls visit(code point) for each character.
template <typename Visit> void forEachCharacter(std::string_view text, Visit visit) {
    std::size_t at = 0;
    while (at < text.size()) visit(decodeUtf8(text, at));
}

} // namespace tarkhal
