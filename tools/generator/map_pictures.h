// The pictures made from the world layout: the map background, the mask
// sheet, the three relief sheets and the continent map window's picture.
#pragma once

#include "layout.h"

#include <QImage>

namespace mapgen {

// Names a sea lane too short to show a dot in error.
QImage drawBackground(const World& world, const Layout& layout, std::string& error);
QImage drawMask(const Layout& layout);

enum class Relief { Main, Lite, Grey };
// Relief sheets are combined as colour OR NOT relief: a white pixel leaves
// the army colour as it is and darker pixels lighten it.
QImage drawRelief(const World& world, const Layout& layout, Relief kind);

QImage drawContinentMap(const World& world, const Layout& layout);

// Checks that the sea labels stand on pure sea blue in the finished background.
bool checkSeaLabels(const World& world, const Layout& layout, const QImage& background,
                    std::string& error);

} // namespace mapgen
