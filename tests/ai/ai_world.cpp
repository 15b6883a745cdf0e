/*
 * Builds the computer players' test world without a data file. Fixed neighbour lists fill each
 * country's record and buildContinents then runs on that state. AiGame adds English phrases, army
 * names, missions, equal boldness and the planner's map. giveAll and give set owners and unit
 * counts directly, so a test can lay out a board in a call or two.
 */
#include "ai_world.h"

#include "ai/computer_hooks.h"
#include "model/world.h"

#include <vector>

namespace tarkhal::test {

namespace {

// Slot order matters to the rules; the lists keep the fixed corrections of
// the map (28 slot 2 is 27, 17 slot 5 is 20, 26 and 37 end before slot 4).
const std::vector<std::vector<i16>> kNeighbours = {
    {},
    {2, 3, 4, 14, 38},        // 1
    {1, 3, 4, 5},             // 2
    {1, 2, 5, 6, 14},         // 3
    {1, 2, 5, 7},             // 4
    {2, 3, 4, 6, 7, 8},       // 5
    {3, 5, 8},                // 6
    {4, 5, 8, 9},             // 7
    {5, 6, 7, 9},             // 8
    {7, 8, 10},               // 9
    {9, 11, 12},              // 10
    {10, 12, 13},             // 11
    {10, 11, 13, 21},         // 12
    {11, 12},                 // 13
    {1, 3, 15, 16},           // 14
    {14, 16, 17, 18},         // 15
    {14, 15, 17, 19},         // 16
    {15, 16, 18, 19, 20},     // 17
    {15, 17, 19, 27, 28},     // 18
    {16, 17, 18, 20, 21},     // 19
    {17, 19, 21, 22, 32},     // 20
    {12, 19, 20, 22, 24, 25}, // 21
    {20, 21, 23, 24, 32},     // 22
    {22, 24, 26, 32},         // 23
    {21, 22, 23, 25, 26},     // 24
    {21, 24, 26},             // 25
    {23, 24, 25},             // 26
    {18, 28, 29, 34},         // 27
    {18, 27, 31, 32},         // 28
    {27, 30, 31, 34, 35, 36}, // 29
    {29, 31, 33, 39},         // 30
    {28, 29, 30, 32, 33, 34}, // 31
    {20, 22, 23, 28, 31, 33}, // 32
    {30, 31, 32},             // 33
    {27, 29, 31, 35},         // 34
    {29, 34, 36, 37, 38},     // 35
    {29, 35, 38},             // 36
    {35, 38},                 // 37
    {1, 35, 36, 37},          // 38
    {30, 40, 41},             // 39
    {39, 41, 42},             // 40
    {39, 40, 42},             // 41
    {40, 41},                 // 42
};

} // namespace

void buildTestWorld(GameState& state) {
    for (std::size_t c = 1; c <= kCountries; ++c) {
        auto& n = state.countryRecords[c].neighbours;
        // Every slot is cleared before the list is written from slot 1 on: country 13 gets 11 in
        // slot 1, 12 in slot 2 and zeros after that.
        n.fill(0);
        for (std::size_t s = 0; s < kNeighbours[c].size(); ++s) n[s + 1] = kNeighbours[c][s];
    }
    buildContinents(state);
}

// Covers countries 1 to kCountries, overwriting any earlier owner; slot 0 is left alone.
void giveAll(GameState& state, i16 army, i16 units) {
    for (std::size_t c = 1; c <= kCountries; ++c) {
        state.countryOwner[c] = army;
        state.countryScore[c] = units;
    }
}

// Unlisted countries keep their owner and units; a country listed twice keeps its last pair.
void give(GameState& state, i16 army, std::initializer_list<std::pair<i16, i16>> countries) {
    for (const auto& [c, u] : countries) {
        state.countryOwner[static_cast<std::size_t>(c)] = army;
        state.countryScore[static_cast<std::size_t>(c)] = u;
    }
}

AiGame::AiGame() {
    // The phrases must be built before the army names and missions take their text from them.
    game.phrases.build(kEnglish);
    buildTestWorld(s);
    applyArmyNames(s, game.phrases);
    buildMissions(s, game.phrases);
    // Every army gets boldness 1, so the tests do not depend on a randomly drawn temperament.
    game.ai.boldness.fill(1.0f);
    // The planner's map is exported last, once the world is complete.
    exportMapToPlanner(game, game.ai);
}

} // namespace tarkhal::test
