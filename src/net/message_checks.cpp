#include "net/message_checks.h"

#include "io/byte_reader.h"
#include "model/event_log.h"
#include "net/message_codes.h"
#include "net/refresh_message.h"
#include "net/war_messages.h"
#include "rules/unit_limit.h"
#include "rules/war_check.h"
#include "setup/setup_packet.h"
#include "setup/war_file.h"

#include <algorithm>
#include <array>

namespace tarkhal {

namespace {

constexpr std::size_t kHeader = 2;

bool isArmyByte(std::uint8_t a) {
    return a >= 1 && a <= kArmies;
}

bool isUnits(int units) {
    return units >= 1 && units <= kMaxUnits;
}

// Bytes 128..157 of a refresh: two card kinds a byte, slots 1..10 of each
// army, filled from slot 1 without a gap, as the card rules keep a hand.
bool handsFit(std::span<const std::uint8_t> packed) {
    for (std::size_t a = 0; a < kArmies; ++a) {
        bool gap = false;
        for (std::size_t slot = 0; slot < kCardSlots; ++slot) {
            const std::uint8_t pair = packed[a * 5 + slot / 2];
            const int kind = slot % 2 == 0 ? pair & 0x0F : pair >> 4;
            if (kind > 4 || (kind != 0 && gap)) return false;
            gap |= kind == 0;
        }
    }
    return true;
}

bool refreshFits(std::span<const std::uint8_t> m) {
    if (m.size() < kRefreshStateSize + 1) return false;
    for (std::size_t c = 0; c < kCountries; ++c) {
        if (!isArmyByte(m[2 + c])) return false;
        if (!isUnits(m[44 + c] | (m[86 + c] << 8))) return false;
    }
    if (!handsFit(m.subspan(128, 30))) return false;
    const int turn = m[158] & ~kReshuffledFlag;
    if (turn < 1 || turn > kArmies) return false;
    // The army whose turn it is holds a country: no army plays without one.
    if (std::find(m.begin() + 2, m.begin() + 2 + kCountries, turn) == m.begin() + 2 + kCountries)
        return false;
    if (!isModeValue(m[159])) return false;
    if (m[160] > kCountries || m[161] > kCountries) return false;
    if ((m[162] & 3) > 2) return false;
    return eventLogFits(m.subspan(kRefreshStateSize));
}

// The owners as the update leaves them must give the army whose turn it is a
// country, as a refresh must.
bool updateFits(std::span<const std::uint8_t> m, const GameState& state) {
    ByteReader in(m.subspan(kHeader));
    std::array<bool, kCountries + 1> seen{};
    auto owners = state.countryOwner;
    for (std::uint8_t country = in.u8(); in.ok() && country != kEndOfEntries; country = in.u8()) {
        if (country < 1 || country > kCountries || seen[country]) return false;
        seen[country] = true;
        const std::uint8_t owner = in.u8();
        if (!isArmyByte(owner) || !isUnits(in.u16())) return false;
        owners[country] = owner;
    }
    const std::uint8_t turn = in.u8();
    if (!isArmyByte(turn)) return false;
    if (std::find(owners.begin() + 1, owners.begin() + 1 + kCountries, turn) ==
        owners.begin() + 1 + kCountries)
        return false;
    in.bytes(4); // the card value and three spare bytes
    if (!in.ok()) return false;
    return eventLogFits(m.subspan(kHeader + in.position()));
}

// Three different slots of the trading army, each holding a card.
bool tradeFits(std::span<const std::uint8_t> m, const GameState& state) {
    if (m.size() < 5 || !isArmyByte(m[1])) return false;
    const PlayerRecord& p = state.players[m[1]];
    for (std::size_t k = 2; k < 5; ++k) {
        if (m[k] < 1 || m[k] > kCardSlots || p.cards[m[k]] == 0) return false;
        for (std::size_t j = 2; j < k; ++j)
            if (m[j] == m[k]) return false;
    }
    return true;
}

bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

// Two digits in front of the line: 10 + one bit for each army that is to read it.
bool recipientMaskFits(std::span<const std::uint8_t> m) {
    if (m.size() < 4 || !isDigit(m[2]) || !isDigit(m[3])) return false;
    const int mask = (m[2] - '0') * 10 + (m[3] - '0');
    return mask >= 10 && mask <= 73;
}

// Whether the rules can play on from the state a message would leave. A
// terminal joining a war takes no state but the one it asks for.
bool playable(const GameState& next, const GameState& now) {
    return now.currentMode == mode::Joining || !stateInPlayFault(next);
}

// A refresh, a win notice or a cancelled setup: the state it carries.
bool refreshPlayable(std::span<const std::uint8_t> m, const GameState& state) {
    GameState next = state;
    unpackRefreshState(next, m);
    return playable(next, state);
}

// An update changes countries and the card value; the turn passes only by a
// Pass, which sends the whole state.
bool updatePlayable(std::span<const std::uint8_t> m, const GameState& state) {
    if (state.currentMode == mode::Joining) return true; // taken by nobody joining
    GameState next = state;
    std::size_t at = kHeader;
    for (; m[at] != kEndOfEntries; at += 4) {
        next.countryOwner[m[at]] = m[at + 1];
        next.countryScore[m[at]] = static_cast<i16>(m[at + 2] | m[at + 3] << 8);
    }
    next.currentCardValue = m[at + 2];
    return m[at + 1] == state.playerTurn && playable(next, state);
}

} // namespace

bool eventLogFits(std::span<const std::uint8_t> log) {
    std::size_t i = 0;
    while (i < log.size()) {
        if (log[i] == kLogEnd) return true;
        const int length = eventLength(log[i]);
        if (length == 0) return false;
        i += static_cast<std::size_t>(length);
    }
    return false;
}

bool messageFits(const ByteBuffer& message, const GameState& state) {
    const std::span<const std::uint8_t> m(message);
    if (m.size() < kHeader) return false;
    using enum MessageCode;
    switch (static_cast<MessageCode>(m[0])) {
    case terminalNumber:
        return m[1] >= 1;
    case releasePlayer:
        return m.size() >= 4 && m[1] < kArmies;
    case claimPlayer:
        return m.size() >= 3 && m[1] < kArmies;
    case refresh:
    case iHaveWon:
    case cancelSetup:
        if (m[0] == static_cast<std::uint8_t>(iHaveWon) && m[1] != 1 && m[1] != 2) return false;
        return refreshFits(m) && refreshPlayable(m, state);
    case update:
        return updateFits(m, state) && updatePlayable(m, state);
    case requestRefresh:
    case requestWar:
    case kickTheDog:
        return m.size() >= 3;
    case changeCards:
        return tradeFits(m, state);
    case privateMessage:
        return recipientMaskFits(m);
    case setupScreen:
        return setupPacketFits(m);
    case ownerScoreOrder:
        return warStartFits(m) && !stateInPlayFault(takenUpState(state, m, true));
    case warSettings:
        return warStateFits(m) && !stateInPlayFault(takenUpState(state, m, false));
    default:
        return true;
    }
}

} // namespace tarkhal
