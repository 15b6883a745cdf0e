/*
 * Moves units between neighbouring own countries in three clicks. chooseDestination records
 * firstCountry as the receiver and enters mode::ChooseSource; chooseSource records secondCountry
 * and enters mode::MoveMore; each later click in moveMore sends another batch through transfer.
 * Clicking the destination again ends the move through cmdMove_Click. transfer caps each batch by
 * the transfer rate, the destination's room and supplyLimit, which keeps per-country marks in
 * moveState and relayCount that canGive reads.
 */
#include "rules/movement.h"

#include "lang/phrase_ids.h"
#include "model/war_options.h"
#include "rules/board.h"
#include "rules/say.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"

#include <algorithm>

namespace tarkhal {

namespace {

// Turn marks of moveState: no units received yet, units received this turn, and no longer allowed
// to send.
constexpr i16 kUntouched = 0, kReceived = 1, kClosed = 2;
constexpr int kRelayLimit = 5;

void movesLine(Battlefield& g) {
    Say(g)
        .clear()
        .army(g.state.playerTurn)
        .spaces(1)
        .phrase(phrase::Moves)
        .phrase(phrase::To, true);
}

} // namespace

void chooseDestination(Battlefield& g, i16 c) {
    GameState& s = g.state;
    // A destination needs an own neighbour, or no source could ever feed it.
    if (!hasOwnNeighbour(s, c, s.playerTurn) || ownerOf(s, c) != s.playerTurn) return;
    s.firstCountry = c;
    movesLine(g);
    Say(g)
        .country(c)
        .boldOn()
        .phrase(phrase::From)
        .spaces(1, true)
        .boldOff(true)
        .newLine()
        .phrase(phrase::ClickSource, true);
    s.currentMode = mode::ChooseSource;
}

void chooseSource(Battlefield& g, i16 c) {
    GameState& s = g.state;
    if (c == s.firstCountry) {
        cmdMove_Click(g);
        return;
    }
    // A source with a single unit has nothing it may give.
    if (ownerOf(s, c) != s.playerTurn || !isNeighbour(s, s.firstCountry, c) || unitsOn(s, c) <= 1)
        return;
    s.secondCountry = c;
    s.currentMode = mode::MoveMore;
    moveMore(g, c);
    markChanged(g, c, kPriorityStep);
}

void moveMore(Battlefield& g, i16 c) {
    GameState& s = g.state;
    if (c == s.firstCountry) {
        cmdMove_Click(g);
        return;
    }
    if (!isNeighbour(s, s.firstCountry, c) || ownerOf(s, c) != s.playerTurn) return;
    s.secondCountry = c;
    transfer(g);
}

void transfer(Battlefield& g) {
    GameState& s = g.state;
    const i16 from = s.secondCountry, to = s.firstCountry;
    if (!isCountry(from) || !isCountry(to)) return;
    // A move asks for no more than the destination still holds; one into a
    // full country moves nothing and leaves the supply marks as they were.
    int k = std::min(transferRate(s), roomAbove(unitsOn(s, to)));
    if (s.supplyMode != supplyRule::Lines && k > 0) k = supplyLimit(s, k);
    const int units = unitsOn(s, from);
    // With 4 units on the source and k = 5, k drops to 3 and one unit remains; a source with 1
    // unit gives 0.
    if (units - k <= 1) k = units - 1; // one unit always stays
    if (k < 0) k = 0;
    setUnits(g, from, units - k);
    setUnits(g, to, unitsOn(s, to) + k);
    g.chronicle.moved(s, from, to, k);
    movesLine(g);
    Say(g).country(to).spaces(1).phrase(phrase::From, true).country(from).dot(true).newLine();
    // The prompt for another source appears only while this one still has a unit to spare.
    if (unitsOn(s, from) < 2)
        Say(g).newLine();
    else
        Say(g).phrase(phrase::ClickSource, true);
    Say(g).phrase(phrase::ClickDestination, true);
}

int supplyLimit(GameState& s, int k) {
    const i16 from = s.secondCountry, to = s.firstCountry;
    if (!isCountry(from) || !isCountry(to)) return 0;
    const bool noSupply = s.supplyMode == supplyRule::None;
    i16& source = s.moveState[ix(from)];
    i16& destination = s.moveState[ix(to)];
    i16& relayed = s.relayCount[ix(from)];
    // A country that received units passes on at most five in all, then closes.
    auto relay = [&] {
        if (relayed + k < kRelayLimit) {
            relayed = static_cast<i16>(relayed + k);
            return k;
        }
        k = kRelayLimit - relayed;
        relayed = kRelayLimit;
        source = kClosed;
        return k;
    };
    switch (source) {
    case kUntouched:
        if (destination == kUntouched) {
            destination = kReceived;
            // Without supply lines the first move fixes the one country that may send.
            if (noSupply)
                for (i16 c = 1; c <= kCountries; ++c)
                    if (c != from) s.moveState[ix(c)] = kClosed;
        }
        return k;
    case kReceived:
        if (noSupply) return 0;
        if (destination != kClosed) destination = kClosed;
        return relay();
    // From a closed source, the first move into a destination not yet closed lets one unit through
    // (none without supply), then closes it.
    default:
        if (destination != kClosed) {
            destination = kClosed;
            return noSupply ? 0 : 1;
        }
        return 0;
    }
}

// Under Lines every country may send; without supply only an untouched one; otherwise any that is
// not closed.
bool canGive(const GameState& s, i16 c) {
    if (!isCountry(c)) return false;
    switch (s.supplyMode) {
    case supplyRule::Lines:
        return true;
    case supplyRule::None:
        return s.moveState[ix(c)] == kUntouched;
    default:
        return s.moveState[ix(c)] != kClosed;
    }
}

} // namespace tarkhal
