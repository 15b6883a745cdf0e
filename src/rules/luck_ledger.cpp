/*
 * Measures each army's battle luck from the chronicle: the units it actually lost against the loss
 * the odds expected, with the variance of that loss. Each battle entry is scored for attacker and
 * defender from one throw's odds, looked up in a table built on first use. The scores are summed
 * per army, and verdict compares the total in standard deviations.
 */
#include "rules/luck_ledger.h"

#include "rules/board.h"
#include "rules/odds.h"

#include <algorithm>
#include <cmath>

namespace tarkhal {

void Luck::add(const Luck& other) {
    lost += other.lost;
    expected += other.expected;
    variance += other.variance;
    throws += other.throws;
}

double Luck::deviations() const {
    // A variance of 0 means no spread to measure against, so the gap counts as 0 deviations.
    return variance > 0 ? (lost - expected) / std::sqrt(variance) : 0;
}

Luck::Verdict Luck::verdict() const {
    const double z = deviations();
    // For example, losing 12 where 20 were expected with variance 9 gives (12-20)/3, about -2.67,
    // so the army was Lucky.
    return z <= -2 ? Lucky : z >= 2 ? Unlucky : AsExpected;
}

namespace {

struct Moments {
    double mean = 0, variance = 0;
};

// loss(a, d) is the side's loss when the attacker loses a and the defender d.
template <typename Loss> Moments momentsOf(const ThrowOdds& t, Loss loss) {
    double mean = 0, square = 0;
    for (int a = 0; a <= 2; ++a)
        for (int d = 0; d <= 2; ++d) {
            const double p = t.chance[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
            mean += p * loss(a, d);
            square += p * loss(a, d) * loss(a, d);
        }
    // Variance is the mean of the squares less the square of the mean.
    return {mean, square - mean * mean};
}

int attackerSide(int a, int) {
    return a;
}
int defenderSide(int, int d) {
    return d;
}

// Each side's expected loss and its variance for every kind of throw, worked
// out once: a war has thousands of throws.
struct ThrowMoments {
    Moments attacker, defender;
};
const ThrowMoments& throwMoments(const ChronicleEntry& e) {
    // [optimised][attacking units, 0..3][defending units, 0..2]; more throw alike.
    using Table = std::array<std::array<std::array<ThrowMoments, 3>, 4>, 2>;
    // The static table is filled on first use from both odds tables, for 0..3 attacking and 0..2
    // defending units.
    static const Table table = [] {
        Table t;
        for (int o = 0; o <= 1; ++o)
            for (int a = 0; a <= 3; ++a)
                for (int d = 0; d <= 2; ++d) {
                    const ThrowOdds& odds = oddsTable(o == 1).oneThrow(a, d);
                    t[ix(o)][ix(a)][ix(d)] = {momentsOf(odds, attackerSide),
                                              momentsOf(odds, defenderSide)};
                }
        return t;
    }();
    // Unit counts outside the table are clamped: 5 attacking units score as 3.
    const auto a = std::clamp(int{e.attackUnits}, 0, 3), d = std::clamp(int{e.defendUnits}, 0, 2);
    return table[e.optimised ? 1 : 0][ix(a)][ix(d)];
}

Luck luckOfSide(int lost, const Moments& m) {
    return {
        .lost = static_cast<double>(lost), .expected = m.mean, .variance = m.variance, .throws = 1};
}

} // namespace

Luck attackerLuck(const ChronicleEntry& e) {
    return luckOfSide(e.attackerLoss, throwMoments(e).attacker);
}

Luck defenderLuck(const ChronicleEntry& e) {
    return luckOfSide(e.defenderLoss, throwMoments(e).defender);
}

std::array<Luck, kArmies + 1> luckOf(const Chronicle& chronicle) {
    std::array<Luck, kArmies + 1> luck{};
    for (const ChronicleEntry& e : chronicle.entries()) {
        // Only battle entries that were not taken back count. The attacker is e.army and the
        // defender is e.other.
        if (e.kind != ChronicleEntry::Battle || e.takenBack) continue;
        if (isArmy(e.army)) luck[ix(e.army)].add(attackerLuck(e));
        if (isArmy(e.other)) luck[ix(e.other)].add(defenderLuck(e));
    }
    return luck;
}

} // namespace tarkhal
