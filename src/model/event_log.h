// The information panel's text as coded events: the rules record events, the
// panel draws them, and a network war replays the log on other terminals.
#pragma once

#include "model/game_state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarkhal {

class PhraseTable;

// Event codes.
enum EventCode : std::uint8_t {
    evClear = 0,
    evPhrase = 1,
    evNumber = 2,
    evSpaces = 3,
    evDot = 4,
    evBoldOn = 5,
    evBoldOff = 6,
    evNewLine = 7,
    evCountry = 8,
    evArmy = 9,
    evLarge = 10,
    evNormal = 11,
};
constexpr std::uint8_t kLineEndBit = 128;
constexpr std::uint8_t kLogEnd = 255;

// One drawn piece of the information panel.
struct EventPiece {
    enum Kind { Clear, Text, BoldOn, BoldOff, NewLine, Large, Normal } kind = Text;
    std::string text;
    bool lineEnd = false; // end the line after this piece
    bool operator==(const EventPiece&) const = default;
};

// Where drawn pieces go (the information panel, or a recorder in tests).
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void drawPiece(const EventPiece& piece) = 0;
    // False for a sink that throws its pieces away: the log then keeps the
    // event's bytes without making its text.
    virtual bool drawsPieces() const { return true; }
};

// Bytes an event takes, 0 for a code not in the table.
int eventLength(std::uint8_t codeByte);

// Draws one event; returns its length.
int drawEvent(std::uint8_t codeByte, std::uint8_t arg1, std::uint8_t arg2, const GameState& state,
              const PhraseTable& phrases, EventSink& sink);

class EventLog {
  public:
    EventLog() : bytes_{0, kLogEnd} {}
    // Appends the event (a clear empties the log) and draws it, when the sink draws.
    void record(std::uint8_t code, int value, bool lineEnd, const GameState& state,
                const PhraseTable& phrases, EventSink& sink);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    void assign(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Draws the events of a received log from `start` on. Returns the bytes drawn,
// or 0 when the log ends before its terminator.
int replayEvents(std::span<const std::uint8_t> log, std::size_t start, const GameState& state,
                 const PhraseTable& phrases, EventSink& sink);

// The log becomes the panel's text: the panel is cleared and every event drawn.
void showLog(EventLog& eventLog, std::span<const std::uint8_t> log, const GameState& state,
             const PhraseTable& phrases, EventSink& sink);

} // namespace tarkhal
