// Spinners change every number of the setup screen; the boxes cannot be typed into.
#include "setup/spinners.h"

#include "setup/player_types.h"
#include "setup/setup_screen.h"

#include <algorithm>

namespace tarkhal {

namespace {

// From here on, spinner k moves playerSelect[k - 9], the list of army k - 8; below it, spinner k
// moves plrStrt[k].
constexpr int kPlayerSpinner0 = 9; // spinners 9..14 move the PlayerSelect lists
// A pointer y under 14 (the upper half) steps up; the rest steps down.
constexpr int kHalf = kSpinnerHeight / 2;

// Guards every per-spinner array index, including the -1 that means no spinner is held.
bool validSpinner(int k) {
    return k >= 0 && k < kSpinners;
}

std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}

void storeValue(Battlefield& game, int k, i16 value) {
    SetupModel& m = game.setup;
    if (k < kPlayerSpinner0) {
        m.plrStrt[at(k)] = value;
        return;
    }
    i16& position = m.playerSelect[at(k - kPlayerSpinner0)];
    // Only a move onto or off "Remote player" matters to the other terminals.
    if ((position == kRemotePosition) != (value == kRemotePosition)) m.setupChanged = true;
    position = value;
}

// In a network war an army held here or by nobody may change hands; one that
// another terminal holds stays "Remote player".
void keepRemoteArmies(Battlefield& game, int k) {
    if (game.seat.networkRole == role::Alone) return;
    // playerOwner counts armies from 1, so spinner 9 is army 1, listed at playerSelect[0].
    const std::size_t army = at(k - kPlayerSpinner0 + 1);
    const i16 owner = game.seat.playerOwner[army];
    if (owner == game.seat.myTerminal || owner == 0) {
        setupChangeCheck(game);
        return;
    }
    // Undoes the move and drops the setupChanged that storeValue may just have set.
    game.setup.playerSelect[army - 1] = kRemotePosition;
    game.setup.setupChanged = false;
}

} // namespace

SpinnerLimits spinnerLimits(int k) {
    if (k < 6) return {0, 41};
    if (k == 6) return {2, 6};
    if (k == 7) return {10, 200};
    if (k == 8) return {1, 200};
    return {0, kExpertPosition}; // all but "Intelligent computer player", see spinnerOneStep
}

i16 spinnerStep(int k, i16 value) {
    // The step comes from the value before the move, so down is not the reverse of up: spinner 7
    // climbs 19, 20, 25 but falls 25, 20, 15, 14.
    if (k == 7) return value < 20 ? 1 : value >= 80 ? 10 : 5;
    if (k == 8) return value <= 14 ? 1 : value >= 100 ? 10 : 5;
    return 1;
}

i16 spinnerValue(const SetupModel& setup, int k) {
    return k < kPlayerSpinner0 ? setup.plrStrt[at(k)] : setup.playerSelect[at(k - kPlayerSpinner0)];
}

void setSpinnerEnabled(SetupModel& setup, int k, bool on) {
    setup.spinnerEnabled[at(k)] = on;
    setup.spinnerFace[at(k)] = on ? kFaceRest : kFaceDisabled;
}

void spinnerOneStep(Battlefield& game, int k) {
    if (!validSpinner(k)) return;
    SetupModel& m = game.setup;
    m.heldSpinner = static_cast<i16>(k);
    const bool up = m.spinnerPointerY < kHalf;
    m.spinnerFace[at(k)] = up ? kFaceUp : kFaceDown;

    const SpinnerLimits limits = spinnerLimits(k);
    const i16 value = spinnerValue(m, k);
    // Computed as an int, so value plus step cannot wrap an i16 before the clamp.
    int wanted = value + (up ? 1 : -1) * spinnerStep(k, value);
    // "Intelligent computer player" is never reached by hand: the player
    // lists step over it.
    if (k >= kPlayerSpinner0 && wanted == kIntelligentPosition) wanted += up ? 1 : -1;
    storeValue(game, k, static_cast<i16>(std::clamp<int>(wanted, limits.minimum, limits.maximum)));

    if (k < 6)
        startingCountriesCheck(game, k);
    else if (k == 6)
        numberOfPlayers(game);
    else if (k < kPlayerSpinner0)
        m.setupChanged = true; // spinners 7 and 8 take their next step from the new value
    else
        keepRemoteArmies(game, k);
    game.view().updateSetupScreen();
}

