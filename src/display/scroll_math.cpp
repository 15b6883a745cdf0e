/*
 * Turns the window's inner size into the map frame's place and size, then sets the scroll bars
 * from what is left to scroll. autoScrollStep moves a scroll value 10 pixels when the pointer
 * nears an edge.
 */
#include "display/scroll_math.h"

#include <algorithm>

namespace tarkhal {

FrameLayout formResize(int innerWidth, int innerHeight, int toolboxHeight, int vScrollWidth,
                       int hScrollHeight, int mapWidth, int mapHeight, bool grow) {
    FrameLayout l;
    // Below 200 either way, the layout comes back with apply false and every other field at its
    // default.
    if (innerWidth < 200 || innerHeight < 200) return l;
    l.apply = true;
    const int h = grow ? innerHeight : std::min(innerHeight, kMaxInnerHeight);
    const int w = grow ? innerWidth : std::min(innerWidth, kMaxInnerWidth);
    l.frameTop = toolboxHeight;
    // Example: inner size 1000 x 700, tool box 40, bars 17 thick. Then w is 800, frameWidth is
    // 800-17-24 = 759 and frameHeight is 562-17-40 = 505.
    l.frameWidth = w - vScrollWidth - 24;
    l.frameHeight = h - hScrollHeight - toolboxHeight;
    scrollOver(l, mapWidth - kSeaBeyondRight, mapHeight - kSeaBeyondBottom);
    return l;
}

void scrollOver(FrameLayout& l, int extentWidth, int extentHeight) {
    // A 1000 x 700 map scrolls over 910 x 620, which gives maxima of 151 and 115 for the frame
    // above, with both bars shown.
    l.hMaximum = std::max(0, extentWidth - l.frameWidth);
    l.vMaximum = std::max(0, extentHeight - l.frameHeight);
    l.vVisible = extentHeight > l.frameHeight;
    l.hVisible = extentWidth > l.frameWidth;
}

int autoScrollStep(int pointer, int value, int frameExtent, int nearMargin, int farMargin,
                   int minimum, int maximum) {
    if (pointer < value + nearMargin) return std::max(value - 10, minimum);
    if (pointer - value > frameExtent - farMargin) return std::min(value + 10, maximum);
    return value;
}

} // namespace tarkhal
