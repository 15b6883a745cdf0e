// Two human armies at one computer play several turns through the real main
// window, by clicks on the map, the transfer rates and the turn buttons, with
// the state checked after every step.
#include "ui/card_panel.h"
#include "ui/dice_panel.h"
#include "ui/info_panel.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QDir>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <numeric>

namespace tarkhal {
namespace {

using test::click;
using test::frontOf;
using test::ModalAnswerer;
using test::WindowFixture;

int totalUnits(const GameState& s, int army) {
    int total = 0;
    for (std::size_t c = 1; c <= kCountries; ++c)
        if (s.countryOwner[c] == army) total += s.countryScore[c];
    return total;
}

QString infoText(MainWindow& w) {
    return w.infoPanel()->lines().join(QLatin1Char('|'));
}

// Saves the window for the documentation when TARKHAL_SHOTS is set.
void saveShot(QWidget& w, const char* name) {
    const QString folder = qEnvironmentVariable("TARKHAL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    for (auto* bar : w.findChildren<QScrollBar*>()) bar->setValue(0); // the banner in sight
    w.grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
}

TEST(BoardWar, TwoHumanArmiesPlayTurnsByClicksAndButtons) {
    ModalAnswerer answerer;
    WindowFixture f;
    MainWindow& w = f.w();
    GameState& s = f.s();
    f.declareTwoArmyWar();
    ASSERT_EQ(s.currentMode, mode::Placing);
    ASSERT_EQ(s.playerTurn, 1);
    EXPECT_TRUE(w.bannerShown());
    EXPECT_TRUE(infoText(w).contains(QStringLiteral("You have")));

    // Turn 1, Red: three units one at a time, then the rest at once with "ALL".
    const auto [from, target] = frontOf(s, 1);
    ASSERT_NE(from, 0);
    const i16 reinforcements = s.playerValue;
    ASSERT_GE(reinforcements, 4);
    const i16 before = s.countryScore[from];
    for (int i = 1; i <= 3; ++i) {
        f.clickCountry(from);
        EXPECT_EQ(s.countryScore[from], before + i);
        EXPECT_EQ(s.playerValue, reinforcements - i);
    }
    w.transferPanel()->button(6)->click();
    EXPECT_EQ(s.transferNmbr, 9999);
    f.clickCountry(from);
    EXPECT_EQ(s.countryScore[from], before + reinforcements);
    EXPECT_EQ(s.playerValue, 0);
    EXPECT_EQ(s.currentMode,
              mode::ChooseDefender); // a human army attacks as soon as its units are placed
    EXPECT_TRUE(w.cmdAttack()->isEnabled());
    EXPECT_TRUE(infoText(w).contains(QStringLiteral("<Click defending country>")));

    // A click on the sea does nothing; a click on the defender, then on the
    // attacking country, picks up all units but one.
    click(f.map(), {400, 560});
    EXPECT_EQ(s.currentMode, mode::ChooseDefender);
    f.clickCountry(target);
    EXPECT_EQ(s.currentMode, mode::ChooseAttacker);
    EXPECT_EQ(s.firstCountry, target);
    const i16 attackers = s.countryScore[from];
    f.clickCountry(from);
    EXPECT_EQ(s.currentMode, mode::PickUp);
    EXPECT_EQ(s.pickUp, attackers - 1);
    EXPECT_EQ(s.countryScore[from], 1);

    // Every click on the defender throws once and costs the two sides one or
    // two units in all, until the country falls or the attackers are gone.
    const int redBefore = totalUnits(s, 1), greenBefore = totalUnits(s, 2);
    int throws = 0;
    while (s.firstCountry == target && s.countryOwner[target] == 2 && s.pickUp > 0 && throws < 60) {
        const int lossesBefore =
            (redBefore - totalUnits(s, 1) - s.pickUp) + (greenBefore - totalUnits(s, 2));
        f.clickCountry(target);
        ++throws;
        const int losses =
            (redBefore - totalUnits(s, 1) - s.pickUp) + (greenBefore - totalUnits(s, 2));
        if (s.countryOwner[target] == 2) {
            EXPECT_GE(losses - lossesBefore, 1);
            EXPECT_LE(losses - lossesBefore, 2);
        }
        EXPECT_GT(w.dicePanel()->shown()[1], 0);
        EXPECT_GT(w.dicePanel()->shown()[4], 0);
    }
    ASSERT_GT(throws, 0);
    const bool conquered = s.countryOwner[target] == 1;
    EXPECT_EQ(s.currentMode, mode::ChooseDefender);
    if (conquered) {
        EXPECT_TRUE(s.boolIssueCard);
        EXPECT_EQ(s.countryColor[target], s.players[1].color);
    }
    saveShot(w, "war_turn1.png");

    // Move ends the attacks for this turn; Pass hands the turn to Green.
    w.cmdMove()->click();
    EXPECT_EQ(s.currentMode, mode::ChooseDestination);
    EXPECT_FALSE(w.cmdAttack()->isEnabled());
    w.cmdAttack()->click();
    EXPECT_EQ(s.currentMode, mode::ChooseDestination);
    w.cmdEnd()->click();
    EXPECT_EQ(s.playerTurn, 2);
    EXPECT_EQ(s.currentMode, mode::Placing);
    EXPECT_EQ(w.transferPanel()->selected(), 1);
    EXPECT_EQ(s.players[1].cards[1] != 0, conquered);
    EXPECT_TRUE(infoText(w).startsWith(QStringLiteral("The Green Army")));

    // Turn 2, Green: a double click places two units at once.
    const auto [greenFrom, greenTarget] = frontOf(s, 2);
    ASSERT_NE(greenFrom, 0);
    const i16 greenValue = s.playerValue;
    const i16 greenBefore2 = s.countryScore[greenFrom];
    f.doubleClickCountry(greenFrom);
    EXPECT_EQ(s.countryScore[greenFrom], greenBefore2 + std::min<int>(2, greenValue));
    while (s.playerValue > 0) f.clickCountry(greenFrom);
    EXPECT_EQ(s.currentMode, mode::ChooseDefender);
    EXPECT_EQ(s.countryScore[greenFrom], greenBefore2 + greenValue);
    w.cmdEnd()->click();

    // Turn 3, Red again: its card, if it won one, lies face up in the card panel.
    EXPECT_EQ(s.playerTurn, 1);
    EXPECT_EQ(s.currentMode, mode::Placing);
    if (conquered) {
        const auto shown = w.cardPanel()->shownCard(1);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown, cardFace(s.players[1].cards[1], true));
    }
    const auto [redFrom, redTarget] = frontOf(s, 1);
    while (s.playerValue > 0) f.clickCountry(redFrom);
    f.clickCountry(redTarget);
    f.clickCountry(redFrom);
    if (s.currentMode == mode::PickUp) f.clickCountry(redTarget);
    EXPECT_TRUE(s.currentMode == mode::ChooseDefender || s.currentMode == mode::Battle ||
                s.currentMode == mode::Withdraw);
    saveShot(w, "war_in_progress.png");
    // Every country is still held by one of the two armies, with at least one unit.
    for (std::size_t c = 1; c <= kCountries; ++c) {
        EXPECT_TRUE(s.countryOwner[c] == 1 || s.countryOwner[c] == 2) << c;
        EXPECT_GE(s.countryScore[c], 1) << c;
    }
}

} // namespace
} // namespace tarkhal

