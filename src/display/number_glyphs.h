// The unit numbers printed on the map: the number font and a small set of
// pre-rendered glyphs, so that a number is drawn (and overprinted in sea blue
// to erase it) pixel-exactly and fast, without antialiasing.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarkhal {

// Regular 8 points, or bold at 8 or 10 points when "Large font size." is
// checked (10 only with the compact layout for large system fonts). Sizes are
// in pixels for a 96 dpi screen so that every machine draws the same glyphs.
QFont numberFont(bool bold, bool large);

// How an integer is printed in a picture: a blank in place of the sign of a
// positive number (or zero), then the digits.
std::string numberText(int value);

class NumberGlyphs {
  public:
    explicit NumberGlyphs(const QFont& font);

    // Draws text (blanks, '-' and digits) with the top-left corner of its
    // cell at (x, y), in colour rgb (0xRRGGBB), clipped to the image; the
    // background stays as it is. The image must be 32 bits per pixel.
    void draw(QImage& image, int x, int y, std::string_view text, QRgb rgb) const;

    // Rectangle of the pixels draw() sets for text at (0, 0); empty for blanks.
    QRect inkRect(std::string_view text) const;

    int ascent() const { return ascent_; }

  private:
    struct Run {
        int dy, dx, length;
    };
    struct Glyph {
        int advance = 0;
        std::vector<Run> runs;
    };
    const Glyph* glyph(char ch) const;

    std::array<Glyph, 12> glyphs_{}; // '0'..'9', ' ', '-'
    int ascent_ = 0;
};

} // namespace tarkhal
