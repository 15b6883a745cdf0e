/*
 * Loads the six panel sheets from a folder at density 1 or 2, where any density but 2 counts as 1,
 * and tells where each die, card and small card lies in them. A missing file is named in missing
 * and replaced by a plain picture of the sheet's logical size scaled to the density. Every
 * picture's device pixel ratio is set to the density, so it paints at its logical size. load() can
 * run again for another folder or density and starts the missing list afresh, and the placement
 * helpers clamp any out-of-range argument to the nearest face or slot.
 */
#include "display/panel_pictures.h"

#include "display/picture_file.h"

#include <QDir>

#include <algorithm>

namespace tarkhal {

PanelPictures::PanelPictures(const QString& folder, int d) {
    load(folder, d);
}

void PanelPictures::load(const QString& folder, int d) {
    density = d == 2 ? 2 : 1;
    missing.clear();
    const QDir dir(folder);
    auto load = [&](const char* name, int w, int h, QRgb fill) {
        const QString file = pictureAtDensity(QString::fromLatin1(name), density);
        QImage image = readPicture(dir.filePath(file));
        if (image.isNull()) {
            missing << file;
            image = filledPicture(w * density, h * density, fill);
        }
        image.setDevicePixelRatio(density);
        return image;
    };
    diceCards = load("pctDiceCards.bmp", 264, 261, 0xFFC0C0C0u);
    smallCards = load("pctSmallCards.bmp", 125, 46, 0xFFC0C0C0u);
    banner = load("pctBanner.bmp", 728, 61, 0xFF202050u);
    diceGround = load("pctDiceGround.bmp", 141, 80, 0xFF2E6B2Eu);
    cardsGround = load("pctCardsGround.bmp", 238, 69, 0xFF6B4A2Eu);
    cards2Ground = load("pctCards2Ground.bmp", 230, 70, 0xFFFFFFFFu);
}

QRect dieFace(int value, bool defending) {
    // For example, value 3 when defending gives (68, 34), and a value of 0 or less shows face 1.
    const int v = std::clamp(value, 1, 6);
    return {(v - 1) * 34, defending ? 34 : 0, kDieSize, kDieSize};
}

QPoint diePosition(int die) {
    static constexpr QPoint places[] = {{0, 0}, {48, 0}, {96, 0}, {24, 39}, {72, 39}};
    // A die number outside 1..5 takes the nearest place.
    return places[std::clamp(die, 1, 5) - 1];
}

QRect cardFace(int kind, bool kept) {
    return {46 * std::clamp(kind, 0, 4), kept ? 78 : 157, kCardWidth, kCardHeight};
}

QPoint cardSlotPosition(int slot) {
    return {46 * (std::clamp(slot, 1, 5) - 1), 0};
}

QRect smallCard(int kind) {
    return {23 * std::clamp(kind, 0, 4), 0, kSmallCardWidth, kSmallCardHeight};
}

} // namespace tarkhal
