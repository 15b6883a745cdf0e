// The generated world for the display tests: the country data file and the
// map pictures as the build wrote them beside the executables.
#pragma once

#include "model/country_data.h"
#include "model/game_state.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace tarkhal::test {

inline QString binPath(const char* name) {
    return QString::fromUtf8(TARKHAL_BIN_DIR) + QStringLiteral("/") + QString::fromLatin1(name);
}

inline GameState loadedWorld() {
    GameState state;
    EXPECT_TRUE(loadCountryData(std::string(TARKHAL_BIN_DIR) + "/" + kCountryDataFile, state));
    return state;
}

inline QImage picture(const char* name) {
    return QImage(binPath(name)).convertToFormat(QImage::Format_RGB32);
}

// Whether map pixel (x, y) belongs to country c's shape on the mask sheet.
inline bool onShape(const GameState& s, const QImage& mask, int c, int x, int y) {
    const CountryRecord& r = s.countryRecords[static_cast<size_t>(c)];
    if (x < r.mapX || y < r.mapY || x >= r.mapX + r.width || y >= r.mapY + r.height) return false;
    const int sx = r.sheetX + x - r.mapX, sy = r.sheetY + y - r.mapY;
    return mask.valid(sx, sy) && (mask.pixel(sx, sy) & 0xFFFFFFu) == 0xFFFFFFu;
}

} // namespace tarkhal::test
