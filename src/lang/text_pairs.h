// A table of texts in English and Italian, looked up by the number of its
// enum: the chronicle's and the windows' tables share it.
#pragma once

#include <array>
#include <cstddef>

namespace tarkhal {

struct TextPair {
    const char* english;
    const char* italian;
};

// The text of entry `id` in the language (1 Italian, any other English); ""
// past the end of the table.
template <typename Id, std::size_t N>
const char* pickText(const std::array<TextPair, N>& table, Id id, int language) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= N) return "";
    return language == 1 ? table[i].italian : table[i].english;
}

} // namespace tarkhal
