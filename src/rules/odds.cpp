/*
 * Computes exact dice odds for the game's uneven die. eachThrow walks every outcome of up to three
 * dice with its probability; throwOdds pairs each attacker throw with the defender dice that
 * defenderThrowsSecondDie allows and tallies the losses. OddsTable caches these single-throw odds
 * for 1..3 attack dice against 1 or 2+ defenders, then fills battles_ bottom-up over the unit
 * counts of both sides. oddsTable keeps one table per dice setting.
 */
#include "rules/odds.h"

#include "rules/dice.h"

#include <algorithm>
#include <functional>

namespace tarkhal {

// The expected loss: chance[1][1] = 0.3 and chance[2][0] = 0.2 give 0.3 + 0.4 = 0.7.
double ThrowOdds::attackerLoss() const {
    double sum = 0;
    for (int a = 1; a <= 2; ++a)
        for (int d = 0; d <= 2; ++d) sum += a * chance[a][d];
    return sum;
}

double ThrowOdds::defenderLoss() const {
    double sum = 0;
    for (int a = 0; a <= 2; ++a)
        for (int d = 1; d <= 2; ++d) sum += d * chance[a][d];
    return sum;
}

namespace {

// Calls f(faces, chance) for every throw of n dice, faces sorted highest first
// and padded with 0 as the dice panel pads them.
template <typename F> void eachThrow(int n, F f) {
    // Slots at n and above are never set, so they remain 0 as padding.
    std::array<int, 3> faces{};
    std::function<void(int, double)> next = [&](int i, double p) {
        if (i == n) {
            std::array<int, 3> sorted = faces;
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            f(sorted, p);
            return;
        }
        for (int v = 1; v <= 6; ++v) {
            faces[static_cast<std::size_t>(i)] = v;
            // Each leaf carries the product of its face chances; three dice give 216 leaves whose
            // chances sum to 1.
            next(i + 1, p * kFaceChance[static_cast<std::size_t>(v)]);
        }
        faces[static_cast<std::size_t>(i)] = 0;
    };
    next(0, 1.0);
}

} // namespace

ThrowOdds throwOdds(int attackUnits, int defenderUnits, bool optimiseDefenceDice) {
    ThrowOdds odds;
    // Zero units on either side leave every chance at 0.
    if (attackUnits < 1 || defenderUnits < 1) return odds;
    eachThrow(std::min(attackUnits, 3), [&](const std::array<int, 3>& attack, double pa) {
        // The defender's choice depends on the attacker's second-highest face, 0 when one die is
        // thrown.
        const bool second = defenderThrowsSecondDie(optimiseDefenceDice, defenderUnits, attack[1]);
        eachThrow(second ? 2 : 1, [&](const std::array<int, 3>& defence, double pd) {
            int attackerLoss = 0, defenderLoss = 0;
            // Ties go to the defender.
            (attack[0] > defence[0] ? defenderLoss : attackerLoss)++;
            // Example: attack 6,3 against defence 6,4: the tie and 3 < 4 both cost the attacker,
            // adding to chance[2][0].
            if (attack[1] > 0 && defence[1] > 0)
                (attack[1] > defence[1] ? defenderLoss : attackerLoss)++;
            odds.chance[static_cast<std::size_t>(attackerLoss)]
                       [static_cast<std::size_t>(defenderLoss)] += pa * pd;
        });
    });
    return odds;
}

OddsTable::OddsTable(bool optimiseDefenceDice) {
    for (int a = 1; a <= 3; ++a)
        for (int d = 1; d <= 2; ++d)
            throws_[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)] =
                throwOdds(a, d, optimiseDefenceDice);
    // 201 counts per side, 40401 entries.
    constexpr int n = kMaxUnits + 1;
    battles_.resize(static_cast<std::size_t>(n * n));
    auto at = [&](int a, int d) -> BattleOdds& {
        return battles_[static_cast<std::size_t>(a * n + d)];
    };
    // A defender with no units has fallen; rows with no attack units keep conquest 0.
    for (int a = 1; a < n; ++a) at(a, 0).conquest = 1;
    // Every throw costs at least one unit, so the states it leads to come
    // earlier in this order.
    for (int a = 1; a < n; ++a)
        for (int d = 1; d < n; ++d) {
            const ThrowOdds& t = oneThrow(a, d);
            BattleOdds& here = at(a, d);
            for (int la = 0; la <= 2; ++la)
                for (int ld = 0; ld <= 2; ++ld) {
                    const double p =
                        t.chance[static_cast<std::size_t>(la)][static_cast<std::size_t>(ld)];
                    if (p == 0) continue;
                    // Example: at(1,1) sums chance[1][0]·at(0,1) and chance[0][1]·at(1,0), so its
                    // conquest equals chance[0][1].
                    const BattleOdds& after = at(a - la, d - ld);
                    here.conquest += p * after.conquest;
                    here.attackerLoss += p * (la + after.attackerLoss);
                    here.defenderLoss += p * (ld + after.defenderLoss);
                }
        }
}

std::optional<BattleOdds> OddsTable::battle(int attackUnits, int defenderUnits) const {
    if (attackUnits < 0 || defenderUnits < 0 || attackUnits > kMaxUnits ||
        defenderUnits > kMaxUnits)
        return std::nullopt;
    // Index a·201 + d, matching the layout filled by the constructor.
    return battles_[static_cast<std::size_t>(attackUnits * (kMaxUnits + 1) + defenderUnits)];
}

const ThrowOdds& OddsTable::oneThrow(int attackUnits, int defenderUnits) const {
    static const ThrowOdds none;
    if (attackUnits < 1 || defenderUnits < 1) return none;
    // Large counts throw alike: 10 against 7 reads throws_[3][2].
    return throws_[static_cast<std::size_t>(std::min(attackUnits, 3))]
                  [static_cast<std::size_t>(std::min(defenderUnits, 2))];
}

const OddsTable& oddsTable(bool optimiseDefenceDice) {
    // Both tables are function-local statics, built together on the first call.
    static const OddsTable plain(false), optimised(true);
    return optimiseDefenceDice ? optimised : plain;
}

} // namespace tarkhal
