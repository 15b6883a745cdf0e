// The window texts: every text has both languages, the Italian keeps what the
// windows and templates rely on in the English, and templates take their values.
#include "lang/window_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarkhal {
namespace {

// The numbers n of the {n} of a text.
std::multiset<char> placeholders(const std::string& text) {
    std::multiset<char> found;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 2] == '}') found.insert(text[i + 1]);
    return found;
}

// Whether the UTF-8 text has only characters of Latin-1, which the game's
// fonts and files hold.
bool withinLatin1(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) continue;
        // Two-byte sequences C2/C3 xx are exactly U+0080..U+00FF.
        if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= text.size() ||
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80)
            return false;
        ++i;
    }
    return true;
}

TEST(WindowTexts, EveryItalianTextKeepsTheShapeOfItsEnglish) {
    for (int n = 0; n < static_cast<int>(WindowText::Count); ++n) {
        const auto id = static_cast<WindowText>(n);
        const std::string english = windowText(id, 0);
        const std::string italian = windowText(id, 1);
        SCOPED_TRACE(testing::Message() << "text " << n << ": " << english);
        ASSERT_FALSE(english.empty());
        ASSERT_FALSE(italian.empty());
        EXPECT_TRUE(withinLatin1(italian));
        // The same values go in, each as often.
        EXPECT_EQ(placeholders(english), placeholders(italian));
        // A caption with an Alt key keeps one; blanks at the ends join pieces.
        EXPECT_EQ(english.find('&') != std::string::npos, italian.find('&') != std::string::npos);
        EXPECT_EQ(english.front() == ' ', italian.front() == ' ');
        EXPECT_EQ(english.back() == ' ', italian.back() == ' ');
        EXPECT_EQ(english.back() == '.', italian.back() == '.');
    }
}

TEST(WindowTexts, OtherLanguagesAndUnknownTextsFallBack) {
    EXPECT_STREQ(windowText(WindowText::Hide, 2), windowText(WindowText::Hide, 0));
    EXPECT_STREQ(windowText(WindowText::Hide, -1), windowText(WindowText::Hide, 0));
    EXPECT_STREQ(windowText(WindowText::Count, 1), "");
}

TEST(FillText, ValuesGoWhereTheirNumbersStand) {
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"{2} before {1}", "b before a"},
        {"{1}{1}", "aa"},
        {"{3} stays, as do {0} and {x} and {", "{3} stays, as do {0} and {x} and {"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fillText(c.text, {"a", "b"}), c.filled) << c.text;
}

} // namespace
} // namespace tarkhal
