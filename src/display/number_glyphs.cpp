// Number font and glyph runs for the map's unit numbers.
#include "display/number_glyphs.h"

#include <QFontMetrics>
#include <QPainter>

namespace tarkhal {

QFont numberFont(bool bold, bool large) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(large ? 13 : 11);
    font.setBold(bold);
    // Without antialiasing every ink pixel is pure black on the white cell, which the run scan
    // relies on; with kerning off, each character's advance does not depend on its neighbour.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    return font;
}

std::string numberText(int value) {
    // A negative value carries its '-', and any other value gets a leading blank: 5 gives " 5", -5
    // gives "-5", and 0 gives " 0".
    if (value < 0) return std::to_string(value);
    return " " + std::to_string(value);
}

NumberGlyphs::NumberGlyphs(const QFont& font) {
    const QFontMetrics metrics(font);
    ascent_ = metrics.ascent();
    // The pad keeps ink that overhangs the character's box from being clipped off the cell.
    const int pad = 8;
    const int cellW = metrics.maxWidth() + 2 * pad, cellH = metrics.height() + 2 * pad;
    // The order must match the indices that glyph() returns.
    const char chars[12] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ' ', '-'};
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        QImage cell(cellW, cellH, QImage::Format_RGB32);
        cell.fill(Qt::white);
        {
            QPainter p(&cell);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(pad, pad + ascent_, QString(QChar(chars[i])));
        }
        Glyph& g = glyphs_[i];
        g.advance = metrics.horizontalAdvance(QChar(chars[i]));
        for (int y = 0; y < cellH; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
            int x = 0;
            while (x < cellW) {
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < cellW && (line[x] & 0xFFFFFFu) != 0xFFFFFFu) ++x;
                // The offsets drop the pad: a run starting at column 9 of row 12 becomes dx 1, dy
                // 4 from the corner of the drawn cell.
                g.runs.push_back(Run{y - pad, start - pad, x - start});
            }
        }
    }
}

const NumberGlyphs::Glyph* NumberGlyphs::glyph(char ch) const {
    if (ch >= '0' && ch <= '9') return &glyphs_[static_cast<size_t>(ch - '0')];
    if (ch == ' ') return &glyphs_[10];
    if (ch == '-') return &glyphs_[11];
    // Other characters are skipped by draw() and inkRect() without moving the pen.
    return nullptr;
}

void NumberGlyphs::draw(QImage& image, int x, int y, std::string_view text, QRgb rgb) const {
    const QRgb pixel = 0xFF000000u | (rgb & 0xFFFFFFu);
    const int w = image.width(), h = image.height();
    int penX = x;
    for (char ch : text) {
        const Glyph* g = glyph(ch);
        if (!g) continue;
        for (const Run& run : g->runs) {
            const int py = y + run.dy;
            if (py < 0 || py >= h) continue;
            // Columns are clipped to the image; when a is not below b, nothing is written.
            int a = penX + run.dx, b = a + run.length;
            if (a < 0) a = 0;
            if (b > w) b = w;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
            for (int px = a; px < b; ++px) line[px] = pixel;
        }
        // The pen moves by the font's advance, not by the ink's width, just as inkRect() does, so
        // the two agree.
        penX += g->advance;
    }
}

QRect NumberGlyphs::inkRect(std::string_view text) const {
    QRect r;
    int penX = 0;
    for (char ch : text) {
        const Glyph* g = glyph(ch);
        if (!g) continue;
        // The union starts from a null rectangle, which adds nothing.
        for (const Run& run : g->runs) r |= QRect(penX + run.dx, run.dy, run.length, 1);
        penX += g->advance;
    }
    return r;
}

} // namespace tarkhal
