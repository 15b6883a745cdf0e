// The war: the battlefield the rules, the setup screen and the network play
// on, the computer players' memory of it, and the language the war speaks.
// Start-up and the timers' dispatch (startup.h, timer_ticks.h) work on it.
#pragma once

#include "model/battlefield.h"
#include "model/computer_state.h"

namespace tarkhal {

class Game : public Battlefield {
  public:
    explicit Game(Ports ports) : Battlefield(ports) {}

    int language = kEnglish;
    // The computer players' memory; their temperament is drawn once per program run.
    ComputerPlayers ai;

    // Reads "language" (0 when it cannot be read) and builds the phrase table.
    void readLanguage();
    // Builds the phrase table for the language and renames armies and missions.
    void applyLanguage();
    // Reads the country data file from the program's folder; shows "File error" once on failure.
    bool loadCountryData();
    void drawBoldness();
};

} // namespace tarkhal
