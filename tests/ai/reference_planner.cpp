/*
 * Runs the planner's search in its plain form, used as a reference in tests. referenceSearch
 * refreshes the board copy, reshuffles the neighbours for a full search, draws which stored order
 * to use and may remake the orders. It then resets every result and hands off to searchFrom.
 * searchFrom walks the countries in that order and starts a Searcher from each of the army's
 * countries with enough spare units. The Searcher conquers in place on the board copy and undoes
 * each step after its recursion. It writes the current chain into ai.chain and copies it into
 * ai.results whenever a best value is beaten.
 */
#include "ai/reference_planner.h"

#include "model/ai_math.h"

namespace tarkhal::test {

namespace {

// Starting marks for results: an unset value is below any reachable value, and no cost is above
// any reachable cost.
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
    // Holds only references, so every conquest and its undo act directly on the board copy and the
    // computer players.
    Searcher(A3Board& board, ComputerPlayers& ai, i16 army)
        : owner_(board.ownerCopy), units_(board.unitsCopy), count_(board.countryCount),
          supporterCount_(board.supporterCount), supporters_(board.supporters),
          shuffled_(ai.map.shuffledNeighbours), continentOf_(ai.map.continentOfCountry),
          gate_(ai.map.gateFlags), chain_(ai.chain), results_(ai.results), nodes_(ai.nodes),
          army_(army) {}

