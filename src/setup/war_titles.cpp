/*
 * Turns war titles into file names and compares names without regard to case. A title is cut to
 * kTitleLength characters and trimmed, then every character that a file name or a Latin-1 record
 * cannot carry becomes an underscore. Case folding applies only to Latin-1 capitals.
 */
#include "setup/war_titles.h"

#include "io/latin1_text.h"
#include "setup/war_record.h"

namespace tarkhal {

namespace {

bool unsafe(char32_t c) {
    static constexpr std::u32string_view reserved = U"\\/:*?\"<>";
    // 0x7F to 0x9F are DEL and the C1 controls; anything above 0xFF has no Latin-1 byte.
    return reserved.find(c) != std::u32string_view::npos || c < 0x20 || (c >= 0x7F && c <= 0x9F) ||
           c > 0xFF;
}

// A-Z and the Latin-1 capitals À-Þ except ×.
bool capital(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

} // namespace

std::string storedTitle(std::string_view title) {
    return trimBlanks(fitCharacters(title, kTitleLength));
}

std::string safeTitle(std::string_view title) {
    std::string out;
    bool leading = true;
    forEachCharacter(title, [&](char32_t c) {
        // Only dots before the first other character count as leading: "..a.b" becomes "__a.b".
        if (leading && c != '.') leading = false;
        appendUtf8(out, unsafe(c) || (leading && c == '.') ? U'_' : c);
    });
    return out;
}

std::string warFileName(std::string_view title) {
    const std::string name = safeTitle(storedTitle(title));
    return name.empty() ? std::string{} : name + ".tkh";
}

std::string foldedCase(std::string_view text) {
    std::string out;
    // Each capital's lower-case letter lies 0x20 above it, in ASCII and in À-Þ alike, e.g. 0xC9
    // becomes 0xE9.
    forEachCharacter(text, [&](char32_t c) { appendUtf8(out, capital(c) ? c + 0x20 : c); });
    return out;
}

bool sameWarName(std::string_view a, std::string_view b) {
    return foldedCase(a) == foldedCase(b);
}

} // namespace tarkhal
