// The board: the picture Map1 with every country painted in its army's
// colour, flat (2D) or with relief (3D), and its unit number printed on it.
// Owns the map pictures, loaded from the program's folder. The board can be
// drawn at twice the density for screens of that density, from sheets drawn
// twice as fine; every operation still takes and returns map pixels.
#pragma once

#include "display/lazy_picture.h"
#include "display/number_glyphs.h"
#include "display/palette.h"
#include "model/game_state.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tarkhal {

class MapRenderer {
  public:
    static constexpr int kMapWidth = 836, kMapHeight = 589;

    // Reads Map1.bmp from folder; the mask, the three relief sheets and the
    // victory pictures are read when first needed. A picture that is not there
    // is replaced by a blank one and named in missingPictures(), for a
    // "Missing file" message. At density 2 the board's sheets are those of
    // twice the size ("Map1@2x.bmp", ...), and Map1 has that device pixel
    // ratio; the hit test reads the map-sized mask at either density.
    explicit MapRenderer(const QString& folder, int density = 1);

    const QStringList& missingPictures() const { return missing_; }
    int density() const { return density_; }
    // The sheets read from their files so far, for checking that nothing
    // but a change of density reads them again.
    int sheetsRead() const;

    QImage& map() { return map_; }
    const QImage& map() const { return map_; }
    const QImage& mask() const { return mask_.get(); }
    const QImage& background() const { return background_; }
    // The victory picture of a language (0 English, 1 Italian).
    const QImage& winPicture(int language) const;

    bool display3D() const { return display3D_; }
    void setDisplay3D(bool on) { display3D_ = on; }
    // The colour-blind palette: each number carries its army's mark.
    bool colourBlind() const { return colourBlind_; }
    void setColourBlind(bool on) { colourBlind_ = on; }
    // A relief sheet, read from its file when first needed.
    const QImage& relief(ReliefSheet sheet) const { return relief_[sheet].get(); }

    // The number font: regular 8 points, bold with "Large font size.", and
    // 10 points only with the compact layout for large system fonts.
    void setNumberFont(bool bold, bool large);
    const QFont& numberFontInUse() const { return numberFont_; }
    const NumberGlyphs& numberGlyphs() const;

    // The operations below return the part of Map1 they changed. Marking the
    // country changed for a network update is the caller's part.

    // Paints c in colour with the two block transfers of its rectangle: the
    // mask with OR, then the mask (2D) or the owner's relief sheet (3D) with
    // brush AND NOT source. Pixels outside c's shape stay as they are.
    QRect fillCountry(const GameState& state, int c, Rgb colour);
    // Stores colour in countryColor of c, paints c in it, draws its number.
    QRect paintCountry(GameState& state, int c, Rgb colour);
    // Erases c's old number, stores n as its score and draws the new one.
    QRect setUnits(GameState& state, int c, i16 n);
    // Prints the score of c at its label in the owner's shadeColor (light
    // grey on the sea for 15, 26 and 37), and with the colour-blind palette
    // the owner's mark beside it in the same colour.
    QRect drawNumber(const GameState& state, int c);
    // Clears Map1 to its background and paints countries 1..42, each in its
    // owner's colour (an unowned country keeps its countryColor and shows no
    // number). Redrawing the banner and emptying changeList are the caller's.
    void refreshMap(GameState& state);
    // Sets the number font, applies the palette (in this renderer's display
    // and palette) and refreshes the map.
    void advancedChangeColor(GameState& state, const PaletteOptions& options, bool bold,
                             bool large);
    // Map1 back to the bare background.
    void clearMap();

    // Where the mark of c's owner goes with the colour-blind palette: beside
    // c's number on c's shape, or on open sea for a number on the sea.
    QRect markPlace(const GameState& state, int c) const;

    // The country at a map point (1..42, or 0), by the mask sheet.
    i16 countryAt(const GameState& state, int x, int y) const;

  private:
    QRect printNumber(const GameState& state, int c, int value, QRgb colour);
    std::function<bool(int, int)> markGround(const GameState& state, int c) const;
    QRect printMark(const GameState& state, int c, int army, QRgb colour);
    // The map pixels that hold a rectangle of Map1's pixels.
    QRect onMap(QRect pixels) const;

    int density_ = 1;
    QImage map_, background_;
    LazyPicture mask_;
    LazyPicture hitMask_; // map-sized, for the hit test at density 2
    LazyPicture relief_[3];
    LazyPicture win_[2];
    QStringList missing_;
    bool display3D_ = true;
    bool colourBlind_ = false;
    QFont numberFont_;
    mutable std::unique_ptr<NumberGlyphs> glyphs_; // made at the first number drawn
};

// Countries whose number stands on the open sea beside them.
constexpr bool numberOnSea(int c) {
    return c == 15 || c == 26 || c == 37;
}

} // namespace tarkhal
