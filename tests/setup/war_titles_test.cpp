// Titles become file names that stay in the program's folder, and the Save as
// dialog's rules: replacement, the first 50 characters, overwriting, locks.
#include "setup/war_titles.h"

#include "setup/war_commands.h"
#include "setup/war_folder.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tarkhal {
namespace {

using test::ScriptedWarDialogs;
using test::WarGame;

// Each case is checked twice: the title must give the expected file name, and that file name
// without its 4-character ".tkh" must give itself again. A cleaned title is therefore a fixed
// point. The all-blank case feeds "" back and expects "" again.
TEST(WarTitles, EveryTitleNamesAFileInTheProgramsFolder) {
    // This is 60 characters long, so the first 50 end at "coast," and the case expects "…and the
    // coast,.tkh".
    const std::string sixty = "The long war of the northern plains and the coast, part two!";
    // Traced through the cases: leading dots become "_" (".." gives "__", ".hidden" gives
    // "_hidden"), while inner and trailing dots stay ("a.b." gives "a.b..tkh"). Path separators
    // and control characters become "_", surrounding blanks are trimmed, and a title of blanks
    // only names no file.
    struct Case {
        std::string title, file;
    } cases[] = {
        {"Gulf/War?", "Gulf_War_.tkh"},
        {"a\\b/c:d*e?f\"g<h>i", "a_b_c_d_e_f_g_h_i.tkh"},
        {"   Spaces around   ", "Spaces around.tkh"},
        {sixty, sixty.substr(0, 50) + ".tkh"},
        {"..", "__.tkh"},
        {"../../etc/passwd", "___.._etc_passwd.tkh"},
        {".hidden war", "_hidden war.tkh"},
        {"tab\there, line\nbreak\x7f", "tab_here, line_break_.tkh"},
        {"Guerra \xc3\xa8 bella", "Guerra \xc3\xa8 bella.tkh"}, // Latin-1 letters stay
        {"\xe6\x88\xa6\xe4\xba\x89 \xce\xa9", "__ _.tkh"}, // a single-byte record cannot hold these
        {"a.b.", "a.b..tkh"},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(warFileName(c.title), c.file) << c.title;
        EXPECT_EQ(warFileName(c.file.empty() ? "" : c.file.substr(0, c.file.size() - 4)), c.file)
            << "a safe title names its own file: " << c.title;
    }
    // The stored title is cut at the same 50 characters as the file name, so the title and the
    // file stem agree.
    EXPECT_EQ(storedTitle(sixty), sixty.substr(0, 50));
    // Names are compared without regard to case, but a name with an extra letter is a different
    // war.
    EXPECT_TRUE(sameWarName("Gulf War \xc3\x88", "gULF wAR \xc3\xa8"));
    EXPECT_FALSE(sameWarName("Gulf War", "Gulf Wars"));
}

// The replacement applies to the war's name and the window caption as well as to the file. The
// folder then lists the name without ".tkh".
TEST(SaveAs, ReplacesUnsafeCharactersInTheTitleAndTheFileName) {
    WarGame t;
    ScriptedWarDialogs d(t.game);
    d.typed = "Who/When?";
    d.description = "Question time";
    mnuFileWarAs_Click(t.game, d);
    EXPECT_EQ(getWarName(t.game), "Who_When_");
    EXPECT_EQ(t.view.caption, "Tarkhal - Who_When_");
    EXPECT_TRUE(std::filesystem::exists(t.folder.file("Who_When_.tkh")));
    EXPECT_EQ(listWarFiles(t.game.programFolder), std::vector<std::string>{"Who_When_"});
    // The file did not exist yet, so no overwrite question is asked.
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(SaveAs, SixtyCharactersAreStoredByTheFirstFiftyAndTheQuestionConcernsThatFile) {
    WarGame t;
    ScriptedWarDialogs d(t.game);
    const std::string first50 = "Fifty characters exactly, then a tail that differs";
    // This guards the example: if first50 were not 50 long, the two titles below would not share a
    // file and no question would come.
    ASSERT_EQ(first50.size(), 50u);
    d.typed = first50 + " - version 1";
    mnuFileWarAs_Click(t.game, d);
    EXPECT_EQ(getWarName(t.game), first50);
    EXPECT_TRUE(std::filesystem::exists(t.folder.file(first50 + ".tkh")));

    t.dialogs.answer = false; // No: nothing is written, the dialog stays
    d.typed = first50 + " - version 2";
    // The question names the stored 50-character title, not the 62 characters typed, because that
    // is the file that would be overwritten.
    EXPECT_EQ(checkSaveAsTitle(t.game, d.typed).answer, SaveAsTitle::TryAgain);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text, first50 + " already exists.\n\nOverwrite any way?");
    EXPECT_EQ(t.dialogs.shown[0].title, "Save as...");
    t.dialogs.answer = true;
    EXPECT_EQ(checkSaveAsTitle(t.game, d.typed).answer, SaveAsTitle::Save);
    // An all-blank title names no file, so the answer is Nothing.
    EXPECT_EQ(checkSaveAsTitle(t.game, "  ").answer, SaveAsTitle::Nothing);
}

TEST(SaveAs, ALockedWarIsNeverOverwrittenAndSaveWarOnItAsksForANewTitle) {
    WarGame t;
    // The last argument saves the war locked.
    ASSERT_TRUE(saveWar(t.game, "Locked war", "Hands off", true));
    const auto before = test::fileBytes(t.folder.file("Locked war.tkh"));
    ScriptedWarDialogs d(t.game);
    d.typed = "LOCKED WAR"; // names are compared without regard to case
    // The typed title matches the locked file without regard to case. The scripted answer to
    // "Overwrite" is yes, yet the locked message follows and nothing is written.
    mnuFileSaveWar_Click(t.game, d);
    EXPECT_EQ(d.saveAsShown, 1);
    EXPECT_EQ(t.messages(),
              (std::vector<std::string>{"LOCKED WAR already exists.\n\nOverwrite any way?",
                                        "LOCKED WAR cannot be modified or deleted."}));
    // The file's bytes are compared with those read before the attempt.
    EXPECT_EQ(test::fileBytes(t.folder.file("Locked war.tkh")), before);
    EXPECT_EQ(listWarFiles(t.game.programFolder), std::vector<std::string>{"Locked war"});
}

TEST(SaveAs, TheQuestionsSpeakTheGamesLanguage) {
    WarGame t;
    ASSERT_TRUE(saveWar(t.game, "Locked war", "Hands off", true));
    t.game.language = kItalian;
    // The typed name stays as typed; only the fixed words and the dialog title change language.
    t.game.applyLanguage();
    ScriptedWarDialogs d(t.game);
    d.typed = "LOCKED WAR";
    mnuFileSaveWar_Click(t.game, d);
    EXPECT_EQ(t.messages(),
              (std::vector<std::string>{"LOCKED WAR esiste già.\n\nVuoi sostituirla comunque?",
                                        "LOCKED WAR non può essere modificata né cancellata."}));
    for (const auto& shown : t.dialogs.shown) EXPECT_EQ(shown.title, "Salva con nome...");
}

TEST(SaveAs, OverwritingAWarWhoseNameDiffersInCaseLeavesOneFile) {
    WarGame t;
    ASSERT_TRUE(saveWar(t.game, "Gulf War", "", false));
    ScriptedWarDialogs d(t.game);
    d.typed = "gulf war";
    mnuFileWarAs_Click(t.game, d);
    // Only the new spelling remains, so two files never differ only by case.
    EXPECT_EQ(listWarFiles(t.game.programFolder), std::vector<std::string>{"gulf war"});
}

TEST(SaveWar, SavesAnOpenWarUnderItsTitleAndAWarWithoutBoardThroughSaveAs) {
    WarGame t;
    ScriptedWarDialogs d(t.game);
    d.typed = "First save";
    // With no war in the record, Save war opens Save as, which takes the typed title.
    mnuFileSaveWar_Click(t.game, d); // the record holds no war yet
    EXPECT_EQ(d.saveAsShown, 1);
    t.own(20, 1, 9);
    mnuFileSaveWar_Click(t.game, d);
    // Now the war has a board, so it is saved under its title without asking again.
    EXPECT_EQ(d.saveAsShown, 1);
    WarGame again;
    // A second game on the same folder reads the file back.
    again.game.programFolder = t.game.programFolder;
    ASSERT_TRUE(openChosenWar(again.game, "First save"));
    EXPECT_EQ(again.s.countryOwner[20], 2); // the record's turn start, not the edit after it
    // The war was saved unlocked.
    EXPECT_EQ(again.game.warSettings.locked, 0);
}

TEST(SaveWar, AFolderThatCannotBeWrittenGivesTheMessageAndKeepsTheWar) {
    WarGame t;
    // The folder does not exist, so the write fails with the system's error text.
    t.game.programFolder = t.folder.file("missing/folder");
    const WarSettings record = t.game.warSettings;
    EXPECT_FALSE(saveWar(t.game, "Nowhere", "", false));
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].text,
              "The war \"Nowhere\" could not be saved: No such file or directory.");
    EXPECT_EQ(t.dialogs.shown[0].icon, MessageIcon::Error);
    // A failed save leaves the war's record equal to the copy taken before.
    EXPECT_TRUE(t.game.warSettings == record);
}

