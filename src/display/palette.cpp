// Palette tables of the map rendering.
#include "display/palette.h"

namespace tarkhal {

void applyPalette(GameState& state, const PaletteOptions& o) {
    auto set = [&](int a, Rgb color, Rgb display, Rgb shade, i16 texture) {
        PlayerRecord& p = state.players[static_cast<size_t>(a)];
        p.color = color;
        p.displayColor = display;
        p.shadeColor = shade;
        p.texture = texture;
        p.liteTexture = a == 2 || a == 4 || a == 6;
    };
    if (o.display3D) {
        set(1, rgb(255, 0, 0), rgb(255, 32, 32), 0, kReliefMain);
        set(2, o.greenOption ? rgb(0, 200, 0) : rgb(0, 245, 0),
            o.greenOption ? rgb(88, 200, 88) : rgb(88, 248, 88), 0, kReliefLite);
        set(3, rgb(0, 0, 255), rgb(0, 209, 255), rgb(223, 223, 223), kReliefMain);
        set(4, o.yellowOption ? rgb(249, 215, 0) : rgb(242, 242, 0),
            o.yellowOption ? rgb(249, 215, 0) : rgb(250, 242, 0), 0, kReliefLite);
        set(5, rgb(255, 0, 255), rgb(255, 24, 255), 0, kReliefMain);
        set(6, 0, o.grayOption ? rgb(140, 140, 140) : rgb(160, 160, 160),
            o.grayOption ? rgb(223, 223, 223) : 0, o.grayOption ? kReliefMain : kReliefGrey);
        return;
    }
    const Rgb flat[7] = {0,
                         rgb(255, 0, 0),
                         o.greenOption ? rgb(0, 255, 100) : rgb(0, 255, 0),
                         rgb(0, 255, 255),
                         o.yellowOption ? rgb(255, 255, 50) : rgb(255, 255, 0),
                         rgb(255, 0, 255),
                         rgb(192, 192, 192)};
    for (int a = 1; a <= kArmies; ++a) set(a, flat[a], flat[a], 0, kReliefMain);
}

Rgb borderColour(const GameState& state, i16 army, bool setupShowing, bool computerPlayer,
                 bool playedHere) {
    if (!state.borderShowsColor || setupShowing || computerPlayer || !playedHere) return kLightGrey;
    if (army < 1 || army > kArmies) return kLightGrey;
    return state.players[static_cast<size_t>(army)].displayColor;
}

} // namespace tarkhal
