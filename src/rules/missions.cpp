/*
 * Decides when a war is won and announces the win. worldDominationCheck tests one army against
 * every country, wipeOutCheck walks all armies' wipe-out missions, and startOfTurnCheck judges the
 * mission of the army whose turn begins. Each winning path stops Timer2, turns the turn buttons
 * off, sets mode::WarWon, fills s.winText and records the win in the chronicle, and each returns
 * early once warOver reports the war finished. missionDoneBits carries a wipe-out finished on
 * another army's turn to the start of its owner's turn. confirmedWinner reads the same conditions
 * without changing anything, and gameWon replays a win reported by another terminal.
 */
#include "rules/missions.h"

#include "lang/phrase_ids.h"
#include "model/spoken_text.h"
#include "model/world.h"
#include "rules/board.h"
#include "rules/reinforcements.h"
#include "rules/say.h"
#include "rules/turn.h"

namespace tarkhal {

namespace {

constexpr const char* kCrLf = "\r\n";

// Continent numbers index state.continents from 1, so the mission cases in continentsHeld can name
// them.
enum Continent : i16 { NorthAmerica = 1, SouthAmerica, Europe, Africa, Asia, Australia };

// The window background keeps its colour while the setup screen shows; only the information panel
// changes.
void backgroundsOf(Battlefield& g, const PlayerRecord& p) {
    g.view().setInfoBackground(p.displayColor);
    if (!g.view().setupScreenShowing()) g.view().setWindowBackground(p.displayColor);
}

// A mission value that is no army, such as 0, gives an empty target name rather than an
// out-of-range read.
std::string wipeOutText(const Battlefield& g, i16 army, i16 target) {
    const GameState& s = g.state;
    const std::string& targetName = isArmy(target) ? s.players[ix(target)].name : std::string{};
    return s.players[ix(army)].name + kCrLf + g.phrases[phrase::HasWonTheGame] + kCrLf + kCrLf +
           g.phrases[phrase::ByWipingOut] + kCrLf + trimmedName(targetName) + ".";
}

// Win at the start of the army's turn (missions 1..13).
void win(Battlefield& g, std::string text) {
    GameState& s = g.state;
    if (warOver(s)) return;
    timers(g).setEnabled(TimerId::Timer2, false);
    backgroundsOf(g, currentArmy(s));
    Say(g).clear();
    turnButtons(g, false);
    s.currentMode = mode::WarWon;
    g.view().drawBanner();
    s.winText = std::move(text);
    g.chronicle.warWon(s, s.playerTurn);
    // The other terminals get kind 2, which gameWon on their side replays through
    // startOfTurnCheck.
    if (g.seat.networkRole != role::Alone) g.hooks.sendWinNotice(g, 2);
    g.hooks.startVictoryDisplay(g);
}

bool owns(const GameState& s, i16 continent, i16 army) {
    return ownsContinent(s, continent, army);
}

} // namespace

// The loop returns at the first country not held by p, so a single foreign country anywhere means
// no win; this path sends no network notice itself.
void worldDominationCheck(Battlefield& g, i16 p) {
    GameState& s = g.state;
    if (warOver(s) || !isArmy(p)) return;
    for (i16 c = 1; c <= kCountries; ++c)
        if (ownerOf(s, c) != p) return;
    timers(g).setEnabled(TimerId::Timer2, false);
    turnButtons(g, false);
    g.view().refreshMap();
    backgroundsOf(g, s.players[ix(p)]);
    s.currentMode = mode::WarWon;
    g.view().drawBanner();
    Say(g).clear();
    s.winText = s.players[ix(p)].name + kCrLf + kCrLf + g.phrases[phrase::HasWonTheGame] + kCrLf +
                kCrLf + g.phrases[phrase::ByDominatingTheWorld];
    g.chronicle.warWon(s, p);
    g.hooks.startVictoryDisplay(g);
}

void wipeOutCheck(Battlefield& g) {
    GameState& s = g.state;
    if (warOver(s)) return;
    const auto& options = g.setup.advOption;
    for (i16 i = 1; i <= kArmies; ++i) {
        const i16 target = s.players[ix(i)].mission;
        // An army with no countries left cannot win, and a target that still holds a country
        // leaves the mission open.
        if (!isArmy(target) || countCountries(s, i) == 0) continue;
        if (countCountries(s, target) > 0) continue;
        // Bit i of missionDoneBits marks army i's wipe-out as done.
        const auto bit = static_cast<std::uint8_t>(1u << i);
        if (options[adv::MustCompleteOwn] && !(s.missionDoneBits & bit) && i != s.playerTurn) {
            // The target fell to another army: this army must now hold 24 countries.
            s.players[ix(i)].mission = 13;
            // Returning here leaves later armies unchecked until the next call.
            return;
        }
        // With WinImmediately the win is declared now instead of at the start of the army's own
        // turn.
        if (options[adv::WinImmediately]) {
            timers(g).setEnabled(TimerId::Timer2, false);
            backgroundsOf(g, s.players[ix(i)]);
            g.view().drawBanner();
            turnButtons(g, false);
            s.currentMode = mode::WarWon;
            Say(g).clear();
            s.winText = wipeOutText(g, i, target);
            g.chronicle.warWon(s, i);
            turnButtons(g, false);
            return;
        }
        // The bit guard keeps the chronicle from recording the same finished mission twice;
        // startOfTurnCheck later turns the bit into a win.
        if (!(s.missionDoneBits & bit)) g.chronicle.missionDone(s, i);
        s.missionDoneBits = static_cast<std::uint8_t>(s.missionDoneBits | bit);
    }
}

// Missions 11 and 12 need Europe, a named second continent and any one continent besides those
// two.
bool ownsThirdContinent(const GameState& s, i16 first, i16 second, i16 army) {
    for (i16 k = 1; k <= kContinents; ++k)
        if (k != first && k != second && owns(s, k, army)) return true;
    return false;
}

// Mission 13 compares countries/3 against 8: 24 countries give 8 and succeed, 23 give 7 and fail.
// Any mission outside 7..13 yields false.
bool continentsHeld(const GameState& s, i16 p, i16 mission) {
    auto both = [&](i16 a, i16 b) { return owns(s, a, p) && owns(s, b, p); };
    auto three = [&](i16 second) {
        return both(Europe, second) && ownsThirdContinent(s, Europe, second, p);
    };
    switch (mission) {
    case 7:
        return both(Asia, SouthAmerica);
    case 8:
        return both(Asia, Africa);
    case 9:
        return both(NorthAmerica, Africa);
    case 10:
        return both(NorthAmerica, Australia);
    case 11:
        return three(SouthAmerica);
    case 12:
        return three(Australia);
    case 13:
        return baseReinforcements(s, p) >= 8;
    default:
        return false;
    }
}

bool startOfTurnCheck(Battlefield& g) {
    GameState& s = g.state;
    if (warOver(s)) {
        timers(g).setEnabled(TimerId::Timer2, false);
        return false;
    }
    const i16 p = s.playerTurn;
    if (!isArmy(p)) return false;
    const i16 mission = s.players[ix(p)].mission;
    // Missions 0..kArmies name a wipe-out target. When WinImmediately is on, wipeOutCheck has
    // already declared that win, so the start of the turn adds nothing.
    if (mission >= 0 && mission <= kArmies) {
        if (!(s.missionDoneBits & (1u << p)) || g.setup.advOption[adv::WinImmediately])
            return false;
        win(g, wipeOutText(g, p, mission));
        return true;
    }
    if (!continentsHeld(s, p, mission)) return false;
    const std::string holding = s.players[ix(p)].name + kCrLf + g.phrases[phrase::HasWonTheGame] +
                                kCrLf + kCrLf + g.phrases[phrase::ByOccupyingAndHolding] + kCrLf;
    static constexpr WindowText kHeld[] = {
        WindowText::HeldAsiaSouthAmerica,   WindowText::HeldAsiaAfrica,
        WindowText::HeldNorthAmericaAfrica, WindowText::HeldNorthAmericaAustralia,
        WindowText::HeldEuropeSouthAmerica, WindowText::HeldEuropeAustralia,
    };
    // Missions 7..12 map to kHeld[0..5]; continentsHeld is false for every other value except 13,
    // so the index stays inside the table.
    win(g, holding + (mission == 13 ? g.phrases[phrase::TwentyFourCountries]
                                    : spokenText(g, kHeld[mission - 7])));
    return true;
}

// The world comes first, then any army's finished wipe-out regardless of the advanced options,
// then the current army's own mission.
i16 confirmedWinner(const GameState& s) {
    for (i16 a = 1; a <= kArmies; ++a)
        if (countCountries(s, a) == kCountries) return a;
    if (!s.missionsOn) return 0;
    // A wipe-out mission is done once its target holds no country.
    for (i16 a = 1; a <= kArmies; ++a) {
        const i16 target = s.players[ix(a)].mission;
        if (isArmy(target) && countCountries(s, a) > 0 && countCountries(s, target) == 0) return a;
    }
    const i16 p = s.playerTurn;
    if (!isArmy(p)) return 0;
    const i16 mission = s.players[ix(p)].mission;
    // The start of a turn finds a wipe-out done in the missions done.
    if (mission >= 0 && mission <= kArmies) return s.missionDoneBits & (1u << p) ? p : i16{0};
    return continentsHeld(s, p, mission) ? p : i16{0};
}

bool okToKill(const Battlefield& g) {
    // True when a target lost to another army only turns that mission into 13, or when there are
    // no missions at all.
    return g.setup.advOption[adv::MustCompleteOwn] || !g.state.missionsOn;
}

bool isTarget(const GameState& s, i16 enemy) {
    return s.missionsOn && isArmy(enemy) && currentArmy(s).mission == enemy;
}

void gameWon(Battlefield& g, i16 kind) {
    GameState& s = g.state;
    // Set the network aside so that no notice goes back.
    const i16 roleBefore = g.seat.networkRole;
    g.seat.networkRole = role::Alone;
    s.currentMode = mode::Idle;
    Say(g).clear();
    if (kind == 1) {
        victoryChecks(g);
    } else {
        // Setting the bit lets startOfTurnCheck declare a wipe-out win that this terminal has not
        // itself seen finish.
        if (isArmy(s.playerTurn))
            s.missionDoneBits = static_cast<std::uint8_t>(s.missionDoneBits | (1u << s.playerTurn));
        (void)startOfTurnCheck(g);
    }
    g.seat.networkRole = roleBefore;
    g.hooks.markUpdateSent(g);
}

} // namespace tarkhal
