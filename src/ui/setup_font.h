// The setup screen's fonts. The screen's "MS Sans Serif" is drawn with a sans
// serif font that is installed everywhere, condensed to come near the narrow
// original. The start-up benchmark's yardstick form uses them too.
#pragma once

#include <QFont>

namespace tarkhal {

inline constexpr double kControlPoints = 8.25;
inline constexpr double kFramePoints = 9.75;
inline constexpr double kNumberPoints = 12;

inline QFont uiFont(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(QFont::SemiCondensed);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace tarkhal
