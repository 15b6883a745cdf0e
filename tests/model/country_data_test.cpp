/*
 * Tests the country-data loader. makeFile builds a country file in memory as a sound chain of
 * kCountries countries, each linked to its two neighbours, and the fixture writes it to a folder
 * of each test's own. A test may first spoil some neighbour slots with put16. loadCountryData is
 * then expected to fill the GameState records, neighbours and colours, or to refuse the file with
 * a reason that countryDataFileFault reports. Other tests drive Game::loadCountryData through
 * test::TestGame to check the one dialog shown, and call readCountryRecords and
 * applyAllMapCorrections directly on a GameState.
 */
#include "lang/window_texts.h"
#include "model/country_data.h"
#include "model/world.h"
#include "support/fake_ports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace tarkhal {
namespace {

// Stores v as a little-endian 16-bit value, low byte first. A negative v keeps its
// two's-complement bits: -2 becomes FE then FF.
void put16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// Byte offset of neighbour slot (1..7) of country n's record.
std::size_t slotAt(int n, int slot) {
    // The seven two-byte neighbour slots start 46 bytes into a record. For example, country 2 slot
    // 3 sits at kCountryRecordSize + 50.
    return static_cast<std::size_t>(n - 1) * kCountryRecordSize + 46 +
           static_cast<std::size_t>(slot - 1) * 2;
}

// A file of `records` records; record n is named "Land n", and countries
// 1..42 form a chain: each lists n+1 (while there is one) and then n-1.
std::vector<std::uint8_t> makeFile(int records, std::size_t extra = 0) {
    // Zero-filled, so any slot the chain does not use reads as neighbour 0, and the extra bytes
    // past the last record stay 0.
    std::vector<std::uint8_t> b(static_cast<std::size_t>(records) * kCountryRecordSize + extra, 0);
    for (int n = 1; n <= records; ++n) {
        const std::size_t r = static_cast<std::size_t>(n - 1) * kCountryRecordSize;
        const std::string name = "Land " + std::to_string(n);
        // The 30-byte name is padded with spaces, not NULs, which is why the tests compare
        // trimmedName.
        for (std::size_t i = 0; i < 30; ++i)
            b[r + i] = static_cast<std::uint8_t>(i < name.size() ? name[i] : ' ');
        // The test that reads a good file checks this field as mapX: record 7 reads back 70.
        put16(b, r + 30, 10 * n);
        // This field is checked as height: -2 goes in as FE FF.
        put16(b, r + 36, -2); // negative values survive as signed
        // Records past kCountries keep their name and values but list no neighbours.
        if (n > kCountries) continue;
        int slot = 1;
        // Slot 1 takes the next country and slot 2 the previous one, so every link is listed from
        // both ends. Country 1 lists only 2, and country kCountries lists only kCountries-1, in
        // slot 1.
        if (n < kCountries) put16(b, slotAt(n, slot++), n + 1);
        if (n > 1) put16(b, slotAt(n, slot), n - 1);
    }
    return b;
}

// Each test writes its file into a folder of its own, as the program's folder.
class CountryDataFile : public ::testing::Test {
  protected:
    // The test's own name goes into the folder name, so tests never share a file. TearDown removes
    // the whole folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("tarkhal_cd_") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path path = folder / kCountryDataFile;
    void SetUp() override { std::filesystem::create_directories(folder); }
    // An ofstream opened for output truncates, so each write replaces the whole earlier file. The
    // loop over broken cases relies on this.
    void write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// countryRecords is indexed by country number, so [7] is "Land 7". Slot 3 of country 7 is empty
// and reads 0. Record 50 lies past the map yet still gets kWhite.
TEST_F(CountryDataFile, GoodFileFillsEveryRecordAndWhitensColours) {
    write(makeFile(50));
    GameState s;
    ASSERT_TRUE(loadCountryData(path.string(), s));
    EXPECT_EQ(s.countryRecords[7].trimmedName(), "Land 7");
    EXPECT_EQ(s.countryRecords[7].mapX, 70);
    EXPECT_EQ(s.countryRecords[7].height, -2);
    EXPECT_EQ(neighbourOf(s, 7, 1), 8);
    EXPECT_EQ(neighbourOf(s, 7, 2), 6);
    EXPECT_EQ(neighbourOf(s, 7, 3), 0);
    EXPECT_EQ(s.countryColor[50], kWhite);
}

TEST_F(CountryDataFile, TheGeneratedWorldIsSound) {
    // The data file in the build folder must have no fault, which countryDataFileFault reports as
    // an empty string.
    EXPECT_EQ(countryDataFileFault(std::string(TARKHAL_BIN_DIR) + "/" + kCountryDataFile), "");
}

// Every file that would leave a war unplayable is refused as a whole, with
// the reason the window shows.
TEST_F(CountryDataFile, BrokenFilesAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        const char* reason;
    };
    // Returns a spoiler that writes v into one slot of country n.
    auto setSlot = [](int n, int slot, int v) {
        return [=](std::vector<std::uint8_t>& b) { put16(b, slotAt(n, slot), v); };
    };
    // "short" holds 20 × kCountryRecordSize + 7 = 1207 bytes. In "one-sided", country 5 drops 4
    // from slot 2 while 4 still lists 5. In "twice", 10 already sits in slot 1 of country 9.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "the file is empty"},
        {"short", [](auto& b) { b.resize(20 * kCountryRecordSize + 7); }, "holds 1207 bytes"},
        {"one-sided", setSlot(5, 2, 0), "country 4 lists country 5 as its neighbour, but"},
        {"past the map", setSlot(5, 3, 43), "country 5 lists neighbour 43, which is no country"},
        {"negative", setSlot(5, 1, -3), "country 5 lists neighbour -3"},
        {"no neighbours", setSlot(42, 1, 0), "country 42 has no neighbours"},
        {"itself", setSlot(9, 3, 9), "country 9 lists itself"},
        {"twice", setSlot(9, 3, 10), "country 9 lists neighbour 10 twice"},
        {"seven",
         [](auto& b) {
             // Country 3 gets neighbours 4 to 10 in all seven slots. This is one more than six,
             // and it is the reason the test expects.
             for (int slot = 1; slot <= 7; ++slot) put16(b, slotAt(3, slot), slot + 3);
         },
         "country 3 has more than six neighbours"},
        {"disconnected",
         [](auto& b) {
             // Cuts the 20–21 link from both sides: 20 now lists only 19, and 21 loses 20 from
             // slot 2. Countries 21 to 42 can then no longer be reached, and the reason names 21.
             put16(b, slotAt(20, 1), 19);
             put16(b, slotAt(20, 2), 0);
             put16(b, slotAt(21, 2), 0);
         },
         "country 21 cannot be reached from country 1"},
    };
    // Each case starts from a fresh sound file, so one spoiled slot never carries into the next
    // case.
    for (const Case& c : cases) {
        auto bytes = makeFile(50);
        c.spoil(bytes);
        write(bytes);
        GameState s;
        EXPECT_FALSE(loadCountryData(path.string(), s)) << c.name;
        // The reason only has to contain the expected phrase, so each row can hold just the part
        // that names the fault.
        EXPECT_NE(countryDataFileFault(path.string()).find(c.reason), std::string::npos)
            << c.name << ": " << countryDataFileFault(path.string());
    }
    // With the file gone, the fault is the open failure rather than any content reason.
    std::filesystem::remove(path);
    EXPECT_EQ(countryDataFileFault(path.string()), "the file cannot be opened");
}

