// The settings the main window reads at start-up and stores on closing, and
// the conversions of their texts, which fail the way the load expects.
#pragma once

#include "model/ports.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarkhal {

// "True"/"False" in any case, or a number (non-zero is true); nothing else converts.
std::optional<bool> parseFlag(const std::string& text);
// A whole number, surrounding blanks allowed; nothing else converts.
std::optional<long> parseNumber(const std::string& text);
std::string flagText(bool value);

// The personal play options packed in "supPersonal".
struct PersonalOptions {
    bool fastWar = false;     // bit 0
    bool fastDice = false;    // bit 1
    bool borderColor = true;  // bit 2
    bool autoScroll = true;   // bit 3
    bool colourBlind = false; // bit 4: "Colour-blind palette"
};
PersonalOptions decodeSupPersonal(std::uint8_t bits);
std::uint8_t encodeSupPersonal(const PersonalOptions& options);

constexpr const char* kDefaultWar = "Default war";

// A user without a stored "path" runs the program for the first time.
bool isFirstStart(const SettingsStore& store);
void storeFirstStart(SettingsStore& store, const std::string& programFolder);

// The title of the war opened at start-up: "start", with "NA" or empty read as "Default war".
std::string startWarTitle(const SettingsStore& store);

// What closing the main window stores.
struct ClosingSettings {
    int windowState = 0; // 0 normal, 1 minimised, 2 maximised
    bool seeReshuf = true;
    bool toolBox = true;
    std::string programFolder;
    PersonalOptions personal;
};
void storeOnClose(SettingsStore& store, const ClosingSettings& settings);

} // namespace tarkhal
