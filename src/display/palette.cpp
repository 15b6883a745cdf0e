// Palette tables of the map rendering.
#include "display/palette.h"

namespace tarkhal {

namespace {

// An army of the colour-blind palette.
struct ColourBlindArmy {
    Rgb brush; // the 3D colour, tinted by the relief sheet
    ReliefSheet sheet;
    Rgb flat;    // the 2D colour: the brush as the relief shows it on average
    Rgb display; // panels, border and setup boxes: black text must read on it
    Rgb number;
};

// Chosen by measure (the palette table program): every two armies, and every
// army against the sea and the bare land, lie 18 CIEDE2000 apart or more for
// normal sight and under simulated deuteranopia, protanopia and tritanopia.
// The brushes on the lite sheet are multiples of 32: its lightening stays
// below 32 on most of the land, so the relief adds to the colour without
// breaking it up. Dark armies show lightened to CIELAB L 65 in the panels
// and carry white numbers; light ones carry black numbers.
constexpr ColourBlindArmy kColourBlind[kArmies] = {
    {rgb(160, 32, 0), kReliefLite, rgb(180, 53, 28), rgb(252, 115, 82), kWhite}, // red
    {rgb(0, 128, 96), kReliefLite, rgb(28, 153, 114), rgb(62, 178, 137), 0},     // green
    {rgb(0, 192, 224), kReliefLite, rgb(28, 215, 242), rgb(28, 215, 242), 0},    // blue
    {rgb(224, 160, 0), kReliefLite, rgb(242, 180, 28), rgb(242, 180, 28), 0},    // yellow
    {rgb(64, 0, 96), kReliefLite, rgb(88, 28, 114), rgb(200, 133, 226), kWhite}, // purple
    {0, kReliefMain, rgb(70, 70, 70), rgb(157, 157, 157), kWhite},               // gray
};

} // namespace

void applyPalette(GameState& state, const PaletteOptions& o) {
    auto set = [&](int a, Rgb color, Rgb display, Rgb shade, i16 texture) {
        PlayerRecord& p = state.players[static_cast<size_t>(a)];
        p.color = color;
        p.displayColor = display;
        p.shadeColor = shade;
        p.texture = texture;
        p.liteTexture = a == 2 || a == 4 || a == 6;
    };
    if (o.colourBlind) {
        for (int a = 1; a <= kArmies; ++a) {
            const ColourBlindArmy& k = kColourBlind[a - 1];
            set(a, o.display3D ? k.brush : k.flat, k.display, k.number,
                o.display3D ? k.sheet : kReliefMain);
        }
        return;
    }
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
