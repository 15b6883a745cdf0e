// "Colour-blind palette" in the main window: it speaks the game's language,
// switches the map and the turn's colours at once and back exactly as they
// were, and is stored on closing and read at the next start.
#include "display/palette.h"
#include "window_fixture.h"

#include <QAction>
#include <QSettings>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WindowFixture;

void expectPalette(const GameState& s, const GameState& expected) {
    for (std::size_t a = 1; a <= kArmies; ++a) {
        EXPECT_EQ(s.players[a].color, expected.players[a].color) << "army " << a;
        EXPECT_EQ(s.players[a].displayColor, expected.players[a].displayColor) << "army " << a;
        EXPECT_EQ(s.players[a].shadeColor, expected.players[a].shadeColor) << "army " << a;
    }
}

TEST(ColourBlindPalette, SwitchesTheWarAtOnceAndBackAsItWas) {
    WindowFixture f;
    MainWindow& w = f.w();
    QAction* option = w.action("mnuColourBlind");
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isCheckable());
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(option->text(), QStringLiteral("Colour-blind &palette"));
    f.g().language = kItalian;
    f.g().applyLanguage();
    w.selectWords();
    EXPECT_EQ(option->text(), QStringLiteral("&Colori per daltonici"));
    // A board without a war stays bare.
    const QImage bare = w.renderer().map().copy();
    option->trigger();
    EXPECT_EQ(w.renderer().map(), bare);
    option->trigger();

    f.declareTwoArmyWar();
    const GameState standard = f.s();
    const QImage standardMap = w.renderer().map().copy();
    ASSERT_EQ(f.g().view().windowBackground(),
              standard.players[static_cast<std::size_t>(standard.playerTurn)].displayColor);

    option->trigger();
    EXPECT_TRUE(option->isChecked());
    GameState blind;
    applyPalette(blind, PaletteOptions{w.renderer().display3D(), false, false, false, true});
    expectPalette(f.s(), blind);
    // The whole map was painted afresh, and the border in the army's new colour.
    const QImage blindMap = w.renderer().map().copy();
    EXPECT_NE(blindMap, standardMap);
    w.renderer().refreshMap(f.s());
    EXPECT_EQ(w.renderer().map(), blindMap);
    EXPECT_EQ(f.g().view().windowBackground(),
              blind.players[static_cast<std::size_t>(f.s().playerTurn)].displayColor);

    option->trigger();
    EXPECT_FALSE(option->isChecked());
    expectPalette(f.s(), standard);
    EXPECT_EQ(f.s().countryColor, standard.countryColor);
    EXPECT_EQ(w.renderer().map(), standardMap);
    EXPECT_EQ(f.g().view().windowBackground(),
              standard.players[static_cast<std::size_t>(standard.playerTurn)].displayColor);
}

TEST(ColourBlindPalette, IsStoredOnClosingAndReadAtTheNextStart) {
    {
        WindowFixture f;
        f.w().action("mnuColourBlind")->trigger();
        test::ModalAnswerer quit; // "Do you really want to QUIT?"
        f.w().close();
        QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
        EXPECT_EQ(s.value("settings/supPersonal").toString(), QStringLiteral("28")); // 4 + 8 + 16
    }
    WindowFixture f({{"supPersonal", "28"}});
    EXPECT_TRUE(f.w().action("mnuColourBlind")->isChecked());
    EXPECT_TRUE(f.w().renderer().colourBlind());
    GameState blind;
    applyPalette(blind, PaletteOptions{f.w().renderer().display3D(), false, false, false, true});
    expectPalette(f.s(), blind);
}

} // namespace
} // namespace tarkhal
