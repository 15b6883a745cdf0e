#include "rules/luck_ledger.h"

#include "rules/board.h"
#include "rules/odds.h"

#include <cmath>

namespace tarkhal {

void Luck::add(const Luck& other) {
    lost += other.lost;
    expected += other.expected;
    variance += other.variance;
    throws += other.throws;
}

double Luck::deviations() const {
    return variance > 0 ? (lost - expected) / std::sqrt(variance) : 0;
}

Luck::Verdict Luck::verdict() const {
    const double z = deviations();
    return z <= -2 ? Lucky : z >= 2 ? Unlucky : AsExpected;
}

namespace {

// loss(a, d) is the side's loss when the attacker loses a and the defender d.
template <typename Loss> Luck luckOfSide(const ChronicleEntry& e, Loss loss) {
    const ThrowOdds& t = oddsTable(e.optimised).oneThrow(e.attackUnits, e.defendUnits);
    double mean = 0, square = 0;
    for (int a = 0; a <= 2; ++a)
        for (int d = 0; d <= 2; ++d) {
            const double p = t.chance[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
            mean += p * loss(a, d);
            square += p * loss(a, d) * loss(a, d);
        }
    return {.lost = static_cast<double>(loss(e.attackerLoss, e.defenderLoss)),
            .expected = mean,
            .variance = square - mean * mean,
            .throws = 1};
}

} // namespace

Luck attackerLuck(const ChronicleEntry& e) {
    return luckOfSide(e, [](int a, int) { return a; });
}

Luck defenderLuck(const ChronicleEntry& e) {
    return luckOfSide(e, [](int, int d) { return d; });
}

std::array<Luck, kArmies + 1> luckOf(const Chronicle& chronicle) {
    std::array<Luck, kArmies + 1> luck{};
    for (const ChronicleEntry& e : chronicle.entries()) {
        if (e.kind != ChronicleEntry::Battle || e.takenBack) continue;
        if (isArmy(e.army)) luck[ix(e.army)].add(attackerLuck(e));
        if (isArmy(e.other)) luck[ix(e.other)].add(defenderLuck(e));
    }
    return luck;
}

} // namespace tarkhal