// The slots that start-up overwrites are the program's, not the file's.
TEST_F(CountryDataFile, SlotsThatStartUpOverwritesMayHoldAnything) {
    // The corrections in CorrectionsHoldWhateverTheFileSays rewrite these three slots. So a value
    // of 99 or -1 there is not refused. Clearing 28's link to 27 is not refused either, though
    // elsewhere it would be "one-sided".
    auto bytes = makeFile(50);
    put16(bytes, slotAt(26, 4), 99);
    put16(bytes, slotAt(37, 5), -1);
    put16(bytes, slotAt(28, 2), 0); // 27 is put back
    write(bytes);
    GameState s;
    EXPECT_TRUE(loadCountryData(path.string(), s)) << countryDataFileFault(path.string());
}

// Same one-sided spoil as in the broken-file table. Through Game the refusal shows exactly one
// dialog.
TEST_F(CountryDataFile, ABrokenMapShowsFileErrorOnce) {
    auto bytes = makeFile(50);
    put16(bytes, slotAt(5, 2), 0);
    write(bytes);
    test::TestGame t;
    t.game.programFolder = folder.string();
    EXPECT_FALSE(t.game.loadCountryData());
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].title, "File error");
}

// Twenty full records: loading fails, but records 1 to 20 keep what was read. Record 21 stays
// empty and zero, and its colour is still set to kWhite.
TEST_F(CountryDataFile, ShortFileKeepsWhatWasRead) {
    write(makeFile(20));
    GameState s;
    EXPECT_FALSE(loadCountryData(path.string(), s));
    EXPECT_EQ(s.countryRecords[20].trimmedName(), "Land 20");
    EXPECT_EQ(s.countryRecords[21].trimmedName(), "");
    EXPECT_EQ(s.countryRecords[21].mapX, 0);
    EXPECT_EQ(s.countryColor[21], kWhite);
}

