#include "model/planner_map.h"

#include "model/ai_math.h"
#include "model/board_reads.h"
#include "model/random.h"
#include "model/world.h"

#include <bit>
#include <cstdint>

namespace tarkhal {

namespace {

// The board copy reads the first six neighbours of a country.
constexpr std::size_t kShuffledSlots = 6;

} // namespace

void exportMap(const GameState& state, PlannerMap& map, RandomSource& random) {
    map.gateFlags.fill(false);
    for (std::size_t c = 1; c <= kCountries; ++c) {
        map.continentOfCountry[c] = continentOf(state, static_cast<i16>(c));
        map.neighbourTable[c].fill(0);
        for (std::size_t s = 1; s <= kNeighbourSlots; ++s) {
            const i16 n = state.countryRecords[c].neighbours[s];
            if (!isCountry(n)) break;
            map.neighbourTable[c][s] = n;
        }
    }
    for (std::size_t k = 1; k <= kContinents; ++k)
        for (std::size_t s = 1; s <= 5; ++s) {
            const i16 e = state.continents[k].entryCountries[s];
            if (isCountry(e)) map.gateFlags[static_cast<std::size_t>(e)] = true;
        }
    shuffleNeighbours(map, random);
    makeStoredOrders(map, random);
}

// Draws a slot 1..6 until every neighbour is placed; a slot already placed
// (or empty) is drawn again. The slots still to place are bits, so a draw
// that misses costs no guess and waits for no store: it writes its slot's
// neighbour where the next one placed will overwrite it.
void shuffleNeighbours(PlannerMap& map, RandomSource& random) {
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const auto& slots = map.neighbourTable[c];
        // The slots before the first empty one, found without a branch a slot.
        unsigned open = 0, listed = 1;
        for (std::size_t s = 1; s <= kShuffledSlots; ++s) {
            listed &= static_cast<unsigned>(slots[s] != 0);
            open |= listed << s;
        }
        auto& out = map.shuffledNeighbours[c];
        out.fill(0);
        for (std::size_t placed = 1; open != 0;) {
            const auto slot = static_cast<unsigned>(nearestDraw(random, kShuffledSlots - 1) + 1);
            out[placed] = slots[slot];
            placed += (open >> slot) & 1u;
            open &= ~(1u << slot);
        }
    }
}

// Each order draws countries for its places 42 down to 6, a country drawn
// before being drawn again; the five never drawn fill places 5 to 1, in
// descending or ascending order. The countries drawn are bits, so neither
// loop waits on a guess.
void makeStoredOrders(PlannerMap& map, RandomSource& random) {
    constexpr std::uint64_t kAll = ((std::uint64_t{1} << (kCountries + 1)) - 1) & ~std::uint64_t{1};
    for (std::size_t k = 0; k < kStoredOrders; ++k) {
        auto& order = map.randomOrders[k];
        std::uint64_t taken = 0;
        for (int pos = kCountries; pos >= 6;) {
            const auto pick = static_cast<unsigned>(nearestDraw(random, kCountries - 1) + 1);
            order[static_cast<std::size_t>(pos)] = static_cast<i16>(pick);
            pos -= static_cast<int>(~(taken >> pick) & 1u);
            taken |= std::uint64_t{1} << pick;
        }
        const bool descending = random.rnd() <= 0.5;
        std::uint64_t left = kAll & ~taken;
        for (std::size_t pos = 5; pos >= 1; --pos) {
            const int c = descending ? 63 - std::countl_zero(left) : std::countr_zero(left);
            order[pos] = static_cast<i16>(c);
            left &= ~(std::uint64_t{1} << c);
        }
    }
}

void randomCountryOrder(const PlannerMap& map, RandomSource& random,
                        std::array<i16, kCountries + 1>& list) {
    list = map.randomOrders[static_cast<std::size_t>(nearestDraw(random, 99))];
}

void shuffledNeighboursOf(PlannerMap& map, RandomSource& random, i16 country,
                          std::array<i16, 7>& list) {
    if (random.rnd() < 0.3) shuffleNeighbours(map, random);
    list.fill(0);
    if (!isCountry(country)) return;
    for (std::size_t s = 1; s <= 6; ++s)
        list[s] = map.shuffledNeighbours[static_cast<std::size_t>(country)][s];
}

bool isGate(const PlannerMap& map, i16 country) {
    return isCountry(country) && map.gateFlags[static_cast<std::size_t>(country)];
}

} // namespace tarkhal
