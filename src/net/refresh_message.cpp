/*
 * Lays a war's state out as a fixed block after a two-byte header, reads it back into a GameState,
 * hashes it for comparison, and adds the event log for a full refresh. packRefreshState and
 * unpackRefreshState share one byte layout, so an offset moved in one must move in the other and
 * in hashRefreshState's masks at bytes 158 and 162.
 */
#include "net/refresh_message.h"

#include "rules/cards.h"

namespace tarkhal {

ByteBuffer packRefreshState(const GameState& s, std::uint8_t refreshRate) {
    ByteBuffer m(kRefreshStateSize, 0);
    // Each country takes three bytes, in runs 42 apart: country 1's owner is at byte 2, its
    // score's low byte at 44 and its high byte at 86.
    for (std::size_t c = 1; c <= kCountries; ++c) {
        m[1 + c] = lowByte(s.countryOwner[c]);
        m[43 + c] = lowByte(s.countryScore[c]);
        m[85 + c] = lowByte(s.countryScore[c] >> 8);
    }
    for (std::size_t a = 1; a <= kArmies; ++a) {
        const auto& cards = s.players[a].cards;
        for (std::size_t j = 0; j < 5; ++j)
            m[128 + 5 * (a - 1) + j] = packNibbles(cards[2 * j + 1], cards[2 * j + 2]);
    }
    // The turn shares its byte with the reshuffle flag (8), so the turn must stay within 0..7.
    // Turn 3 after a reshuffle packs as 11.
    m[158] = lowByte(s.playerTurn + (s.reshuffled ? kReshuffledFlag : 0));
    m[159] = lowByte(s.currentMode);
    m[160] = lowByte(s.firstCountry);
    m[161] = lowByte(s.secondCountry);
    // The low two bits carry the refresh rate. Bit a+1 marks army a as having no mission, so army
    // 1 alone adds the value 4.
    std::uint8_t bits = refreshRate & 3;
    for (std::size_t a = 1; a <= kArmies; ++a)
        if (s.players[a].mission == kNoMission)
            bits = static_cast<std::uint8_t>(bits | 1 << (a + 1));
    m[162] = bits;
    m[163] = lowByte(s.currentCardValue);
    m[164] = packNibbles(s.cardsInPack[1], s.cardsInPack[2]);
    m[165] = packNibbles(s.cardsInPack[3], s.cardsInPack[4]);
    m[166] = s.missionDoneBits;
    return m;
}

namespace {

// A pack count travels in four bits; counts the pack can never hold again
// stand for the few below zero that a reshuffle can leave.
i16 packCount(int nibble, std::size_t kind) {
    return static_cast<i16>(nibble > kFullPack[kind] ? nibble - 16 : nibble);
}

} // namespace

void unpackRefreshState(GameState& s, std::span<const std::uint8_t> m) {
    for (std::size_t c = 1; c <= kCountries; ++c) {
        s.countryOwner[c] = static_cast<i16>(m[1 + c]);
        // The two bytes recombine into 16 bits, so a negative score survives: bytes 255 and 255
        // read back as -1.
        s.countryScore[c] = static_cast<i16>(m[43 + c] | m[85 + c] << 8);
    }
    for (std::size_t a = 1; a <= kArmies; ++a) {
        auto& cards = s.players[a].cards;
        for (std::size_t j = 0; j < 5; ++j) {
            const std::uint8_t pair = m[128 + 5 * (a - 1) + j];
            cards[2 * j + 1] = static_cast<i16>(pair & 0x0F);
            cards[2 * j + 2] = static_cast<i16>(pair >> 4);
        }
    }
    s.playerTurn = static_cast<i16>(m[158] & 7);
    if (s.currentMode != mode::Joining) s.currentMode = m[159];
    s.firstCountry = m[160];
    s.secondCountry = m[161];
    for (std::size_t a = 1; a <= kArmies; ++a)
        if (testBit(static_cast<std::int32_t>(a + 1), m[162])) s.players[a].mission = kNoMission;
    s.currentCardValue = m[163];
    s.cardsInPack = {0, packCount(m[164] & 0x0F, 1), packCount(m[164] >> 4, 2),
                     packCount(m[165] & 0x0F, 3), packCount(m[165] >> 4, 4)};
    s.missionDoneBits = m[166];
}

std::uint64_t hashRefreshState(std::span<const std::uint8_t> m) {
    // This is a 64-bit FNV-1a hash over bytes 2 up to kRefreshStateSize. It stops early on a short
    // message.
    std::uint64_t h = 14695981039346656037ULL;
    for (std::size_t k = 2; k < kRefreshStateSize && k < m.size(); ++k) {
        std::uint8_t b = m[k];
        if (k == 158) b &= 7;
        if (k == 162) b &= static_cast<std::uint8_t>(~3u);
        h ^= b;
        h *= 1099511628211ULL;
    }
    return h;
}

ByteBuffer packForRefresh(Battlefield& game, std::uint8_t refreshRate) {
    ByteBuffer m = packRefreshState(game.state, refreshRate);
    game.state.reshuffled = false;
    const auto& log = game.eventLog.bytes();
    m.insert(m.end(), log.begin(), log.end());
    return m;
}

} // namespace tarkhal
