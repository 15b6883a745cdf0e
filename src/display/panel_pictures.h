// The pictures of the side panels: the dice and card sheet, the small card
// sheet, the banner strip and the panels' grounds, and where a die face or a
// card lies on its sheet.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tarkhal {

struct PanelPictures {
    // Loads the pictures from folder; one that cannot be read becomes a plain
    // ground of its size and is named in missing. At density 2 they are the
    // pictures drawn twice as fine ("<name>@2x.bmp"), with that device pixel
    // ratio: the panels draw them at the same size, sharp on such a screen.
    explicit PanelPictures(const QString& folder, int density = 1);
    // Loads them again for another density, in place: the panels keep them.
    void load(const QString& folder, int density);

    int density = 1;
    // A rectangle of a picture's sheet in map pixels, in the pixels of the
    // sheet at this density.
    QRect source(QRect r) const { return {r.topLeft() * density, r.size() * density}; }

    QImage diceCards;    // 264 x 261: die faces and cards
    QImage smallCards;   // 125 x 46: the banner's cards
    QImage banner;       // 728 x 61, of which 721 x 50 are used
    QImage diceGround;   // 141 x 80
    QImage cardsGround;  // 238 x 69
    QImage cards2Ground; // 230 x 70
    QStringList missing;
};

constexpr int kDieSize = 33;
constexpr int kCardWidth = 42, kCardHeight = 62;
constexpr int kSmallCardWidth = 22, kSmallCardHeight = 31;
constexpr int kCardPanelWidth = 225, kCardPanelHeight = 65;

// Face v (1..6) of an attacking (dice 1..3) or defending (dice 4..5) die.
QRect dieFace(int value, bool defending);
// Where die 1..5 lies in the dice panel.
QPoint diePosition(int die);
// A card of kind 1..4 (0 the back) in hand or chosen for an exchange.
QRect cardFace(int kind, bool kept);
// Slot 1..5 of a card panel.
QPoint cardSlotPosition(int slot);
// A banner card of kind 1..4, 0 the back.
QRect smallCard(int kind);

} // namespace tarkhal
