// Declare War: checks the setup, copies the war options into the state, deals
// countries and missions and starts the board set-up display.
#pragma once

#include "lang/window_texts.h"
#include "model/battlefield.h"

#include <optional>
#include <string>

namespace tarkhal {

constexpr int kSpeedTimerInterval = 1700;

// "Declare &War" (cmdSetupOk).
void cmdSetupOk_Click(Battlefield& game);

// Boxes plrStrt(0..5) above 0.
i16 countArmies(const SetupModel& setup);
// Sum of plrStrt(0..5).
i16 sumStartingCountries(const SetupModel& setup);

// Why the setup cannot be dealt: values that the screen never produces but a
// war file or a setup packet can carry. Nothing when it can.
std::optional<WindowText> setupFault(const SetupModel& setup);

// startCountries and playerType of every army from the setup boxes.
void readPlayerSetup(Battlefield& game);
// playerTurn: army 1 or the next one at war with optPlr1, else drawn.
void chooseFirstArmy(Battlefield& game);
void clearTurnMarks(GameState& state);
// Empties every army's cards, all kept, and recounts the pack.
void resetCards(GameState& state);
// Clears the map and runs the display of the deal on Timer1 in mode::BoardSetup.
void beginBoardSetup(Battlefield& game);

// The 1.7-second timer: makes sure the board set-up display finishes.
void tmrFindCPUspeed_Timer(Battlefield& game);

// The card, dice and border options of the setup screen put into the war.
void applyWarOptions(Battlefield& game);
// A dealt war goes onto the board: panels cleared, the setup screen hidden,
// hands emptied and the board set-up display begun.
void openWarOnBoard(Battlefield& game);

} // namespace tarkhal
