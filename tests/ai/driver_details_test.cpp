/*
 * Checks finer points of the computer driver on a game whose view records the checkpoint text the
 * driver sends to the test viewer. Each case builds a fresh ViewedGame, sets army 1's type and
 * mode, runs computerTimerTick and compares the resulting mode, Timer2's interval and the last
 * checkpoint. Other tests check the box shown by computerWantsToKeepGoing and that a turn whose
 * steps change nothing ends in a pass without losing units.
 */
#include "ai/computer_turn.h"
#include "ai_world.h"
#include "model/planner_map.h"
#include "model/world.h"
#include "rules/ai_interrupt.h"
#include "rules/unit_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkhal {
namespace {

// Keeps only the checkpoint text of the latest updateTestViewer call; the other arguments are
// ignored.
struct CheckpointView final : View {
    std::string last;
    void updateTestViewer(i16, i16, bool, bool, std::string_view checkpoint) override {
        last = checkpoint;
    }
};

struct ViewedGame : test::FakePorts<CheckpointView> {
    Game game{ports()};
    GameState& s = game.state;
    ViewedGame() {
        game.phrases.build(kEnglish);
        test::buildTestWorld(s);
        applyArmyNames(s, game.phrases);
        game.ai.boldness.fill(1.0f);
        exportMap(s, game.ai.map, random);
        // With the test viewer on, the driver reports its checkpoints to the view, which the cases
        // read back.
        game.cheats.testViewerOn = true;
        test::giveAll(s, 2, 2);
        // Army 1 holds Australia with a 30-unit stack on 40; army 2 holds every other country with
        // 2.
        test::give(s, 1, {{39, 5}, {40, 30}, {41, 2}, {42, 2}});
        s.players[2].playerType = kAverageComputer;
        s.playersAtWar = 2;
        s.playerTurn = 1;
        // The expected Timer2 intervals, 10 × 12 and 10, are built from these two speeds.
        s.playSpeed = 12;
        s.diceSpeed = 10;
    }
    // Units in hand count too, so units picked up for an attack and put back leave the total
    // unchanged.
    int units() const {
        int sum = s.pickUp;
        for (std::size_t c = 1; c <= kCountries; ++c) sum += s.countryScore[c];
        return sum;
    }
};

TEST(ComputerTurn, StepsSetTheirPaceAndTellTheTestViewer) {
    struct Case {
        const char* what;
        i16 type, mode;
        int interval; // Timer2 after the step; 0: not looked at
        const char* checkpoint;
        i16 modeAfter;
    };
    const Case cases[] = {
        {"attack pressed", kAverageComputer, mode::Idle, 10 * 12, "T2 mode 1 ",
         mode::ChooseDefender},
        {"placement", kAverageComputer, mode::Placing, 10 * 12, "T2 Mode2 ", mode::Idle},
        {"dice", kAverageComputer, mode::PickUp, 10, "", mode::Battle},
        {"pass", kAverageComputer, mode::ComputerPass, 0, "T2 mode 14a", mode::Placing},
        {"no army here", kHuman, mode::Placing, 0, "Who = 0 ", mode::Placing},
        {"attack again from the conquest", kAverageComputer, mode::CardPanel, 10 * 12,
         "T2 AutoGoAgain ", mode::Idle},
        {"the smart army moves on", kSmartComputer, mode::CardPanel, 0, "T2 mode 10x",
         mode::ChooseDestination},
    };
    for (const Case& c : cases) {
        ViewedGame g;
        g.s.players[1].playerType = c.type;
        g.s.currentMode = c.mode;
        g.s.playerValue = c.mode == mode::Placing ? 4 : 0;
        g.s.firstCountry = 40;        // 30 units behind the front
        if (c.mode == mode::PickUp) { // 5 units picked up from 39 against 30
            g.s.firstCountry = 30;
            g.s.secondCountry = 39;
            g.s.pickUp = 5;
        }
        // Set to 1 first, so a matching expected interval shows the step itself set Timer2.
        g.clock.setInterval(TimerId::Timer2, 1);
        computerTimerTick(g.game, g.game.ai);
        EXPECT_EQ(g.s.currentMode, c.modeAfter) << c.what;
        if (c.interval) {
            EXPECT_EQ(g.clock.interval(TimerId::Timer2), c.interval) << c.what;
        }
        // An empty checkpoint, as in the dice case, is not checked.
        if (*c.checkpoint) {
            EXPECT_EQ(g.view.last, c.checkpoint) << c.what;
        }
    }
}

TEST(ComputerTurn, StartTurnAgainIsRefusedWhileAComputerArmyIsWinning) {
    for (bool conquered : {false, true}) {
        ViewedGame g;
        g.s.players[1].playerType = kSmartComputer;
        g.s.boolIssueCard = conquered;
        g.clock.setInterval(TimerId::Timer2, 50);
        g.clock.setEnabled(TimerId::Timer2, true);
        // Only with a conquest this turn does it return true and show one right-aligned box, the
        // army's name followed by phrase 189; without one it returns false and shows nothing.
        EXPECT_EQ(computerWantsToKeepGoing(g.game), conquered);
        EXPECT_TRUE(g.clock.enabled(TimerId::Timer2)); // given back after the box
        ASSERT_EQ(g.dialogs.shown.size(), conquered ? 1u : 0u);
        if (conquered) {
            EXPECT_EQ(g.dialogs.shown[0].text, "The Red Army" + g.game.phrases[189]);
            EXPECT_EQ(g.dialogs.shown[0].title, g.game.phrases[196]);
            EXPECT_TRUE(g.dialogs.shown[0].alignedRight);
        }
    }
}

// A computer army that the rules refuse at every step passes once its steps
// have left the board as it was kStepsWithoutChange times: reinforcements for
// countries that are full, and an attack on no country with units picked up,
// which go back to the country they came from.
TEST(ComputerTurn, ATurnGoingNowhereEndsWithPass) {
    struct Case {
        const char* what;
        i16 type, mode;
    };
    const Case cases[] = {
        {"average, every country full", kAverageComputer, mode::Placing},
        {"smart, every country full", kSmartComputer, mode::Placing},
        {"average, no defender", kAverageComputer, mode::Battle},
        {"smart, no defender", kSmartComputer, mode::Battle},
    };
    for (const Case& c : cases) {
        ViewedGame g;
        g.s.players[1].playerType = c.type;
        g.s.currentMode = c.mode;
        if (c.mode == mode::Placing) {
            test::give(g.s, 1,
                       {{39, kMaxUnits}, {40, kMaxUnits}, {41, kMaxUnits}, {42, kMaxUnits}});
            g.s.playerValue = 6;
        } else {
            // No defender, and 4 units in hand from 39, which holds 5; passing returns them,
            // giving 9 and the same total.
            g.s.firstCountry = 0;
            g.s.secondCountry = 39;
            g.s.pickUp = 4;
        }
        const int before = g.units();
        int steps = 0;
        // Allows ten ticks beyond the bound so a turn that never passes still ends the loop and
        // fails the checks.
        while (g.s.playerTurn == 1 && steps <= kStepsWithoutChange + 10) {
            computerTimerTick(g.game, g.game.ai);
            ++steps;
        }
        EXPECT_EQ(g.s.playerTurn, 2) << c.what;
        EXPECT_LE(steps, kStepsWithoutChange + 1) << c.what;
        EXPECT_EQ(g.view.last, "T2 going nowhere, pass") << c.what;
        EXPECT_EQ(g.s.pickUp, 0) << c.what;
        EXPECT_EQ(g.units(), before) << c.what;
        EXPECT_EQ(g.s.countryScore[39], c.mode == mode::Placing ? kMaxUnits : 9) << c.what;
    }
}

} // namespace
} // namespace tarkhal
