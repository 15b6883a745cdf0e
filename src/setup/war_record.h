// Taking and restoring the war record: the snapshot of the state when a turn
// begins, the setup fields, and resuming a war read from a file.
#pragma once

#include "model/turn_hooks.h"
#include "model/war_settings.h"

namespace tarkhal {

class Battlefield;

// Fields 25 to 42 from the state; the army whose turn was last is stored as given.
void takeSnapshot(WarSettings& record, const GameState& state, i16 armyWhoseTurnWasLast);

// The setup fields (3 to 24, 43 and 44) from the setup screen and what it
// remembers; the setup screen counts as showing in the board set-up display.
void fillSetupFields(WarSettings& record, const SetupModel& setup, i16 currentMode);

// The turn record puts back owners, scores, the armies' records and the war
// options (not the speeds). An army keeps its name, colours and relief in
// memory: those belong to this run's language and palette, not to the file.
void restoreSnapshot(const WarSettings& record, GameState& state);

// Takes the turn record: the current record becomes previousSettings, the
// setup screen's visibility and a new snapshot go into the record. Pass passes
// the army that passed; the end of the board set-up display the army before the first.
void takeTurnRecord(Battlefield& game, i16 armyWhoseTurnWasLast);
// Takes the record during a turn: stored as the turn before, so that resuming
// it starts this turn again (a playerTurn of 0 counts as 1).
void takeTurnRecordInTurn(Battlefield& game);

// Resuming a saved war: stops both turn timers and, when the record holds a
// war, restores it and hands the turn over again. False when the record holds
// a war that no army can take a turn in.
bool resumeSavedWar(Battlefield& game, const WarSettings& record);

// The observer that takes the turn record whenever the turn engine asks for it.
class WarRecordHooks final : public TurnHooks {
  public:
    void saveTurnRecord(Battlefield& game, i16 army) override { takeTurnRecord(game, army); }
};

} // namespace tarkhal
