/*
 * Fills the built-in world data into the game state: continents, missions, army names and six
 * neighbour-slot overrides. Mission texts read the armies' names and continentOf reads the
 * continent ranges, so these must already be filled.
 */
#include "model/world.h"

#include "lang/phrase_ids.h"

namespace tarkhal {

void buildContinents(GameState& state) {
    struct Row {
        const char* name;
        i16 first, last, bonus;
        std::array<i16, 6> entry;
        i16 rank;
    };
    static constexpr Row rows[kContinents] = {
        {" North America ", 1, 9, 5, {0, 1, 3, 9, 0, 0}, 4},
        {" South America ", 10, 13, 2, {0, 10, 12, 0, 0, 0}, 5},
        {" Europe ", 14, 20, 5, {0, 14, 18, 19, 20, 0}, 2},
        {" Africa ", 21, 26, 3, {0, 21, 22, 23, 0, 0}, 3},
        {" Asia ", 27, 38, 7, {0, 27, 28, 30, 32, 38}, 1},
        {" Australia ", 39, 42, 2, {0, 39, 0, 0, 0, 0}, 6},
    };
    for (std::size_t k = 1; k <= kContinents; ++k) {
        const Row& r = rows[k - 1];
        state.continents[k] = {r.name, r.first, r.last, r.bonus, r.entry, r.rank};
    }
    state.continentOrder = {0, 6, 2, 1, 4, 3, 5};
}

std::string trimmedName(const std::string& name) {
    // Only trailing blanks go, and an empty or all-blank name gives an empty string: " Army  "
    // becomes " Army".
    const auto end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string{} : name.substr(0, end + 1);
}

// The wipe-out texts 1..6 use players[m].name as it stands, so a name change shows only after this
// runs again.
void rebuildMissionTexts(GameState& state, const PhraseTable& phrases) {
    state.missions[0].text = phrases[phrase::MissionConquerTheWorld];
    for (std::size_t m = 1; m <= 6; ++m)
        state.missions[m].text =
            phrases[phrase::MissionWipeOut] + trimmedName(state.players[m].name) + ".";
    for (std::size_t m = 7; m <= 13; ++m)
        state.missions[m].text = phrases[phrase::missionGoal(static_cast<int>(m))];
}

void buildMissions(GameState& state, const PhraseTable& phrases) {
    for (std::size_t m = 0; m < kMissions; ++m) {
        // Missions 1..6 target the army of the same number; the rest target 0.
        state.missions[m].target = (m >= 1 && m <= 6) ? static_cast<i16>(m) : i16{0};
        state.missions[m].missionAvailable = true;
    }
    rebuildMissionTexts(state, phrases);
}

void applyMapCorrection(GameState& state, MapCorrection which) {
    // Each case writes one fixed value into one neighbour slot, so applying a correction twice
    // changes nothing.
    auto set = [&](std::size_t country, std::size_t slot, i16 value) {
        state.countryRecords[country].neighbours[slot] = value;
    };
    switch (which) {
    case MapCorrection::Country37Slot5:
        set(37, 5, 0);
        break;
    case MapCorrection::Country26Slot4:
        set(26, 4, 0);
        break;
    case MapCorrection::Country28Slot2:
        set(28, 2, 27);
        break;
    case MapCorrection::Country17Slot5:
        set(17, 5, 20);
        break;
    case MapCorrection::Country37Slot4:
        set(37, 4, 0);
        break;
    case MapCorrection::Country26Slot5:
        set(26, 5, 0);
        break;
    }
}

void applyAllMapCorrections(GameState& state) {
    // The six pairs of country and slot all differ, so the order here does not change the result.
    for (MapCorrection c : {MapCorrection::Country37Slot5, MapCorrection::Country26Slot4,
                            MapCorrection::Country28Slot2, MapCorrection::Country17Slot5,
                            MapCorrection::Country37Slot4, MapCorrection::Country26Slot5})
        applyMapCorrection(state, c);
}

i16 continentOf(const GameState& state, i16 country) {
    // The first range holding the country wins. With the built ranges, 40 falls in 39..42 and
    // gives 6, while 0 or 45 lies outside every range and gives 0.
    for (i16 k = 1; k <= kContinents; ++k) {
        const auto& c = state.continents[static_cast<std::size_t>(k)];
        if (country >= c.first && country <= c.last) return k;
    }
    return 0;
}

void applyArmyNames(GameState& state, const PhraseTable& phrases) {
    // Mission texts keep the old names until rebuildMissionTexts runs.
    for (std::size_t a = 1; a <= kArmies; ++a)
        state.players[a].name = phrases[phrase::armyName(static_cast<int>(a))];
}

} // namespace tarkhal
