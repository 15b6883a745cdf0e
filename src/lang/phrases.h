// The numbered phrase table: every language-dependent text of the program,
// in English (0) and Italian (1). Texts are UTF-8 in memory.
#pragma once

#include <array>
#include <span>
#include <string>

namespace tarkhal {

constexpr int kPhraseCount = 215;
constexpr int kEnglish = 0;
constexpr int kItalian = 1;

// One phrase with its text in each language.
struct PhraseDef {
    int index;
    const char* english;
    const char* italian;
};

// Every defined phrase, in index order (phrase_data.cpp).
std::span<const PhraseDef> phraseDefs();

class PhraseTable {
  public:
    // Stores, for every index, the text of the given language. Any other
    // language value stores nothing and the table stays as it was.
    void build(int language);
    const std::string& operator[](int index) const;
    int language() const { return language_; }

  private:
    std::array<std::string, kPhraseCount> text_{};
    int language_ = kEnglish;
};

} // namespace tarkhal
