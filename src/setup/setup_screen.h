// Opening and leaving the setup screen, its option handlers, the locking used
// by network play and the player lists.
#pragma once

#include "model/battlefield.h"

#include <string>

namespace tarkhal {

// "&New war..." and tool 0: remembers and stops Timer1 and Timer2, then opens the setup.
void mnuFileNew_Click(Battlefield& game);
// Shows the setup screen filled from the war in memory, remembering what Cancel gives back.
void openSetup(Battlefield& game);
// The window's title while the setup screen shows, in the game's language.
void showSetupCaption(Battlefield& game);
// Cancel Set Up: leaves the setup screen when a war is in memory.
void cmdSUPcncl_Click(Battlefield& game);

// Locks (false) or unlocks the setup screen for network play.
void enableSetupControls(Battlefield& game, bool on);
// Without a host there is no war to join: a terminal waiting with "Join War"
// sets up a war of its own.
void endJoining(Battlefield& game);
// Rebuilds the six player lists in the current language, keeping each army's type.
void changePlayerList(Battlefield& game);
// Every army back to the host (or to this terminal without a network), its list unlocked.
void resetPlayerOwners(Battlefield& game);
// Unlocks one army's player list and its spinner.
void unlockPlayerList(Battlefield& game, i16 army);

// Card options: 0 None, 1 Fixed, 2 Increasing.
void cardOption_Click(Battlefield& game, i16 option);
inline void OptionNone_Click(Battlefield& game) {
    cardOption_Click(game, 0);
}
inline void OptionFixed_Click(Battlefield& game) {
    cardOption_Click(game, 1);
}
inline void OptionIncrease_Click(Battlefield& game) {
    cardOption_Click(game, 2);
}
// Supply-line options take effect at once: 0 supply lines, 1 limit, 2 none.
void supplyOption_Click(Battlefield& game, i16 mode);
void chkExtra_Click(Battlefield& game, bool on);
// "Fast war", "Fast Dice" and "Border shows player's color", kept in step with the menu.
void setFastWar(Battlefield& game, bool on);
void setFastDice(Battlefield& game, bool on);
void setBorderShowsColor(Battlefield& game, bool on);

// The boxes that only mark the setup as changed.
enum class SetupCheck { Hidden, Capture, Missions, OptimiseDice };
void setupCheck_Click(Battlefield& game, SetupCheck which, bool on);
void firstPlayer_Click(Battlefield& game, bool random); // optRandom / optPlr1

// Pointer moves over the setup screen; outside a network war only clears setupChanged.
void setupChangeCheck(Battlefield& game);

// The war's title without its padding, for the window caption.
std::string trimmedWarTitle(const Battlefield& game);

} // namespace tarkhal