namespace tarkhal {
namespace {

TEST(BoardWar, TheVictoryIsDissolvedOntoTheMapOnce) {
    ModalAnswerer answerer;
    WindowFixture f;
    MainWindow& w = f.w();
    GameState& s = f.s();
    f.declareTwoArmyWar();
    ASSERT_EQ(s.currentMode, mode::Placing);
    const QImage before = w.renderer().map().copy();
    s.winText = "The Red Army has WON THE GAME!";
    s.currentMode = mode::WarWon;
    f.g().hooks.startVictoryDisplay(f.g());
    EXPECT_EQ(s.currentMode, mode::VictoryShown);
    EXPECT_TRUE(s.victoryShown);
    EXPECT_FALSE(f.g().ports().timers.enabled(TimerId::Timer1));
    EXPECT_FALSE(f.g().ports().timers.enabled(TimerId::Timer2));
    // Black dots of the victory picture land 200 pixels right and down.
    int blackened = 0;
    for (int y = 200; y < 312; ++y)
        for (int x = 200; x < 711; ++x)
            if (before.pixel(x, y) != w.renderer().map().pixel(x, y)) ++blackened;
    EXPECT_GT(blackened, 100);
    EXPECT_TRUE(w.infoPanel()->lines().join(QLatin1Char(' ')).contains(QStringLiteral("WON")));
    // A second call finds the display shown and changes nothing.
    const QImage after = w.renderer().map().copy();
    f.g().hooks.startVictoryDisplay(f.g());
    EXPECT_EQ(after, w.renderer().map());
}

} // namespace
} // namespace tarkhal
