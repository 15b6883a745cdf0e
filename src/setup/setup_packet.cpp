/*
 * Turns the setup model into the bytes a host sends, and back again. packSetupScreen writes a
 * 24-byte header and then the war name in Latin-1. In the header, bytes 2..7 hold the starting
 * countries, 8..13 the player types, 14..16 the option bits, 17..19 the maximum card value, player
 * count and extra units, and 20 the claimed armies. Every reader goes through readPacket, which
 * checks the whole packet into a Received before anything touches the model. So unpackSetupScreen,
 * setupPacketFits and packetWar accept and reject exactly the same packets.
 */
#include "setup/setup_packet.h"

#include "io/latin1_text.h"
#include "model/war_options.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"
#include "setup/spinners.h"
#include "setup/war_commands.h"
#include "setup/war_record.h"
#include "setup/war_titles.h"

namespace tarkhal {

namespace {

// The first value goes into bit 0, the next into bit 1, and so on; for example {true, false, true}
// gives 5.
std::uint8_t bits(std::initializer_list<bool> values) {
    int out = 0, k = 0;
    for (bool v : values) {
        if (v) out |= 1 << k;
        ++k;
    }
    return static_cast<std::uint8_t>(out);
}

bool bit(std::uint8_t byte, int k) {
    return (byte >> k) & 1;
}

// The values of a packet, checked before any is applied.
struct Received {
    std::array<i16, 9> plrStrt{};
    std::array<i16, kArmies> types{};
    // Bytes 14, 15 and 16, and byte 20, where bit a-1 is set when army a is already claimed.
    std::uint8_t options = 0, moreOptions = 0, missionOptions = 0, taken = 0;
    std::string title;
};

// Bytes are unsigned, so only upper bounds need checking. Bytes 0 and 1 are never read.
std::optional<Received> readPacket(std::span<const std::uint8_t> p) {
    if (p.size() < kSetupPacketHeader) return std::nullopt;
    Received r;
    for (std::size_t i = 0; i < kArmies; ++i) {
        r.plrStrt[i] = p[2 + i];
        r.types[i] = p[8 + i];
        if (r.plrStrt[i] > kCountries || r.types[i] > kExpertComputer) return std::nullopt;
    }
    r.options = p[14];
    r.moreOptions = p[15];
    r.missionOptions = p[16];
    r.plrStrt[7] = p[17];
    r.plrStrt[6] = p[18];
    r.plrStrt[8] = p[19];
    r.taken = p[20];
    // Byte packing sets exactly one card bit and one supply bit. If, for example, bits 4 and 5 of
    // byte 15 are both set, the count is 2 and the packet is refused.
    const int cardOptions = bit(r.moreOptions, 4) + bit(r.moreOptions, 5) + bit(r.moreOptions, 6);
    const int supplyOptions = bit(r.options, 7) + bit(r.moreOptions, 0) + bit(r.moreOptions, 1);
    if (cardOptions != 1 || supplyOptions != 1) return std::nullopt;
    // plrStrt(6) counts the boxes above 0: 0 or 1 while the screen is being filled in.
    if (r.plrStrt[6] > kArmies || r.plrStrt[7] < 10 || r.plrStrt[7] > 200) return std::nullopt;
    // The title becomes the war's name, and a file name when the war is saved.
    r.title = storedTitle(safeTitle(latin1ToUtf8(p.subspan(kSetupPacketHeader))));
    return r;
}

// bit 4 gives None (0), bit 5 gives Fixed (1), and anything else gives Increasing (2); readPacket
// has already ensured exactly one of them is set.
i16 cardOptionOf(const Received& r) {
    return bit(r.moreOptions, 4) ? i16{0} : bit(r.moreOptions, 5) ? i16{1} : i16{2};
}

} // namespace

// A playerSelect outside 0..5 maps to -1 and is stored as 255, which readPacket then refuses as an
// unknown type.
std::vector<std::uint8_t> packSetupScreen(const Battlefield& game) {
    const SetupModel& m = game.setup;
    std::vector<std::uint8_t> p(kSetupPacketHeader, 0);
    for (std::size_t i = 0; i < kArmies; ++i) {
        p[2 + i] = static_cast<std::uint8_t>(m.plrStrt[i]);
        p[8 + i] = static_cast<std::uint8_t>(playerTypeOfPosition(m.playerSelect[i]));
    }
    p[14] = bits({m.chkVultr, m.chkHidden, !m.optRandom, m.chkFastDice, m.chkFast, m.chkMissions,
                  m.chkOpDice, m.supplyOption == supplyRule::Lines});
    // Bit 7 carries the host's visible flag; when it is clear, a receiver waits in mode::Joining.
    p[15] =
        bits({m.supplyOption == supplyRule::Limited, m.supplyOption == supplyRule::None,
              m.chkBorder, m.chkExtra, m.cardOption == cardMode::None,
              m.cardOption == cardMode::Fixed, m.cardOption == cardMode::Increasing, m.visible});
    p[16] = bits({m.advOption[adv::WipeOutMissions], m.advOption[adv::HoldMissions],
                  m.advOption[adv::MustCompleteOwn], m.advOption[adv::WinImmediately]});
    p[17] = static_cast<std::uint8_t>(m.plrStrt[7]);
    p[18] = static_cast<std::uint8_t>(m.plrStrt[6]);
    p[19] = static_cast<std::uint8_t>(m.plrStrt[8]);
    // A bit stays clear only for an army with no owner whose list is on "Remote player". For
    // example, army 3 with owner 0 and position 1 leaves bit 2 clear, so a client may claim it.
    std::uint8_t taken = 0;
    for (std::size_t a = 1; a <= kArmies; ++a)
        if (game.seat.playerOwner[a] != 0 || m.playerSelect[a - 1] != kRemotePosition)
            taken = static_cast<std::uint8_t>(taken | (1 << (a - 1)));
    p[20] = taken;
    // The name follows the header; readPacket takes every byte after byte 23 as the title.
    const std::string title = utf8ToLatin1(getWarName(game));
    p.insert(p.end(), title.begin(), title.end());
    return p;
}

bool setupPacketFits(std::span<const std::uint8_t> packet) {
    return readPacket(packet).has_value();
}

std::optional<PacketWar> packetWar(std::span<const std::uint8_t> packet) {
    const auto r = readPacket(packet);
    if (!r) return std::nullopt;
    PacketWar w;
    for (std::size_t i = 0; i < kArmies; ++i) w.start[i] = r->plrStrt[i];
    w.missions = bit(r->options, 5);
    w.cardOption = cardOptionOf(*r);
    w.maxCardValue = r->plrStrt[7];
    return w;
}

bool unpackSetupScreen(Battlefield& game, std::span<const std::uint8_t> packet) {
    const auto r = readPacket(packet);
    if (!r) return false;
    SetupModel& m = game.setup;
    // A client's own armies keep the type chosen here; the host sees them as remote.
    const auto chosenHere = m.playerSelect;
    for (std::size_t i = 0; i < kArmies; ++i) {
        m.plrStrt[i] = r->plrStrt[i];
        m.playerSelect[i] = positionOfPlayerType(r->types[i]);
    }
    m.plrStrt[6] = r->plrStrt[6];
    m.plrStrt[7] = r->plrStrt[7];
    m.plrStrt[8] = r->plrStrt[8];
    m.chkVultr = bit(r->options, 0);
    m.chkHidden = bit(r->options, 1);
    m.optRandom = !bit(r->options, 2);
    m.chkFastDice = bit(r->options, 3);
    m.chkFast = bit(r->options, 4);
    m.chkMissions = bit(r->options, 5);
    m.chkOpDice = bit(r->options, 6);
    // Bit 7 of byte 14 gives 0 (lines), bit 0 of byte 15 gives 1 (limited), and otherwise the
    // option is 2 (none).
    m.supplyOption = bit(r->options, 7) ? i16{0} : bit(r->moreOptions, 0) ? i16{1} : i16{2};
    m.chkBorder = bit(r->moreOptions, 2);
    m.chkExtra = bit(r->moreOptions, 3);
    m.extraEnabled = m.chkExtra;
    setSpinnerEnabled(m, 8, m.chkExtra);
    m.cardOption = cardOptionOf(*r);
    m.maxCardEnabled = m.cardOption == cardMode::Increasing;
    setSpinnerEnabled(m, 7, m.cardOption == cardMode::Increasing);
    m.cardChecksEnabled = m.cardOption != cardMode::None;
    // Only the mission slots are copied; the rest of advOption keeps this terminal's values.
    for (std::size_t k = 0; k < adv::MissionSlots; ++k)
        m.advOption[k] = bit(r->missionOptions, static_cast<int>(k));

    // Which armies this terminal may claim.
    if (game.seat.networkRole == role::Client) {
        // A free army shows as remote with its owner cleared and its list unlocked, so it can be
        // claimed. An army held by another terminal shows as remote and locked. An army held by
        // this terminal gets back its own choice.
        for (std::size_t i = 0; i < kArmies; ++i) {
            const int spinner = static_cast<int>(9 + i);
            m.playerSelectEnabled[i] = true;
            setSpinnerEnabled(m, spinner, true);
            if (!bit(r->taken, static_cast<int>(i))) {
                m.playerSelect[i] = kRemotePosition;
                game.seat.playerOwner[i + 1] = 0;
            } else if (game.seat.playerOwner[i + 1] != game.seat.myTerminal) {
                m.playerSelect[i] = kRemotePosition;
                m.playerSelectEnabled[i] = false;
                setSpinnerEnabled(m, spinner, false);
            } else {
                m.playerSelect[i] = chosenHere[i];
            }
        }
    }
    // The host is not showing its setup screen, so this terminal waits with its controls locked.
    if (!bit(r->moreOptions, 7)) {
        game.state.currentMode = mode::Joining;
        enableSetupControls(game, false);
    }
    m.visible = true;
    makeWarName(game, r->title);
    game.view().setWindowBackground(kLightGrey);
    // The values came from the host, so setupChangeCheck must not forward them as a local change.
    m.setupChanged = false;
    game.view().enableStartTurnAgain(false); // the turn record belongs to the war being replaced
    game.view().updateSetupScreen();
    return true;
}

} // namespace tarkhal
