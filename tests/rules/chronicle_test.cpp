// The chronicle of a scripted war: placements summed per country, battles
// with their dice and losses, a conquest, a wipe-out, a card trade, a move,
// "Start turn again", a turn followed from another terminal, and the luck ledger.
#include "rules/card_panel.h"
#include "rules/chronicle_text.h"
#include "rules/luck_ledger.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "setup/war_commands.h"
#include "setup/war_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarkhal {
namespace {

using test::WarGame;

// Countries 11..14 with names; army 3 holds 14 alone, with one unit.
struct NamedWar : WarGame {
    NamedWar() {
        const char* names[] = {"Ashmoor", "Brennvale", "Corrin", "Dunmere"};
        for (i16 c = 11; c <= 14; ++c) {
            auto& name = s.countryRecords[static_cast<std::size_t>(c)].name;
            name.fill(' ');
            const std::string n = names[c - 11];
            std::copy(n.begin(), n.end(), name.begin());
        }
        own(14, 3, 1);
        s.players[3].startCountries = 1;
        link(11, 12);
    }
};

// The army before army 1 passes (army 3 would come after army 2), and army
// 1, a human here, begins its first chronicled turn.
struct ChronicledWar : NamedWar {
    ChronicledWar() {
        s.playerTurn = 6;
        game.chronicle.warBegins(s);
        cmdEnd_Click(game);
    }
    i16 owner(i16 c) const { return s.countryOwner[static_cast<std::size_t>(c)]; }
    std::vector<std::string> lines() const {
        return chronicleLines(game.chronicle, s, game.phrases);
    }
    // Picks up everything on `from` against `target` and throws the dice given.
    void attack(i16 target, i16 from, std::initializer_list<int> faces) {
        tfRateAll_Click(game);
        Map1_Click(game, target, 0, 0);
        Map1_Click(game, from, 0, 0);
        dice(faces);
        Map1_Click(game, target, 0, 0);
    }
};

TEST(Chronicle, TellsTheTurnOfAScriptedWar) {
    ChronicledWar t;
    ASSERT_EQ(t.s.playerTurn, 1);
    ASSERT_EQ(t.s.playerValue, 9);
    // Placing click by click, 12 twice, 11, then 12 again and the rest on Brennvale.
    for (i16 c : {i16{12}, i16{12}, i16{11}, i16{12}}) Map1_Click(t.game, c, 0, 0);
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0);
    t.attack(13, 12, {6, 6, 3, 6, 2}); // the first comparison is a tie: one each
    t.dice({6, 5, 4, 1});              // the defender's last unit throws one die
    Map1_Click(t.game, 13, 0, 0);
    ASSERT_EQ(t.owner(13), 1);
    t.attack(14, 13, {5, 5, 1, 4}); // army 3's last country
    ASSERT_EQ(t.owner(14), 1);
    // Three cards traded in.
    t.army(1).cards = {0, 1, 1, 1};
    for (std::size_t slot : {1, 2, 3}) t.army(1).cardKeep[slot] = false;
    const i16 before = t.s.playerValue;
    cmdExchange_Click(t.game);
    ASSERT_EQ(t.s.playerValue, before + 4);

    EXPECT_EQ(t.lines(),
              (std::vector<std::string>{
                  "Turn 1: The Red Army",
                  "The Red Army places 8 units on Brennvale.",
                  "The Red Army places 1 unit on Ashmoor.",
                  "The Red Army attacks Corrin (The Green Army) from Brennvale: 6 6 3 against 6 2; "
                  "the attacker loses 1, the defender 1.",
                  "The Red Army attacks Corrin (The Green Army) from Brennvale: 6 5 4 against 1; "
                  "the attacker loses 0, the defender 1.",
                  "The Red Army conquers Corrin from The Green Army and moves in 9 units.",
                  "The Red Army attacks Dunmere (The Blue Army) from Corrin: 5 5 1 against 4; "
                  "the attacker loses 0, the defender 1.",
                  "The Red Army conquers Dunmere from The Blue Army and moves in 8 units.",
                  "The Blue Army is wiped out by The Red Army.",
                  "The Red Army trades three cards for 4 units.",
              }));
}

TEST(Chronicle, StartTurnAgainMarksWhatWasTakenBack) {
    ChronicledWar t;
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0);
    t.attack(13, 12, {6, 6, 6, 1, 1});
    ASSERT_EQ(t.owner(13), 1);
    mnuOptUndo_Click(t.game);
    ASSERT_EQ(t.owner(13), 2);
    EXPECT_EQ(
        t.lines(),
        (std::vector<std::string>{
            "Turn 1: The Red Army",
            "[taken back] The Red Army places 9 units on Brennvale.",
            "[taken back] The Red Army attacks Corrin (The Green Army) from Brennvale: 6 6 6 "
            "against 1 "
            "1; the attacker loses 0, the defender 2.",
            "[taken back] The Red Army conquers Corrin from The Green Army and moves in 11 units.",
            "The Red Army starts the turn again: the lines marked taken back were undone.",
            "Turn 1: The Red Army",
        }));
    // The taken-back throw is out of the ledger; the same turn stands once in the charts.
    EXPECT_EQ(luckOf(t.game.chronicle)[1].throws, 0);
    ASSERT_EQ(t.game.chronicle.standings().size(), 1u);
    EXPECT_EQ(t.game.chronicle.standings().back().turn, 0);
    EXPECT_EQ(t.game.chronicle.standings().back().countries[1], 12);
}

