#include "ai/planner.h"

#include "model/ai_math.h"
#include "model/battlefield.h"
#include "model/board_reads.h"
#include "rules/cards.h"
#include "rules/missions.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tarkhal {

namespace {

// Australia's countries farthest from its entry.
constexpr i16 kNewGuinea = 41;
constexpr i16 kEasternAustralia = 42;

constexpr int kUnset = -99999;
constexpr int kNoCost = 99999;

// One depth-first search. A conquest is tried only while the moving units
// outnumber the defenders: a chain that has run out of units conquers nothing
// more, and without that bound the search would grow with every neighbour
// whatever the army could actually do.
//
// The searcher keeps what a node reads and changes in its own members (the
// board copy and the results only at the start and the end), so the compiler
// need not reload them after every write, and it counts in plain integers.
template <SearchKind Kind> class Searcher {
  public:
    Searcher(const A3Board& board, ComputerPlayers& ai, i16 army)
        : ai_(ai), results_(ai.results), gate_(ai.map.gateFlags),
          neighbours_(ai.map.shuffledNeighbours), army_(army), units_(board.unitsCopy),
          supporters_(board.supporters), chain_(ai.chain), worldValue_(results_.worldValue),
          wipeValue_(results_.wipeValue), continentValue_(results_.continentValue),
          cheapestCost_(results_.cheapestCost) {
        const PlannerMap& map = ai.map;
        // Slot 0 pads the neighbour lists: no chain can take it.
        place_[0].need = kHeld;
        left_.fill(0);
        // Written without a branch a country: which ones the army holds
        // follows no pattern a guess could learn.
        for (std::size_t c = 1; c <= kCountries; ++c) {
            const i16 owner = board.ownerCopy[c];
            const bool held = owner == army_;
            Place& p = place_[c];
            p.continent = static_cast<std::uint8_t>(map.continentOfCountry[c]);
            p.helpers = static_cast<std::uint8_t>(board.supporterCount[c]);
            // Enemy countries keep their units during the search (a conquered
            // one becomes the army's), so a chain moving no more than the
            // fewest units of any enemy country can conquer nothing further.
            p.need = held ? kHeld : board.unitsCopy[c];
            p.army = static_cast<std::uint8_t>(!held && owner >= 1 && owner <= kArmies ? owner : 0);
            leastDefenders_ = std::min(leastDefenders_, p.need);
            left_[ix(p.army)] += !held;
        }
        // Each country's neighbours in their shuffled order without the
        // army's own, which no chain can take; the order decides ties. The
        // lists end with 0 (held by the army, as slot 0 says): a place not
        // kept is written 0 and taken by the next one kept.
        for (std::size_t c = 1; c <= kCountries; ++c) {
            const auto& all = map.shuffledNeighbours[c];
            auto& out = targets_[c];
            std::size_t n = 0;
            for (std::size_t s = 1; s <= 6; ++s) {
                const bool kept = place_[ix(all[s])].need != kHeld;
                out[n] = static_cast<std::uint8_t>(kept ? all[s] : 0);
                n += kept;
            }
        }
    }

    // Chains from the army's countries in the given order; then hands the
    // values, the chain and the node count back.
    void run(int extra, const std::array<i16, kCountries + 1>& order) {
        for (std::size_t i = 1; i <= kCountries; ++i) {
            const i16 c = order[i];
            if (c < 1 || c > kCountries || place_[ix(c)].need != kHeld) continue;
            const i16 units = units_[ix(c)];
            if (extra + units - 1 <= 2) continue;
            units_[ix(c)] = 1;
            step<0>(c, takeable(c, extra + units - 1), extra + units - 1, 0, 0);
            units_[ix(c)] = units;
        }
        ai_.nodes = nodes_;
        ai_.chain = chain_;
        results_.worldValue = worldValue_;
        results_.wipeValue = wipeValue_;
        results_.continentValue = continentValue_;
        results_.cheapestCost = cheapestCost_;
    }

  private:
    // Which neighbours of `from` a chain moving `moving` units can conquer,
    // a bit for each place in its list. A step's conquests are undone before
    // the next, so what it finds on entry holds for all of them; and working
    // it out without a branch spares the guesses a look per neighbour costs.
    unsigned takeable(i16 from, int moving) const {
        const auto& list = targets_[ix(from)];
        unsigned mask = 0;
#pragma GCC unroll 6
        for (std::size_t s = 0; s < list.size(); ++s)
            mask |= static_cast<unsigned>(moving > place_[ix(list[s])].need) << s;
        return mask;
    }

    static constexpr int kMaxDepth = Kind == SearchKind::Smart ? 7 : 9;

    // Conquers in turn the neighbours of `from` that `mask` marks. The depth
    // is a constant of each copy: no step tests it, and the copies are
    // written into one another without a call between them.
    template <int Depth> void step(i16 from, unsigned mask, int moving, int cost, unsigned pos) {
        chain_.from[pos] = from;
        const auto& list = targets_[ix(from)];
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t x = list[static_cast<unsigned>(std::countr_zero(mask))];
            Place& p = place_[x];
            const int defenders = p.need;
            ++nodes_;
            p.need = kHeld;
            const std::size_t former = p.army;
            const bool lastOfArmy = --left_[former] == 0;
            chain_.conquered[pos] = static_cast<i16>(x);
            int m = moving - defenders;

            // The supporters whose units joined, to be given back in reverse.
            struct Taken {
                i16 country, units;
            };
            std::array<Taken, 6> taken;
            unsigned takenCount = 0;
            unsigned last = pos;
            if (p.helpers != 0 && m > 1) [[unlikely]] {
                const auto& helperList = supporters_[x];
                for (std::size_t k = 1; k <= p.helpers; ++k) {
                    const i16 h = helperList[k];
                    const i16 u = units_[ix(h)];
                    if (u <= 1) continue;
                    taken[takenCount++] = {h, u};
                    m += u - 1;
                    units_[ix(h)] = 1;
                    if constexpr (Kind == SearchKind::Full) {
                        ++last;
                        chain_.from[last] = h;
                        chain_.conquered[last] = static_cast<i16>(x);
                    }
                }
            }
            // The chain ends at `end`: store() writes the end mark, and a
            // deeper step overwrites the place anyway.
            const unsigned end = last + 1;

            if (lastOfArmy) lastCountryTaken(static_cast<i16>(x), former, m, end);
            int newCost = cost;
            if constexpr (Kind == SearchKind::Full) {
                const std::size_t k = p.continent;
                newCost = cost + defenders;
                // Both are seldom better; each difference is negative when
                // it is, so one sign test serves the two.
                if (((continentValue_[k] - m) | (newCost - cheapestCost_[k])) < 0) [[unlikely]]
                    continentReached(k, m, newCost, end);
            }
            // A chain that can conquer nothing more takes no step; the place
            // past its end, which the stores copy, still says where it stands
            // once it had units enough to beat the weakest enemy country.
            // Many of the full search's chains end without them, so it asks
            // that first and spares their neighbours a look; in the smart
            // search, measured, the test costs more than it spares.
            if constexpr (Depth < kMaxDepth) {
                if (Kind == SearchKind::Smart || m - 1 > leastDefenders_) {
                    const unsigned next = takeable(static_cast<i16>(x), m - 1);
                    if (next != 0)
                        step<Depth + 1>(static_cast<i16>(x), next, m - 1, newCost + 1, end);
                    else if (m - 1 > leastDefenders_)
                        chain_.from[end] = static_cast<i16>(x);
                }
            }

            while (takenCount > 0) {
                const Taken& t = taken[--takenCount];
                units_[ix(t.country)] = t.units;
            }
            p.need = defenders;
            ++left_[former];
        }
    }

