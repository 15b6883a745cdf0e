/*
 * Keeps the chronicle as a growing list of entries and merges consecutive placements, moves and
 * seen changes of the same country within a turn into one. After each recorded step, seen
 * snapshots the owners, the units and the acting army, so that follow and tellUnseen can turn
 * board changes made elsewhere into entries by difference. A standing is taken at each turn start
 * for the turn just ended. turnTakenBack marks the turn's entries and sets restarted_, so the turn
 * begins again under the same number.
 */
#include "model/chronicle.h"

#include "model/board_reads.h"

#include <algorithm>

namespace tarkhal {

ChronicleEntry& Chronicle::add(ChronicleEntry e) {
    ++version_;
    entries_.push_back(e);
    return entries_.back();
}

ChronicleEntry* Chronicle::inRun(ChronicleEntry::Kind kind, i16 army, i16 country, i16 from) {
    // Walks back from the newest entry, no further than the current turn's Turn entry, and stops
    // at the first entry of another kind. Placements on 5, 7 and 5 merge the third into the first,
    // but a move between two placements on 5 starts a new entry.
    for (std::size_t i = entries_.size(); i > turnStart_; --i) {
        ChronicleEntry& e = entries_[i - 1];
        if (e.kind != kind) break;
        if (e.army == army && e.country == country && e.from == from) return &e;
    }
    return nullptr;
}

void Chronicle::addOrSum(const ChronicleEntry& e) {
    if (ChronicleEntry* same = inRun(e.kind, e.army, e.country, e.from)) {
        same->units += e.units;
        ++version_;
    } else {
        add(e);
    }
}

void Chronicle::seen(const GameState& s) {
    seenTurn_ = s.playerTurn;
    std::copy_n(s.countryOwner.begin(), kCountries + 1, seenOwner_.begin());
    std::copy_n(s.countryScore.begin(), kCountries + 1, seenUnits_.begin());
}

void Chronicle::stand(const GameState& s) {
    Standing st;
    // turnBegins has already counted the new turn, so the standing belongs to the turn just ended:
    // turn_ 3 gives standing 2, and the value is held at 0 or more.
    st.turn = std::max(turn_ - 1, 0);
    for (i16 c = 1; c <= kCountries; ++c) {
        const i16 owner = ownerOf(s, c);
        if (!isArmy(owner)) continue;
        ++st.countries[ix(owner)];
        st.units[ix(owner)] = static_cast<i16>(st.units[ix(owner)] + unitsOn(s, c));
    }
    for (i16 a = 1; a <= kArmies; ++a)
        st.cards[ix(a)] = static_cast<i16>(cardsHeld(s.players[ix(a)]));
    // The same turn begun again stands where it stood the first time.
    if (!standings_.empty() && standings_.back().turn == st.turn)
        standings_.back() = st;
    else
        standings_.push_back(st);
}

void Chronicle::warBegins(const GameState& s) {
    entries_.clear();
    standings_.clear();
    turnStart_ = 0;
    turn_ = 0;
    restarted_ = false;
    ++version_;
    seen(s);
}

void Chronicle::turnBegins(const GameState& s) {
    if (!isArmy(s.playerTurn)) return;
    // After "Start turn again" the turn number is kept, so stand replaces the earlier standing for
    // this turn instead of adding one.
    if (!restarted_) ++turn_;
    restarted_ = false;
    stand(s);
    // turnStart_ points at the Turn entry added next, which inRun stops at and turnTakenBack
    // leaves unmarked.
    turnStart_ = entries_.size();
    add({.kind = ChronicleEntry::Turn, .army = s.playerTurn, .units = turn_});
    seen(s);
}

void Chronicle::placed(const GameState& s, i16 country, int units) {
    if (units <= 0) return;
    // A placement is summed per country over the clicks that place it.
    addOrSum(
        {.kind = ChronicleEntry::Placed, .army = s.playerTurn, .country = country, .units = units});
    seen(s);
}

void Chronicle::thrown(const GameState& s, i16 defenderArmy, int pickedUp, int defenders) {
    ChronicleEntry e{.kind = ChronicleEntry::Battle,
                     .army = s.playerTurn,
                     .other = defenderArmy,
                     .country = s.firstCountry,
                     .from = s.secondCountry,
                     .attackUnits = static_cast<i16>(pickedUp),
                     .defendUnits = static_cast<i16>(defenders),
                     .optimised = s.optimiseDefenceDice};
    for (std::size_t i = 1; i <= 5; ++i)
        e.dice[i] = static_cast<std::uint8_t>(std::clamp<int>(s.diceValues[i], 0, 6));
    // A loss is the count before the throw less the count after it, held to 0..2: 3 picked up and
    // 2 left gives an attacker loss of 1.
    e.attackerLoss = static_cast<std::uint8_t>(std::clamp(pickedUp - s.pickUp, 0, 2));
    e.defenderLoss =
        static_cast<std::uint8_t>(std::clamp(defenders - unitsOn(s, s.firstCountry), 0, 2));
    add(e);
    seen(s);
}

void Chronicle::conquered(const GameState& s, i16 country, i16 previousOwner) {
    addConquest(s, country, previousOwner);
    seen(s);
}

void Chronicle::addConquest(const GameState& s, i16 country, i16 previousOwner) {
    add({.kind = ChronicleEntry::Conquest,
         .army = ownerOf(s, country),
         .other = previousOwner,
         .country = country,
         .units = unitsOn(s, country)});
    // The wipe-out follows the conquest only when the previous owner now holds no country on the
    // board.
    if (isArmy(previousOwner) && countCountries(s, previousOwner) == 0)
        add({.kind = ChronicleEntry::WipedOut,
             .army = previousOwner,
             .other = ownerOf(s, country)});
}

void Chronicle::cardEarned(const GameState& s) {
    add({.kind = ChronicleEntry::CardEarned, .army = s.playerTurn});
}

void Chronicle::cardsTraded(const GameState& s, int value) {
    add({.kind = ChronicleEntry::CardsTraded, .army = s.playerTurn, .units = value});
}

void Chronicle::cardsCaptured(const GameState& s, i16 from) {
    add({.kind = ChronicleEntry::CardsCaptured, .army = s.playerTurn, .other = from});
}

void Chronicle::moved(const GameState& s, i16 from, i16 to, int units) {
    if (units <= 0) return;
    addOrSum({.kind = ChronicleEntry::Moved,
              .army = s.playerTurn,
              .country = to,
              .from = from,
              .units = units});
    seen(s);
}

void Chronicle::missionDone(const GameState&, i16 army) {
    add({.kind = ChronicleEntry::MissionDone, .army = army});
}

void Chronicle::warWon(const GameState& s, i16 army) {
    for (const ChronicleEntry& e : entries_)
        if (e.kind == ChronicleEntry::Victory && !e.takenBack) return; // told once
    // A war won elsewhere: the board that won it first.
    tellUnseen(s);
    ++turn_; // the winner's turn ends the war: its standing closes the charts
    // stand uses turn_ - 1, so raising turn_ for this call dates the closing standing with the
    // current turn number, which is the number turnTakenBack drops it by.
    stand(s);
    --turn_;
    add({.kind = ChronicleEntry::Victory, .army = army});
    seen(s);
}

void Chronicle::turnTakenBack(const GameState& s) {
    if (entries_.empty()) return;
    for (std::size_t i = turnStart_ + 1; i < entries_.size(); ++i) entries_[i].takenBack = true;
    // The war's end taken back takes its closing standing with it.
    if (!standings_.empty() && standings_.back().turn >= turn_) standings_.pop_back();
    add({.kind = ChronicleEntry::TurnRestarted, .army = s.playerTurn});
    restarted_ = true;
}

bool Chronicle::nothingSeen() const {
    // True before the first seen call, while the snapshot is still all zeroes.
    return seenTurn_ == 0 &&
           std::all_of(seenOwner_.begin(), seenOwner_.end(), [](i16 owner) { return owner == 0; });
}

void Chronicle::follow(const GameState& s) {
    if (nothingSeen()) {
        seen(s); // the first board this terminal sees is where it starts
        return;
    }
    // A different acting army means a turn finished elsewhere: its board changes are told first,
    // under the old turn, and then the new turn begins.
    const bool newTurn = s.playerTurn != seenTurn_;
    tellUnseen(s);
    if (newTurn) turnBegins(s);
}

void Chronicle::tellUnseen(const GameState& s) {
    if (nothingSeen()) return;
    for (i16 c = 1; c <= kCountries; ++c) {
        const i16 owner = ownerOf(s, c), before = seenOwner_[ix(c)];
        // An owner that changed to an army is a conquest. Otherwise a change of units is summed as
        // the difference: 4 units becoming 7 gives +3.
        if (owner != before && isArmy(owner))
            addConquest(s, c, before);
        else if (unitsOn(s, c) != seenUnits_[ix(c)])
            addOrSum({.kind = ChronicleEntry::UnitsSeen,
                      .army = owner,
                      .country = c,
                      .units = unitsOn(s, c) - seenUnits_[ix(c)]});
    }
    // seen overwrites seenTurn_, so it is kept and put back; follow can then still compare the
    // acting army with the turn it last told.
    const i16 turn = seenTurn_;
    seen(s);
    seenTurn_ = turn; // a new turn is for follow to tell
}

} // namespace tarkhal
