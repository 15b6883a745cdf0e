// The board set-up display paints the deal one country per tick, in deal order.
#include "setup/board_setup.h"

#include "support/fake_ports.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarkhal {
namespace {

struct PaintLog final : View {
    std::vector<std::pair<i16, Rgb>> painted;
    void paintCountry(i16 country, Rgb color) override { painted.emplace_back(country, color); }
};

TEST(BoardSetupTick, PaintsTheDealInOrderAndEndsAfterTheLastCountry) {
    test::FakePorts<PaintLog> t;
    Game game{t.ports()};
    GameState& s = game.state;
    for (i16 a = 1; a <= kArmies; ++a) s.players[a].color = rgb(a, 0, 0);
    for (i16 i = 1; i <= kCountries; ++i) {
        const i16 c = static_cast<i16>(kCountries + 1 - i); // reverse order
        s.dealOrder[i] = c;
        s.countryOwner[c] = static_cast<i16>((i - 1) / 7 + 1);
        s.countryColor[c] = kWhite;
    }
    s.dealStep = 1;
    for (int tick = 1; tick < kCountries; ++tick) EXPECT_FALSE(boardSetupTick(game)) << tick;
    EXPECT_TRUE(boardSetupTick(game));
    ASSERT_EQ(t.view.painted.size(), 42u);
    for (i16 i = 1; i <= kCountries; ++i) {
        const i16 c = s.dealOrder[i];
        EXPECT_EQ(t.view.painted[i - 1].first, c);
        EXPECT_EQ(t.view.painted[i - 1].second, s.players[s.countryOwner[c]].color);
        EXPECT_EQ(s.countryColor[c], s.players[s.countryOwner[c]].color);
    }
}

TEST(BoardSetupTick, StepsOutsideTheDealStillReachTheEnd) {
    // A stored war may carry any step and any order: no painting out of range, no endless display.
    test::TestGame t;
    t.game.state.dealOrder.fill(99);
    for (i16 start : {i16{-5}, i16{0}, i16{42}, i16{43}, i16{500}}) {
        t.game.state.dealStep = start;
        int ticks = 1;
        while (!boardSetupTick(t.game)) ASSERT_LT(++ticks, 100) << start;
    }
}

} // namespace
} // namespace tarkhal