    // A chain reached continent `k` moving `m` units at `cost`: kept if it
    // arrives with the most units or the cheapest so far (the first on a tie).
    void continentReached(std::size_t k, int m, int cost, unsigned end) {
        if (m > continentValue_[k]) {
            continentValue_[k] = m;
            store(results_.continent[k], end);
        }
        if (cost < cheapestCost_[k]) {
            cheapestCost_[k] = cost;
            store(results_.cheapest[k], end);
        }
    }

    // `x` was the last country of `former` (0: of no army): the world may be
    // taken, or an army wiped out.
    [[gnu::cold]] [[gnu::noinline]] void lastCountryTaken(i16 x, std::size_t former, int m,
                                                          unsigned end) {
        if (m > worldValue_ && nothingLeft()) {
            worldValue_ = m;
            store(results_.world, end);
        }
        if (former == 0) return;
        int& value = wipeValue_[former];
        if constexpr (Kind == SearchKind::Smart) {
            if (m + 2 >= value) {
                const int b = endBonus(x);
                if (m + b > value) {
                    value = m + b;
                    store(results_.wipe[former], end);
                }
            }
        } else if (m > value) {
            value = m;
            store(results_.wipe[former], end);
        }
    }

    bool nothingLeft() const {
        return std::all_of(left_.begin(), left_.end(), [](int n) { return n == 0; });
    }

