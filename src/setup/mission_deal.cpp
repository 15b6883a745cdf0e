#include "setup/mission_deal.h"

#include <array>

namespace tarkhal {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

bool atWar(const GameState& s, int army) {
    return s.players[at(army)].startCountries > 0;
}

int drawArmy(Battlefield& game) {
    return static_cast<int>(game.rnd() * 6) + 1;
}

void give(GameState& s, int army, int mission) {
    s.players[at(army)].mission = static_cast<i16>(mission);
    s.missions[at(mission)].missionAvailable = false;
}

// Each army at war draws an available mission that is not its own wipe-out;
// with fewer than three armies the wipe-out missions are left out.
void dealConquerAndHold(Battlefield& game) {
    GameState& s = game.state;
    for (int army = 1; army <= kArmies; ++army) {
        if (!atWar(s, army)) continue;
        int m = 0;
        do m = static_cast<int>(game.rnd() * 13) + 1;
        while (!s.missions[at(m)].missionAvailable || m == army || (s.playersAtWar < 3 && m < 7));
        give(s, army, m);
    }
}

// Wipe-out missions only: targets chained into rings so that every army is
// the target of exactly one other and none targets itself.
void dealWipeOutRings(Battlefield& game) {
    GameState& s = game.state;
    // The rings are closed by counting armies; counted here rather than taken
    // from playersAtWar so that a stale count cannot leave the draw without a candidate.
    int players = 0;
    for (int army = 1; army <= kArmies; ++army) players += atWar(s, army) ? 1 : 0;
    if (players < 2) return;

    std::array<bool, kArmies + 1> chained{};
    auto drawUnchained = [&] {
        int a = 0;
        do a = drawArmy(game);
        while (chained[at(a)] || !atWar(s, a));
        chained[at(a)] = true;
        return a;
    };
    int a = drawUnchained();
    int head = a;
    for (int i = 1; i <= players - 1;) {
        const int b = drawArmy(game);
        const bool open = b != a && s.missions[at(b)].missionAvailable && atWar(s, b);
        if (chained[at(b)] && open && i + 2 <= players) {
            give(s, a, b); // closes the ring at its head
            a = drawUnchained();
            head = a;
            ++i;
        } else if (!chained[at(b)] && open) {
            give(s, a, b);
            chained[at(b)] = true;
            a = b;
            ++i;
        }
    }
    give(s, a, head);
}

} // namespace

void clearMissions(GameState& s) {
    for (int army = 1; army <= kArmies; ++army) {
        s.players[at(army)].mission = 0;
        s.missions[at(army)].missionAvailable = atWar(s, army);
    }
    for (int m = 7; m < kMissions; ++m) s.missions[at(m)].missionAvailable = true;
}

void applyMissionOptions(Battlefield& game) {
    auto& options = game.setup.advOption;
    GameState& s = game.state;
    if (!options[adv::WipeOutMissions] && !options[adv::HoldMissions]) {
        options[adv::WipeOutMissions] = options[adv::HoldMissions] = true;
        clearMissions(s);
        return;
    }
    if (!options[adv::WipeOutMissions])
        for (int m = 1; m <= 6; ++m) s.missions[at(m)].missionAvailable = false;
    if (!options[adv::HoldMissions])
        for (int m = 7; m < kMissions; ++m) s.missions[at(m)].missionAvailable = false;
}

void dealMissions(Battlefield& game) {
    GameState& s = game.state;
    s.missionDoneBits = 0;
    clearMissions(s);
    applyMissionOptions(game);
    game.ports().random.seed(game.ports().clock.seedValue());
    if (game.setup.advOption[adv::HoldMissions])
        dealConquerAndHold(game);
    else
        dealWipeOutRings(game);
    s.missions[13].missionAvailable = true;
}

} // namespace tarkhal
