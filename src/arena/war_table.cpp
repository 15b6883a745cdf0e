#include "arena/war_table.h"

#include "model/world.h"
#include "war/timer_ticks.h"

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
    exportMapToPlanner(game, game.ai);
    observers.installOn(game);
    clock.setHandler([this](TimerId id) { timerTick(game, id); });
}

namespace {

// Calls look(i) for i in First..Last, the whole eights in a loop of their own
// that the compiler turns into one look at eight.
template <std::size_t First, std::size_t Last, typename Look> void inEights(Look look) {
    constexpr std::size_t whole = First + (Last + 1 - First) / 8 * 8;
    for (std::size_t i = First; i < whole; ++i) look(i);
    for (std::size_t i = whole; i <= Last; ++i) look(i);
}

// The same rules as brokenInvariant, without words: this runs after every
// step of every war, so it allocates nothing and builds no stream. The state
// is almost always sound, so faults are gathered without a branch.
bool stateSound(const GameState& s, bool turnButtonsOn) {
    int held = 0;
    int bad = 0;
    const i16 turn = s.playerTurn;
    inEights<1, kCountries>([&](std::size_t c) {
        const i16 owner = s.countryOwner[c];
        bad |= (owner < 1) | (owner > kArmies) | (s.countryScore[c] < 1);
        held += owner == turn;
    });
    const bool over = s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown;
    if (bad || (!over && held == 0) || (turnButtonsOn && s.pickUp != 0)) return false;
    // Kinds 1..4 up to the first empty slot, and no card after an empty slot.
    for (std::size_t a = 1; a <= kArmies; ++a) {
        const auto& cards = s.players[a].cards;
        inEights<1, kCardSlots - 1>([&](std::size_t k) {
            bad |= (cards[k] < 0) | (cards[k] > 4) | ((cards[k] == 0) & (cards[k + 1] != 0));
        });
        bad |= (cards[kCardSlots] < 0) | (cards[kCardSlots] > 4);
    }
    return bad == 0;
}

// Names everything that is wrong; only called when something is.
std::string describeBroken(const GameState& s, bool turnButtonsOn) {
    std::ostringstream out;
    const bool over = s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown;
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

} // namespace

std::string brokenInvariant(const GameState& s, bool turnButtonsOn) {
    if (s.warStarting || stateSound(s, turnButtonsOn)) return {};
    return describeBroken(s, turnButtonsOn);
}

} // namespace tarkhal
