// The Open war dialog without its widgets: the wars of the program's folder,
// the selected one's description and lock, opening and deleting.
#pragma once

#include "model/battlefield.h"

#include <string>
#include <vector>

namespace tarkhal {

class OpenWarList {
  public:
    explicit OpenWarList(Battlefield& game) : game_(game) {}

    // Fills the list from the folder and selects the preselected war, if listed.
    void load(const std::string& preselect);
    // Selects an entry (-1 for none) and reads its record; a file that cannot
    // be read says so and counts as not locked, without description, not openable.
    void select(int index);
    // "&Open": the selected war when its file could be read, else empty; with
    // makeDefault it becomes the war opened at start-up.
    std::string open(bool makeDefault);
    // "Delete", after the question: the entry at the same position is selected
    // next (the previous one after the last). False when nothing was deleted.
    bool deleteSelected();

    const std::vector<std::string>& entries() const { return entries_; }
    int selected() const { return selected_; }
    const std::string& description() const { return description_; }
    bool deleteEnabled() const { return selected_ >= 0 && !locked_; }
    bool openable() const { return selected_ >= 0 && readable_; }

  private:
    Battlefield& game_;
    std::vector<std::string> entries_;
    int selected_ = -1;
    std::string description_;
    bool locked_ = false;
    bool readable_ = false;
};

// Where the selection goes after entry `removed` left a list of `remaining` entries.
int selectionAfterDelete(int removed, int remaining);

} // namespace tarkhal
