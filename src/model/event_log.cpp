/*
 * Encodes the information panel's text as a byte log of coded events and draws such bytes as
 * pieces. Each event is a code byte, whose top bit marks a line end, followed by up to two
 * argument bytes. The log ends in a 255 terminator. record appends one event and draws it, while
 * replayEvents and showLog walk a received log. In every case drawEvent sends one EventPiece per
 * event to the sink.
 */
#include "model/event_log.h"

#include "lang/phrases.h"
#include "model/world.h"

namespace tarkhal {

int eventLength(std::uint8_t codeByte) {
    // The line-end bit is masked off first, so the terminator 255 masks to 127, which is not in
    // the table and reads as length 0.
    switch (codeByte & 0x7F) {
    case evClear:
    case evDot:
    case evBoldOn:
    case evBoldOff:
    case evNewLine:
    case evLarge:
    case evNormal:
        return 1;
    case evPhrase:
    case evSpaces:
    case evCountry:
    case evArmy:
        return 2;
    case evNumber:
        return 3;
    default:
        return 0;
    }
}

int drawEvent(std::uint8_t codeByte, std::uint8_t arg1, std::uint8_t arg2, const GameState& state,
              const PhraseTable& phrases, EventSink& sink) {
    const int length = eventLength(codeByte);
    if (length == 0) return 0;
    EventPiece piece;
    piece.lineEnd = (codeByte & kLineEndBit) != 0;
    switch (codeByte & 0x7F) {
    case evClear:
        piece.kind = EventPiece::Clear;
        break;
    case evPhrase:
        piece.text = phrases[arg1];
        break;
    case evNumber:
        // Two argument bytes, low byte first, are read as a signed 16-bit number: arg1 44 and arg2
        // 1 give 300.
        piece.text =
            std::to_string(static_cast<i16>(static_cast<std::uint16_t>(arg1 | (arg2 << 8))));
        break;
    case evSpaces:
        // The argument counts the spaces beyond the first: 0 gives one space and 2 gives three.
        piece.text.assign(static_cast<std::size_t>(arg1) + 1, ' ');
        break;
    case evDot:
        piece.text = ".";
        break;
    case evBoldOn:
        piece.kind = EventPiece::BoldOn;
        break;
    case evBoldOff:
        piece.kind = EventPiece::BoldOff;
        break;
    case evNewLine:
        piece.kind = EventPiece::NewLine;
        break;
    case evCountry:
        // An out-of-range record number leaves the text empty, but the piece is still drawn and
        // keeps its line-end flag.
        if (arg1 >= 1 && arg1 <= kCountrySlots)
            piece.text = state.countryRecords[arg1].trimmedName();
        break;
    case evArmy:
        if (arg1 >= 1 && arg1 <= kArmies) piece.text = trimmedName(state.players[arg1].name);
        break;
    case evLarge:
        piece.kind = EventPiece::Large;
        break;
    case evNormal:
        piece.kind = EventPiece::Normal;
        break;
    }
    sink.drawPiece(piece);
    return length;
}

void EventLog::record(std::uint8_t code, int value, bool lineEnd, const GameState& state,
                      const PhraseTable& phrases, EventSink& sink) {
    const std::uint8_t codeByte = static_cast<std::uint8_t>(code | (lineEnd ? kLineEndBit : 0));
    if ((code & 0x7F) == evClear) {
        // A clear restarts the log as the clear code, without its line-end bit, followed by the
        // terminator.
        bytes_ = {0, kLogEnd};
    } else {
        if (bytes_.empty()) bytes_.push_back(kLogEnd);
        // The event overwrites the terminator, so a log emptied by assign first gets one to
        // overwrite.
        bytes_.back() = codeByte;
        const int length = eventLength(codeByte);
        if (length >= 2) bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        // The high byte: the number divided by 256, truncated toward zero.
        if (length == 3) bytes_.push_back(static_cast<std::uint8_t>((value / 256) & 0xFF));
        bytes_.push_back(kLogEnd);
    }
    // The bytes are kept even when the sink draws nothing, so a later replay still shows the
    // event.
    if (!sink.drawsPieces()) return;
    const std::uint8_t a1 = static_cast<std::uint8_t>(value & 0xFF);
    const std::uint8_t a2 = static_cast<std::uint8_t>((value / 256) & 0xFF);
    drawEvent(codeByte, a1, a2, state, phrases, sink);
}

int replayEvents(std::span<const std::uint8_t> log, std::size_t start, const GameState& state,
                 const PhraseTable& phrases, EventSink& sink) {
    // An event shorter than three bytes still passes two arguments, and an argument past the end
    // reads as 0.
    auto at = [&](std::size_t i) -> std::uint8_t { return i < log.size() ? log[i] : 0; };
    std::size_t i = start;
    while (i < log.size()) {
        // A truncated event is not drawn half: the log ends before its terminator.
        const int length = eventLength(log[i]);
        // A terminator or unknown code stops the walk: for {1, 5, 255} from 0, the phrase takes
        // two bytes and 2 is returned.
        if (length == 0) return static_cast<int>(i - start);
        if (i + static_cast<std::size_t>(length) > log.size()) return 0;
        drawEvent(log[i], at(i + 1), at(i + 2), state, phrases, sink);
        i += static_cast<std::size_t>(length);
    }
    return 0;
}

void showLog(EventLog& eventLog, std::span<const std::uint8_t> log, const GameState& state,
             const PhraseTable& phrases, EventSink& sink) {
    sink.drawPiece(EventPiece{EventPiece::Clear, {}, false});
    replayEvents(log, 0, state, phrases, sink);
    // The received bytes become the event log, so later records continue from its terminator.
    eventLog.assign({log.begin(), log.end()});
}

} // namespace tarkhal
