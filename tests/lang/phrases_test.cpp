/*
 * Checks the phrase list and the table built from it for English and Italian. The tests cover
 * sorted, in-range definitions; exact texts at chosen indexes; the same filled and empty indexes
 * in both languages; matching leading and trailing blanks and '&' accelerators; and Italian bytes
 * limited to Latin-1. A short event log is replayed to check that an army's name joins phrase 129
 * into a sentence. Rebuilding for a known language replaces every text, while an unknown language
 * leaves the table as it was. Each test builds its own tables, so tests share no state.
 */
#include "lang/phrases.h"
#include "model/event_log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarkhal {
namespace {

// Returns the table by value; several tests then copy it or compare two of them.
PhraseTable built(int language) {
    PhraseTable table;
    table.build(language);
    return table;
}

TEST(PhraseData, DefinitionsAreInIndexOrderAndInRange) {
    // Indexes must rise strictly, so no index appears twice; starting at -1 lets index 0 pass.
    int previous = -1;
    for (const PhraseDef& def : phraseDefs()) {
        EXPECT_GT(def.index, previous) << "phrase " << def.index;
        EXPECT_GE(def.index, 0);
        EXPECT_LT(def.index, kPhraseCount);
        ASSERT_NE(def.english, nullptr) << "phrase " << def.index;
        ASSERT_NE(def.italian, nullptr) << "phrase " << def.index;
        previous = def.index;
    }
    EXPECT_EQ(phraseDefs().size(), 179u);
}

TEST(PhraseTable, EnglishTextsAreExactlyAsQuoted) {
    const PhraseTable table = built(kEnglish);
    EXPECT_EQ(table.language(), kEnglish);
    EXPECT_EQ(table[0], "Player");
    EXPECT_EQ(table[1], "The Red Army ");
    EXPECT_EQ(table[6], "The Gray Army ");
    EXPECT_EQ(table[26], "&Declare War");
    EXPECT_EQ(table[27], "&Cancel set up");
    EXPECT_EQ(table[58], " Transfer");
    EXPECT_EQ(table[71], " units to place.");
    EXPECT_EQ(table[99], "Do you really want to QUIT?");
    EXPECT_EQ(table[115], " unit  left.");
    EXPECT_EQ(table[129], "'s turn.");
    // Line breaks are stored as "\r\n" inside the texts and compared as they are.
    EXPECT_EQ(table[131], "     YOU MUST\r\n  TRADE CARDS");
    EXPECT_EQ(table[176], "Capture players\u2019 cards when you wipe out their last unit");
    EXPECT_EQ(table[181], "Current value: ");
    EXPECT_EQ(table[214], "\r\n    > PAUSED <");
    EXPECT_EQ(table[127], "Spying is NOT tolerated in war!\r\n"
                          "Your spies were all captured and executed. \r\n"
                          "They died slowly in one of our many torture chambers.\r\n"
                          "Let that be a warning to you human scum!\r\n"
                          "Your human armies will soon be exterminated,\r\n"
                          "and our Tarkhal world will be a better place\r\n"
                          "for computer players to live!");
    EXPECT_EQ(table[89], "Your system color pallet is not set for HI COLOR,\r\n"
                         "which means that Tarkhal can only render graphics in 2D.\r\n"
                         "\r\n"
                         "If you would like 3D rendering, you can change your pallet settings\r\n"
                         "from the display options box in the control panel. See the help\r\n"
                         "file for more details.");
}

TEST(PhraseTable, ItalianTextsAreExactlyAsQuoted) {
    const PhraseTable table = built(kItalian);
    EXPECT_EQ(table.language(), kItalian);
    EXPECT_EQ(table[1], "Armate rosse ");
    EXPECT_EQ(table[6], "Armate nere ");
    EXPECT_EQ(table[26], "&Dichiara guerra");
    EXPECT_EQ(table[27], "&Cancella il\r\nset up");
    EXPECT_EQ(table[71], " unita'.");
    EXPECT_EQ(table[105], " unita'.");
    EXPECT_EQ(table[129], " sono di turno.");
    EXPECT_EQ(table[214], "\r\n      > PAUSED <");
}

TEST(PhraseTable, EveryEnglishTextHasAnItalianTextAndViceVersa) {
    const PhraseTable english = built(kEnglish);
    const PhraseTable italian = built(kItalian);
    int defined = 0;
    for (int i = 0; i < kPhraseCount; ++i) {
        // Both languages must leave the same indexes empty. 179 filled indexes, matching the 179
        // definitions, means each definition fills a different index.
        EXPECT_EQ(english[i].empty(), italian[i].empty()) << "phrase " << i;
        if (!english[i].empty()) ++defined;
    }
    EXPECT_EQ(defined, 179);
}

TEST(PhraseTable, ArmyNamesEndWithOneBlankInBothLanguages) {
    for (int language : {kEnglish, kItalian}) {
        const PhraseTable table = built(language);
        for (int i = 1; i <= 6; ++i) {
            const std::string& name = table[i];
            // At least two characters are needed so that name[name.size() - 2] below is a valid
            // index.
            ASSERT_GE(name.size(), 2u) << "language " << language << " army " << i;
            EXPECT_EQ(name.back(), ' ') << "language " << language << " army " << i;
            // Exactly one trailing blank: the last character is a blank and the one before it is
            // not.
            EXPECT_NE(name[name.size() - 2], ' ') << "language " << language << " army " << i;
        }
    }
}

// The turn line is the army's trimmed name followed by phrase 129.
TEST(PhraseTable, TurnLineReadsAsASentenceInBothLanguages) {
    struct Case {
        int language;
        const char* red;
        const char* gray;
    };
    const Case cases[] = {
        {kEnglish, "The Red Army's turn.", "The Gray Army's turn."},
        {kItalian, "Armate rosse sono di turno.", "Armate nere sono di turno."},
    };
    for (const Case& c : cases) {
        const PhraseTable table = built(c.language);
        GameState state;
        // Players take their names from phrases 1..kArmies, so the replayed army piece shows the
        // translated name.
        for (int a = 1; a <= kArmies; ++a)
            state.players[static_cast<std::size_t>(a)].name = table[a];
        // Line joins the text of every drawn piece, so the whole sentence is compared at once.
        struct Line final : EventSink {
            std::string text;
            void drawPiece(const EventPiece& piece) override { text += piece.text; }
        };
        for (const auto& [army, expected] : {std::pair{1, c.red}, std::pair{6, c.gray}}) {
            Line line;
            // The log is five bytes, with kLogEnd at offset 4; replay from offset 0 must return 4.
            const std::vector<std::uint8_t> log{evArmy, static_cast<std::uint8_t>(army),
                                                evPhrase | kLineEndBit, 129, kLogEnd};
            EXPECT_EQ(replayEvents(log, 0, state, table, line), 4);
            EXPECT_EQ(line.text, expected);
        }
    }
}

TEST(PhraseTable, ItalianKeepsTheBlanksAndAcceleratorsOfTheEnglish) {
    for (const PhraseDef& def : phraseDefs()) {
        const std::string english = def.english;
        const std::string italian = def.italian;
        ASSERT_FALSE(english.empty()) << "phrase " << def.index;
        ASSERT_FALSE(italian.empty()) << "phrase " << def.index;
        // "'s turn." joins the army's name without a blank; its Italian needs one.
        if (def.index != 129) {
            EXPECT_EQ(english.front() == ' ', italian.front() == ' ') << "phrase " << def.index;
        }
        // Trailing blanks must match for every phrase, including 129.
        EXPECT_EQ(english.back() == ' ', italian.back() == ' ') << "phrase " << def.index;
        EXPECT_EQ(english.find('&') != std::string::npos, italian.find('&') != std::string::npos)
            << "phrase " << def.index;
    }
}

TEST(PhraseTable, ItalianTextsFitInLatin1) {
    for (const PhraseDef& def : phraseDefs()) {
        const std::string italian = def.italian;
        for (std::size_t i = 0; i < italian.size(); ++i) {
            const auto byte = static_cast<unsigned char>(italian[i]);
            if (byte < 0x80) continue;
            // Two-byte UTF-8 sequences C2/C3 xx are exactly U+0080..U+00FF.
            EXPECT_TRUE(byte == 0xC2 || byte == 0xC3) << "phrase " << def.index;
            // Makes sure a continuation byte follows before italian[i + 1] is read.
            ASSERT_LT(i + 1, italian.size()) << "phrase " << def.index;
            const auto next = static_cast<unsigned char>(italian[i + 1]);
            EXPECT_EQ(next & 0xC0, 0x80) << "phrase " << def.index;
            // Skips the continuation byte just checked.
            ++i;
        }
    }
}

TEST(PhraseTable, IndexesOutsideTheListStayEmpty) {
    // These 36 empty indexes plus the 179 filled ones make 215. Together with the count test, that
    // ties kPhraseCount to 215.
    const std::set<int> unlisted{29, 34,  35,  36,  37,  44,  45,  48,  53,  54,  55,  56,
                                 57, 86,  87,  88,  90,  91,  92,  93,  94,  95,  96,  97,
                                 98, 140, 141, 182, 183, 185, 195, 198, 199, 211, 212, 213};
    for (int language : {kEnglish, kItalian}) {
        const PhraseTable table = built(language);
        for (int i = 0; i < kPhraseCount; ++i) {
            EXPECT_EQ(table[i].empty(), unlisted.count(i) == 1)
                << "language " << language << " phrase " << i;
        }
        // An index outside 0..kPhraseCount-1 reads as an empty text rather than failing.
        EXPECT_TRUE(table[-1].empty());
        EXPECT_TRUE(table[kPhraseCount].empty());
    }
}

TEST(PhraseTable, SwitchingLanguageReplacesEveryText) {
    PhraseTable table;
    table.build(kItalian);
    // Building English after Italian must leave no Italian text behind; the result is compared
    // with a freshly built English table.
    table.build(kEnglish);
    const PhraseTable english = built(kEnglish);
    for (int i = 0; i < kPhraseCount; ++i) EXPECT_EQ(table[i], english[i]) << "phrase " << i;
    EXPECT_EQ(table.language(), kEnglish);
}

TEST(PhraseTable, UnknownLanguageLeavesTheTableUnchanged) {
    PhraseTable table;
    table.build(kItalian);
    const PhraseTable italian = table;
    // Languages 2 to 5 and -1 are ignored by build(): the language and every text stay Italian.
    for (int language : {2, 3, 4, 5, -1}) {
        table.build(language);
        EXPECT_EQ(table.language(), kItalian);
        for (int i = 0; i < kPhraseCount; ++i) EXPECT_EQ(table[i], italian[i]) << "phrase " << i;
    }

    PhraseTable empty;
    empty.build(2);
    // A table never built for a known language reports kEnglish, yet all its texts are empty.
    EXPECT_EQ(empty.language(), kEnglish);
    for (int i = 0; i < kPhraseCount; ++i) EXPECT_TRUE(empty[i].empty()) << "phrase " << i;
}

} // namespace
} // namespace tarkhal
