// The setup packet: its bytes, a round trip between two setup screens, what a
// client may claim, and packets that are ignored whole.
#include "setup/setup_packet.h"

#include "setup/player_types.h"
#include "setup/war_commands.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WarGame;

// A setup screen with a value in every part of the packet.
void fillSetup(Game& game) {
    SetupModel& m = game.setup;
    m.plrStrt = {10, 0, 12, 20, 0, 0, 3, 80, 150};
    m.playerSelect = {0, 1, 2, 3, 4, 1};
    m.chkVultr = true;
    m.chkHidden = false;
    m.optRandom = false;
    m.chkFastDice = true;
    m.chkFast = false;
    m.chkMissions = true;
    m.chkOpDice = false;
    m.supplyOption = 2;
    m.chkBorder = true;
    m.chkExtra = true;
    m.cardOption = 2;
    m.visible = true;
    m.advOption = {true, false, true, false, true, true, true, true};
    makeWarName(game, "Packet war");
}

// Bytes 2 to 7 are the first six plrStrt values, and 80, 3 and 150 are plrStrt[7], [6] and [8] in
// that order. Screen positions map to types as 0 to 0, 1 to 3, 2 to 1, 3 to 2 and 4 to 4. Only
// mission options 0 and 2 appear, though options 4 to 7 are set too. The title starts at byte 24.
TEST(SetupPacket, LaysTheSetupScreenOutByteByByte) {
    WarGame t;
    fillSetup(t.game);
    t.game.seat.playerOwner[6] = 2; // a remote army that a terminal plays
    const std::vector<std::uint8_t> p = packSetupScreen(t.game);
    const std::vector<std::uint8_t> expected = {
        0,          0,                   // header
        10,         0, 12,  20,  0,   0, // starting countries
        0,          3, 1,   2,   4,   3, // player types
        0b00101101,                      // Capture, Player 1, Fast Dice, Missions
        0b11001110,                      // No supply lines, Border, Extra, Increasing, showing
        0b0101,                          // mission options 0 and 2
        80,         3, 150,              // maximum card value, players, extra units
        0b111101,                        // army 2 is a free remote army
        0,          0, 0,   'P', 'a', 'c', 'k', 'e', 't', ' ', 'w', 'a', 'r'};
    EXPECT_EQ(p, expected);
}

