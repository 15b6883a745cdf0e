// A whole human turn with the keyboard alone, through the real main window:
// a card trade, placing, an attack to a conquest, a move and the pass. The
// keys go where the window sends them: to the widget that has the focus.
#include "display/country_focus.h"
#include "ui/card_panel.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace tarkhal {
namespace {

using test::ModalAnswerer;
using test::WindowFixture;

QWidget* mainWindow = nullptr;

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Without a window manager nobody hands the window the keyboard back when
    // a widget that had it goes away; a player's desktop does.
    if (!QApplication::activeWindow()) {
        mainWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = QApplication::activeWindow(); // nothing focused yet
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(k), modifiers);
}

// A mnemonic (Alt and a letter): the button it names is pressed a moment
// later, as it shows itself pressed, and takes the focus.
void mnemonic(int k) {
    key(k, Qt::AltModifier);
    QTest::qWait(200);
}

// Tab until the widget has the focus; false when Tab never reaches it.
bool tabTo(QWidget* widget) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != widget; ++i) key(Qt::Key_Tab);
    return QApplication::focusWidget() == widget;
}

// The arrow keys that lead the focus mark from one country to another,
// found over the same ways the map offers.
std::vector<Qt::Key> arrowsBetween(const GameState& s, i16 from, i16 to) {
    static constexpr std::array<std::pair<Qt::Key, std::array<int, 2>>, 4> arrows{{
        {Qt::Key_Left, {-1, 0}},
        {Qt::Key_Right, {1, 0}},
        {Qt::Key_Up, {0, -1}},
        {Qt::Key_Down, {0, 1}},
    }};
    std::map<i16, std::pair<i16, Qt::Key>> cameFrom{{from, {0, Qt::Key_unknown}}};
    std::vector<i16> queue{from};
    for (std::size_t at = 0; at < queue.size() && !cameFrom.count(to); ++at)
        for (const auto& [k, d] : arrows) {
            const i16 next = countryInDirection(s, queue[at], d[0], d[1]);
            if (next == 0 || cameFrom.count(next)) continue;
            cameFrom[next] = {queue[at], k};
            queue.push_back(next);
        }
    std::vector<Qt::Key> keys;
    for (i16 c = to; c != from && cameFrom.count(c); c = cameFrom[c].first)
        keys.insert(keys.begin(), cameFrom[c].second);
    return keys;
}

struct KeyboardPlayer {
    MainWindow& w;
    const GameState& s;
    void goTo(i16 country) {
        if (w.keyboardCountry() == 0) key(Qt::Key_Right); // the first arrow marks a country
        for (Qt::Key k : arrowsBetween(s, w.keyboardCountry(), country)) key(k);
        ASSERT_EQ(w.keyboardCountry(), country);
    }
    void clickOn(i16 country, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        goTo(country);
        key(Qt::Key_Return, modifiers);
    }
};

TEST(KeyboardTurn, AWholeHumanTurnWithKeysOnly) {
    ModalAnswerer answerer;
    WindowFixture f;
    MainWindow& w = f.w();
    GameState& s = f.s();
    f.declareTwoArmyWar();
    ASSERT_EQ(s.currentMode, mode::Placing);
    ASSERT_EQ(s.playerTurn, 1);
    mainWindow = &w;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Red holds a set of three cards and an overwhelming army on one front.
    const auto [from, target] = test::frontOf(s, 1);
    ASSERT_NE(from, 0);
    s.countryScore[static_cast<std::size_t>(from)] = 40;
    s.countryScore[static_cast<std::size_t>(target)] = 1;
    s.players[1].cards = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    w.setReshuffleNoticeOn(false); // the cards given by hand need no notice
    KeyboardPlayer player{w, s};

    // The card trade: Tab to the card panel, Space opens it, the arrows and
    // Space choose the three cards, and Tab reaches "Exchange".
    ASSERT_TRUE(tabTo(w.cardPanel()));
    key(Qt::Key_Space);
    ASSERT_EQ(s.currentMode, mode::CardPanel);
    for (int slot = 1; slot <= 3; ++slot) {
        if (!s.players[1].cardKeep[static_cast<std::size_t>(slot)]) {
            key(Qt::Key_Right);
            continue; // already chosen by the click that opened the panel
        }
        key(Qt::Key_Space);
        key(Qt::Key_Right);
    }
    const i16 beforeTrade = s.playerValue;
    ASSERT_TRUE(tabTo(w.cmdExchange()));
    key(Qt::Key_Space);
    EXPECT_GT(s.playerValue, beforeTrade) << "the trade brought units";
    EXPECT_EQ(s.players[1].cards[1], 0);

    // Placing: the map takes the focus, Alt+L chooses "ALL", Return places.
    ASSERT_TRUE(tabTo(w.mapWidget()));
    mnemonic(Qt::Key_L);
    EXPECT_EQ(s.transferNmbr, 9999);
    ASSERT_TRUE(tabTo(w.mapWidget()));
    const i16 placed = s.playerValue;
    player.clickOn(from);
    EXPECT_EQ(s.playerValue, 0);
    EXPECT_EQ(s.countryScore[static_cast<std::size_t>(from)], 40 + placed);
    EXPECT_EQ(s.currentMode, mode::ChooseDefender);
    EXPECT_TRUE(w.mapWidget()->accessibleName().startsWith(
        QString::fromStdString(s.countryRecords[static_cast<std::size_t>(from)].trimmedName())));

    // The attack: the defender, the attacker, then Shift+Return throws until
    // the battle ends.
    player.clickOn(target);
    EXPECT_EQ(s.currentMode, mode::ChooseAttacker);
    player.clickOn(from);
    EXPECT_EQ(s.currentMode, mode::PickUp);
    player.clickOn(target, Qt::ShiftModifier);
    test::runEventsUntil([&] { return s.countryOwner[static_cast<std::size_t>(target)] == 1; });
    ASSERT_EQ(s.countryOwner[static_cast<std::size_t>(target)], 1) << "the country fell";
    EXPECT_TRUE(s.boolIssueCard);

    // The move: Alt+M, then the destination and the source, which sends one
    // unit back to the country the attack came from.
    const i16 fromUnits = s.countryScore[static_cast<std::size_t>(from)];
    mnemonic(Qt::Key_M);
    EXPECT_EQ(s.currentMode, mode::ChooseDestination);
    mnemonic(Qt::Key_1);
    EXPECT_EQ(s.transferNmbr, 1);
    ASSERT_TRUE(tabTo(w.mapWidget()));
    player.clickOn(from);
    EXPECT_EQ(s.currentMode, mode::ChooseSource);
    player.clickOn(target);
    EXPECT_EQ(s.countryScore[static_cast<std::size_t>(from)], fromUnits + 1);

    // The pass: Alt+P hands the turn to Green, with Red's new card.
    mnemonic(Qt::Key_P);
    EXPECT_EQ(s.playerTurn, 2);
    EXPECT_NE(s.players[1].cards[1], 0);
}

} // namespace
} // namespace tarkhal
