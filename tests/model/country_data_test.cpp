#include "model/country_data.h"
#include "model/world.h"
#include "support/fake_ports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tarkhal {
namespace {

void put16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A file of `records` records; record n is named "Land n" and lists n+1 and n-1.
std::vector<std::uint8_t> makeFile(int records, std::size_t extra = 0) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(records) * kCountryRecordSize + extra, 0);
    for (int n = 1; n <= records; ++n) {
        const std::size_t r = static_cast<std::size_t>(n - 1) * kCountryRecordSize;
        const std::string name = "Land " + std::to_string(n);
        for (std::size_t i = 0; i < 30; ++i)
            b[r + i] = static_cast<std::uint8_t>(i < name.size() ? name[i] : ' ');
        put16(b, r + 30, 10 * n);
        put16(b, r + 36, -2); // negative values survive as signed
        put16(b, r + 46, n < 42 ? n + 1 : 0);
        put16(b, r + 48, n > 1 ? n - 1 : 0);
    }
    return b;
}

class CountryDataFile : public ::testing::Test {
  protected:
    std::filesystem::path path = std::filesystem::temp_directory_path() / "tarkhal_cd_test.dat";
    void write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { std::filesystem::remove(path); }
};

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

TEST_F(CountryDataFile, ShortFileKeepsWhatWasRead) {
    write(makeFile(20));
    GameState s;
    EXPECT_FALSE(loadCountryData(path.string(), s));
    EXPECT_EQ(s.countryRecords[20].trimmedName(), "Land 20");
    EXPECT_EQ(s.countryRecords[21].trimmedName(), "");
    EXPECT_EQ(s.countryRecords[21].mapX, 0);
    EXPECT_EQ(s.countryColor[21], kWhite);
}

TEST_F(CountryDataFile, OversizedFileReadsFiftyRecords) {
    write(makeFile(50, 5000));
    GameState s;
    EXPECT_TRUE(loadCountryData(path.string(), s));
    EXPECT_EQ(s.countryRecords[50].trimmedName(), "Land 50");
}

TEST_F(CountryDataFile, MissingFileShowsFileErrorOnce) {
    test::TestGame t;
    t.game.programFolder = (std::filesystem::temp_directory_path() / "no_such_folder").string();
    EXPECT_FALSE(t.game.loadCountryData());
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].title, "File error");
    EXPECT_EQ(t.dialogs.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(t.dialogs.shown[0].text, countryDataErrorText());
}

TEST(CountryData, NeighbourOutsideTheMapEndsTheList) {
    auto bytes = makeFile(50);
    put16(bytes, 4 * kCountryRecordSize + 46, 99);
    GameState s;
    readCountryRecords(bytes, s);
    EXPECT_EQ(neighbourOf(s, 5, 1), 0);
    EXPECT_EQ(neighbourOf(s, 5, 2), 0); // scans stop at the first 0
}

TEST(CountryData, CorrectionsHoldWhateverTheFileSays) {
    GameState s;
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
