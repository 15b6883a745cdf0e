// The parts of the world built into the program: continents, the mission
// table and the fixed corrections to the neighbour lists.
#pragma once

#include "lang/phrases.h"
#include "model/game_state.h"

namespace tarkhal {

// Fills continents 1..6 and continentOrder.
void buildContinents(GameState& state);

// Fills missions 0..13 from the phrase table and the armies' names; every
// mission becomes available again.
void buildMissions(GameState& state, const PhraseTable& phrases);

// Only the texts of the missions, as a language change rebuilds them.
void rebuildMissionTexts(GameState& state, const PhraseTable& phrases);

// The six neighbour slots that are part of the map whatever the data file
// holds. Start-up applies them one at a time between its other steps.
enum class MapCorrection {
    Country37Slot5,
    Country26Slot4,
    Country28Slot2,
    Country17Slot5,
    Country37Slot4,
    Country26Slot5
};
void applyMapCorrection(GameState& state, MapCorrection which);
void applyAllMapCorrections(GameState& state);

i16 continentOf(const GameState& state, i16 country);

// Copies the army's name (phrase::armyName(a)) into players[a].name for a = 1..6.
void applyArmyNames(GameState& state, const PhraseTable& phrases);

// The army name without trailing blanks, as it ends a sentence.
std::string trimmedName(const std::string& name);

} // namespace tarkhal
