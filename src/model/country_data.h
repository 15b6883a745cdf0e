// Reader of the country data file "Vorl44INI.dat": 50 fixed records of 60 bytes
// (name, map rectangle, sheet position, label position, seven neighbour slots),
// and the check that its neighbour lists make a map a war can be played on.
#pragma once

#include "model/game_state.h"

#include <cstdint>
#include <span>
#include <string>

namespace tarkhal {

constexpr const char* kCountryDataFile = "Vorl44INI.dat";
constexpr std::size_t kCountryRecordSize = 60;
constexpr std::size_t kCountryDataSize = kCountryRecordSize * kCountrySlots;

// Fills countryRecords 1..50 from the bytes of the file, record n at offset
// (n - 1) * 60; whole records only. Returns how many records were read.
int readCountryRecords(std::span<const std::uint8_t> bytes, GameState& state);

// Loading steps of start-up: read the file, set countryColor 1..50 to white.
// Returns false when the file is missing, short or unreadable, or when its
// neighbour lists are not a map (countryDataFault); what was read stays in place.
[[nodiscard]] bool loadCountryData(const std::string& path, GameState& state);

// What makes the neighbour lists of countries 1..42, read as the rules read
// them (up to the first 0), unfit for a war: a country without neighbours, a
// neighbour that is no country, the country itself or listed twice, more than
// six neighbours, a neighbour that does not list the country back, or a map
// not all of one piece. Empty when the map is sound.
std::string mapFault(const GameState& state);

// What is wrong with the bytes of a country data file: too short, or a map
// that mapFault refuses once the fixed corrections of start-up are made.
// Empty when the file can carry a war.
std::string countryDataFault(std::span<const std::uint8_t> bytes);

// The same for the file at `path`, which may also be missing.
std::string countryDataFileFault(const std::string& path);

// Neighbour n (1..7) of country c, or 0 past the end of its list.
i16 neighbourOf(const GameState& state, i16 country, int slot);

} // namespace tarkhal
