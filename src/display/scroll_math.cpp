#include "display/scroll_math.h"

#include <algorithm>

namespace tarkhal {

FrameLayout formResize(int innerWidth, int innerHeight, int toolboxHeight, int vScrollWidth,
                       int hScrollHeight, int mapWidth, int mapHeight) {
    FrameLayout l;
    if (innerWidth < 200 || innerHeight < 200) return l;
    l.apply = true;
    const int h = std::min(innerHeight, kMaxInnerHeight);
    const int w = std::min(innerWidth, kMaxInnerWidth);
    l.frameTop = toolboxHeight;
    l.frameWidth = w - vScrollWidth - 24;
    l.frameHeight = h - hScrollHeight - toolboxHeight;
    l.hMaximum = std::max(0, mapWidth - l.frameWidth - 90);
    l.vMaximum = std::max(0, mapHeight - l.frameHeight - 80);
    l.vVisible = mapHeight - 80 > l.frameHeight;
    l.hVisible = mapWidth - 90 > l.frameWidth;
    return l;
}

int autoScrollStep(int pointer, int value, int frameExtent, int nearMargin, int farMargin,
                   int minimum, int maximum) {
    if (pointer < value + nearMargin) return std::max(value - 10, minimum);
    if (pointer - value > frameExtent - farMargin) return std::min(value + 10, maximum);
    return value;
}

} // namespace tarkhal
