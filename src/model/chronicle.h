// The war chronicle: every event of a war as a record, newest last. The turn
// engine writes what it plays here; turns played at another terminal are
// followed from the board as the network brings it. After every turn the
// chronicle also keeps each army's countries, units and cards for the charts.
#pragma once

#include "model/game_state.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarkhal {

struct ChronicleEntry {
    enum Kind : std::uint8_t {
        Turn,
        Placed,
        Battle,
        Conquest,
        WipedOut,
        CardEarned,
        CardsTraded,
        CardsCaptured,
        Moved,
        MissionDone,
        Victory,
        TurnRestarted,
        UnitsSeen, // a change of units seen on a country in a turn played elsewhere
    };
    Kind kind = Turn;
    i16 army = 0;    // the army acting (the wiped-out army for WipedOut)
    i16 other = 0;   // the defending army, the army that wiped out, the army cards came from
    i16 country = 0; // placed on, attacked, conquered, moved to
    i16 from = 0;    // attacked from, moved from
    int units = 0;   // turn number, units placed, moved, moved in, seen; a trade's value
    // A battle's throw: the counts before it, the dice (attack 1..3 and
    // defence 4..5 as on the dice panel, 0 not thrown) and the losses.
    i16 attackUnits = 0, defendUnits = 0;
    bool optimised = false;
    std::array<std::uint8_t, 6> dice{};
    std::uint8_t attackerLoss = 0, defenderLoss = 0;
    bool takenBack = false; // undone by "Start turn again"
    bool operator==(const ChronicleEntry&) const = default;
};

// Each army's countries, units and cards when a turn ended.
struct Standing {
    int turn = 0;
    std::array<i16, kArmies + 1> countries{}, units{}, cards{};
};

class Chronicle {
  public:
    // A new war: the chronicle starts empty from the dealt board.
    void warBegins(const GameState& s);
    void turnBegins(const GameState& s);
    void placed(const GameState& s, i16 country, int units);
    // One throw between s.firstCountry and the picked-up units, recorded after
    // the losses; pickedUp and defenders are the counts before it.
    void thrown(const GameState& s, i16 defenderArmy, int pickedUp, int defenders);
    void conquered(const GameState& s, i16 country, i16 previousOwner);
    void cardEarned(const GameState& s);
    void cardsTraded(const GameState& s, int value);
    void cardsCaptured(const GameState& s, i16 from);
    void moved(const GameState& s, i16 from, i16 to, int units);
    void missionDone(const GameState& s, i16 army);
    void warWon(const GameState& s, i16 army);
    // "Start turn again": what the turn did is marked taken back.
    void turnTakenBack(const GameState& s);
    // A board that changed without the turn engine here (a turn played at
    // another terminal): conquests, wipe-outs and changes of units as seen.
    void follow(const GameState& s);

    const std::vector<ChronicleEntry>& entries() const { return entries_; }
    const std::vector<Standing>& standings() const { return standings_; }
    // Grows by one for every new entry or merged placement or move, so that a
    // window can tell when to show the lines again.
    std::uint64_t version() const { return version_; }
    // The army whose turn the chronicle last saw.
    i16 seenTurn() const { return seenTurn_; }

  private:
    ChronicleEntry& add(ChronicleEntry e);
    // The entry of the same kind, army and countries among the last entries of
    // the current turn that are all of that kind, or null.
    ChronicleEntry* inRun(ChronicleEntry::Kind kind, i16 army, i16 country, i16 from);
    // Adds the entry, or its units to such an entry.
    void addOrSum(const ChronicleEntry& e);
    void addConquest(const GameState& s, i16 country, i16 previousOwner);
    // The conquests and changes of units on the board since the chronicle last saw it.
    void tellUnseen(const GameState& s);
    bool nothingSeen() const;
    void seen(const GameState& s);
    void stand(const GameState& s);

    std::vector<ChronicleEntry> entries_;
    std::vector<Standing> standings_;
    std::size_t turnStart_ = 0; // first entry of the current turn
    int turn_ = 0;
    bool restarted_ = false;
    std::uint64_t version_ = 0;
    // The board as the chronicle last saw it.
    i16 seenTurn_ = 0;
    std::array<i16, kCountries + 1> seenOwner_{}, seenUnits_{};
};

} // namespace tarkhal
