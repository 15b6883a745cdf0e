/*
 * Loads what the war needs before play: the stored language and its phrase table, the country
 * data, and each computer army's boldness. applyLanguage rebuilds the phrases before renaming
 * armies and missions from them, so the order of its steps matters.
 */
#include "war/game.h"

#include "model/country_data.h"
#include "model/personal_settings.h"
#include "model/spoken_text.h"
#include "model/world.h"

namespace tarkhal {

void Game::readLanguage() {
    const auto n = parseNumber(ports().settings.get("language", "0"));
    // A stored value that does not parse as a number falls back to English.
    language = n ? static_cast<int>(*n) : kEnglish;
    phrases.build(language);
}

void Game::applyLanguage() {
    phrases.build(language);
    applyArmyNames(state, phrases);
    rebuildMissionTexts(state, phrases);
}

bool Game::loadCountryData() {
    // The error message is shown here on failure, so callers only need to check the result.
    const bool ok = tarkhal::loadCountryData(programFolder + "/" + kCountryDataFile, state);
    if (!ok)
        ports().dialogs.message(spokenText(*this, WindowText::CountryDataError),
                                spokenText(*this, WindowText::FileError), MessageIcon::Error);
    return ok;
}

void Game::drawBoldness() {
    for (std::size_t a = 1; a <= kArmies; ++a)
        ai.boldness[a] = static_cast<float>(rnd() * 4.5 + 0.5);
}

} // namespace tarkhal
