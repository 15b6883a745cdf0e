// The main window's load, step by step: the game state is prepared here and
// the window-side steps are handed to a StartupUi.
#pragma once

#include "model/personal_settings.h"
#include "war/game.h"

namespace tarkhal {

// The window-side steps of the load, in the order the load calls them.
class StartupUi {
  public:
    virtual ~StartupUi() = default;
    virtual void loadAdvancedDialog() {}
    virtual void enableStartTurnAgain(bool /*on*/) {}
    virtual void prepareSpinners() {}
    virtual void selectWords() {}
    virtual void sizePictures() {}
    virtual void setWindowState(int /*state*/) {}
    virtual void setToolBox(bool /*shown*/) {}
    virtual void layOutForScreen() {}
    virtual void setWindowBackground(Rgb /*color*/) {}
    virtual void placePanelPictures() {}
    virtual void setReshuffleNotice(bool /*checked*/) {}
    virtual void clearTurnPanels() {}
    virtual int maxCardValueBox() const { return 50; }
    virtual void chooseDisplay() {}
    // Opens the war of that title and resumes its saved turn; false when it cannot.
    virtual bool openStartWar(const std::string& /*title*/) { return false; }
    // "&New war...": the setup screen for a new war.
    virtual void openNewWarSetup() {}
    virtual bool setupShowing() const { return false; }
    virtual void applyPersonal(const PersonalOptions& /*options*/) {}
    virtual void exportMapToPlanner() {}
    // The country data file cannot carry a war: the window says so, names the
    // file and why, and offers no war from now on.
    virtual void refuseWars(const std::string& /*file*/, const std::string& /*fault*/) {}
};

// Runs the 26 steps of the main window's load. From step 5 on, a step that
// fails opens the setup screen for a new war and loading goes on. When the
// country data file fails to load ("File error"), no war is opened or set
// up: a war on a broken map could never be played to its end.
void mainWindowLoad(Game& game, StartupUi& ui);

} // namespace tarkhal
