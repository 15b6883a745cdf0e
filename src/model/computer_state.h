// What the computer players remember between timer ticks: the planner's map
// and results, the smart player's plans, the move and card scratch values and
// the intelligent player's action list. Kept on the war object (war/game.h).
#pragma once

#include "model/a3_board.h"
#include "model/game_state.h"
#include "model/planner_map.h"

#include <array>
#include <cstdint>

namespace tarkhal {

// A full-search chain has at most ten conquests, each followed by up to six
// supporters joining in, so 80 pairs always hold it with its end marker.
constexpr int kChainPairs = 80;
constexpr i16 kChainEnd = -1;

// A list of (from, conquered) pairs; it ends at the first conquered entry
// that is not a country (the end marker -1 or 0).
struct StoredChain {
    std::array<i16, kChainPairs + 1> from{};
    std::array<i16, kChainPairs + 1> conquered{};
};

struct PlannerResults {
    int worldValue = 0;
    StoredChain world;
    std::array<int, kArmies + 1> wipeValue{};
    std::array<StoredChain, kArmies + 1> wipe{};
    std::array<int, kContinents + 1> continentValue{};
    std::array<StoredChain, kContinents + 1> continent{};
    std::array<int, kContinents + 1> cheapestCost{};
    std::array<StoredChain, kContinents + 1> cheapest{};
};

constexpr int kPlanEntries = 43;

// The smart player's chain of conquests; the entry at position is next.
struct ConquestPlan {
    bool active = false;
    i16 position = 0;
    std::array<i16, kPlanEntries + 1> countries{};
};

// One step of the intelligent player's turn.
struct IntelligentAction {
    i16 kind = 0; // 0 pass, 1 re-plan, 2 place, 3 attack, 5 attack with more sources to follow
    i16 target = 0;
    i16 source = 0;
    i16 amount = 0;
};

constexpr int kMaxActions = kChainPairs + 4;

struct IntelligentState {
    std::array<IntelligentAction, kMaxActions> actions{};
    int actionCount = 0;
    int actionIndex = 0;
    int defenderLosses = 0; // defender units destroyed since the plan started
    int attackerLosses = 0; // attacker units lost since the plan started
    bool startOfTurn = true;
};

// What a computer step can change on the board: owners and units, the units
// picked up and still to place, and whose turn it is.
struct BoardMark {
    std::array<i16, kCountries + 1> owner{};
    std::array<i16, kCountries + 1> units{};
    i16 pickUp = 0, playerValue = 0, playerTurn = 0;
    bool operator==(const BoardMark&) const = default;
};

// Play-outs of each candidate at every decision of the expert player: its
// budget, counted in work so that a war replays alike on any machine.
constexpr int kExpertRollouts = 8;

// A decision of the expert player worked out ahead, on a copy of the war (the
// window thinks on a thread of its own while it keeps answering): the play-out
// seed of the step it is for and the candidate it takes there.
struct ExpertAnswer {
    std::uint64_t seed = 0;
    std::size_t choice = 0;
    bool ready = false;
    bool operator==(const ExpertAnswer&) const = default;
};

struct ComputerPlayers {
    // Their temperament, drawn once per program run.
    std::array<float, kArmies + 1> boldness{};
    A3Board a3;
    PlannerMap map;
    bool mapExported = false;
    // Search state
    i16 plannerArmy = 0;
    std::uint64_t nodes = 0;
    StoredChain chain; // the chain being built, ended by kChainEnd
    PlannerResults results;

    ConquestPlan conquestPlan;
    bool cardsAcquired = false;
    i16 breakthroughFrom = 0, breakthroughTarget = 0;
    bool breakthroughActive = false;
    i16 attackContinent = 0;
    i16 secondDestination = 0;
    i16 moveAmount = 0;
    bool australiaShuttle = false;
    std::array<i16, 13> cardChoice{}; // entries 1..10 kinds, 12 the first chosen position
    IntelligentState intelligent;
    // The board as the latest computer step found it, and how many steps in
    // a row have found it so.
    BoardMark lastBoard;
    int stepsWithoutChange = 0;
    int expertRollouts = kExpertRollouts;
    ExpertAnswer expertAnswer;
};

} // namespace tarkhal
