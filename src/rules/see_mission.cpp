#include "rules/see_mission.h"

#include "model/world.h"
#include "rules/board.h"

namespace tarkhal {

namespace {

// A message box that holds the war still while it is open.
void messageWithTimersHeld(Game& g, const std::string& text, const std::string& title) {
    Timers& t = timers(g);
    const bool t1 = t.enabled(TimerId::Timer1), t2 = t.enabled(TimerId::Timer2);
    t.setEnabled(TimerId::Timer1, false);
    t.setEnabled(TimerId::Timer2, false);
    g.ports().dialogs.message(text, title, MessageIcon::None);
    t.setEnabled(TimerId::Timer1, t1);
    t.setEnabled(TimerId::Timer2, t2);
}

} // namespace

void mnuMissionSee_Click(Game& g) {
    GameState& s = g.state;
    View& v = g.view();
    if (v.setupScreenShowing() || !isArmy(s.playerTurn)) return;
    const PlayerRecord& p = currentArmy(s);
    if (!s.missionsOn || isHumanHere(g, s.playerTurn) || g.seeAllMissions) {
        const std::string text =
            p.mission >= 0 && p.mission < kMissions ? s.missions[ix(p.mission)].text : "";
        (void)v.showInformation(p.name, text, false, true);
        return;
    }
    if (g.networkRole != 0 && !g.controlsArmy(s.playerTurn)) s.missionPeeked = true;
    if (!s.missionPeeked) {
        messageWithTimersHeld(g, trimmedName(p.name) + g.phrases[190], g.phrases[196]);
        s.missionPeeked = true;
        return;
    }
    // Each answer is taken at even odds, else the next: 1/2, 1/4, 1/8, 1/16 and 1/16.
    static constexpr int kAnswers[4][2] = {{119, 120}, {121, 122}, {123, 124}, {125, 126}};
    for (const auto& answer : kAnswers)
        if (static_cast<int>(2 * g.rnd()) == 1) {
            (void)v.showInformation(g.phrases[answer[0]], g.phrases[answer[1]], false, true);
            return;
        }
    messageWithTimersHeld(g, g.phrases[127], g.phrases[128]);
}

} // namespace tarkhal
