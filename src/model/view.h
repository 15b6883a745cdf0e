// What the game asks the screen to show. The program paints with Qt; tests
// record the calls. Every operation has a do-nothing default so that a fake
// overrides only what it watches.
#pragma once

#include "model/event_log.h"
#include "model/game_state.h"

namespace tarkhal {

class View : public EventSink {
  public:
    // The information panel draws the pieces of recorded events.
    void drawPiece(const EventPiece& /*piece*/) override {}
    virtual void paintCountry(i16 /*country*/, Rgb /*color*/) {}
    virtual void setUnits(i16 /*country*/, i16 /*units*/) {}
    virtual void refreshMap() {}
    // Clears the map to its background, no country painted.
    virtual void clearMap() {}
    // Shows what has been painted on the map so far, without repainting it.
    virtual void updateMap() {}
    virtual void drawBanner() {}
    virtual void setInfoBackground(Rgb /*color*/) {}
    virtual void setWindowBackground(Rgb /*color*/) {}
    virtual void setTurnButtons(bool /*attack*/, bool /*move*/, bool /*pass*/) {}
    virtual void showSetupScreen() {}
    virtual void applyCaptions() {}
};

} // namespace tarkhal
