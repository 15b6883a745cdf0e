/*
 * Gives each country a focus point at its number and picks the next country for an arrow key.
 * Every other country is scored by how far it lies along the arrow and how far off to the side;
 * neighbours across the map's wrapped edge are moved beyond that edge first, and neighbours count
 * at half their cost.
 */
#include "display/country_focus.h"

#include "display/map_renderer.h"
#include "model/board_reads.h"

#include <cstdlib>

namespace tarkhal {

namespace {

// Numbers are printed from their label point, about 12 pixels each way.
constexpr int kNumberCentre = 6;

} // namespace

QPoint countryFocusPoint(const GameState& state, i16 country) {
    // A number outside the countries gives (0, 0).
    if (!isCountry(country)) return {};
    const CountryRecord& r = state.countryRecords[static_cast<std::size_t>(country)];
    return {r.labelX + kNumberCentre, r.labelY + kNumberCentre};
}

i16 countryInDirection(const GameState& state, i16 from, int dx, int dy) {
    if (!isCountry(from)) return 0;
    const QPoint start = countryFocusPoint(state, from);
    i16 best = 0;
    long bestCost = 0;
    for (i16 c = 1; c <= kCountries; ++c) {
        if (c == from) continue;
        const QPoint to = countryFocusPoint(state, c);
        int vx = to.x() - start.x();
        const int vy = to.y() - start.y();
        const bool neighbour = isNeighbour(state, from, c);
        // A sea lane over the map's edge: the neighbour lies beyond that edge.
        if (neighbour && std::abs(vx) > MapRenderer::kMapWidth / 2)
            vx -= vx > 0 ? MapRenderer::kMapWidth : -MapRenderer::kMapWidth;
        const long along = static_cast<long>(vx) * dx + static_cast<long>(vy) * dy;
        const long across = std::labs(static_cast<long>(vx) * dy - static_cast<long>(vy) * dx);
        // Keeps only countries ahead, no more than twice as far across as along, about 63 degrees
        // either side.
        if (along <= 0 || across > 2 * along) continue; // not that way
        // along 100 and across 20 cost 140; a neighbour costs 70.
        long cost = along + 2 * across;
        if (neighbour) cost /= 2;
        // Strict less-than: on a tie the lower-numbered country stays.
        if (best == 0 || cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace tarkhal
