// A game on fake ports for the setup tests: a view that records what the
// setup asks for, the timers wired to their handlers, continents and missions built.
#pragma once

#include "model/world.h"
#include "setup/board_setup.h"
#include "setup/declare_war.h"
#include "setup/spinners.h"
#include "support/fake_ports.h"

#include <string>
#include <vector>

namespace tarkhal::test {

class SetupView final : public View {
  public:
    int updates = 0;
    std::string caption;
    Rgb background = kLightGrey;
    bool warCommands = true;
    int colorChanges = 0;
    std::vector<i16> painted;
    std::vector<EventPiece> pieces;

    void updateSetupScreen() override { ++updates; }
    void setWindowCaption(const std::string& text) override { caption = text; }
    void setWindowBackground(Rgb color) override { background = color; }
    Rgb windowBackground() const override { return background; }
    void enableWarCommands(bool on) override { warCommands = on; }
    void advancedChangeColor() override { ++colorChanges; }
    void paintCountry(i16 country, Rgb) override { painted.push_back(country); }
    void drawPiece(const EventPiece& piece) override { pieces.push_back(piece); }
};

struct SetupGame : FakePorts<SetupView> {
    Game game{ports()};
    SetupModel& m = game.setup;
    GameState& s = game.state;
    bool boardShown = false;

    explicit SetupGame(std::uint64_t seed = 1) {
        random.seed(seed);
        game.applyLanguage();
        buildContinents(s);
        buildMissions(s, game.phrases);
        for (std::size_t a = 1; a <= kArmies; ++a) s.players[a].color = rgb(int(a) * 40, 0, 0);
        clock.setHandler([this](TimerId id) {
            if (id == TimerId::Timer3) Timer3_Timer(game);
            if (id == TimerId::tmrFindCPUspeed) tmrFindCPUspeed_Timer(game);
            if (id == TimerId::Timer1 && s.currentMode == mode::BoardSetup &&
                boardSetupTick(game)) {
                clock.setEnabled(TimerId::Timer1, false);
                boardShown = true;
            }
        });
    }

    // A press and release on the upper (up) or lower half of spinner k.
    void click(int k, bool up) {
        pctUpDown_MouseDown(game, k, up ? 2 : 20);
        pctUpDown_MouseUp(game, k);
    }
    std::vector<i16> boxes() const { return {m.plrStrt.begin(), m.plrStrt.begin() + 6}; }
};

} // namespace tarkhal::test
