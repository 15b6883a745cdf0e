#include "war/language_choice.h"

#include "lang/phrases.h"
#include "model/personal_settings.h"

namespace tarkhal {

std::optional<std::string> pressLanguageButton(int index, SettingsStore& store) {
    if (index == kEnglish || index == kItalian) {
        store.save("language", std::to_string(index));
        return std::nullopt;
    }
    static const char* const names[] = {"French", "German", "Spanish"};
    const std::string who = (index >= 2 && index <= 4) ? names[index - 2] : "This language";
    return who + " is not yet available.";
}

int languageOnClose(SettingsStore& store) {
    if (const auto stored = store.get("language")) {
        const auto n = parseNumber(*stored);
        return n ? static_cast<int>(*n) : kEnglish;
    }
    store.save("language", "0");
    return kEnglish;
}

} // namespace tarkhal
