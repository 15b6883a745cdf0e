/*
 * Answers Game's board and seat queries, returning 0 or false outside the valid ranges. Also loads
 * the language, the country data and the computer players' boldness through the ports and the
 * random source.
 */
#include "model/game.h"

#include "model/country_data.h"
#include "model/personal_settings.h"
#include "model/world.h"

namespace tarkhal {

namespace {
bool isCountry(i16 c) {
    return c >= 1 && c <= kCountrySlots;
}
bool isArmy(i16 a) {
    return a >= 1 && a <= kArmies;
}
} // namespace

i16 Game::whoOwnesThisCountry(i16 country) const {
    return isCountry(country) ? state.countryOwner[static_cast<std::size_t>(country)] : i16{0};
}

i16 Game::getCountryScore(i16 country) const {
    return isCountry(country) ? state.countryScore[static_cast<std::size_t>(country)] : i16{0};
}

void Game::loadCardList(i16 army, std::array<i16, kCardSlots + 1>& list) const {
    // An army outside 1..6 leaves the list as it was.
    if (!isArmy(army)) return;
    const auto& cards = state.players[static_cast<std::size_t>(army)].cards;
    for (std::size_t s = 1; s <= kCardSlots; ++s) list[s] = cards[s];
}

bool Game::controlsArmy(i16 army) const {
    // Without a network every army counts as controlled here, even an out-of-range number.
    if (seat.networkRole == role::Alone) return true;
    return isArmy(army) && seat.playerOwner[static_cast<std::size_t>(army)] == seat.myTerminal;
}

bool Game::isComputerPlayer(i16 army) const {
    if (!isArmy(army)) return false;
    const i16 type = state.players[static_cast<std::size_t>(army)].playerType;
    const bool computer =
        type == kAverageComputer || type == kSmartComputer || type == kIntelligentComputer;
    // Only types 1, 2 and 4 count, and only when this terminal controls the army.
    return computer && controlsArmy(army);
}

void Game::resetNetwork() {
    seat = {};
    cheats = {};
}

void Game::readLanguage() {
    const auto n = parseNumber(ports_.settings.get("language", "0"));
    // A missing key parses as 0, and only text that is not a number falls back to kEnglish.
    language = n ? static_cast<int>(*n) : kEnglish;
    phrases.build(language);
}

void Game::applyLanguage() {
    // The phrases are rebuilt first, as the army names and mission texts are made from them.
    phrases.build(language);
    applyArmyNames(state, phrases);
    rebuildMissionTexts(state, phrases);
}

bool Game::loadCountryData() {
    // The qualified name calls the free loader rather than this member.
    const bool ok = tarkhal::loadCountryData(programFolder + "/" + kCountryDataFile, state);
    if (!ok) ports_.dialogs.message(countryDataErrorText(), "File error", MessageIcon::Error);
    return ok;
}

void Game::drawBoldness() {
    for (std::size_t a = 1; a <= kArmies; ++a)
        ai.boldness[a] = static_cast<float>(rnd() * 4.5 + 0.5);
}

} // namespace tarkhal
