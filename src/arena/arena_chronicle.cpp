/*
 * Turns a played game into what the arena reports of its dice: the chronicle's per-army luck
 * summed by each army's player type, and a text file holding the chronicle lines, a blank line,
 * then the luck lines.
 */
#include "arena/arena_chronicle.h"

#include "rules/chronicle_text.h"

#include <fstream>

namespace tarkhal {

std::array<Luck, kPlayerTypes> luckOfTypes(const Game& game) {
    std::array<Luck, kPlayerTypes> luck{};
    const auto ofArmy = luckOf(game.chronicle);
    for (std::size_t a = 1; a <= kArmies; ++a) {
        const i16 type = game.state.players[a].playerType;
        // Only types 0 to kExpertComputer are summed; an army of any other type adds nothing.
        if (type >= 0 && type <= kExpertComputer)
            luck[static_cast<std::size_t>(type)].add(ofArmy[a]);
    }
    return luck;
}

bool writeChronicle(const Game& game, const std::string& path) {
    std::ofstream file(path, std::ios::trunc);
    if (!file) return false;
    for (const std::string& line : chronicleLines(game.chronicle, game.state, game.phrases))
        file << line << "\n";
    file << "\n";
    for (const std::string& line : luckLines(game.chronicle, game.state, game.phrases))
        file << line << "\n";
    return static_cast<bool>(file.flush());
}

} // namespace tarkhal
