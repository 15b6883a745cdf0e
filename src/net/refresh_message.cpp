#include "net/refresh_message.h"

namespace tarkhal {

ByteBuffer packRefreshState(const GameState& s, std::uint8_t refreshRate) {
    ByteBuffer m(kRefreshStateSize, 0);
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
    m[158] = lowByte(s.playerTurn + (s.reshuffled ? kReshuffledFlag : 0));
    m[159] = lowByte(s.currentMode);
    m[160] = lowByte(s.firstCountry);
    m[161] = lowByte(s.secondCountry);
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

ByteBuffer packForRefresh(Game& game, std::uint8_t refreshRate) {
    ByteBuffer m = packRefreshState(game.state, refreshRate);
    game.state.reshuffled = false;
    const auto& log = game.eventLog.bytes();
    m.insert(m.end(), log.begin(), log.end());
    return m;
}

} // namespace tarkhal
