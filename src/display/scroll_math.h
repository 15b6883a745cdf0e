// The arithmetic of the map frame: how the window's size lays out the frame
// and its scroll bars, and the auto-scroll step near an edge. Plain numbers,
// so that the rules of the layout can be checked without a window.
#pragma once

namespace tarkhal {

constexpr int kMaxInnerWidth = 800;
constexpr int kMaxInnerHeight = 562;
constexpr int kAutoScrollMargin = 40;

struct FrameLayout {
    bool apply = false; // false: the window is too small to lay out
    int frameLeft = 24, frameTop = 0, frameWidth = 0, frameHeight = 0;
    int hMaximum = 0, vMaximum = 0;
    bool hVisible = false, vVisible = false;
};

// Form_Resize: the frame Picture1 in a window of inner size w x h with the
// tool box taking toolboxHeight, for the given scroll bar thicknesses and map
// size. The frame grows no larger than 800 x 562, or with `grow` takes the
// whole window, where the board is zoomed to fill it.
FrameLayout formResize(int innerWidth, int innerHeight, int toolboxHeight, int vScrollWidth,
                       int hScrollHeight, int mapWidth, int mapHeight, bool grow = false);

// The scroll bars of a laid-out frame for what they scroll: at zoom 1 the
// map less the sea beyond its land, 90 pixels at the right and 80 below.
void scrollOver(FrameLayout& layout, int extentWidth, int extentHeight);
constexpr int kSeaBeyondRight = 90, kSeaBeyondBottom = 80;

// One step of auto scroll along an axis: 10 pixels towards the pointer when it
// lies within nearMargin of the frame's near edge or farMargin of its far
// edge, kept within minimum..maximum; the value unchanged otherwise.
int autoScrollStep(int pointer, int value, int frameExtent, int nearMargin, int farMargin,
                   int minimum, int maximum);

// Twips, 1440 to the inch, in pixels at dpi dots per inch.
constexpr int twipsToPixels(int twips, int dpi) {
    return twips * dpi / 1440;
}

// The play panels keep their distance from the bottom of the frame.
struct PlayPanelTops {
    int info, transfer, attack, move, pass;
};
constexpr PlayPanelTops playPanelTops(int frameHeight) {
    return {frameHeight - 113, frameHeight - 257, frameHeight - 233, frameHeight - 193,
            frameHeight - 153};
}

} // namespace tarkhal
