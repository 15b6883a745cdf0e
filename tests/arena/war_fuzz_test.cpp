// A short run of the file fuzz: broken war files and country data files never
// hang or break a war, and every war saved on the way opens again.
#include "arena/war_fuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tarkhal {
namespace {

TEST(FileFuzz, BrokenFilesAreRefusedOrPlayedAndEverySaveOpensAgain) {
    const auto scratch = std::filesystem::temp_directory_path() / "tarkhal-fuzz-test";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    FuzzOptions options;
    options.seed = 11;
    options.warFiles = 600;
    options.dataFiles = 150;
    const FuzzReport report = fuzzFiles(options, TARKHAL_BIN_DIR, scratch.string());
    std::filesystem::remove_all(scratch);
    std::ostringstream out;
    printFuzzReport(out, report);
    EXPECT_TRUE(report.faults.empty()) << out.str();
    // The mutations leave some files good enough to be played.
    EXPECT_GT(report.warFilesTaken, 0) << out.str();
    EXPECT_GT(report.dataFilesTaken, 0) << out.str();
    EXPECT_GT(report.savesReopened, 0) << out.str();
}

} // namespace
} // namespace tarkhal
