/*
 * Checks the language dialog against a settings store held in memory. Buttons 0 and 1 store their
 * number as the language and return no message. Buttons 2 to 5 return a sentence in the language
 * the dialog is shown in and leave the store as it was. Closing the dialog reports the stored
 * language, and when none is stored it first stores 0.
 */
#include "lang/phrases.h"
#include "model/memory_settings.h"
#include "war/language_choice.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

TEST(LanguageDialog, EnglishAndItalianAreStored) {
    MemorySettings store;
    EXPECT_FALSE(pressLanguageButton(1, store, kEnglish));
    EXPECT_EQ(store.get("language", ""), "1");
    EXPECT_EQ(languageOnClose(store), 1);
    EXPECT_FALSE(pressLanguageButton(0, store, kItalian));
    EXPECT_EQ(languageOnClose(store), 0);
}

TEST(LanguageDialog, OtherButtonsChangeNothing) {
    const char* expected[] = {"French is not yet available.", "German is not yet available.",
                              "Spanish is not yet available.",
                              "This language is not yet available."};
    MemorySettings store;
    store.save("language", "1");
    for (int b = 2; b <= 5; ++b) {
        // expected[b - 2] maps buttons 2 to 5 onto the four sentences; button 5 names no language.
        EXPECT_EQ(pressLanguageButton(b, store, kEnglish), expected[b - 2]);
        EXPECT_EQ(store.get("language", ""), "1");
    }
    // In Italian the language's name leads the sentence with its article.
    EXPECT_EQ(pressLanguageButton(4, store, kItalian), "Lo spagnolo non è ancora disponibile.");
    EXPECT_EQ(pressLanguageButton(5, store, kItalian), "Questa lingua non è ancora disponibile.");
}

TEST(LanguageDialog, CancelAtFirstStartStoresEnglish) {
    MemorySettings store;
    EXPECT_EQ(languageOnClose(store), 0);
    EXPECT_EQ(store.get("language", ""), "0");
}

} // namespace
} // namespace tarkhal
