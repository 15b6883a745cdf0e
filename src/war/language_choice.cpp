/*
 * Answers the language dialog's buttons. Only English and Italian are written to the store; any
 * other index gets a message, in the current language, saying that the language is not available
 * yet. On close, the stored language is read back, or English is written when none is stored.
 */
#include "war/language_choice.h"

#include "lang/phrases.h"
#include "lang/window_texts.h"
#include "model/personal_settings.h"

namespace tarkhal {

std::optional<std::string> pressLanguageButton(int index, SettingsStore& store, int language) {
    // Only these two indices write to the store, and they return no message.
    if (index == kEnglish || index == kItalian) {
        store.save("language", std::to_string(index));
        return std::nullopt;
    }
    static constexpr WindowText names[] = {WindowText::French, WindowText::German,
                                           WindowText::Spanish};
    // Indices 2 to 4 name French, German and Spanish; any other index uses the generic "this
    // language" text.
    const WindowText who = (index >= 2 && index <= 4) ? names[index - 2] : WindowText::ThisLanguage;
    return fillText(windowText(WindowText::LanguageNotYet, language), {windowText(who, language)});
}

int languageOnClose(SettingsStore& store) {
    if (const auto stored = store.get("language")) {
        const auto n = parseNumber(*stored);
        // A stored value that does not parse gives English without rewriting the store.
        return n ? static_cast<int>(*n) : kEnglish;
    }
    store.save("language", "0");
    return kEnglish;
}

} // namespace tarkhal
