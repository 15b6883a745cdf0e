// What the rules, the setup screen and the network terminal play a war on,
// made of parts each with one job: the state, the setup screen, the phrases,
// the war record, the network seat, the cheat switches, the log and
// chronicle, the turn engine's observers and the ports to the outside world.
// The war itself (war/game.h) adds the computer players' memory and start-up.
#pragma once

#include "lang/phrases.h"
#include "model/chronicle.h"
#include "model/event_log.h"
#include "model/game_state.h"
#include "model/network_seat.h"
#include "model/ports.h"
#include "model/setup_model.h"
#include "model/turn_hooks.h"
#include "model/view.h"
#include "model/war_settings.h"

#include <array>
#include <string>

namespace tarkhal {

struct Ports {
    RandomSource& random;
    Timers& timers;
    Clock& clock;
    SettingsStore& settings;
    Dialogs& dialogs;
    EventPump& events;
    View& view;
};

class Battlefield {
  public:
    explicit Battlefield(Ports ports) : ports_(ports) {}

    GameState state;
    SetupModel setup;
    PhraseTable phrases;
    std::string warTitle; // title of the war in memory, padded with blanks as stored
    std::string programFolder = ".";
    // Where war files live when not beside the data (an installed game);
    // empty: in the program's folder.
    std::string warFolder;
    const std::string& warsFolder() const { return warFolder.empty() ? programFolder : warFolder; }
    // The war record, which war files store and "Start turn again" restores,
    // and the record as it stood before the last turn record was taken.
    WarSettings warSettings;
    WarSettings previousSettings;

    NetworkSeat seat;
    CheatSwitches cheats;
    EventLog eventLog;
    // Every event of the war as this terminal sees it, for the chronicle and the charts.
    Chronicle chronicle;
    // What the later subsystems (computer players, network, war record, victory
    // display) do at the turn engine's calls; nothing until they are added.
    TurnHookList hooks;

    Ports& ports() { return ports_; }
    double rnd() { return ports_.random.rnd(); }
    View& view() { return ports_.view; }

    // Records an event in the log and draws it in the information panel.
    void recordEvent(std::uint8_t code, int value = 0, bool lineEnd = false) {
        eventLog.record(code, value, lineEnd, state, phrases, ports_.view);
    }

    // Public operations read by the computer players.
    i16 whoOwnesThisCountry(i16 country) const;
    i16 getCountryScore(i16 country) const;
    void loadCardList(i16 army, std::array<i16, kCardSlots + 1>& list) const;
    bool isComputerPlayer(i16 army) const;
    // Without a network every army is controlled at this terminal.
    bool controlsArmy(i16 army) const;

    // Leaves the network: no seat and no cheat switches.
    void resetNetwork();

  private:
    Ports ports_;
};

} // namespace tarkhal
