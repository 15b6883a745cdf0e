// What the game asks the screen to show. The program paints with Qt; tests
// record the calls. Every operation has a do-nothing default so that a fake
// overrides only what it watches.
#pragma once

#include "model/game_state.h"

namespace tarkhal {

class View {
  public:
    virtual ~View() = default;
    virtual void paintCountry(i16 /*country*/, Rgb /*color*/) {}
    virtual void setUnits(i16 /*country*/, i16 /*units*/) {}
    virtual void refreshMap() {}
    virtual void drawBanner() {}
    virtual void setInfoBackground(Rgb /*color*/) {}
    virtual void setWindowBackground(Rgb /*color*/) {}
    virtual void setTurnButtons(bool /*attack*/, bool /*move*/, bool /*pass*/) {}
    virtual void showSetupScreen() {}
    virtual void applyCaptions() {}
};

} // namespace tarkhal
