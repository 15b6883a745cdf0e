/*
 * Converts settings text to numbers and flags and packs the personal options into one byte. Also
 * reads and writes the keys the main window uses at first start, at start-up and on closing.
 */
#include "model/personal_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tarkhal {

namespace {
std::string trimmed(const std::string& text) {
    // Only spaces and tabs count as blanks, so all-blank text trims to empty.
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}
} // namespace

std::optional<long> parseNumber(const std::string& text) {
    const std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    long value = 0;
    // std::from_chars rejects a leading '+', so it is stepped over, while '-' is parsed. " +7 "
    // gives 7, but "12a" and an out-of-range number give nothing.
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
    if (ec != std::errc{} || ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<bool> parseFlag(const std::string& text) {
    const std::string t = lower(trimmed(text));
    if (t == "true") return true;
    if (t == "false") return false;
    // "TRUE" is true, "0" is false and "2" is true, while "yes" converts to nothing.
    if (const auto n = parseNumber(t)) return *n != 0;
    return std::nullopt;
}

std::string flagText(bool value) {
    return value ? "True" : "False";
}

PersonalOptions decodeSupPersonal(std::uint8_t bits) {
    return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
}

std::uint8_t encodeSupPersonal(const PersonalOptions& o) {
    // Bit i holds the i-th field: the defaults, borderColor and autoScroll, pack to 4 + 8 = 12.
    return static_cast<std::uint8_t>((o.fastWar ? 1 : 0) | (o.fastDice ? 2 : 0) |
                                     (o.borderColor ? 4 : 0) | (o.autoScroll ? 8 : 0) |
                                     (o.colourBlind ? 16 : 0));
}

bool isFirstStart(const SettingsStore& store) {
    // Only a missing key counts, so a stored empty path does not.
    return !store.get("path").has_value();
}

void storeFirstStart(SettingsStore& store, const std::string& programFolder) {
    store.save("start", kDefaultWar);
    // Storing the path makes the next isFirstStart false.
    store.save("path", programFolder);
    store.save("seeReshuf", "True");
}

std::string startWarTitle(const SettingsStore& store) {
    const std::string title = store.get("start", "");
    if (title.empty() || title == "NA") return kDefaultWar;
    return title;
}

void storeOnClose(SettingsStore& store, const ClosingSettings& s) {
    store.save("state", std::to_string(s.windowState));
    store.save("seeReshuf", flagText(s.seeReshuf));
    store.save("toolBox", flagText(s.toolBox));
    store.save("path", s.programFolder);
    store.save("supPersonal", std::to_string(encodeSupPersonal(s.personal)));
}

} // namespace tarkhal
