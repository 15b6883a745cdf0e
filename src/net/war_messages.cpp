/*
 * Builds, checks and takes up the two war messages a host sends. The war start holds one byte per
 * country for deal order (from byte 1 + c), units (43 + c) and owner (85 + c). The war state
 * splits each country's units over the first two of those arrays and adds the current card value
 * at byte 151. Both share the missions, first army and pack block at bytes 128..150, and both
 * carry the packed setup screen after their fixed size. startNewWar and unpackWarSettings index
 * the bytes directly, so a message must pass warStartFits or warStateFits first; takenUpState
 * builds a copy of the state from either message without touching the game.
 */
#include "net/war_messages.h"

#include "ai/computer_turn.h"
#include "model/war_options.h"
#include "net/refresh_message.h"
#include "rules/board.h"
#include "rules/cards.h"
#include "rules/reinforcements.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"
#include "setup/declare_war.h"
#include "setup/mission_deal.h"
#include "setup/setup_packet.h"
#include "setup/setup_screen.h"

#include <array>

namespace tarkhal {

namespace {

// Missions, the first army and the pack: bytes 128..150 of both messages.
void packMissionsTurnPack(const GameState& s, ByteBuffer& m) {
    for (std::size_t k = 0; k < kMissions; ++k) m[128 + k] = s.missions[k].missionAvailable;
    // Army a's mission goes in byte 141 + a; lowByte keeps only its low eight bits.
    for (std::size_t a = 1; a <= kArmies; ++a) m[141 + a] = lowByte(s.players[a].mission);
    m[148] = lowByte(s.playerTurn);
    m[149] = packNibbles(s.cardsInPack[1], s.cardsInPack[2]);
    m[150] = packNibbles(s.cardsInPack[3], s.cardsInPack[4]);
}

// `owners` are the countries' owners in the message, from its byte 1 + c.
bool missionsTurnPackFit(std::span<const std::uint8_t> m, std::size_t owners) {
    for (std::size_t a = 1; a <= kArmies; ++a)
        if (m[141 + a] > kNoMission) return false;
    // The first army holds a country.
    bool holds = false;
    for (std::size_t c = 1; c <= kCountries; ++c) holds |= m[owners + c] == m[148];
    if (!holds) return false;
    // The pack never holds more of a kind than it was made with.
    const std::array<int, 5> pack{0, m[149] & 0x0F, m[149] >> 4, m[150] & 0x0F, m[150] >> 4};
    for (std::size_t kind = 1; kind <= 4; ++kind)
        if (pack[kind] > kFullPack[kind]) return false;
    return true;
}

void unpackMissionsTurnPack(GameState& s, std::span<const std::uint8_t> m) {
    // Any nonzero byte counts as available.
    for (std::size_t k = 0; k < kMissions; ++k) s.missions[k].missionAvailable = m[128 + k] != 0;
    for (std::size_t a = 1; a <= kArmies; ++a) s.players[a].mission = m[141 + a];
    s.playerTurn = m[148];
    s.cardsInPack = {0, static_cast<i16>(m[149] & 0x0F), static_cast<i16>(m[149] >> 4),
                     static_cast<i16>(m[150] & 0x0F), static_cast<i16>(m[150] >> 4)};
}

void paintOwners(GameState& s) {
    // Each owner indexes players directly, so owners must already be in 1..kArmies, as the fit
    // checks require.
    for (std::size_t c = 1; c <= kCountries; ++c)
        s.countryColor[c] = s.players[static_cast<std::size_t>(s.countryOwner[c])].color;
}

// The options of the setup screen that make the war, as Declare War takes them.
void takeWarOptions(Battlefield& game) {
    GameState& s = game.state;
    game.hooks.clearBreakthrough(game);
    applyWarOptions(game);
    readPlayerSetup(game);
    // Armies are counted from game.setup only after readPlayerSetup has filled it.
    s.playersAtWar = countArmies(game.setup);
    setFastWar(game, game.setup.chkFast);
    setFastDice(game, game.setup.chkFastDice);
    s.missionsOn = game.setup.chkMissions;
    if (!s.missionsOn) clearMissions(s);
    // A war taken up this way starts with no card owed from a conquest.
    s.boolIssueCard = false;
}

} // namespace

ByteBuffer packOwnerScoreOrder(const Battlefield& game) {
    const GameState& s = game.state;
    ByteBuffer m(kWarStartSize, 0);
    for (std::size_t c = 1; c <= kCountries; ++c) {
        m[1 + c] = lowByte(s.dealOrder[c]);
        // Units take a single byte in the war start, unlike the two bytes of the war state.
        m[43 + c] = lowByte(s.countryScore[c]);
        m[85 + c] = lowByte(s.countryOwner[c]);
    }
    packMissionsTurnPack(s, m);
    const ByteBuffer screen = packSetupScreen(game);
    // The setup screen starts at byte kWarStartSize, where warStartFits and startNewWar look for
    // it.
    m.insert(m.end(), screen.begin(), screen.end());
    return m;
}

bool warStartFits(std::span<const std::uint8_t> m) {
    if (m.size() < kWarStartSize) return false;
    std::array<bool, kCountries + 1> dealt{};
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const std::uint8_t order = m[1 + c];
        // Deal orders must be 1..kCountries with none repeated; a second country with order 5
        // fails when dealt[5] is already set.
        if (order < 1 || order > kCountries || dealt[order]) return false;
        dealt[order] = true;
        if (m[43 + c] < 1 || m[85 + c] < 1 || m[85 + c] > kArmies) return false;
    }
    return missionsTurnPackFit(m, 85) && setupPacketFits(m.subspan(kWarStartSize));
}