// 5000 bytes past the fiftieth record are ignored, and the file loads.
TEST_F(CountryDataFile, OversizedFileReadsFiftyRecords) {
    write(makeFile(50, 5000));
    GameState s;
    EXPECT_TRUE(loadCountryData(path.string(), s));
    EXPECT_EQ(s.countryRecords[50].trimmedName(), "Land 50");
}

// applyLanguage runs before loading, so the dialog title and text come in the language just set. A
// folder that does not exist makes the file unopenable.
TEST_F(CountryDataFile, MissingFileShowsFileErrorOnceInTheGamesLanguage) {
    for (int language : {kEnglish, kItalian}) {
        test::TestGame t;
        t.game.language = language;
        t.game.applyLanguage();
        t.game.programFolder = (std::filesystem::temp_directory_path() / "no_such_folder").string();
        EXPECT_FALSE(t.game.loadCountryData());
        ASSERT_EQ(t.dialogs.shown.size(), 1u);
        EXPECT_EQ(t.dialogs.shown[0].title, language == kEnglish ? "File error" : "Errore di file");
        EXPECT_EQ(t.dialogs.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(t.dialogs.shown[0].text, windowText(WindowText::CountryDataError, language));
    }
}

TEST(CountryData, NeighbourOutsideTheMapEndsTheList) {
    auto bytes = makeFile(50);
    // This is slotAt(5, 1), written raw. readCountryRecords reads without the file checks.
    put16(bytes, 4 * kCountryRecordSize + 46, 99);
    GameState s;
    readCountryRecords(bytes, s);
    // 99 is outside the map, so neighbourOf treats it as the end. Slot 2 still holds 4 in the
    // bytes but reads 0.
    EXPECT_EQ(neighbourOf(s, 5, 1), 0);
    EXPECT_EQ(neighbourOf(s, 5, 2), 0); // scans stop at the first 0
}

TEST(CountryData, CorrectionsHoldWhateverTheFileSays) {
    GameState s;
    // Every slot of every record starts as 33, so each expected value below can only come from the
    // corrections.
    for (auto& rec : s.countryRecords) rec.neighbours.fill(33);
    applyAllMapCorrections(s);
    EXPECT_EQ(s.countryRecords[28].neighbours[2], 27);
    EXPECT_EQ(s.countryRecords[17].neighbours[5], 20);
    EXPECT_EQ(s.countryRecords[26].neighbours[4], 0);
    EXPECT_EQ(s.countryRecords[26].neighbours[5], 0);
    EXPECT_EQ(s.countryRecords[37].neighbours[4], 0);
    EXPECT_EQ(s.countryRecords[37].neighbours[5], 0);
    EXPECT_EQ(neighbourOf(s, 26, 4), 0);
    EXPECT_EQ(neighbourOf(s, 26, 6), 0); // the list ends at slot 4 now
}

} // namespace
} // namespace tarkhal
