/*
 * Holds the state behind the Open war dialog: the folder's war names, the selected index, and what
 * reading that war's record gave. load and deleteSelected both end in select, which rereads the
 * selected file each time, so locked_, readable_ and description_ always describe the current
 * selection. open and deleteSelected refuse whenever those flags forbid it.
 */
#include "setup/war_list.h"

#include "io/latin1_text.h"
#include "lang/phrase_ids.h"
#include "model/spoken_text.h"
#include "setup/war_file.h"
#include "setup/war_folder.h"
#include "setup/war_titles.h"

namespace tarkhal {

int selectionAfterDelete(int removed, int remaining) {
    if (remaining <= 0) return -1;
    // The index stays the same unless it now lies past the end: removing entry 2 of 3 leaves 2
    // entries and selects 1; removing the only entry gives -1.
    return removed < remaining ? removed : remaining - 1;
}

void OpenWarList::load(const std::string& preselect) {
    entries_ = listWarFiles(game_.warsFolder());
    description_.clear();
    const std::string wanted = safeTitle(storedTitle(preselect));
    int index = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!wanted.empty() && entries_[i] == wanted) index = static_cast<int>(i);
    select(index);
}

void OpenWarList::select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
    description_.clear();
    // The flags are reset before the read, so an unreadable file stays deletable but not openable.
    locked_ = false;
    readable_ = false;
    if (selected_ < 0) return;
    const std::string& war = entries_[static_cast<std::size_t>(selected_)];
    const auto bytes = readWarBytes(warFilePath(game_.warsFolder(), war));
    const auto record = bytes ? readWarRecord(*bytes) : std::nullopt;
    if (!record) {
        game_.ports().dialogs.message(spokenText(game_, WindowText::WarCorrupted, {war}),
                                      spokenText(game_, WindowText::FileError), MessageIcon::Error);
        return;
    }
    readable_ = true;
    locked_ = record->locked != 0;
    description_ = trimBlanks(record->description);
}

std::string OpenWarList::open(bool makeDefault) {
    if (!openable()) return {};
    const std::string& war = entries_[static_cast<std::size_t>(selected_)];
    if (makeDefault) game_.ports().settings.save("start", war);
    return war;
}

bool OpenWarList::deleteSelected() {
    if (!deleteEnabled()) return false;
    const std::string war = entries_[static_cast<std::size_t>(selected_)];
    if (!game_.ports().dialogs.askYesNo(game_.phrases[phrase::SureToDelete] + war + "?",
                                        game_.phrases[phrase::Delete], MessageIcon::Warning))
        return false;
    if (!deleteWarFile(game_.warsFolder(), war)) {
        game_.ports().dialogs.message(spokenText(game_, WindowText::DeleteFailed, {war}),
                                      spokenText(game_, WindowText::FileError), MessageIcon::Error);
        return false;
    }
    const int removed = selected_;
    // The entry leaves the list only after the file is gone, so a failed delete leaves both the
    // list and the selection unchanged.
    entries_.erase(entries_.begin() + removed);
    select(selectionAfterDelete(removed, static_cast<int>(entries_.size())));
    return true;
}

} // namespace tarkhal
