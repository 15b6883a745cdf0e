// The whole state of a war: world model, per-country and per-army arrays, war
// options and turn variables, indexed as the game indexes them.
#pragma once

#include "model/modes.h"
#include "model/war_options.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarkhal {

using i16 = std::int16_t;
using Rgb = std::uint32_t; // red in the low byte, as the game stores colours

constexpr i16 kCountries = 42;    // playable countries 1..42
constexpr i16 kCountrySlots = 50; // records of the country data file 1..50
constexpr i16 kArmies = 6;        // armies 1..6
constexpr i16 kContinents = 6;
constexpr i16 kMissions = 14; // missions 0..13
constexpr i16 kCardSlots = 10;
constexpr i16 kNeighbourSlots = 7;

constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>(r & 0xFF) | (static_cast<Rgb>(g & 0xFF) << 8) |
           (static_cast<Rgb>(b & 0xFF) << 16);
}
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kLightGrey = 0xC0C0C0;

enum PlayerType : i16 {
    kHuman = 0,
    kAverageComputer = 1,
    kSmartComputer = 2,
    kRemotePlayer = 3,
    kIntelligentComputer = 4,
    kExpertComputer = 5,
};
constexpr std::size_t kPlayerTypes = 6; // playerType 0..5

struct CountryRecord {
    std::array<char, 30> name{}; // padded with spaces
    i16 mapX = 0, mapY = 0, width = 0, height = 0;
    i16 sheetX = 0, sheetY = 0;
    i16 labelX = 0, labelY = 0;
    std::array<i16, kNeighbourSlots + 1> neighbours{}; // slots 1..7; a list ends at its first 0

    std::string trimmedName() const;
    bool operator==(const CountryRecord&) const = default;
};

struct ContinentRecord {
    std::string name; // with a leading and a trailing space
    i16 first = 0, last = 0;
    i16 bonus = 0;
    std::array<i16, 6> entryCountries{}; // slots 1..5, 0 = empty
    i16 rank = 0;
    bool operator==(const ContinentRecord&) const = default;
};

struct PlayerRecord {
    std::string name; // phrase::armyName(a), with its trailing space
    Rgb color = 0;
    bool liteTexture = false;
    i16 texture = 0; // which relief sheet paints the army (display side)
    Rgb shadeColor = 0;
    Rgb displayColor = 0;
    std::array<i16, kCardSlots + 1> cards{};     // slots 1..10: kind 1..4, 0 empty
    std::array<bool, kCardSlots + 1> cardKeep{}; // slots 1..10
    i16 startCountries = 0;
    i16 mission = 0;
    i16 playerType = kHuman;
    bool operator==(const PlayerRecord&) const = default;
};

struct MissionRecord {
    std::string text;
    i16 target = 0; // army 1..6 for missions 1..6
    bool missionAvailable = true;
    bool operator==(const MissionRecord&) const = default;
};

// The game state owned by the main window.
struct GameState {
    // World model
    std::array<CountryRecord, kCountrySlots + 1> countryRecords{};
    std::array<ContinentRecord, kContinents + 1> continents{};
    std::array<i16, kContinents + 1> continentOrder{}; // slots 1..6
    std::array<MissionRecord, kMissions> missions{};

    // Per country, entries 1..50 (43..50 stay 0 / white)
    std::array<i16, kCountrySlots + 1> countryOwner{};
    std::array<i16, kCountrySlots + 1> countryScore{};
    std::array<Rgb, kCountrySlots + 1> countryColor{};
    std::array<i16, kCountries + 1> dealOrder{};
    i16 dealStep = 0;             // position reached by the board set-up display
    bool speedTimerFired = false; // tmrFindCPUspeed has ticked since it was armed
    // Turn marks for the supply-line rules, cleared at every turn start
    std::array<i16, kCountries + 1> moveState{};
    std::array<i16, kCountries + 1> relayCount{};

    // Armies, slots 1..6 (slot 0 unused by the rules)
    std::array<PlayerRecord, kArmies + 1> players{};

    std::array<i16, 5> cardsInPack{}; // kinds 1..4
    std::array<i16, 6> diceValues{};  // attack 1..3, defence 4..5

    // War options
    i16 cardmode = cardMode::Fixed;
    bool CardsUp = false;
    i16 currentCardValue = 4;
    i16 maxCardValue = 50;
    i16 supplyMode = supplyRule::Limited;
    bool optimiseDefenceDice = true;
    bool missionsOn = false;
    bool borderShowsColor = false;
    i16 playSpeed = 100;
    i16 diceSpeed = 300;
    i16 playersAtWar = 6;

    // Turn variables
    i16 currentMode = mode::Idle;
    i16 playerTurn = 0;
    i16 playerValue = 0;
    i16 transferNmbr = 1;
    i16 pickUp = 0;
    bool boolIssueCard = false;
    bool attackAllowed = true;
    i16 firstCountry = 0;
    i16 secondCountry = 0;
    i16 AutoCountry = 0;
    bool boolAutoPressed = false;
    std::uint8_t missionDoneBits = 0;
    bool warStarting = false;
    std::string winText;

    // Turn engine bookkeeping
    i16 withdrawnCount = 0;     // units withdrawn since the last switch to withdrawal
    i16 markerCountry = 0;      // the country last painted in mode::Marker
    i16 cardSelection = 0;      // 1 when the card panel opens, +1/-1 per card chosen/put back
    bool reshuffled = false;    // the pack was rebuilt during the last card issue
    bool cardsTraded = false;   // an exchange from another terminal is still drawn as chosen
    bool missionPeeked = false; // someone tried to see another army's mission in this war
    bool victoryShown = false;  // the victory display has run for this war
    // Pause record, and the re-entry guards of Fast war and Fast dice
    bool paused = false;
    bool pausedTimer1 = false, pausedTimer2 = false;
    // The panel's log before "> PAUSED <" and with it: a resume that finds
    // the pause message still showing puts the panel back as it was.
    std::vector<std::uint8_t> logBeforePause, logOfPause;
    bool fastWarGuard = false, fastDiceGuard = false;

    bool operator==(const GameState&) const = default;
};

} // namespace tarkhal
