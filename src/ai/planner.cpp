#include "ai/planner.h"

#include "ai/ai_math.h"
#include "model/game.h"
#include "rules/cards.h"
#include "rules/missions.h"

#include <algorithm>

namespace tarkhal {

namespace {

constexpr int kUnset = -99999;
constexpr int kNoCost = 99999;

inline std::size_t ix(int v) {
    return static_cast<std::size_t>(v);
}

// One depth-first search. A conquest is tried only while the moving units
// outnumber the defenders: a chain that has run out of units conquers nothing
// more, and without that bound the search would grow with every neighbour
// whatever the army could actually do.
template <SearchKind Kind> class Searcher {
  public:
    Searcher(A3Board& board, ComputerPlayers& ai, i16 army)
        : owner_(board.ownerCopy), units_(board.unitsCopy), count_(board.countryCount),
          supporterCount_(board.supporterCount), supporters_(board.supporters),
          shuffled_(ai.map.shuffledNeighbours), continentOf_(ai.map.continentOfCountry),
          gate_(ai.map.gateFlags), chain_(ai.chain), results_(ai.results), nodes_(ai.nodes),
          army_(army) {
        // Enemy countries keep their units during the search (a conquered one
        // becomes the army's), so a chain moving no more than the fewest
        // units of any enemy country can conquer nothing further.
        for (std::size_t c = 1; c <= kCountries; ++c)
            if (owner_[c] != army_) leastDefenders_ = std::min(leastDefenders_, int{units_[c]});
        // What a chain must move to conquer each country: its defenders, or
        // more than any chain moves for the army's own (and for slot 0, which
        // ends the neighbour lists). One look per neighbour then decides.
        need_.fill(kHeld);
        for (std::size_t c = 1; c <= kCountries; ++c)
            if (owner_[c] != army_) need_[c] = units_[c];
    }

    void step(i16 from, int depth, int moving, int cost, int pos) {
        chain_.from[ix(pos)] = from;
        const auto& list = shuffled_[ix(from)];
        for (std::size_t s = 1; s <= 6 && list[s] != 0; ++s) {
            const i16 x = list[s];
            const auto xi = ix(x);
            if (moving <= need_[xi]) continue;
            const i16 defenders = units_[xi];
            ++nodes_;
            const i16 former = owner_[xi];
            const bool formerArmy = former >= 1 && former <= kArmies;
            owner_[xi] = army_;
            need_[xi] = kHeld;
            ++count_[ix(army_)];
            if (formerArmy) --count_[ix(former)];
            chain_.conquered[ix(pos)] = x;
            int m = moving - defenders;
            units_[xi] = 1;

            // The supporters whose units joined, to be given back in reverse.
            struct Taken {
                i16 country, units;
            };
            std::array<Taken, 6> taken;
            int takenCount = 0;
            int last = pos;
            const auto helpers = ix(supporterCount_[xi]);
            if (helpers > 0 && m > 1) {
                const auto& helperList = supporters_[xi];
                for (std::size_t k = 1; k <= helpers; ++k) {
                    const i16 h = helperList[k];
                    const auto hi = ix(h);
                    const i16 u = units_[hi];
                    if (u <= 1) continue;
                    taken[ix(takenCount++)] = {h, u};
                    m += u - 1;
                    units_[hi] = 1;
                    if constexpr (Kind == SearchKind::Full) {
                        ++last;
                        chain_.from[ix(last)] = h;
                        chain_.conquered[ix(last)] = x;
                    }
                }
            }
            // The chain ends at `end`: store() writes the end mark, and a
            // deeper step overwrites the place anyway.
            const int end = last + 1;

            if (count_[ix(army_)] == kCountries && m > results_.worldValue) {
                results_.worldValue = m;
                store(results_.world, end);
            }
            if (formerArmy && count_[ix(former)] == 0) {
                int& value = results_.wipeValue[ix(former)];
                if constexpr (Kind == SearchKind::Smart) {
                    if (m + 2 >= value) {
                        const int b = endBonus(x);
                        if (m + b > value) {
                            value = m + b;
                            store(results_.wipe[ix(former)], end);
                        }
                    }
                } else if (m > value) {
                    value = m;
                    store(results_.wipe[ix(former)], end);
                }
            }
            int newCost = cost;
            if constexpr (Kind == SearchKind::Full) {
                const auto k = ix(continentOf_[xi]);
                if (m > results_.continentValue[k]) {
                    results_.continentValue[k] = m;
                    store(results_.continent[k], end);
                }
                newCost = cost + defenders;
                if (newCost < results_.cheapestCost[k]) {
                    results_.cheapestCost[k] = newCost;
                    store(results_.cheapest[k], end);
                }
            }
            constexpr int maxDepth = Kind == SearchKind::Smart ? 7 : 9;
            // A step that could conquer nothing only marks the chain's end,
            // which the stores do themselves.
            if (depth < maxDepth && m - 1 > leastDefenders_)
                step(x, depth + 1, m - 1, newCost + 1, end);

            while (takenCount > 0) {
                const Taken& t = taken[ix(--takenCount)];
                units_[ix(t.country)] = t.units;
            }
            units_[xi] = defenders;
            owner_[xi] = former;
            need_[xi] = defenders;
            --count_[ix(army_)];
            if (formerArmy) ++count_[ix(former)];
        }
        chain_.conquered[ix(pos)] = kChainEnd;
    }

  private:
    // Ending a wipe-out on an entry country, or deep in Australia, or next to
    // more enemies leaves the army better placed.
    int endBonus(i16 x) const {
        int b = (gate_[ix(x)] || x == 41 || x == 42) ? 1 : 0;
        for (std::size_t s = 1; s <= 6 && shuffled_[ix(x)][s] != 0; ++s)
            if (owner_[ix(shuffled_[ix(x)][s])] != army_) return b + 1;
        return b;
    }

    void store(StoredChain& out, int end) {
        for (int i = 0; i < end; ++i) {
            out.from[ix(i)] = chain_.from[ix(i)];
            out.conquered[ix(i)] = chain_.conquered[ix(i)];
        }
        out.from[ix(end)] = chain_.from[ix(end)];
        out.conquered[ix(end)] = kChainEnd;
    }

    std::array<i16, kCountries + 1>& owner_;
    std::array<i16, kCountries + 1>& units_;
    std::array<i16, kArmies + 1>& count_;
    const std::array<i16, kCountries + 1>& supporterCount_;
    const std::array<std::array<i16, 7>, kCountries + 1>& supporters_;
    const std::array<std::array<i16, kNeighbourSlots + 1>, kCountries + 1>& shuffled_;
    const std::array<i16, kCountries + 1>& continentOf_;
    const std::array<bool, kCountries + 1>& gate_;
    StoredChain& chain_;
    PlannerResults& results_;
    std::uint64_t& nodes_;
    i16 army_;
    int leastDefenders_ = 1 << 20;
    static constexpr i16 kHeld = 0x7FFF;
    std::array<i16, kCountries + 1> need_;
};

template <SearchKind Kind>
void searchFrom(A3Board& board, ComputerPlayers& ai, i16 army, int extra,
                const std::array<i16, kCountries + 1>& order) {
    Searcher<Kind> searcher(board, ai, army);
    for (std::size_t i = 1; i <= kCountries; ++i) {
        const i16 c = order[i];
        if (c < 1 || c > kCountries || board.ownerCopy[ix(c)] != army) continue;
        const i16 units = board.unitsCopy[ix(c)];
        if (extra + units - 1 <= 2) continue;
        board.unitsCopy[ix(c)] = 1;
        searcher.step(c, 0, extra + units - 1, 0, 0);
        board.unitsCopy[ix(c)] = units;
    }
}

} // namespace

void runSearch(const GameState& state, A3Board& board, ComputerPlayers& ai, RandomSource& random,
               SearchKind kind, i16 army, int extra) {
    ai.plannerArmy = army;
    A3UpdateMap(state, board, army);
    if (kind == SearchKind::Full) shuffleNeighbours(ai.map, random);
    const int k = nearestDraw(random, 100);
    if (kind == SearchKind::Full && k < 3) makeStoredOrders(ai.map, random);

    ai.nodes = 0;
    PlannerResults& r = ai.results;
    r.worldValue = 0;
    r.wipeValue.fill(kUnset);
    r.continentValue.fill(kUnset);
    r.cheapestCost.fill(kNoCost);
    ai.chain.conquered[0] = kChainEnd;
    if (army < 1 || army > kArmies) return;

    const auto& order = ai.map.randomOrders[ix(k)];
    if (kind == SearchKind::Smart)
        searchFrom<SearchKind::Smart>(board, ai, army, extra, order);
    else
        searchFrom<SearchKind::Full>(board, ai, army, extra, order);
}

void clearPlan(ConquestPlan& plan, i16 position) {
    plan.active = false;
    plan.position = position;
    plan.countries[0] = 0;
}

void copyChainToPlan(const StoredChain& chain, ConquestPlan& plan) {
    for (std::size_t i = 0; i < plan.countries.size(); ++i) {
        const i16 c = i < chain.conquered.size() ? chain.conquered[i] : i16{0};
        plan.countries[i] = c;
        if (c < 1 || c > kCountries) break;
    }
    plan.position = 0;
    plan.active = true;
}

int cardGain(Game& game, i16 army) {
    const GameState& s = game.state;
    if (army < 1 || army > kArmies || s.playerTurn < 1 || s.playerTurn > kArmies) return 0;
    int x = 0, m = 0;
    bool wild = false;
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
        const i16 kind = s.players[ix(army)].cards[slot];
        if (kind != 0) ++x;
        if (kind == 4) wild = true;
        if (s.players[ix(s.playerTurn)].cards[slot] != 0) ++m;
    }
    if (x == 0) return 0;
    const int t = x + m;
    auto value = [&](i16 a, i16 b, i16 c) { return x + findCardValue(s, a, b, c); };
    if (t > 2 && wild) return value(1, 2, 3);
    if (t < 4 && x > 1) return value(1, 1, 1);
    if (t == 4) return value(2, 2, 2);
    if (t == 5) return value(3, 3, 3);
    if (t > 5) return value(1, 2, 3);
    return x;
}

bool choosePlan(Game& game) {
    ComputerPlayers& ai = game.ai;
    const PlannerResults& r = ai.results;
    if (r.worldValue > 0) {
        copyChainToPlan(r.world, ai.conquestPlan);
        return true;
    }
    if (!okToKill(game)) return false;
    i16 best = 0;
    int bestScore = 0;
    for (i16 a = 1; a <= kArmies; ++a) {
        if (a == ai.plannerArmy || r.wipeValue[ix(a)] <= 0) continue;
        const int score = isTarget(game, a) ? 9999 : cardGain(game, a) + r.wipeValue[ix(a)];
        if (best == 0 || score > bestScore) {
            best = a;
            bestScore = score;
        }
    }
    if (best == 0) return false;
    copyChainToPlan(r.wipe[ix(best)], ai.conquestPlan);
    return true;
}

bool planSearch(Game& game, int extra) {
    runSearch(game.state, game.a3, game.ai, game.ports().random, SearchKind::Smart,
              game.state.playerTurn, extra);
    return choosePlan(game);
}

void fullSearch(Game& game, int extra) {
    runSearch(game.state, game.a3, game.ai, game.ports().random, SearchKind::Full,
              game.state.playerTurn, extra);
}

} // namespace tarkhal
