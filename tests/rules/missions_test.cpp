/*
 * Tests when a mission or world domination ends the war, and what the mission menu shows. Mission
 * victories covered are wiping out a target army, holding continents and holding twenty-four
 * countries. The Hunt fixture sets army 1 against country 6, the only country of army 3. Its
 * conquer() lets any army take that country with scripted dice, and pass() ends a turn from
 * ChooseDefender mode. Every test drives the game through the same click and button handlers the
 * map uses. It then reads currentMode, winText and the fake view, hooks and dialogs.
 */
#include "rules/map_input.h"
#include "rules/missions.h"
#include "rules/see_mission.h"
#include "rules/turn.h"
#include "support/rules_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tarkhal {
namespace {

using test::RulesGame;

// Army 1 (mission `mission`) attacks country 6, the last country of army 3,
// from country 5; army 2 holds the rest of the world.
struct Hunt : RulesGame {
    explicit Hunt(i16 mission) {
        s.missionsOn = true;
        army(1).mission = mission;
        own(5, 1, 10);
        own(6, 3, 1);
        link(5, 6);
        s.currentMode = mode::ChooseDefender;
        // 9999 is the rate the ALL choice stands for, so a pick-up takes as many units as it may.
        s.transferNmbr = 9999;
    }
    // Clicks the target first, then the source, then the target again to throw. The assert stops a
    // test whose later checks would mean nothing if the country did not fall.
    void conquer(i16 attacker, i16 from) {
        s.playerTurn = attacker;
        own(from, attacker, 10);
        link(from, 6);
        s.currentMode = mode::ChooseDefender;
        Map1_Click(game, 6, 0, 0);
        Map1_Click(game, from, 0, 0);
        // Three attack dice of 6 against the single defending unit's 1: the defender loses its
        // only unit.
        dice({6, 6, 6, 1});
        Map1_Click(game, 6, 0, 0);
        ASSERT_EQ(owner(6), attacker);
    }
    void pass() {
        s.currentMode = mode::ChooseDefender;
        cmdEnd_Click(game);
    }
};

TEST(Missions, WipingOutTheTargetWinsAtOnce) {
    Hunt t(3);
    t.conquer(1, 5);
    EXPECT_EQ(t.s.currentMode, mode::WarWon);
    // The win text carries its own "\r\n" line breaks, so the search must match them.
    EXPECT_NE(t.s.winText.find("By wiping out \r\nThe Blue Army."), std::string::npos);
    EXPECT_GE(t.hooks.victoryStarts, 1);
    EXPECT_FALSE(t.view.attack || t.view.move || t.view.pass);
}

TEST(Missions, WithoutWinImmediatelyTheWipeOutWinsAtTheNextTurnStart) {
    Hunt t(3);
    t.game.setup.advOption[adv::WinImmediately] = false;
    t.conquer(1, 5);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
    // One bit per army: army 1's done mission is bit 1, value 2, and the war goes on until its
    // next turn start.
    EXPECT_EQ(t.s.missionDoneBits, 1 << 1);
    t.pass(); // army 2
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    // Army 3 now holds nothing, so this pass brings the turn back to army 1, whose turn start
    // finds the mission done.
    t.pass(); // army 1 again
    EXPECT_EQ(t.s.playerTurn, 1);
    EXPECT_EQ(t.s.currentMode, mode::WarWon);
    EXPECT_NE(t.s.winText.find("By wiping out"), std::string::npos);
}

TEST(Missions, ATargetLostToAnotherArmyTurnsTheMissionIntoTwentyFourCountries) {
    Hunt t(3);
    t.game.setup.advOption[adv::MustCompleteOwn] = true;
    t.conquer(2, 7);
    // Mission 13 is the twenty-four-countries mission checked further down; it replaces the hunt
    // because another army took the target.
    EXPECT_EQ(t.army(1).mission, 13);
    EXPECT_EQ(t.s.currentMode, mode::ChooseDefender);
    EXPECT_TRUE(t.hooks.winNotices.empty());
    EXPECT_EQ(t.hooks.victoryStarts, 0);
    t.pass(); // army 1's turn: it holds one country, nowhere near 24
    EXPECT_EQ(t.s.currentMode, mode::Placing);
}

TEST(Missions, HoldMissionsWinOnlyAtTheNextTurnStart) {
    struct Case {
        i16 mission;
        std::initializer_list<std::pair<i16, i16>> held;
        const char* line;
        int language = kEnglish;
    } cases[] = {
        {7, {{27, 38}, {10, 13}}, "Asia and South America."},
        {10, {{1, 9}, {39, 42}}, "North America and\r\nAustralia."},
        {11, {{14, 20}, {10, 13}, {39, 42}}, "Europe, South America\r\nand a third continent."},
        {11,
         {{14, 20}, {10, 13}, {39, 42}},
         "Europa, America del Sud\r\ne un terzo continente.",
         kItalian},
    };
    for (const Case& c : cases) {
        RulesGame t;
        // Phrases are built per case so the Italian case's win text is looked for in Italian.
        t.game.phrases.build(c.language);
        t.s.missionsOn = true;
        t.army(1).mission = c.mission;
        for (auto [first, last] : c.held)
            for (i16 k = first; k <= last; ++k) t.own(k, 1, 1);
        t.s.currentMode = mode::ChooseDefender;
        // A mid-turn check must not end the war for a hold mission; only the second pass below
        // reaches the turn start that judges it.
        victoryChecks(t.game);
        EXPECT_EQ(t.s.currentMode, mode::ChooseDefender) << c.mission;
        cmdEnd_Click(t.game);
        EXPECT_EQ(t.s.currentMode, mode::Placing) << c.mission;
        t.s.currentMode = mode::ChooseDefender;
        cmdEnd_Click(t.game);
        EXPECT_EQ(t.s.currentMode, mode::WarWon) << c.mission;
        EXPECT_NE(t.s.winText.find(c.line), std::string::npos) << t.s.winText;
    }
}

TEST(Missions, TwentyFourCountriesWinAndTwentyThreeDoNot) {
    for (int held : {23, 24, 30}) {
        RulesGame t;
        t.s.missionsOn = true;
        t.army(1).mission = 13;
        for (i16 c = 1; c <= held; ++c) t.own(c, 1, 1);
        // startOfTurnCheck reports the win and also sets WarWon: 23 countries fail, 24 and 30 win.
        EXPECT_EQ(startOfTurnCheck(t.game), held >= 24) << held;
        EXPECT_EQ(t.s.currentMode == mode::WarWon, held >= 24) << held;
    }
}

TEST(Missions, WorldDominationWinsWhateverTheMission) {
    for (bool missions : {false, true}) {
        Hunt t(7); // a hold mission
        t.s.missionsOn = missions;
        // Army 1 gets every country but 6 with 2 units each, so taking 6 leaves it holding the
        // whole world.
        for (i16 c = 1; c <= kCountries; ++c)
            if (c != 6) t.own(c, 1, 2);
        t.conquer(1, 5);
        EXPECT_EQ(t.s.currentMode, mode::WarWon);
        EXPECT_NE(t.s.winText.find("By dominating the world."), std::string::npos);
    }
}

TEST(Victory, AWinLeadsToModeThirteenThenEighteenAndTheWarStaysOver) {
    Hunt t(3);
    t.own(6, 3, 30);
    t.s.optimiseDefenceDice = false;
    // Twenty throws are queued, but each costs the defender two units, so 15 of them empty the 30
    // on country 6.
    for (int i = 0; i < 20; ++i) t.dice({6, 6, 6, 1, 1});
    t.s.currentMode = mode::ChooseDefender;
    Map1_Click(t.game, 6, 0, 0);
    Map1_Click(t.game, 5, 0, 0);
    Map1_Click(t.game, 6, 0, 0);
    // The double click starts automatic throws, and stepping the clock plays them until the mode
    // leaves AutoThrows.
    Map1_DblClick(t.game, 6, 0, 0); // automatic throws
    while (t.s.currentMode == mode::AutoThrows) t.clock.step();
    ASSERT_EQ(t.s.currentMode, mode::WarWon);
    EXPECT_EQ(t.clock.interval(TimerId::Timer1), 1700);
    t.clock.step();
    EXPECT_EQ(t.s.currentMode, mode::VictoryShown);
    EXPECT_FALSE(t.timerOn(TimerId::Timer1));
    const auto owners = t.s.countryOwner;
    // With the program's own press set, a computer army's buttons would act; the refusals that
    // follow must come from the shown victory.
    t.s.boolAutoPressed = true;
    cmdAttack_Click(t.game);
    cmdMove_Click(t.game);
    cmdEnd_Click(t.game);
    Map1_Click(t.game, 5, 0, 0);
    tfRate5_Click(t.game);
    EXPECT_EQ(t.s.currentMode, mode::VictoryShown);
    EXPECT_EQ(t.s.playerTurn, 1);
    EXPECT_EQ(t.s.countryOwner, owners);
    EXPECT_EQ(t.s.transferNmbr, 9999);
}

TEST(SeeMission, AHumanSeesItsOwnMission) {
    RulesGame t;
    t.s.missionsOn = true;
    t.army(1).mission = 9;
    mnuMissionSee_Click(t.game);
    ASSERT_EQ(t.view.popUps.size(), 1u);
    EXPECT_EQ(t.view.popUps[0].second, t.s.missions[9].text);
}

TEST(SeeMission, SpiesGetTheSecretBoxFirstAndThenRandomAnswers) {
    RulesGame t;
    t.s.missionsOn = true;
    t.army(1).playerType = kSmartComputer;
    // Timer2 is running before the menu opens, so the check below shows it is handed back once the
    // box closes.
    t.clock.setInterval(TimerId::Timer2, 1600);
    t.clock.setEnabled(TimerId::Timer2, true);
    mnuMissionSee_Click(t.game);
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_EQ(t.dialogs.shown[0].title, t.game.phrases[196]);
    EXPECT_EQ(t.dialogs.shown[0].text, "The Red Army wants to keep the mission a secret!");
    EXPECT_TRUE(t.dialogs.shown[0].alignedRight);
    EXPECT_TRUE(t.timerOn(TimerId::Timer2)); // held while the box was open, then given back
    EXPECT_TRUE(t.view.popUps.empty());

    constexpr int kTries = 32000;
    for (int i = 0; i < kTries; ++i) mnuMissionSee_Click(t.game);
    std::map<std::string, int> seen;
    for (const auto& [title, text] : t.view.popUps) ++seen[title];
    // Answers with phrase 128 come as further secret dialogs rather than pop-ups, so their count
    // is every dialog after the first.
    seen[t.game.phrases[128]] = static_cast<int>(t.dialogs.shown.size()) - 1;
    const std::pair<int, double> expected[] = {
        {119, 1 / 2.0}, {121, 1 / 4.0}, {123, 1 / 8.0}, {125, 1 / 16.0}, {128, 1 / 16.0}};
    double chi2 = 0;
    // Chi-square over five outcomes: with 32000 tries phrase 119 is expected 16000 times and 125
    // and 128 2000 times each.
    for (auto [phrase, p] : expected) {
        const double e = p * kTries;
        const double o = seen[t.game.phrases[phrase]];
        chi2 += (o - e) * (o - e) / e;
    }
    EXPECT_LT(chi2, 18.47); // 4 degrees of freedom, 0.1% level
}

} // namespace
} // namespace tarkhal
