#include "arena/war_table.h"

#include "model/world.h"
#include "rules/timer_ticks.h"

#include <sstream>

namespace tarkhal {

WarTable::WarTable(std::uint64_t seed, const std::string& folder) {
    random.seed(seed);
    clock.setSeedBase(seed);
    game.programFolder = folder;
    game.phrases.build(kEnglish);
    applyArmyNames(game.state, game.phrases);
    worldLoaded = game.loadCountryData();
    applyAllMapCorrections(game.state);
    buildContinents(game.state);
    buildMissions(game.state, game.phrases);
    game.drawBoldness();
    exportMapToPlanner(game);
    game.hooks = &hooks;
    clock.setHandler([this](TimerId id) { timerTick(game, id); });
}

std::string brokenInvariant(const GameState& s, bool turnButtonsOn) {
    if (s.warStarting) return {};
    std::ostringstream out;
    const bool over = s.currentMode == 13 || s.currentMode == 18;
    int held = 0;
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const i16 owner = s.countryOwner[c];
        if (owner < 1 || owner > kArmies) out << "country " << c << " has owner " << owner << "; ";
        if (s.countryScore[c] < 1) out << "country " << c << " has no units; ";
        held += owner == s.playerTurn;
    }
    if (!over && held == 0) out << "army " << s.playerTurn << " plays without countries; ";
    if (turnButtonsOn && s.pickUp != 0)
        out << "turn buttons on with " << s.pickUp << " picked up; ";
    for (std::size_t a = 1; a <= kArmies; ++a) {
        bool gap = false;
        for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
            const i16 kind = s.players[a].cards[slot];
            if (kind < 0 || kind > 4) out << "army " << a << " holds card kind " << kind << "; ";
            if (kind != 0 && gap) out << "army " << a << " has a gap in its cards; ";
            gap |= kind == 0;
        }
    }
    return out.str();
}

} // namespace tarkhal
