/*
 * Shows the current army's mission text when missions are off, when that army is a human here, or
 * when seeAllMissions is set. Anyone else is first refused with the timers held, and missionPeeked
 * records that refusal. Later attempts draw a random mocking answer instead.
 */
#include "rules/see_mission.h"

#include "lang/phrase_ids.h"
#include "model/world.h"
#include "rules/board.h"
#include "rules/held_message.h"

namespace tarkhal {

void mnuMissionSee_Click(Battlefield& g) {
    GameState& s = g.state;
    View& v = g.view();
    if (v.setupScreenShowing() || !isArmy(s.playerTurn)) return;
    const PlayerRecord& p = currentArmy(s);
    if (!s.missionsOn || isHumanHere(g, s.playerTurn) || g.cheats.seeAllMissions) {
        // A mission number outside the table shows an empty text.
        const std::string text =
            p.mission >= 0 && p.mission < kMissions ? s.missions[ix(p.mission)].text : "";
        (void)v.showInformation(p.name, text, false, true);
        return;
    }
    // A networked terminal that does not control the army skips the first refusal and goes
    // straight to the answers.
    if (g.seat.networkRole != role::Alone && !g.controlsArmy(s.playerTurn)) s.missionPeeked = true;
    if (!s.missionPeeked) {
        refusalWithTimersHeld(g, phrase::WantsMissionSecret);
        s.missionPeeked = true;
        return;
    }
    // Each answer is taken at even odds, else the next: 1/2, 1/4, 1/8, 1/16 and 1/16.
    static constexpr int kAnswers[4][2] = {{phrase::Sprung, phrase::CaughtSpying},
                                           {phrase::StopPeeking, phrase::NoMyMission},
                                           {phrase::Conspiracy, phrase::ClassifiedInformation},
                                           {phrase::No, phrase::FinishYourOwnMission}};
    // If none of the four draws hits, the loop falls through to the closing message.
    for (const auto& answer : kAnswers)
        if (static_cast<int>(2 * g.rnd()) == 1) {
            (void)v.showInformation(g.phrases[answer[0]], g.phrases[answer[1]], false, true);
            return;
        }
    messageWithTimersHeld(g, g.phrases[phrase::SpyingNotTolerated],
                          g.phrases[phrase::IntolerableSpecies]);
}

} // namespace tarkhal