// Unpacking switches off the client's Start turn again. maxCardEnabled follows from card option 2.
// Only the first four advOption values are compared, since the packet's byte holds four. With no
// Client role set, the client does not go to Joining.
TEST(SetupPacket, ARoundTripGivesTheSameSetupScreen) {
    WarGame host, client;
    fillSetup(host.game);
    client.view.startTurnAgain = true;
    ASSERT_TRUE(unpackSetupScreen(client.game, packSetupScreen(host.game)));
    EXPECT_FALSE(client.view.startTurnAgain);
    const SetupModel &a = host.game.setup, &b = client.game.setup;
    EXPECT_EQ(b.plrStrt, a.plrStrt);
    EXPECT_EQ(b.playerSelect, a.playerSelect);
    EXPECT_EQ(b.chkVultr, a.chkVultr);
    EXPECT_EQ(b.chkHidden, a.chkHidden);
    EXPECT_EQ(b.optRandom, a.optRandom);
    EXPECT_EQ(b.chkFastDice, a.chkFastDice);
    EXPECT_EQ(b.chkMissions, a.chkMissions);
    EXPECT_EQ(b.supplyOption, a.supplyOption);
    EXPECT_EQ(b.chkBorder, a.chkBorder);
    EXPECT_EQ(b.chkExtra, a.chkExtra);
    EXPECT_EQ(b.cardOption, a.cardOption);
    EXPECT_TRUE(b.maxCardEnabled);
    EXPECT_EQ(std::vector<bool>(b.advOption.begin(), b.advOption.begin() + 4),
              (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(getWarName(client.game), "Packet war");
    EXPECT_EQ(client.view.caption, "Tarkhal Set Up... Packet war");
    EXPECT_NE(client.s.currentMode, mode::Joining);
}

TEST(SetupPacket, AClientSeesWhichArmiesItMayClaimAndWaitsToJoinARunningWar) {
    WarGame host, client;
    fillSetup(host.game);
    host.game.setup.visible = false; // the host is at war
    // Army 1 has a local type on the host, so owner 0 means the host plays it. Army 2 has a remote
    // type with owner 0, so it is free. Army 4 is terminal 1's and army 6 is terminal 2's.
    host.game.seat.playerOwner = {0, 0, 0, 0, 1, 0, 2};
    client.game.seat.networkRole = role::Client;
    client.game.seat.myTerminal = 2;
    // The client had claimed army 2; the packet shows it free, so that claim is cleared.
    client.game.seat.playerOwner = {0, 0, 2, 0, 1, 0, 2};
    ASSERT_TRUE(unpackSetupScreen(client.game, packSetupScreen(host.game)));
    const SetupModel& m = client.game.setup;
    EXPECT_EQ(m.playerSelect[0], 1); // played by the host: remote here, locked
    EXPECT_FALSE(m.playerSelectEnabled[0]);
    EXPECT_EQ(m.playerSelect[1], 1); // free: "Remote player", nobody's
    EXPECT_TRUE(m.playerSelectEnabled[1]);
    EXPECT_EQ(client.game.seat.playerOwner[2], 0);
    EXPECT_EQ(m.playerSelect[3], 1); // terminal 1's: remote and locked
    EXPECT_FALSE(m.playerSelectEnabled[3]);
    EXPECT_TRUE(m.playerSelectEnabled[5]); // this terminal's own
    // The host's screen is not showing, so the client shows its setup screen with the join caption
    // and waits in Joining mode.
    EXPECT_EQ(client.s.currentMode, mode::Joining);
    EXPECT_TRUE(m.joinCaption);
    EXPECT_TRUE(m.visible);
}

// p is taken by value, so each case edits its own copy; at throws on an index past the end.
std::vector<std::uint8_t> with(std::vector<std::uint8_t> p, std::size_t at, std::uint8_t v) {
    p.at(at) = v;
    return p;
}

TEST(SetupPacket, APacketTheScreenCannotShowIsIgnoredWhole) {
    WarGame host;
    fillSetup(host.game);
    const std::vector<std::uint8_t> good = packSetupScreen(host.game);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> packet;
    } cases[] = {
        {"too short", {good.begin(), good.begin() + 23}},
        {"43 starting countries", with(good, 4, 43)},
        {"player type 6", with(good, 9, 6)},
        {"no card option", with(good, 15, 0b10001110)},
        {"two supply options", with(good, 14, 0b10101101)},
        {"seven players", with(good, 18, 7)},
        {"maximum card value 9", with(good, 17, 9)},
    };
    // The changed bytes are 4, an army's starting countries; 9, army 2's type; 15, the second
    // flags byte with its card bit cleared; 14, the first flags byte with a second supply bit; 18,
    // the player count; and 17, the maximum card value. The short case stops one byte before the
    // title. Each case runs on a fresh client, which must keep its plrStrt, stay hidden and stay
    // nameless.
    for (const Case& c : cases) {
        WarGame client;
        const std::array<i16, 9> before = client.game.setup.plrStrt;
        EXPECT_FALSE(unpackSetupScreen(client.game, c.packet)) << c.what;
        EXPECT_EQ(client.game.setup.plrStrt, before) << c.what;
        EXPECT_FALSE(client.game.setup.visible) << c.what;
        EXPECT_EQ(getWarName(client.game), "") << c.what;
    }
}

// Byte 10 is army 3's type. It reads as the expert position on the screen and packs back to the
// same byte.
TEST(SetupPacket, AnExpertArmyIsTakenAsType5) {
    WarGame host, client;
    fillSetup(host.game);
    const std::vector<std::uint8_t> packet = with(packSetupScreen(host.game), 10, kExpertComputer);
    ASSERT_TRUE(unpackSetupScreen(client.game, packet));
    EXPECT_EQ(client.game.setup.playerSelect[2], kExpertPosition);
    EXPECT_EQ(packSetupScreen(client.game), packet);
}

// The title replaces everything after the header. The two leading dots, both slashes and the
// control byte each become an underscore, while the inner two dots stay. The save then lands in
// the client's own folder.
TEST(SetupPacket, AHostileTitleNamesAFileInTheProgramsFolderOnly) {
    WarGame host, client;
    fillSetup(host.game);
    std::vector<std::uint8_t> p = packSetupScreen(host.game);
    p.resize(kSetupPacketHeader);
    for (char c : std::string("../../outside\x01war")) p.push_back(static_cast<std::uint8_t>(c));
    ASSERT_TRUE(unpackSetupScreen(client.game, p));
    EXPECT_EQ(getWarName(client.game), "___.._outside_war");
    client.game.setup.visible = true;
    ASSERT_TRUE(saveWar(client.game, getWarName(client.game), "", false));
    EXPECT_TRUE(std::filesystem::exists(client.folder.file("___.._outside_war.tkh")));
}

} // namespace
} // namespace tarkhal
