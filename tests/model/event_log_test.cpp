/*
 * Tests EventLog and replayEvents. EventLog::record appends an event's code byte, argument bytes
 * and a closing 255 to the log, and hands any drawn piece to an EventSink. replayEvents reads one
 * line of a log from an offset, draws its pieces, and returns the bytes it took. Pieces keeps
 * every piece it is handed so the tests can compare texts and line ends. Fixture builds the
 * English phrase table and the army names the pieces are drawn from.
 */
#include "model/event_log.h"
#include "model/world.h"
#include "support/fake_ports.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarkhal {
namespace {

struct Pieces final : EventSink {
    std::vector<EventPiece> drawn;
    void drawPiece(const EventPiece& p) override { drawn.push_back(p); }
};

struct Fixture {
    GameState state;
    PhraseTable phrases;
    Pieces sink;
    Fixture() {
        // applyArmyNames reads the phrase table, so the table must be built first.
        phrases.build(kEnglish);
        applyArmyNames(state, phrases);
    }
};

TEST(EventLog, RecordingStoresCodesArgumentsAndTerminator) {
    Fixture f;
    EventLog log;
    log.record(evClear, 0, false, f.state, f.phrases, f.sink);
    log.record(evClear, 0, true, f.state, f.phrases, f.sink);
    EXPECT_EQ(log.bytes(), (std::vector<std::uint8_t>{0, 255}));
    log.record(evNumber, 300, false, f.state, f.phrases, f.sink);
    log.record(evArmy, 2, true, f.state, f.phrases, f.sink);
    log.record(evNumber, -5, false, f.state, f.phrases, f.sink);
    // 300 is stored as 44 then 1, since 300 = 1 × 256 + 44. The line-ending army event sets bit
    // 128 on its code, 9. -5 is stored as 251 then 0. A single 255 still closes the log.
    EXPECT_EQ(log.bytes(), (std::vector<std::uint8_t>{0, 2, 44, 1, 9 | 128, 2, 2, 251, 0, 255}));
    EXPECT_EQ(f.sink.drawn[2].text, "300");
    EXPECT_EQ(f.sink.drawn[3].text, "The Green Army");
    EXPECT_TRUE(f.sink.drawn[3].lineEnd);
    // The high byte is the number divided by 256 truncated toward zero, so a small
    // negative number comes back as its low byte.
    EXPECT_EQ(f.sink.drawn[4].text, "251");
}

TEST(EventLog, ReplayDrawsALineAndCountsItsBytes) {
    Fixture f;
    const std::vector<std::uint8_t> log{1, 70, 2, 5, 0, 129, 71, 255};
    // Code 1 with 70, code 2 with 5 0, then 129 (1 with the line-end bit) with 71. That makes 7
    // bytes, and the 255 is not counted.
    EXPECT_EQ(replayEvents(log, 0, f.state, f.phrases, f.sink), 7);
    const std::vector<EventPiece> expected{
        {EventPiece::Text, "You have ", false},
        {EventPiece::Text, "5", false},
        {EventPiece::Text, " units to place.", true},
    };
    EXPECT_EQ(f.sink.drawn, expected);
}

TEST(EventLog, ReplayOfATruncatedLogDrawsWhatIsCompleteAndReturnsZero) {
    Fixture f;
    // The number lacks its second byte and the log lacks its 255. Only the complete phrase is
    // drawn, and 0 tells the caller the line was not read whole.
    const std::vector<std::uint8_t> cut{1, 70, 2, 5};
    EXPECT_EQ(replayEvents(cut, 0, f.state, f.phrases, f.sink), 0);
    ASSERT_EQ(f.sink.drawn.size(), 1u);
    EXPECT_EQ(f.sink.drawn[0].text, "You have ");
}

TEST(EventLog, UnknownCodesAndBadArgumentsDrawNothingHarmful) {
    Fixture f;
    // Code 12 is not in the table: replay stops there.
    const std::vector<std::uint8_t> log{3, 2, 8, 200, 9, 0, 12, 255};
    // Six bytes, 3 2, 8 200 and 9 0, are read before code 12 stops the replay.
    EXPECT_EQ(replayEvents(log, 0, f.state, f.phrases, f.sink), 6);
    ASSERT_EQ(f.sink.drawn.size(), 3u);
    EXPECT_EQ(f.sink.drawn[0].text, "   ");
    EXPECT_EQ(f.sink.drawn[1].text, ""); // no country 200
    EXPECT_EQ(f.sink.drawn[2].text, ""); // no army 0
}

// A sink that draws nothing (the arena's) gets no pieces made, and the log
// keeps the same bytes as for one that draws.
TEST(EventLog, ASinkThatDrawsNothingKeepsTheSameLog) {
    // drawsPieces returning false makes record skip building pieces, so drawPiece is never
    // reached.
    struct Blind final : EventSink {
        int drawn = 0;
        void drawPiece(const EventPiece&) override { ++drawn; }
        bool drawsPieces() const override { return false; }
    };
    Fixture f;
    Blind blind;
    EventLog seen, unseen;
    for (EventLog* log : {&seen, &unseen}) {
        // Both logs get the same four records, one through the drawing sink and one through the
        // blind one.
        EventSink& sink = log == &seen ? static_cast<EventSink&>(f.sink) : blind;
        log->record(evPhrase, 70, false, f.state, f.phrases, sink);
        log->record(evNumber, 300, false, f.state, f.phrases, sink);
        log->record(evArmy, 2, true, f.state, f.phrases, sink);
        log->record(evCountry, 5, false, f.state, f.phrases, sink);
    }
    EXPECT_EQ(unseen.bytes(), seen.bytes());
    EXPECT_EQ(f.sink.drawn.size(), 4u);
    EXPECT_EQ(blind.drawn, 0);
}

} // namespace
} // namespace tarkhal
