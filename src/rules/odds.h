// The exact odds of the dice: what one throw costs each side, and what an
// attack thrown to the end brings, from a table over the unit counts of both
// sides computed once for each setting of "Optimise defence dice".
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace tarkhal {

// Chance of each face of the game's uneven die (see dieFromRandom).
constexpr std::array<double, 7> kFaceChance{0, 0.1, 0.2, 0.2, 0.2, 0.2, 0.1};

// One throw: chance[attacker's loss][defender's loss], losses 0..2.
struct ThrowOdds {
    std::array<std::array<double, 3>, 3> chance{};
    double attackerLoss() const;
    double defenderLoss() const;
};

// The odds of one throw between the picked-up units and the defender's units.
ThrowOdds throwOdds(int attackUnits, int defenderUnits, bool optimiseDefenceDice);

// An attack thrown until the defender falls or the picked-up units are gone.
struct BattleOdds {
    double conquest = 0;
    double attackerLoss = 0; // expected units lost by the attacker
    double defenderLoss = 0;
};

class OddsTable {
  public:
    // Counts up to this on both sides are in the table; an attack beyond has
    // no odds shown (such counts are rare, and the table stays under 1 MB).
    static constexpr int kMaxUnits = 200;

    explicit OddsTable(bool optimiseDefenceDice);
    std::optional<BattleOdds> battle(int attackUnits, int defenderUnits) const;
    // The throw between these counts; counts above 3 and 2 throw alike.
    const ThrowOdds& oneThrow(int attackUnits, int defenderUnits) const;

  private:
    std::array<std::array<ThrowOdds, 3>, 4> throws_{}; // [attack dice][defender units 1 or 2+]
    std::vector<BattleOdds> battles_;                  // (kMaxUnits + 1)^2, attack units major
};

// The table of the rule, built on first use.
const OddsTable& oddsTable(bool optimiseDefenceDice);

} // namespace tarkhal
