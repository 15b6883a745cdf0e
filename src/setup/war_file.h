// The war file format: the war record as one fixed record of 1449 bytes,
// integers little-endian, texts Latin-1. Every field is checked on reading.
#pragma once

#include "setup/war_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarkhal {

constexpr std::size_t kWarRecordLength = 1449;
// The record without the armies' names: 1433 bytes with the English names.
constexpr std::size_t kWarRecordFixedBytes = 1345;

// The bytes of the record; what lies beyond the data up to 1449 is not written.
std::vector<std::uint8_t> writeWarRecord(const WarSettings& record);

// The record in the bytes (the first 1449 count), or nothing when a field is
// missing or out of range; `fault` then names the first field that failed.
std::optional<WarSettings> readWarRecord(std::span<const std::uint8_t> bytes,
                                         std::string* fault = nullptr);

// Values currentMode can take.
bool isModeValue(int value);

} // namespace tarkhal