// The war is written to a new file of a name nobody has and then renamed over
// the old one: links of the war's names in the folder lead nowhere.
TEST(SaveWar, WritesANewFileAndFollowsNoLink) {
    namespace fs = std::filesystem;
    WarGame t;
    test::TempFolder outside;
    const std::string kept = outside.file("kept.txt");
    test::writeFile(kept, {'k', 'e', 'p', 't'});
    // Both the final name and the name with ".part" are links to a file outside the folder.
    fs::create_symlink(kept, t.folder.file("Linked.tkh.part"));
    fs::create_symlink(kept, t.folder.file("Linked.tkh"));
    ASSERT_TRUE(saveWar(t.game, "Linked", "", false));
    ASSERT_TRUE(saveWar(t.game, "Linked", "Once more", false));
    // The outside file keeps its four bytes after two saves.
    EXPECT_EQ(test::fileBytes(kept), (std::vector<std::uint8_t>{'k', 'e', 'p', 't'}));
    EXPECT_FALSE(fs::is_symlink(t.folder.file("Linked.tkh")));
    EXPECT_TRUE(readWarFile(t.game, "Linked"));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(t.folder.path))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // Only the two names remain: no temporary file is left behind, and the ".part" link is not
    // removed.
    EXPECT_EQ(files, (std::vector<std::string>{"Linked.tkh", "Linked.tkh.part"}));
}

} // namespace
} // namespace tarkhal
