// The war commands of the File and Options menus on the battlefield: Save war,
// Open war, Reset war and Start turn again. Messages go through the game's
// dialogs; the Open and Save as dialogs are reached through WarDialogs.
#pragma once

#include "model/battlefield.h"

#include <optional>
#include <string>

namespace tarkhal {

// What the Save as dialog returns; an empty title when it was cancelled.
struct SaveAsResult {
    std::string title;
    std::string description;
    bool locked = false;
    // The war the user agreed to overwrite when its name differs only in case
    // from the title's: its file goes, so that one file holds the war.
    std::string replaces;
};

// The Open and Save as dialogs, modal, as the window shows them.
class WarDialogs {
  public:
    virtual ~WarDialogs() = default;
    // frmOpen with the war to select first; the chosen title, empty when cancelled.
    virtual std::string showOpen(const std::string& preselect) = 0;
    virtual SaveAsResult showSaveAs() = 0;
};

// The trimmed title of the war in memory.
std::string getWarName(const Battlefield& game);
// The title becomes the name cut or padded to 50 characters; the caption follows.
void makeWarName(Battlefield& game, const std::string& name);

// A war declared from "&New war...": no title, description or lock of the
// war before it, so that its first "&Save war" asks for a name.
void forgetWarName(Battlefield& game);

// Save war: fills the record and writes its file. False when nothing was written.
bool saveWar(Battlefield& game, const std::string& title, const std::string& description,
             bool locked);
// Read war file: the record of the title's file, every field checked; nothing
// (and the "File error" message) when it cannot be read.
std::optional<WarSettings> readWarFile(Battlefield& game, const std::string& title);
// Open war: the record of the file becomes the war record and its setup
// values go onto the setup screen. A failure changes nothing.
bool openWar(Battlefield& game, const std::string& title);
// Opens the war and resumes it at the start of its saved turn ("&Open war..."
// once a title is chosen). A failure after the file was read puts back the war
// that was in memory.
bool openChosenWar(Battlefield& game, const std::string& title);
// Start-up: the default war when its file exists; false sends the load to the setup screen.
bool openStartWar(Battlefield& game, const std::string& title);

void mnuFileLoadWar_Click(Battlefield& game, WarDialogs& dialogs); // "&Open war...", tool 2
void mnuFileSaveWar_Click(Battlefield& game, WarDialogs& dialogs); // "&Save war", tool 3
void mnuFileWarAs_Click(Battlefield& game, WarDialogs& dialogs);   // "Save war as..."
void mnuFileReset_Click(Battlefield& game);                        // "&Reset war", tool 1
void mnuOptUndo_Click(Battlefield& game);                          // "&Start turn again", tool 8

// "&Start turn again" and tool 8 at a turn start: on for a human army here,
// otherwise as restartAnyTurn says.
bool startTurnAgainAllowed(const Battlefield& game);

// What "&Save" in the Save as dialog makes of the typed title.
struct SaveAsTitle {
    enum Answer { Nothing, TryAgain, Save } answer = Nothing;
    std::string title;    // the title the war will be stored under
    std::string replaces; // the existing war it overwrites, if any
};
// Blank does nothing; an existing war is overwritten only after the question,
// and never when it is locked.
SaveAsTitle checkSaveAsTitle(Battlefield& game, const std::string& typed);

} // namespace tarkhal
