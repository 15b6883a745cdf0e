// What the game asks the screen to show. The program paints with Qt; tests
// record the calls. Every operation has a do-nothing default so that a fake
// overrides only what it watches.
#pragma once

#include "model/event_log.h"
#include "model/game_state.h"

#include <string>
#include <string_view>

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
    // The setup screen and the Advanced dialog show the setup model again.
    virtual void updateSetupScreen() {}
    virtual void setWindowCaption(const std::string& /*caption*/) {}
    virtual Rgb windowBackground() const { return kLightGrey; }
    virtual void resetScrollBars() {}
    // Tools 0..2 with "&New war...", "&Reset war" and "&Open war...".
    virtual void enableWarCommands(bool /*on*/) {}
    // In a network war the network window, when it shows, keeps the focus
    // over the setup screen changes the network makes.
    virtual void focusNetworkWindow() {}
    virtual void clearCardPanel() {}
    // Number font and palette after a graphics option of the Advanced dialog changed.
    virtual void advancedChangeColor() {}
    virtual void applyCaptions() {}

    // Turn engine: panels, buttons and pop-ups.
    virtual bool setupScreenShowing() const { return false; }
    virtual void enableAttackButton(bool /*on*/) {}
    virtual void showCardButtons(bool /*shown*/) {} // Exchange and Cancel
    virtual void selectTransferRate(i16 /*transferNmbr*/) {}
    virtual void enableStartTurnAgain(bool /*on*/) {} // the menu item and tool box button 8
    virtual void drawDice() {}                        // the dice panel from diceValues, 0 = empty
    virtual void clearDice() {}
    virtual void drawCardPanel() {} // slots of the current army, faces as the mode and CardsUp say
    virtual void drawCard(i16 /*slot*/, i16 /*kind*/, bool /*kept*/) {}
    virtual void saveMapUnderSecondCardPanel() {}
    virtual void clearSecondCardPanel() {}
    virtual void showSecondCardPanel(bool /*shown*/) {} // slots 6..10
    // The information pop-up; returns whether "Don't show any more." was checked.
    virtual bool showInformation(const std::string& /*title*/, const std::string& /*text*/,
                                 bool /*dontShowBox*/, bool /*modal*/) {
        return false;
    }
    virtual bool reshuffleNoticeOn() const { return true; } // "&Reshuffle notice" checked
    virtual void setReshuffleNoticeOn(bool /*on*/) {}
    virtual void updateTestViewer(i16 /*mode*/, i16 /*army*/, bool /*timer1*/, bool /*timer2*/,
                                  std::string_view /*checkpoint*/) {}
};

} // namespace tarkhal