    // from is the country the units stand on, moving the units they bring, cost the defenders
    // taken plus one per step so far, and pos the chain slot that gets this step.
    void step(i16 from, int depth, int moving, int cost, int pos) {
        chain_.from[ix(pos)] = from;
        const auto& list = shuffled_[ix(from)];
        for (std::size_t s = 1; s <= 6 && list[s] != 0; ++s) {
            const i16 x = list[s];
            const auto xi = ix(x);
            if (owner_[xi] == army_) continue;
            const i16 defenders = units_[xi];
            // Defenders must be strictly outnumbered: 5 moving units against 5 defenders are not
            // tried.
            if (moving <= defenders) continue;
            // Nodes count the conquests tried, not the countries looked at.
            ++nodes_;
            const i16 former = owner_[xi];
            owner_[xi] = army_;
            ++count_[ix(army_)];
            // A country held by no army (owner 0) has no count to lower.
            if (former >= 1 && former <= kArmies) --count_[ix(former)];
            chain_.conquered[ix(pos)] = x;
            // Defenders cost one moving unit each; x keeps one unit, so it cannot act as a
            // supporter deeper in the chain.
            int m = moving - defenders;
            units_[xi] = 1;

            std::array<i16, 7> saved{};
            int last = pos;
            // Each supporter of x with more than one unit adds all but one, for example 6 units
            // add 5. It drops to one so it cannot give twice, and saved keeps its count for the
            // undo. The full search also logs each supporter as a (supporter, x) pair after pos.
            if (supporterCount_[xi] > 0 && m > 1) {
                for (std::size_t k = 1; k <= ix(supporterCount_[xi]); ++k) {
                    const i16 h = supporters_[xi][k];
                    const auto hi = ix(h);
                    if (units_[hi] <= 1) continue;
                    saved[k] = units_[hi];
                    m += units_[hi] - 1;
                    units_[hi] = 1;
                    if constexpr (Kind == SearchKind::Full) {
                        ++last;
                        chain_.from[ix(last)] = h;
                        chain_.conquered[ix(last)] = x;
                    }
                }
            }
            // end is the first free slot after this step and its supporters; storing copies up to
            // end, end mark included.
            chain_.conquered[ix(last + 1)] = kChainEnd;
            const int end = last + 1;

            // Strictly greater, so on equal values the first chain found is kept.
            if (count_[ix(army_)] == kCountries && m > results_.worldValue) {
                results_.worldValue = m;
                store(results_.world, end);
            }
            // A wipe-out is any conquest that leaves the former owner with no country.
            if (former >= 1 && former <= kArmies && count_[ix(former)] == 0) {
                int& value = results_.wipeValue[ix(former)];
                if constexpr (Kind == SearchKind::Smart) {
                    // endBonus is at most 2, so a chain with m + 2 below the best cannot win and
                    // the bonus is not worked out.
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
            // The full search also tracks the best chain ending in x's continent and the cheapest
            // one, cost adding the defenders just taken.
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
            // depth starts at 0, so a smart chain holds at most 8 conquests and a full one at most
            // 10.
            constexpr int maxDepth = Kind == SearchKind::Smart ? 7 : 9;
            // One unit stays on x, so m - 1 move on, and each further step adds 1 to the cost.
            if (depth < maxDepth) step(x, depth + 1, m - 1, newCost + 1, end);

            // Undo in reverse: supporters, then x's units, owner and counts, so the board copy is
            // exactly as before this conquest.
            for (std::size_t k = 1; k <= ix(supporterCount_[xi]); ++k)
                if (saved[k] != 0) units_[ix(supporters_[xi][k])] = saved[k];
            units_[xi] = defenders;
            owner_[xi] = former;
            --count_[ix(army_)];
            if (former >= 1 && former <= kArmies) ++count_[ix(former)];
        }
        // Marks the chain as ending at pos once every neighbour of from has been tried.
        chain_.conquered[ix(pos)] = kChainEnd;
    }

  private:
    // Ending a wipe-out on an entry country, or deep in Australia, or next to
    // more enemies leaves the army better placed.
    int endBonus(i16 x) const {
        // Gives 0 to 2: one for a gate or for 41 or 42, and one more if any neighbour is not the
        // army's.
        int b = (gate_[ix(x)] || x == 41 || x == 42) ? 1 : 0;
        for (std::size_t s = 1; s <= 6 && shuffled_[ix(x)][s] != 0; ++s)
            if (owner_[ix(shuffled_[ix(x)][s])] != army_) return b + 1;
        return b;
    }

    void store(StoredChain& out, int end) {
        // Copies slots 0 through end inclusive, so the stored chain carries its end mark.
        for (int i = 0; i <= end; ++i) {
            out.from[ix(i)] = chain_.from[ix(i)];
            out.conquered[ix(i)] = chain_.conquered[ix(i)];
        }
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
};

template <SearchKind Kind>
void searchFrom(A3Board& board, ComputerPlayers& ai, i16 army, int extra,
                const std::array<i16, kCountries + 1>& order) {
    // One searcher serves every start, so nodes and results gather over all of them.
    Searcher<Kind> searcher(board, ai, army);
    for (std::size_t i = 1; i <= kCountries; ++i) {
        const i16 c = order[i];
        // Order entries outside 1..kCountries are skipped, as are countries the army does not
        // hold.
        if (c < 1 || c > kCountries || board.ownerCopy[ix(c)] != army) continue;
        const i16 units = board.unitsCopy[ix(c)];
        // One unit stays at the start. For example, 3 units with no extra give 2 moving units,
        // which is too few to start.
        if (extra + units - 1 <= 2) continue;
        // The start holds one unit while searching so it cannot also count as a supporter; its
        // units come back afterwards.
        board.unitsCopy[ix(c)] = 1;
        searcher.step(c, 0, extra + units - 1, 0, 0);
        board.unitsCopy[ix(c)] = units;
    }
}

} // namespace

void referenceSearch(const GameState& state, A3Board& board, ComputerPlayers& ai,
                     RandomSource& random, SearchKind kind, i16 army, int extra) {
    ai.plannerArmy = army;
    A3UpdateMap(state, board, army);
    // Only a full search reshuffles; a smart search uses the lists the last full search left.
    if (kind == SearchKind::Full) shuffleNeighbours(ai.map, random);
    // k is drawn for both kinds and picks the stored order row. Below 3, a full search first
    // remakes the stored orders.
    const int k = nearestDraw(random, 100);
    if (kind == SearchKind::Full && k < 3) makeStoredOrders(ai.map, random);

    ai.nodes = 0;
    PlannerResults& r = ai.results;
    r.worldValue = 0;
    r.wipeValue.fill(kUnset);
    r.continentValue.fill(kUnset);
    r.cheapestCost.fill(kNoCost);
    // The working chain starts empty until a first conquest writes it.
    ai.chain.conquered[0] = kChainEnd;
    // For an army outside 1..kArmies, results are reset and the draws taken, but nothing is
    // searched.
    if (army < 1 || army > kArmies) return;

    const auto& order = ai.map.randomOrders[ix(k)];
    if (kind == SearchKind::Smart)
        searchFrom<SearchKind::Smart>(board, ai, army, extra, order);
    else
        searchFrom<SearchKind::Full>(board, ai, army, extra, order);
}

} // namespace tarkhal::test
