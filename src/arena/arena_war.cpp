/*
 * Sets up, declares and plays one computer war on the virtual clock, then sums up how it ended.
 * fillArenaSetup writes the options into the setup model and passes the rest through the setup
 * screen's own click handlers. declareArenaWar then presses OK and reports whether the war began.
 * playOn steps the table's clock one tick at a time and counts a turn at each hand-over. It stops
 * at a won war, at maxTurns, at a failed clock step or when one turn outruns its tick limit, and
 * it can check invariants and save round-trips as it goes. describeVictory reads the winner from
 * the announcement, and playArenaWar runs it all on a fresh table.
 */
#include "arena/arena_war.h"

#include "arena/arena_chronicle.h"
#include "lang/phrase_ids.h"

#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"
#include "setup/war_file.h"

namespace tarkhal {

const char* armyColour(int army) {
    static const char* const names[] = {"-", "Red", "Green", "Blue", "Yellow", "Purple", "Gray"};
    // Index 0 gives "-", and any army outside 0..kArmies gives "?".
    return (army >= 0 && army <= kArmies) ? names[army] : "?";
}

const char* winKindName(WinKind kind) {
    switch (kind) {
    case WinKind::WorldDomination:
        return "world";
    case WinKind::WipeOut:
        return "wipe-out";
    case WinKind::TwentyFourCountries:
        return "24-countries";
    case WinKind::Continents:
        return "continents";
    case WinKind::None:
        break;
    }
    // None, and any value outside the enum, falls through to "none".
    return "none";
}

void fillArenaSetup(Game& game, const ArenaOptions& o) {
    SetupModel& m = game.setup;
    int armies = 0, fixed = 0, fixedArmies = 0;
    // The first pass counts the armies in play (non-zero type) and sums the start counts the
    // options fix.
    for (std::size_t a = 0; a < kArmies; ++a) {
        if (o.playerTypes[a] == 0) continue;
        ++armies;
        if (o.startCountries[a] > 0) {
            fixed += o.startCountries[a];
            ++fixedArmies;
        }
    }
    // Armies without a count of their own share what is left of the 42.
    int left = kCountries - fixed;
    // Only armies in play without a fixed count take part in the sharing.
    int sharing = armies - fixedArmies;
    for (std::size_t a = 0; a < kArmies; ++a) {
        // Every slot is reset first, so an unused army keeps no values from an earlier setup.
        m.playerSelect[a] = positionOfPlayerType(kAverageComputer);
        m.plrStrt[a] = 0;
        if (o.playerTypes[a] == 0) continue;
        m.playerSelect[a] = positionOfPlayerType(o.playerTypes[a]);
        if (o.startCountries[a] > 0) {
            m.plrStrt[a] = o.startCountries[a];
        } else if (sharing > 0) {
            // Dividing by a falling count hands the remainder to later armies and uses up exactly
            // what is left: 42 countries over 4 armies gives 10, then 32/3=10, 22/2=11 and
            // 11/1=11.
            const int share = left / sharing--;
            m.plrStrt[a] = static_cast<i16>(share);
            left -= share;
        }
    }
    // The slots after the per-army counts carry the number of armies, the top card value and the
    // extra count.
    m.plrStrt[6] = static_cast<i16>(armies);
    m.plrStrt[7] = o.maxCardValue;
    m.plrStrt[8] = o.extraCount;
    for (std::size_t k = 0; k < adv::MissionSlots; ++k) m.advOption[k] = o.missionOptions[k];
    // These options go through the same click handlers the setup screen uses rather than being
    // written to fields directly.
    cardOption_Click(game, o.cardOption);
    supplyOption_Click(game, o.supplyOption);
    chkExtra_Click(game, o.extraUnits);
    setupCheck_Click(game, SetupCheck::Missions, o.missions);
    setupCheck_Click(game, SetupCheck::Capture, o.capture);
    setupCheck_Click(game, SetupCheck::Hidden, o.hidden);
    setupCheck_Click(game, SetupCheck::OptimiseDice, o.optimiseDice);
    setFastWar(game, true);
    setFastDice(game, true);
    game.ai.expertRollouts = o.expertRollouts;
}

bool declareArenaWar(Game& game, const ArenaOptions& o) {
    fillArenaSetup(game, o);
    // The result is whether the state shows the war starting after OK; a refused setup leaves it
    // false.
    cmdSetupOk_Click(game);
    return game.state.warStarting;
}

std::uint64_t hashBoard(const GameState& s) {
    // FNV-1a's 64-bit offset basis and prime. Each value is folded in as one 16-bit unit rather
    // than byte by byte.
    std::uint64_t h = 14695981039346656037ULL;
    auto mix = [&h](int v) {
        h ^= static_cast<std::uint64_t>(static_cast<std::uint16_t>(v));
        h *= 1099511628211ULL;
    };
    // Countries run from 1 to kCountries, so slot 0 is never hashed.
    for (std::size_t c = 1; c <= kCountries; ++c) {
        mix(s.countryOwner[c]);
        mix(s.countryScore[c]);
    }
    return h;
}

namespace {

WinKind classify(const Game& game, i16 winner) {
    const GameState& s = game.state;
    const std::string& text = s.winText;
    auto says = [&](int phrase) {
        const std::string& p = game.phrases[phrase];
        // An empty phrase never matches, so a missing phrase cannot mark every war with its kind.
        return !p.empty() && text.find(p) != std::string::npos;
    };
    if (says(phrase::ByDominatingTheWorld)) return WinKind::WorldDomination;
    if (says(phrase::ByWipingOut)) return WinKind::WipeOut;
    if (says(phrase::TwentyFourCountries)) return WinKind::TwentyFourCountries;
    // A named winner whose text holds none of the three phrases counts as a continents win.
    return winner ? WinKind::Continents : WinKind::None;
}

std::string stuckTurn(const Game& game, long long ticks) {
    const GameState& s = game.state;
    const std::string what =
        s.warStarting ? "the board set-up" : std::string("the turn of ") + armyColour(s.playerTurn);
    return what + " did not end after " + std::to_string(ticks) + " timer ticks (mode " +
           std::to_string(s.currentMode) + ")";
}

// The war as "Save war" would write it at this hand-over must open again.
std::string unreadableSave(const Game& game) {
    // This works on a copy, so the game's own settings stay as they are.
    WarSettings record = game.warSettings;
    fillSetupFields(record, game.setup, game.state.currentMode);
    std::string field;
    // The record is written and read back. An empty result means it opened, and otherwise field
    // names the part that failed.
    if (readWarRecord(writeWarRecord(record), &field)) return {};
    return "the war saved at this hand-over cannot be opened (" + field + ")";
}

} // namespace

ArenaResult playOn(WarTable& table, std::uint64_t seed, int maxTurns, bool checkEveryStep,
                   long long ticksPerTurn) {
    Game& game = table.game;
    GameState& s = game.state;
    ArenaResult r;
    r.seed = seed;
    i16 lastTurn = s.playerTurn;
    // over() is only trusted once the board set-up has ended, so a mode from before it is not
    // taken for a win.
    bool started = !s.warStarting;
    long long turnTicks = 0;
    auto over = [&s] {
        return s.currentMode == mode::WarWon || s.currentMode == mode::VictoryShown;
    };
    while (r.turns < maxTurns) {
        if (started && over()) {
            r.ended = true;
            break;
        }
        // The limit is tested before the next step, so a turn with no hand-over is stopped after
        // exactly ticksPerTurn ticks.
        if (turnTicks >= ticksPerTurn) {
            r.broken = stuckTurn(game, ticksPerTurn);
            break;
        }
        // A clock that cannot step ends the loop with neither ended nor broken set.
        if (!table.clock.step()) break;
        ++r.ticks;
        ++turnTicks;
        if (!s.warStarting) started = true;
        if (s.playerTurn != lastTurn) {
            ++r.turns;
            lastTurn = s.playerTurn;
            turnTicks = 0;
            // The save check runs once at each hand-over after set-up, and only until the first
            // fault, so fault keeps the first one found.
            if (checkEveryStep && r.fault.empty() && !s.warStarting) r.fault = unreadableSave(game);
        }
        if (checkEveryStep && r.fault.empty()) r.fault = brokenInvariant(s, table.view.anyOn());
    }
    // describeVictory may clear ended again when no winner is found.
    if (r.ended) describeVictory(game, r);
    r.boardHash = hashBoard(s);
    r.luckOfType = luckOfTypes(game);
    return r;
}

void describeVictory(const Game& game, ArenaResult& r) {
    const GameState& s = game.state;
    // The announcement of a won war begins with the winner's name.
    for (i16 a = 1; a <= kArmies; ++a)
        if (s.winText.rfind(s.players[static_cast<std::size_t>(a)].name, 0) == 0) r.winner = a;
    if (r.winner) r.winnerType = s.players[static_cast<std::size_t>(r.winner)].playerType;
    r.how = classify(game, r.winner);
    // A war over without a winner was never won: it counts as broken.
    if (r.winner == 0) {
        r.ended = false;
        if (r.broken.empty()) r.broken = "the war is over without a winner";
    }
}

ArenaResult playArenaWar(std::uint64_t seed, const ArenaOptions& options,
                         const std::string& worldFolder, bool checkEveryStep,
                         std::unique_ptr<WarTable>* keep) {
    // Each war gets a new table built from the seed and the world folder.
    auto table = std::make_unique<WarTable>(seed, worldFolder);
    ArenaResult r;
    r.seed = seed;
    if (!table->worldLoaded)
        r.fault = "the country data file cannot be used";
    else if (declareArenaWar(table->game, options))
        r = playOn(*table, seed, options.maxTurns, checkEveryStep, options.ticksPerTurn);
    else
        r.fault = "setup refused: " +
                  (table->dialogs.shown.empty() ? std::string() : table->dialogs.shown.back());
    // Without keep, the table is destroyed on return.
    if (keep) *keep = std::move(table);
    return r;
}

} // namespace tarkhal
