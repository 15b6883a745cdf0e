/*
 * Small helpers the rule modules share: neighbour and turn reads, writing a country's units to
 * both GameState and the view, guarding the turn buttons, and forwarding change reports to the
 * game's hooks.
 */
#include "rules/board.h"

#include <cmath>

namespace tarkhal {

bool hasOwnNeighbour(const GameState& s, i16 c, i16 army) {
    if (!isCountry(c)) return false;
    for (std::size_t slot = 1; slot <= kNeighbourSlots; ++slot) {
        const i16 n = s.countryRecords[ix(c)].neighbours[slot];
        // Neighbour lists fill from slot 1, and a 0 ends the list, so later slots are not read.
        if (n == 0) return false;
        if (ownerOf(s, n) == army) return true;
    }
    return false;
}

void setUnits(Battlefield& g, i16 c, int units) {
    if (!isCountry(c)) return;
    // Units are narrowed to i16 for the board and the view.
    const auto n = static_cast<i16>(units);
    g.state.countryScore[ix(c)] = n;
    g.view().setUnits(c, n);
    markChanged(g, c, kPriorityUnits);
}

PlayerRecord& currentArmy(GameState& s) {
    // An out-of-range turn falls back to slot 0, so callers always get a record.
    return s.players[isArmy(s.playerTurn) ? ix(s.playerTurn) : 0];
}

const PlayerRecord& currentArmy(const GameState& s) {
    return s.players[isArmy(s.playerTurn) ? ix(s.playerTurn) : 0];
}

bool isHumanHere(const Battlefield& g, i16 army) {
    return isArmy(army) && g.state.players[ix(army)].playerType == kHuman && g.controlsArmy(army);
}

bool warOver(const GameState& s) {
    return s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown;
}

void turnButtons(Battlefield& g, bool on) {
    const GameState& s = g.state;
    if (s.currentMode == mode::MustTrade || warOver(s) || !isHumanHere(g, s.playerTurn)) on = false;
    // Attack also needs attackAllowed, and the other two buttons follow on.
    g.view().setTurnButtons(on && s.attackAllowed, on, on);
}

void turnButtonsWhenFree(Battlefield& g) {
    turnButtons(g, currentArmy(g.state).cards[5] == 0 && g.state.pickUp == 0);
}

int transferRate(const GameState& s) {
    // A transferNmbr of 0 or below moves one unit per click.
    return s.transferNmbr < 1 ? 1 : s.transferNmbr;
}

void markChanged(Battlefield& g, i16 country, int priority) {
    g.hooks.markChanged(g, country, priority);
}
void offerUpdate(Battlefield& g) {
    g.hooks.offerUpdate(g);
}

Timers& timers(Battlefield& g) {
    return g.ports().timers;
}

double roundToEven(double x) {
    // nearbyint follows the current rounding mode, which by default rounds halves to even.
    return std::nearbyint(x);
}

} // namespace tarkhal
