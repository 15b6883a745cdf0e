// Saving wars: a new war never goes into the file of the war before it, a
// save that fails says why and changes nothing, and the temporary files of a
// save cut short are cleared away.
#include "rules/turn.h"
#include "setup/declare_war.h"
#include "setup/setup_screen.h"
#include "setup/war_commands.h"
#include "setup/war_folder.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tarkhal {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::ScriptedWarDialogs;
using test::WarGame;

// A war saved as "A" with its turn record taken.
struct SavedWar : WarGame {
    ScriptedWarDialogs saveAs{game};
    std::string fileA;
    // The turn is ended before Save as, so war A is written with a turn record. The dialog answers
    // A, and saveAsShown is 1 afterwards.
    SavedWar() {
        cmdEnd_Click(game);
        saveAs.typed = "A";
        mnuFileWarAs_Click(game, saveAs);
        fileA = (folder.path / "A.tkh").string();
    }
};

// After New and OK the war has no name, so Save war must open Save as again, which is the second
// showing counted. The empty title cancels it: A's bytes stay as they were and no message is
// shown.
TEST(SaveWar, ANewWarAsksForANameInsteadOfReplacingThePreviousWar) {
    SavedWar t;
    const auto before = fileBytes(t.fileA);
    ASSERT_FALSE(before.empty());
    mnuFileNew_Click(t.game);
    cmdSetupOk_Click(t.game);
    ASSERT_TRUE(t.s.warStarting);
    EXPECT_EQ(getWarName(t.game), "");
    EXPECT_EQ(t.view.caption, "Tarkhal - ");
    t.saveAs.typed = ""; // the player cancels the Save as dialog
    mnuFileSaveWar_Click(t.game, t.saveAs);
    EXPECT_EQ(t.saveAs.saveAsShown, 2);
    EXPECT_EQ(fileBytes(t.fileA), before);
    EXPECT_TRUE(t.dialogs.shown.empty());

    // "&Reset war" is the same war again, and a New war left by Cancel was no new war.
    SavedWar r;
    mnuFileReset_Click(r.game);
    ASSERT_TRUE(r.s.warStarting);
    EXPECT_EQ(getWarName(r.game), "A");
    // Cancel on the setup screen after New keeps the name A, so Reset still finds it.
    SavedWar c;
    mnuFileNew_Click(c.game);
    cmdSUPcncl_Click(c.game);
    mnuFileReset_Click(c.game);
    EXPECT_EQ(getWarName(c.game), "A");
}

// A tmpfs of 64 kB holding war A, then filled to the last byte.
struct FullFolder {
    fs::path path;
    bool mounted = false;
    explicit FullFolder(const fs::path& at) : path(at / "full") {
        fs::create_directory(path);
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    // Blocks of 4096 bytes are written until a write fails, leaving no room for a later save.
    void fill() {
        std::ofstream out(path / "filler", std::ios::binary);
        const std::vector<char> block(4096, 0);
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    ~FullFolder() {
        if (mounted) ::umount(path.c_str());
    }
};

TEST(SaveWar, AFullDiskIsReportedWithItsReasonAndKeepsEverything) {
    WarGame t;
    FullFolder full(t.folder.path);
    if (!full.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root";
    t.game.programFolder = full.path.string();
    cmdEnd_Click(t.game);
    ScriptedWarDialogs d(t.game);
    d.typed = "A";
    mnuFileWarAs_Click(t.game, d);
    const auto before = fileBytes((full.path / "A.tkh").string());
    ASSERT_FALSE(before.empty());
    // The fill comes after A is saved, so A's bytes are the ones the failed saves must leave
    // untouched.
    full.fill();
    const WarSettings record = t.game.warSettings;
    const std::string caption = t.view.caption;

    // Each language tries Save as B, which fails and leaves the title at A, then Save war over A.
    // That order gives the four messages below, where the reason comes from the system and stays
    // English.
    for (int language : {kEnglish, kItalian}) {
        t.game.language = language;
        t.game.applyLanguage();
        d.typed = "B";
        mnuFileWarAs_Click(t.game, d);
        mnuFileSaveWar_Click(t.game, d); // over A itself
    }
    EXPECT_EQ(t.messages(),
              (std::vector<std::string>{
                  "The war \"B\" could not be saved: No space left on device.",
                  "The war \"A\" could not be saved: No space left on device.",
                  "Non è stato possibile salvare la guerra \"B\": No space left on device.",
                  "Non è stato possibile salvare la guerra \"A\": No space left on device."}));
    EXPECT_EQ(t.dialogs.shown.back().title, "Errore di file"); // the box speaks Italian too
    // The failed saves leave the war record and the caption as they were and create no B.tkh.
    EXPECT_TRUE(t.game.warSettings == record);
    EXPECT_EQ(t.view.caption, caption);
    EXPECT_EQ(fileBytes((full.path / "A.tkh").string()), before);
    EXPECT_FALSE(fs::exists(full.path / "B.tkh"));
}

TEST(SaveWar, LeftoversOfASaveCutShortAreRemovedAndNothingElse) {
    WarGame t;
    const fs::path dir = t.folder.path;
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    std::ofstream(outside / "kept.tkh.0123456789abcdef.part") << "x";
    // A leftover is a title, .tkh, a dot, sixteen lowercase hex digits and .part. Each name in
    // others breaks one part of that: upper case, fifteen digits, an empty title, a missing dot,
    // another extension, or no pattern at all.
    const char* leftovers[] = {"A.tkh.0123456789abcdef.part", "My war.tkh.fedcba9876543210.part"};
    const char* others[] = {"A.tkh.0123456789ABCDEF.part", "A.tkh.0123456789abcde.part",
                            ".tkh.0123456789abcdef.part",  "A.tkh0123456789abcdef.part",
                            "A.txt.0123456789abcdef.part", "notes.part"};
    for (const char* name : leftovers) std::ofstream(dir / name) << "x";
    for (const char* name : others) std::ofstream(dir / name) << "x";
    // A symlink and a folder with leftover names are kept, and so is the file outside that the
    // symlink points to.
    fs::create_symlink(outside / "kept.tkh.0123456789abcdef.part",
                       dir / "B.tkh.0123456789abcdef.part");
    fs::create_directory(dir / "C.tkh.0123456789abcdef.part");

    cmdEnd_Click(t.game);
    ASSERT_TRUE(saveWar(t.game, "Z", "", false));
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_symlink(dir / "B.tkh.0123456789abcdef.part"));
    EXPECT_TRUE(fs::exists(outside / "kept.tkh.0123456789abcdef.part"));
    EXPECT_TRUE(fs::is_directory(dir / "C.tkh.0123456789abcdef.part"));

    // At start-up the same.
    std::ofstream(dir / leftovers[0]) << "x";
    // The start-up sweep clears the same names and leaves the saved war Z.
    removeLeftoverSaves(dir.string());
    EXPECT_FALSE(fs::exists(dir / leftovers[0]));
    EXPECT_TRUE(fs::exists(dir / "Z.tkh"));
}

} // namespace
} // namespace tarkhal
