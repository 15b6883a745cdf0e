// The war record: title, description, the setup screen's values and the turn
// record, a snapshot of the state taken when the current turn began. War files
// store it; "Start turn again" restores it.
#pragma once

#include "model/game_state.h"
#include "model/setup_model.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarkhal {

constexpr std::size_t kTitleLength = 50;
constexpr std::size_t kDescriptionLength = 500;
constexpr std::int32_t kFormatMark = 0x40000000;

struct WarSettings {
    std::string title = std::string(kTitleLength, ' ');             // UTF-8, 50 characters
    std::string description = std::string(kDescriptionLength, ' '); // UTF-8, 500 characters
    std::array<i16, kArmies> setupStart{};                          // plrStrt(0..5)
    std::array<i16, kArmies> setupType{}; // playerType of armies 1..6 on the setup screen
    i16 setupHidden = 0;                  // check boxes are 0/1, flags -1/0
    i16 setupCapture = 0;
    i16 setupCards = 0; // 0 None, -1 Fixed, -2 Increasing
    i16 setupMaxCard = 0;
    i16 setupFirstIsPlayer1 = 0;
    i16 setupMissions = 0;
    i16 setupSupplyLines = 0;
    i16 setupLimitSupply = 0;
    i16 setupNoSupply = 0;
    i16 setupOptDice = 0;
    i16 setupFastWar = 0;
    i16 setupFastDice = 0;
    i16 setupBorder = 0;
    i16 setupPlayers = 0;
    i16 locked = 0;
    i16 savedInSetup = 0;
    i16 timer1Running = 0;
    i16 timer2Running = 0;
    i16 savedCaptureFlag = 0;
    i16 savedModeValue = 0;
    // The turn record.
    std::array<i16, kCountrySlots + 1> snapshotScore{}; // countries 1..50
    std::array<i16, kCountrySlots + 1> snapshotOwner{};
    i16 snapshotPlayersAtWar = 0;
    std::array<PlayerRecord, kArmies + 1> snapshotPlayers{};
    i16 snapshotPlayerTurn = 0; // the army whose turn was last
    i16 snapshotCardValue = 0;
    std::int32_t formatMark = 0;
    i16 snapshotIssueCard = 0;
    std::array<i16, 5> snapshotPack{}; // kinds 1..4
    i16 snapshotCardsUp = 0;
    i16 snapshotMaxCardValue = 0;
    i16 snapshotMissionsOn = 0;
    i16 snapshotSupplyMode = 0;
    i16 snapshotPlaySpeed = 0;
    i16 snapshotBorder = 0;
    i16 snapshotDiceSpeed = 0;
    i16 snapshotOptDice = 0;
    i16 snapshotCardmode = 0;
    i16 setupExtra = 0;
    std::uint8_t setupExtraUnits = 0;
    // Wins waiting for the next turn when the record was taken. Kept in memory
    // only, so that "Start turn again" takes back a wipe-out; a war file holds none.
    std::uint8_t snapshotMissionDoneBits = 0;

    // A record holds a war when country 1 has an owner and some army takes part.
    bool holdsWar() const { return snapshotOwner[1] != 0 && snapshotPlayersAtWar != 0; }
    bool operator==(const WarSettings&) const = default;
};

constexpr i16 flag(bool on) {
    return on ? i16{-1} : i16{0};
}
constexpr i16 checkValue(bool on) {
    return on ? i16{1} : i16{0};
}

} // namespace tarkhal
