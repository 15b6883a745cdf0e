/*
 * Draws the army banner: the strip is copied from the panel pictures, then each army that still
 * owns a country gets an entry with its name and its small cards. Entries are packed left to right
 * in army order, so an army without countries leaves no gap. The current army's name is underlined
 * and drawn in its display colour; the other names are white.
 */
#include "display/banner_painter.h"

#include "display/army_marks.h"
#include "model/world.h"

#include <QPainter>

namespace tarkhal {

namespace {

constexpr int kBannerMarkSize = 9; // as tall as the names' capitals

// Rgb keeps red in its lowest byte, green in the next and blue in the third, so 0x0000FF is full
// red.
QColor qcolor(Rgb c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

bool holdsCountry(const GameState& s, int army) {
    for (int c = 1; c <= kCountries; ++c)
        if (s.countryOwner[static_cast<std::size_t>(c)] == army) return true;
    return false;
}

} // namespace

QFont bannerFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

void paintBanner(QPainter& painter, const GameState& state, const PanelPictures& pictures,
                 bool faces, bool marks) {
    painter.drawImage(QPoint(kBannerLeft, kBannerTop), pictures.banner,
                      pictures.source(QRect(0, 0, kBannerWidth, kBannerHeight)));
    const QFont regular = bannerFont();
    // k counts only the entries drawn so far, so the third army shown starts at x = 2 * 120 + 24 =
    // 264 whatever its number.
    int k = 0;
    for (int a = 1; a <= kArmies; ++a) {
        if (!holdsCountry(state, a)) continue;
        const PlayerRecord& p = state.players[static_cast<std::size_t>(a)];
        const int x = k * kBannerEntryWidth + kBannerLeft;
        ++k;
        const bool current = a == state.playerTurn;
        QFont font = regular;
        font.setUnderline(current);
        painter.setFont(font);
        const QColor ink = current ? qcolor(p.displayColor) : QColor(Qt::white);
        painter.setPen(ink);
        QRect nameBox(x, 0, kBannerEntryWidth - 2, 15);
        if (marks) {
            const QImage mark = markPicture(a, kBannerMarkSize, ink.rgb());
            // Centres the 9-pixel mark in the 15-pixel name row: (15 - 9) / 2 = 3 pixels from the
            // top.
            painter.drawImage(x, (nameBox.height() - kBannerMarkSize) / 2, mark);
            nameBox.setLeft(x + kBannerMarkSize + 3);
        }
        painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(trimmedName(p.name)));
        // Slots 1..6 are read up to the first empty one; cards sit on the row below the name, 23
        // pixels apart. Without faces, kind 0 selects the card back.
        for (std::size_t slot = 1; slot <= 6; ++slot) {
            const i16 kind = p.cards[slot];
            if (kind == 0) break;
            const QPoint at(x + 23 * static_cast<int>(slot - 1), 15);
            painter.drawImage(at, pictures.smallCards,
                              pictures.source(smallCard(faces ? kind : 0)));
        }
    }
}

} // namespace tarkhal
