// Reader of the country data file "Vorl44INI.dat": 50 fixed records of 60 bytes
// (name, map rectangle, sheet position, label position, seven neighbour slots).
#pragma once

#include "model/game_state.h"

#include <cstdint>
#include <span>
#include <string>

namespace tarkhal {

constexpr const char* kCountryDataFile = "Vorl44INI.dat";
constexpr std::size_t kCountryRecordSize = 60;

// Fills countryRecords 1..50 from the bytes of the file, record n at offset
// (n - 1) * 60; whole records only. Returns how many records were read.
int readCountryRecords(std::span<const std::uint8_t> bytes, GameState& state);

// Loading steps of start-up: read the file, set countryColor 1..50 to white.
// Returns false when the file is missing, short or unreadable; what was read
// stays in place.
[[nodiscard]] bool loadCountryData(const std::string& path, GameState& state);

// The text of the "File error" message shown when loading fails.
std::string countryDataErrorText();

// Neighbour n (1..7) of country c, or 0 past the end of its list.
i16 neighbourOf(const GameState& state, i16 country, int slot);

} // namespace tarkhal