void startingCountriesCheck(Battlefield& game, int k) {
    SetupModel& m = game.setup;
    int sum = 0;
    for (std::size_t i = 0; i < 6; ++i) sum += m.plrStrt[i];
    // The room left for box k. With boxes 10, 10, 10, 10, 2, 1 and k = 5, most is 1 + 42 - 43 = 0,
    // so box 5 drops to 0; only box k is ever lowered.
    const int most = m.plrStrt[at(k)] + kCountries - sum;
    if (m.plrStrt[at(k)] > most) m.plrStrt[at(k)] = static_cast<i16>(std::max(most, 0));
    // Box 6 becomes the count of boxes above 0.
    m.plrStrt[6] = static_cast<i16>(
        std::count_if(m.plrStrt.begin(), m.plrStrt.begin() + 6, [](i16 v) { return v > 0; }));
    m.setupChanged = true;
}

void numberOfPlayers(Battlefield& game) {
    SetupModel& m = game.setup;
    i16& players = m.plrStrt[6];
    // Too many players is only clamped: the deal and setupChanged stay as they were.
    if (players > kArmies) {
        players = kArmies;
        return;
    }
    if (players < 2) players = 2;
    std::fill(m.plrStrt.begin(), m.plrStrt.begin() + 6, i16{0});
    // One country at a time over armies P-1, P-2, ..., 1, P, P-1, ...
    int box = players - 1;
    // With 4 players the deal visits boxes 2, 1, 0, 3, 2, and so on; 42 countries give boxes 2 and
    // 1 eleven each, and boxes 0 and 3 ten each.
    for (int n = 0; n < kCountries; ++n) {
        box = box == 0 ? players - 1 : box - 1;
        ++m.plrStrt[at(box)];
    }
    // Indexed by a count of 2 or more, so the first two entries are never read; three players get
    // 40.
    static constexpr i16 extra[kArmies + 1] = {20, 20, 40, 35, 30, 25, 20};
    m.plrStrt[8] = extra[players];
    m.setupChanged = true;
}

void pctUpDown_MouseDown(Battlefield& game, int k, int y) {
    // A disabled spinner ignores the press; otherwise it steps at once, and Timer3 waits
    // kSpinnerDelay before repeating.
    if (!validSpinner(k) || !game.setup.spinnerEnabled[at(k)]) return;
    game.setup.spinnerPointerY = y;
    spinnerOneStep(game, k);
    Timers& t = game.ports().timers;
    t.setInterval(TimerId::Timer3, kSpinnerDelay);
    t.setEnabled(TimerId::Timer3, true);
}

void pctUpDown_MouseUp(Battlefield& game, int k) {
    Timers& t = game.ports().timers;
    t.setEnabled(TimerId::Timer3, false);
    // The next press waits the full delay again, after Timer3_Timer shortened the interval.
    t.setInterval(TimerId::Timer3, kSpinnerDelay);
    SetupModel& m = game.setup;
    if (validSpinner(k)) m.spinnerFace[at(k)] = m.spinnerEnabled[at(k)] ? kFaceRest : kFaceDisabled;
    m.heldSpinner = -1;
    game.view().updateSetupScreen();
}

void pctUpDown_MouseMove(Battlefield& game, int /*k*/, int x, int y) {
    SetupModel& m = game.setup;
    // The y is stored on every move, so crossing the middle line while holding reverses the next
    // repeat.
    m.spinnerPointerY = y;
    const bool outside = x < 0 || x > kSpinnerWidth || y < 0 || y > kSpinnerHeight;
    // Leaving the box releases the held spinner, whatever k the event names.
    if (m.heldSpinner >= 0 && outside) pctUpDown_MouseUp(game, m.heldSpinner);
}

void pctUpDown_DblClick(Battlefield& game, int k) {
    if (!validSpinner(k) || !game.setup.spinnerEnabled[at(k)]) return;
    spinnerOneStep(game, k);
}

void Timer3_Timer(Battlefield& game) {
    Timers& t = game.ports().timers;
    const i16 held = game.setup.heldSpinner;
    // Each tick steps the held spinner at the shorter repeat interval; with none held, the timer
    // resets and stops.
    if (validSpinner(held)) {
        spinnerOneStep(game, held);
        t.setInterval(TimerId::Timer3, kSpinnerRepeat);
    } else {
        t.setInterval(TimerId::Timer3, kSpinnerDelay);
        t.setEnabled(TimerId::Timer3, false);
    }
}

} // namespace tarkhal
