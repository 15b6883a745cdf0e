// The Open war dialog's list: what it shows, what a selection reads, and where
// the selection goes after a delete.
#include "setup/war_list.h"

#include "setup/war_commands.h"
#include "setup/war_folder.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WarGame;

// Each case names the index deleted and how many entries are left. The same index stays selected
// while it is still in range, otherwise the one before it, and -1 when nothing is left: {2, 2, 1}
// deletes the last of three, so index 2 is gone and 1 is chosen. The message prints the count
// before the delete.
TEST(OpenWarList, SelectionAfterADeleteStaysInPlaceOrFallsBackByOne) {
    struct Case {
        int removed, remaining, selected;
    } cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 1}, {0, 0, -1}, {4, 4, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(selectionAfterDelete(c.removed, c.remaining), c.selected)
            << c.removed << " of " << c.remaining + 1;
}

// Three saved wars and four stray files. Of the strays, only Delta.tkh, which has the war
// extension but bytes that cannot be read, reaches the list, and the file with an empty title is
// gone once the list loads.
struct Folder : WarGame {
    Folder() {
        EXPECT_TRUE(saveWar(game, "beta", "Second", false));
        EXPECT_TRUE(saveWar(game, "Alpha", "  First war  ", false));
        EXPECT_TRUE(saveWar(game, "Gamma", "Locked", true));
        test::writeFile(folder.file(".tkh"), {1, 2, 3});
        test::writeFile(folder.file("Delta.tkh"), {1, 2, 3}); // cannot be read
        test::writeFile(folder.file("notes.txt"), {1});
        test::writeFile(folder.file("a:b.tkh"), {1}); // no title of ours names this file
    }
};

// The sort ignores case, so beta falls between Alpha and Delta. Load picks Gamma by its title, and
// Gamma was saved locked, so it cannot be deleted. The description comes back trimmed, and
// open(true) stores the title under the start setting without any message box.
TEST(OpenWarList, ListsTheWarsSortedAndReadsTheSelectedOne) {
    Folder t;
    OpenWarList list(t.game);
    list.load("Gamma");
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"Alpha", "beta", "Delta", "Gamma"}));
    EXPECT_FALSE(std::filesystem::exists(t.folder.file(".tkh")));
    EXPECT_EQ(list.selected(), 3);
    EXPECT_EQ(list.description(), "Locked");
    EXPECT_FALSE(list.deleteEnabled());
    EXPECT_FALSE(list.deleteSelected());
    list.select(0);
    EXPECT_EQ(list.description(), "First war");
    EXPECT_TRUE(list.deleteEnabled());
    EXPECT_EQ(list.open(true), "Alpha");
    EXPECT_EQ(t.settings.get("start", ""), "Alpha");
    EXPECT_TRUE(t.dialogs.shown.empty());

    // Selecting the unreadable war reports it once. It stays selected and deletable, but open
    // returns an empty title and leaves the start setting alone.
    list.select(2);
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"Delta has been corrupted and cannot be opened."});
    EXPECT_FALSE(list.openable());
    EXPECT_TRUE(list.deleteEnabled());
    EXPECT_EQ(list.open(true), "");
    EXPECT_EQ(t.settings.get("start", ""), "Alpha");
}

TEST(OpenWarList, DeletingMovesTheSelectionAsTheRuleSays) {
    Folder t;
    ASSERT_TRUE(saveWar(t.game, "Zeta", "", false));
    OpenWarList list(t.game);
    list.load("");
    EXPECT_EQ(list.selected(), -1);
    list.select(1);
    t.dialogs.answer = false;
    EXPECT_FALSE(list.deleteSelected());
    EXPECT_EQ(t.messages().back(), "Are you sure you want to delete beta?");
    EXPECT_EQ(t.dialogs.shown.back().title, "Delete");
    t.dialogs.answer = true;
    EXPECT_TRUE(list.deleteSelected()); // Delta moves into beta's place
    EXPECT_FALSE(std::filesystem::exists(t.folder.file("beta.tkh")));
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"Alpha", "Delta", "Gamma", "Zeta"}));
    EXPECT_EQ(list.selected(), 1);
    list.select(3);
    EXPECT_TRUE(list.deleteSelected()); // the last entry: the new last one is selected
    EXPECT_EQ(list.selected(), 2);

    // The failed delete shows its error and keeps the entry, so the list still holds three.
    std::filesystem::remove(t.folder.file("Alpha.tkh")); // gone behind the list's back
    list.select(0);
    EXPECT_FALSE(list.deleteSelected());
    EXPECT_EQ(t.messages().back(),
              "An error occured while deleting Alpha.\nIt might be already opened.");
    EXPECT_EQ(list.entries().size(), 3u);

    WarGame one;
    ASSERT_TRUE(saveWar(one.game, "Only war", "", false));
    OpenWarList only(one.game);
    only.load("Only war");
    EXPECT_EQ(only.selected(), 0);
    EXPECT_TRUE(only.deleteSelected()); // the only entry: nothing is selected
    EXPECT_EQ(only.selected(), -1);
    EXPECT_TRUE(only.entries().empty());
}

} // namespace
} // namespace tarkhal