    // Ending a wipe-out on an entry country, or deep in Australia, or next to
    // more enemies leaves the army better placed.
    int endBonus(i16 x) const {
        int b = (gate_[ix(x)] || x == kNewGuinea || x == kEasternAustralia) ? 1 : 0;
        const auto& list = neighbours_[ix(x)];
        for (std::size_t s = 1; s <= 6 && list[s] != 0; ++s)
            if (place_[ix(list[s])].need != kHeld) return b + 1;
        return b;
    }

    [[gnu::cold]] [[gnu::noinline]] void store(StoredChain& out, unsigned end) const {
        for (unsigned i = 0; i < end; ++i) {
            out.from[i] = chain_.from[i];
            out.conquered[i] = chain_.conquered[i];
        }
        out.from[end] = chain_.from[end];
        out.conquered[end] = kChainEnd;
    }

    // What a node reads of a country: what a chain must move to conquer it
    // (kHeld while the army holds it), the army it belongs to (0 for none),
    // its continent and how many of the army's countries may support an
    // attack on it.
    struct Place {
        int need;
        std::uint8_t army, continent, helpers;
    };
    static constexpr int kHeld = std::numeric_limits<int>::max();

    ComputerPlayers& ai_;
    PlannerResults& results_;
    const std::array<bool, kCountries + 1>& gate_;
    const std::array<std::array<i16, kNeighbourSlots + 1>, kCountries + 1>& neighbours_;
    i16 army_;
    std::array<Place, kCountries + 1> place_{};
    std::array<std::array<std::uint8_t, 6>, kCountries + 1> targets_{}; // padded with 0
    std::array<i16, kCountries + 1> units_;
    std::array<std::array<i16, 7>, kCountries + 1> supporters_;
    // Countries each other army still holds; slot 0 those held by none.
    std::array<int, kArmies + 1> left_{};
    int leastDefenders_ = 1 << 20;
    std::uint64_t nodes_ = 0;
    // The chain being built. It lives on between searches: a store copies the
    // place just past the chain's end as it finds it.
    StoredChain chain_;
    int worldValue_;
    std::array<int, kArmies + 1> wipeValue_;
    std::array<int, kContinents + 1> continentValue_;
    std::array<int, kContinents + 1> cheapestCost_;
};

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
    if (army < 1 || army > kArmies) return;

    const auto& order = ai.map.randomOrders[ix(k)];
    if (kind == SearchKind::Smart)
        Searcher<SearchKind::Smart>(board, ai, army).run(extra, order);
    else
        Searcher<SearchKind::Full>(board, ai, army).run(extra, order);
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

int cardGain(const GameState& s, i16 army) {
    if (army < 1 || army > kArmies || s.playerTurn < 1 || s.playerTurn > kArmies) return 0;
    int x = 0, m = 0;
    bool wild = false;
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
        const i16 kind = s.players[ix(army)].cards[slot];
        if (kind != 0) ++x;
        if (kind == kWild) wild = true;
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

bool choosePlan(Battlefield& game, ComputerPlayers& ai) {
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
        const int score =
            isTarget(game.state, a) ? 9999 : cardGain(game.state, a) + r.wipeValue[ix(a)];
        if (best == 0 || score > bestScore) {
            best = a;
            bestScore = score;
        }
    }
    if (best == 0) return false;
    copyChainToPlan(r.wipe[ix(best)], ai.conquestPlan);
    return true;
}

bool planSearch(Battlefield& game, ComputerPlayers& ai, int extra) {
    runSearch(game.state, ai.a3, ai, game.ports().random, SearchKind::Smart, game.state.playerTurn,
              extra);
    return choosePlan(game, ai);
}

void fullSearch(Battlefield& game, ComputerPlayers& ai, int extra) {
    runSearch(game.state, ai.a3, ai, game.ports().random, SearchKind::Full, game.state.playerTurn,
              extra);
}

} // namespace tarkhal