TEST(Chronicle, MovesAreSummedAndItalianReadsAsItalian) {
    ChronicledWar t;
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0);
    cmdMove_Click(t.game);
    tfRate1_Click(t.game);
    for (i16 c : {i16{11}, i16{12}, i16{12}})
        Map1_Click(t.game, c, 0, 0); // destination 11, from 12, once more
    t.game.language = kItalian;
    t.game.applyLanguage();
    const auto lines = t.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Turno 1: Armate rosse");
    EXPECT_EQ(lines[2], "Armate rosse spostano 2 unità da Brennvale a Ashmoor.");
}

// A turn played at another terminal arrives as a new board: the chronicle
// tells the conquest, the wipe-out and the units it sees, then the next turn.
TEST(Chronicle, FollowsATurnPlayedElsewhere) {
    NamedWar t;
    Chronicle& c = t.game.chronicle;
    c.follow(t.s); // the first board seen: nothing to tell
    EXPECT_TRUE(c.entries().empty());
    t.own(13, 2, 6);
    t.own(13, 2, 9);
    t.own(14, 2, 2);
    c.follow(t.s);
    t.s.playerTurn = 1;
    c.follow(t.s);
    EXPECT_EQ(chronicleLines(c, t.s, t.game.phrases),
              (std::vector<std::string>{
                  "Corrin (The Green Army): +7 units.",
                  "The Green Army conquers Dunmere from The Blue Army and moves "
                  "in 2 units.",
                  "The Blue Army is wiped out by The Green Army.", "Turn 1: The Red Army"}));
}

TEST(Chronicle, OddsLineWhileAnAttackIsSetUp) {
    ChronicledWar t;
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0);
    EXPECT_EQ(oddsLine(t.s, t.game.phrases), "");
    Map1_Click(t.game, 13, 0, 0);
    EXPECT_EQ(oddsLine(t.s, t.game.phrases), ""); // no units picked up yet
    tfRate1_Click(t.game);
    Map1_Click(t.game, 12, 0, 0); // one unit against two
    EXPECT_EQ(
        oddsLine(t.s, t.game.phrases),
        "Attack on Corrin with 1 against 2: conquest 10.2%, expected losses 0.90 (attacker) and "
        "0.35 (defender).");

    t.game.language = kItalian; // Italian writes decimals with a comma
    t.game.applyLanguage();
    EXPECT_EQ(oddsLine(t.s, t.game.phrases),
              "Attacco a Corrin con 1 contro 2: conquista 10,2%, perdite attese 0,90 "
              "(attaccante) e 0,35 (difensore).");

    // One unit lost reads in the singular.
    t.dice({1, 6, 6});
    Map1_Click(t.game, 13, 0, 0);
    EXPECT_EQ(luckLines(t.game.chronicle, t.s, t.game.phrases),
              (std::vector<std::string>{
                  "Armate rosse: 1 unità persa in battaglia, 0,8 attese: come previsto.",
                  "Armate verdi: 0 unità perse in battaglia, 0,2 attese: come previsto."}));
    t.game.language = kEnglish;
    t.game.applyLanguage();
    EXPECT_EQ(luckLines(t.game.chronicle, t.s, t.game.phrases),
              (std::vector<std::string>{
                  "The Red Army: lost 1 unit in battle, 0.8 expected: as expected.",
                  "The Green Army: lost 0 units in battle, 0.2 expected: as expected."}));
}

// One die against one: the attacker loses with 0.59, a loss of variance 0.59 x 0.41.
TEST(LuckLedger, CountsBothSidesOfAThrowAgainstItsOdds) {
    const ChronicleEntry throw1{.kind = ChronicleEntry::Battle,
                                .army = 1,
                                .other = 2,
                                .attackUnits = 1,
                                .defendUnits = 1,
                                .attackerLoss = 1};
    const Luck a = attackerLuck(throw1), d = defenderLuck(throw1);
    EXPECT_DOUBLE_EQ(a.lost, 1);
    EXPECT_NEAR(a.expected, 0.59, 1e-12);
    EXPECT_NEAR(a.variance, 0.59 * 0.41, 1e-12);
    EXPECT_DOUBLE_EQ(d.lost, 0);
    EXPECT_NEAR(d.expected, 0.41, 1e-12);

    struct Case {
        double lost, expected, variance;
        Luck::Verdict verdict;
    } cases[] = {
        {10, 20, 25, Luck::Lucky},      // two deviations fewer
        {11, 20, 25, Luck::AsExpected}, // 1.8 fewer
        {30, 20, 25, Luck::Unlucky},    // two more
        {0, 0, 0, Luck::AsExpected},    // no throw
    };
    for (const Case& c : cases)
        EXPECT_EQ((Luck{.lost = c.lost, .expected = c.expected, .variance = c.variance}.verdict()),
                  c.verdict)
            << c.lost;
}

} // namespace
} // namespace tarkhal
