#include "war_runner.h"

#include "ai/computer_turn.h"
#include "ai_world.h"
#include "model/world.h"
#include "rules/board_timer.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"

#include <sstream>

namespace tarkhal::test {

WarTable::WarTable(std::uint64_t seed) {
    random.seed(seed);
    game.phrases.build(kEnglish);
    buildTestWorld(game.state);
    applyArmyNames(game.state, game.phrases);
    buildMissions(game.state, game.phrases);
    game.drawBoldness();
    exportMapToPlanner(game);
    game.hooks = &hooks;
    clock.setHandler([this](TimerId id) {
        switch (id) {
        case TimerId::Timer1:
            Timer1_Timer(game);
            break;
        case TimerId::Timer2:
            Timer2_Timer(game);
            break;
        case TimerId::tmrFindCPUspeed:
            tmrFindCPUspeed_Timer(game);
            break;
        default:
            break;
        }
    });
}

std::string brokenInvariant(const WarTable& table) {
    const GameState& s = table.game.state;
    std::ostringstream out;
    const bool over = s.currentMode == 13 || s.currentMode == 18;
    if (s.warStarting) return {};
    for (std::size_t c = 1; c <= kCountries; ++c) {
        if (s.countryOwner[c] < 1 || s.countryOwner[c] > kArmies)
            out << "country " << c << " has owner " << s.countryOwner[c] << "; ";
        if (s.countryScore[c] < 1) out << "country " << c << " has no units; ";
    }
    int held = 0;
    for (std::size_t c = 1; c <= kCountries; ++c) held += s.countryOwner[c] == s.playerTurn;
    if (!over && held == 0) out << "army " << s.playerTurn << " plays without countries; ";
    const ButtonView& v = table.view;
    if ((v.attackOn || v.moveOn || v.passOn) && s.pickUp != 0)
        out << "turn buttons on with " << s.pickUp << " picked up; ";
    for (std::size_t a = 1; a <= kArmies; ++a) {
        bool empty = false;
        for (std::size_t slot = 1; slot <= kCardSlots; ++slot) {
            const i16 kind = s.players[a].cards[slot];
            if (kind < 0 || kind > 4) out << "army " << a << " holds card kind " << kind << "; ";
            if (kind != 0 && empty) out << "army " << a << " has a gap in its cards; ";
            empty |= kind == 0;
        }
    }
    return out.str();
}

void declareWar(WarTable& table, const WarOptions& o) {
    Game& game = table.game;
    SetupModel& m = game.setup;
    for (std::size_t a = 0; a < kArmies; ++a) {
        m.plrStrt[a] = 0;
        m.playerSelect[a] = positionOfPlayerType(kAverageComputer);
    }
    int armies = 0;
    for (i16 t : o.playerTypes) armies += t != 0;
    int left = kCountries;
    for (std::size_t a = 0, n = 0; a < kArmies; ++a) {
        if (o.playerTypes[a] == 0) continue;
        const int share = left / (armies - static_cast<int>(n++));
        m.plrStrt[a] = static_cast<i16>(share);
        left -= share;
        m.playerSelect[a] = positionOfPlayerType(o.playerTypes[a]);
    }
    m.plrStrt[7] = o.maxCardValue;
    cardOption_Click(game, o.cardOption);
    supplyOption_Click(game, o.supplyOption);
    chkExtra_Click(game, o.extraUnits);
    setupCheck_Click(game, SetupCheck::Missions, o.missions);
    setupCheck_Click(game, SetupCheck::Capture, o.capture);
    setupCheck_Click(game, SetupCheck::Hidden, o.hidden);
    setupCheck_Click(game, SetupCheck::OptimiseDice, o.optimiseDice);
    setFastWar(game, true);
    setFastDice(game, true);
    cmdSetupOk_Click(game);
}

WarResult playWar(std::uint64_t seed, const WarOptions& o, int maxTurns) {
    auto table = std::make_unique<WarTable>(seed);
    Game& game = table->game;
    declareWar(*table, o);
    WarResult r;
    GameState& s = game.state;
    i16 lastTurn = s.playerTurn;
    bool started = false;
    // A turn that never ends would never count: the ticks are bounded too.
    const long long maxTicks = 400LL * maxTurns;
    while (r.turns < maxTurns && r.ticks < maxTicks && table->clock.step()) {
        ++r.ticks;
        if (!s.warStarting) started = true;
        if (s.playerTurn != lastTurn) {
            ++r.turns;
            lastTurn = s.playerTurn;
        }
        if (r.fault.empty()) r.fault = brokenInvariant(*table);
        if (started && (s.currentMode == 13 || s.currentMode == 18)) {
            r.ended = true;
            break;
        }
    }
    r.draws = table->random.draws();
    // The announcement of a won war begins with the winner's name.
    if (r.ended)
        for (i16 a = 1; a <= kArmies; ++a)
            if (s.winText.rfind(s.players[static_cast<std::size_t>(a)].name, 0) == 0) r.winner = a;
    return r;
}

} // namespace tarkhal::test