void startNewWar(Battlefield& game, const ByteBuffer& m) {
    GameState& s = game.state;
    game.setup.advancedVisible = false;
    s.missionDoneBits = 0;
    for (std::size_t c = 1; c <= kCountries; ++c) {
        s.dealOrder[c] = m[1 + c];
        s.countryScore[c] = m[43 + c];
        s.countryOwner[c] = m[85 + c];
    }
    unpackMissionsTurnPack(s, m);
    paintOwners(s);
    // The message's first army is saved across the setup unpack and takeWarOptions and put back
    // afterwards, so it wins over whatever those calls leave.
    const i16 firstArmy = s.playerTurn;
    (void)unpackSetupScreen(game, std::span(m).subspan(kWarStartSize));
    takeWarOptions(game);
    s.playerTurn = firstArmy;
    // Set before openWarOnBoard, which runs the board set-up display.
    s.warStarting = true;
    openWarOnBoard(game);
    game.setup.setupChanged = false;
}

GameState takenUpState(const GameState& now, std::span<const std::uint8_t> m, bool start) {
    GameState s = now;
    const std::size_t size = start ? kWarStartSize : kWarStateSize;
    for (std::size_t c = 1; c <= kCountries; ++c) {
        // A war start has its units in byte 43 + c alone; a war state has low byte at 1 + c and
        // high at 43 + c, so 0x2C and 0x01 give 300.
        s.countryScore[c] = start ? m[43 + c] : static_cast<i16>(m[1 + c] | m[43 + c] << 8);
        s.countryOwner[c] = m[85 + c];
    }
    unpackMissionsTurnPack(s, m);
    // Without a readable war in the setup screen, every army gets no start countries and missions
    // are off.
    const auto war = packetWar(m.subspan(size));
    s.playersAtWar = 0;
    for (std::size_t a = 1; a <= kArmies; ++a) {
        s.players[a].startCountries = war ? war->start[a - 1] : i16{0};
        s.players[a].cards.fill(0);
        // Only armies with at least one start country count as at war.
        s.playersAtWar = static_cast<i16>(s.playersAtWar + (s.players[a].startCountries > 0));
    }
    s.missionsOn = war && war->missions;
    if (!s.missionsOn) clearMissions(s);
    // maxCardValue is taken only in increasing card mode; otherwise it keeps the value from now.
    if (war && war->cardOption == cardMode::Increasing) s.maxCardValue = war->maxCardValue;
    // A new war starts the card value at 4; a running one takes it from byte 151.
    s.currentCardValue = start ? i16{4} : static_cast<i16>(m[151]);
    s.currentMode = mode::Placing;
    return s;
}

ByteBuffer packWarSettings(const Battlefield& game) {
    const GameState& s = game.state;
    ByteBuffer m(kWarStateSize, 0);
    for (std::size_t c = 1; c <= kCountries; ++c) {
        m[1 + c] = lowByte(s.countryScore[c]);
        m[43 + c] = lowByte(s.countryScore[c] >> 8);
        m[85 + c] = lowByte(s.countryOwner[c]);
    }
    packMissionsTurnPack(s, m);
    m[151] = lowByte(s.currentCardValue);
    const ByteBuffer screen = packSetupScreen(game);
    m.insert(m.end(), screen.begin(), screen.end());
    return m;
}

bool warStateFits(std::span<const std::uint8_t> m) {
    if (m.size() < kWarStateSize) return false;
    for (std::size_t c = 1; c <= kCountries; ++c) {
        const int units = m[1 + c] | m[43 + c] << 8;
        // Units, read as two bytes, must lie in 1..kMaxUnits, and owners in 1..kArmies.
        if (units < 1 || units > kMaxUnits || m[85 + c] < 1 || m[85 + c] > kArmies) return false;
    }
    return missionsTurnPackFit(m, 85) && setupPacketFits(m.subspan(kWarStateSize));
}

void unpackWarSettings(Battlefield& game, const ByteBuffer& m) {
    GameState& s = game.state;
    for (std::size_t c = 1; c <= kCountries; ++c) {
        s.countryScore[c] = static_cast<i16>(m[1 + c] | m[43 + c] << 8);
        s.countryOwner[c] = m[85 + c];
    }
    unpackMissionsTurnPack(s, m);
    // The hands come with the next refresh; those of the war this terminal
    // left, or never saw, are not the host's.
    for (std::size_t a = 1; a <= kArmies; ++a) s.players[a].cards.fill(0);
    paintOwners(s);
    // The turn is restored after the setup unpack and takeWarOptions, as in startNewWar.
    const i16 turn = s.playerTurn;
    (void)unpackSetupScreen(game, std::span(m).subspan(kWarStateSize));
    game.view().refreshMap();
    takeWarOptions(game);
    s.playerTurn = turn;
    // Set after takeWarOptions so the host's card value is the one kept.
    s.currentCardValue = m[151];
    clearTurnLeftovers(game);
    s.warStarting = false; // the war goes on from here, past any display of a deal
    game.setup.visible = false;
    game.view().setWindowCaption("Tarkhal - " + trimmedWarTitle(game));
    game.view().showSecondCardPanel(false);
    clearTurnMarks(s);
    game.setup.setupChanged = false;
    // Timer1 is stopped while the joining terminal starts from this state.
    game.ports().timers.setEnabled(TimerId::Timer1, false);
    s.playerValue = getPlayerValue(game.state);
    turnBackgrounds(game);
    game.view().drawBanner();
    game.view().updateSetupScreen();
    placingMessage(game, true);
    turnButtons(game, s.playerValue == 0);
    s.currentMode = mode::Placing;
    // Only a computer army played at this terminal starts its turn here.
    if (playedByComputerHere(game)) game.hooks.startComputerTurn(game);
}

} // namespace tarkhal
