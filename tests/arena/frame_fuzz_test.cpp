// A short run of the frame fuzz: broken frames never break or hang a host or a
// client, and the host passes on only what its other client can take.
#include "arena/frame_fuzz.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarkhal {
namespace {

TEST(FrameFuzz, BrokenFramesAreDroppedAndNothingBreaks) {
    FrameFuzzOptions options;
    options.seed = 5;
    options.frames = 40000;
    const FrameFuzzReport report = fuzzFrames(options, TARKHAL_BIN_DIR);
    std::ostringstream out;
    printFrameFuzzReport(out, report);
    EXPECT_TRUE(report.faults.empty()) << out.str();
    EXPECT_EQ(report.frames, options.frames);
    // The mutations leave many messages whole, some the host passes on, and a
    // few lengths that cost the sender its connection.
    EXPECT_GT(report.handled, options.frames / 10) << out.str();
    EXPECT_GT(report.relayed, 0) << out.str();
    EXPECT_GT(report.connectionsLost, 0) << out.str();
}

} // namespace
} // namespace tarkhal
