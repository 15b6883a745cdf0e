// The values of the setup screen and of the Advanced war options dialog, kept
// apart from their widgets: Declare War, war files and the setup packet read
// and write this model.
#pragma once

#include "model/advanced_slots.h"
#include "model/game_state.h"
#include "model/war_options.h"

#include <array>
#include <cstdint>

namespace tarkhal {

constexpr int kSpinners = 15; // pctUpDown(0..14)

// Faces of a spinner picture.
enum SpinnerFace : i16 { kFaceRest = 0, kFaceUp = 1, kFaceDown = 2, kFaceDisabled = 3 };

struct SetupModel {
    // plrStrt(0..5) starting countries of armies 1..6, (6) number of players,
    // (7) maximum card value, (8) extra units.
    std::array<i16, 9> plrStrt{7, 7, 7, 7, 7, 7, 6, 50, 20};
    // List position of each army's PlayerSelect box (0 human, 1 remote, 2 average, 3 smart, 4
    // intelligent).
    std::array<i16, 6> playerSelect{};
    bool optRandom = true; // first player random, else Player 1
    bool chkHidden = true;
    bool chkVultr = false; // Capture
    i16 cardOption = cardMode::Fixed;
    bool chkMissions = false;
    i16 supplyOption = supplyRule::Limited;
    bool chkFast = false;
    bool chkFastDice = false;
    bool chkOpDice = false;
    bool chkBorder = false;
    bool chkExtra = false;
    // Advanced war options, indexed by the slots of adv.
    std::array<bool, adv::Slots> advOption{true, true, false, true, false, false, false, false};

    // What the screen shows besides the values.
    bool visible = false;         // the panel Setup is showing
    bool compact = false;         // the compact arrangement, chosen at start-up
    bool advancedVisible = false; // the Advanced war options dialog is showing
    std::array<bool, kSpinners> spinnerEnabled{true,  true, true, true, true, true, true, false,
                                               false, true, true, true, true, true, true};
    std::array<i16, kSpinners> spinnerFace{0, 0, 0, 0, 0, 0, 0, kFaceDisabled, kFaceDisabled};
    bool maxCardEnabled = false;       // plrStrt(7) with "Increasing" only
    bool extraEnabled = false;         // plrStrt(8) while chkExtra is checked
    bool cardChecksEnabled = true;     // chkHidden and chkVultr, off with "None"
    bool framesEnabled = true;         // PlayerNumber, Frame8, Frame7, Frame9
    bool cancelEnabled = true;         // cmdSUPcncl
    bool declareEnabled = true;        // cmdSetupOk
    bool joinCaption = false;          // cmdSetupOk reads "Join &War" instead of phrase::DeclareWar
    bool missionOptionsEnabled = true; // advOption(0..3) in the Advanced dialog
    std::array<bool, 6> playerSelectEnabled{true, true, true, true, true, true};

    // Spinner in hand.
    i16 heldSpinner = -1;
    std::int32_t spinnerPointerY = 0;

    // Set by every change on the setup screen; the network part sends the setup.
    bool setupChanged = false;
    // The screen was opened by "&New war...": the war it declares is a new
    // one, with no title until the player names it.
    bool forNewWar = false;

    // Remembered when the setup screen opens, given back by Cancel Set Up.
    i16 savedMode = mode::Idle;
    Rgb savedBackColor = kLightGrey;
    std::uint8_t savedMissionOptions = 0;
    bool savedCapture = false;
    bool savedTimer1 = false;
    bool savedTimer2 = false;

    bool operator==(const SetupModel&) const = default;
};

} // namespace tarkhal
