// The fifteen spinners of the setup screen: their limits and steps, the
// pointer events, the Timer3 auto-repeat and what follows each step.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

constexpr int kSpinnerWidth = 16;
constexpr int kSpinnerHeight = 28;
constexpr int kSpinnerDelay = 500; // ms before a held spinner repeats
constexpr int kSpinnerRepeat = 60; // ms between repeats

struct SpinnerLimits {
    i16 minimum, maximum;
};
SpinnerLimits spinnerLimits(int k);
// The step a spinner takes from the value it shows now.
i16 spinnerStep(int k, i16 value);
// The value a spinner changes: a plrStrt box (0..8) or a list position (9..14).
i16 spinnerValue(const SetupModel& setup, int k);

void setSpinnerEnabled(SetupModel& setup, int k, bool on);

void pctUpDown_MouseDown(Battlefield& game, int k, int y);
void pctUpDown_MouseUp(Battlefield& game, int k);
void pctUpDown_MouseMove(Battlefield& game, int k, int x, int y);
void pctUpDown_DblClick(Battlefield& game, int k);
void Timer3_Timer(Battlefield& game);

// One step on spinner k in the direction of the remembered pointer y.
void spinnerOneStep(Battlefield& game, int k);

// After spinner k (0..5): the six boxes never add up to more than 42.
void startingCountriesCheck(Battlefield& game, int k);
// After spinner 6: deals the 42 countries over the boxes and sets the extra units.
void numberOfPlayers(Battlefield& game);

} // namespace tarkhal
