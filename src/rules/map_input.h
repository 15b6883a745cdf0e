// Map clicks and double clicks dispatched by mode, and the transfer-rate buttons.
#pragma once

#include "model/battlefield.h"

namespace tarkhal {

// The window passes the country under the pointer (0 for none) and the pointer
// position in map pixels; for an army that is not a human here the click acts
// on AutoCountry instead.
void Map1_Click(Battlefield& g, i16 countryUnderPointer, int pointerX, int pointerY);
void Map1_DblClick(Battlefield& g, i16 countryUnderPointer, int pointerX, int pointerY);

// Sets transferNmbr; in mode::CardPanel the card panel closes.
void tfRate_Click(Battlefield& g, i16 units);
inline void tfRate1_Click(Battlefield& g) {
    tfRate_Click(g, 1);
}
inline void tfRate2_Click(Battlefield& g) {
    tfRate_Click(g, 2);
}
inline void tfRate5_Click(Battlefield& g) {
    tfRate_Click(g, 5);
}
inline void tfRate10_Click(Battlefield& g) {
    tfRate_Click(g, 10);
}
inline void tfRate20_Click(Battlefield& g) {
    tfRate_Click(g, 20);
}
inline void tfRate50_Click(Battlefield& g) {
    tfRate_Click(g, 50);
}
inline void tfRateAll_Click(Battlefield& g) {
    tfRate_Click(g, 9999);
}

} // namespace tarkhal
