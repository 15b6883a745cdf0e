// Painting countries and numbers on the board.
#include "display/map_renderer.h"

#include "display/army_marks.h"
#include "display/country_hit.h"
#include "display/picture_file.h"
#include "display/raster_ops.h"

#include <QDir>

namespace tarkhal {

namespace {

// Also the fill of a missing Map1, and the ink that erases a number and a mark standing on the
// sea.
constexpr QRgb kSeaBlue = 0xFF0000FFu;
constexpr QRgb kSeaNumber = 0xFFDFDFDFu;

// Rgb keeps red in its low byte, and this moves it into QRgb's red byte and makes the pixel
// opaque: red 160, green 32, blue 0 is 0x0020A0 and becomes 0xFFA02000.
QRgb toQRgb(Rgb c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

bool validCountry(int c) {
    return c >= 1 && c <= kCountries;
}

// Alpha is ignored, so a pixel matches whether or not the picture was read with an alpha channel.
bool isSea(QRgb pixel) {
    return (pixel & 0xFFFFFFu) == (kSeaBlue & 0xFFFFFFu);
}

} // namespace

// Any density but 2 falls back to 1.
MapRenderer::MapRenderer(const QString& folder, int density) : density_(density == 2 ? 2 : 1) {
    const QDir dir(folder);
    // A picture of w x h map pixels, drawn for a screen of density `at`.
    auto picture = [&](const char* name, int w, int h, QRgb fill, int at = 1) {
        // The name carries the density, and that name is what goes into missing_, so a message
        // names the file that was looked for.
        const QString file = pictureAtDensity(QString::fromLatin1(name), at);
        LazyPicture p(dir.filePath(file), w * at, h * at, fill);
        // Existence is checked now, so missingPictures() is complete before any lazy sheet is
        // read.
        if (!p.fileExists()) missing_ << file;
        return p;
    };
    // The board's sheets at the renderer's density.
    const int d = density_;
    // Only Map1 is read at once: get() copies its image into background_, and the LazyPicture is
    // then discarded.
    background_ = picture("Map1.bmp", 840, 589, kSeaBlue, d).get();
    mask_ = picture("pctMsk.bmp", 748, 507, 0xFF000000u, d);
    // hitMask_ is set only at density 2, because at density 1 mask_ is already map-sized and takes
    // its place.
    if (d != 1) hitMask_ = picture("pctMsk.bmp", 748, 507, 0xFF000000u);
    relief_[kReliefMain] = picture("pctTexture.bmp", 752, 512, 0xFF000000u, d);
    relief_[kReliefLite] = picture("pctTextureLite.bmp", 752, 512, 0xFF000000u, d);
    relief_[kReliefGrey] = picture("pctTextureGrey.bmp", 752, 512, 0xFF000000u, d);
    // The victory pictures are always read at density 1.
    win_[0] = picture("pctWin0.png", 447, 117, 0xFFFFFFFFu);
    win_[1] = picture("pctWin1.png", 468, 108, 0xFFFFFFFFu);
    // This must follow the reading of background_, because clearMap makes map_ a view of its
    // pixels.
    clearMap();
    setNumberFont(false, false);
}

int MapRenderer::sheetsRead() const {
    int n = 1; // the background, read at once
    // The victory pictures are not counted, so the result runs from 1 to 6.
    for (const LazyPicture* p : {&mask_, &hitMask_, &relief_[0], &relief_[1], &relief_[2]})
        n += p->loaded() ? 1 : 0;
    return n;
}

QRect MapRenderer::onMap(QRect pixels) const {
    const int d = density_;
    // An empty rectangle gives a null one.
    if (pixels.isEmpty()) return {};
    // Each corner is divided on its own, so a map pixel that is only partly covered is still
    // included: at density 2, (3,5)-(10,11) becomes (1,2)-(5,5).
    return QRect(QPoint(pixels.left() / d, pixels.top() / d),
                 QPoint(pixels.right() / d, pixels.bottom() / d));
}

const QImage& MapRenderer::winPicture(int language) const {
    // Any language other than 1 gets picture 0.
    return win_[language == 1 ? 1 : 0].get();
}

void MapRenderer::setNumberFont(bool bold, bool large) {
    // large takes effect only together with bold.
    numberFont_ = numberFont(bold, bold && large);
    // Dropping the glyphs makes the next numberGlyphs() call rebuild them in the new font.
    glyphs_.reset();
}

const NumberGlyphs& MapRenderer::numberGlyphs() const {
    if (!glyphs_) {
        QFont font = numberFont_; // as many times larger as the board is denser
        // For example, an 11-pixel font draws 22-pixel glyphs at density 2.
        font.setPixelSize(numberFont_.pixelSize() * density_);
        glyphs_ = std::make_unique<NumberGlyphs>(font);
    }
    return *glyphs_;
}

void MapRenderer::clearMap() {
    // Until a country is painted the board is a view of the background, which
    // costs start-up no copy: the first change gives the board its own pixels
    // (an image never changes pixels it does not own), and later clears copy
    // the background over them.
    if (map_.isNull()) {
        // The board is narrower than Map1's 840 columns, so the view keeps the background's
        // bytesPerLine and skips the extra columns of each row.
        const int w = kMapWidth * density_, h = kMapHeight * density_;
        if (background_.width() >= w && background_.height() >= h) {
            // The cleanup argument is a heap copy of background_ that shares its pixel data, which
            // keeps the viewed buffer alive for as long as map_ uses it.
            map_ = QImage(
                background_.constBits(), w, h, background_.bytesPerLine(), QImage::Format_RGB32,
                [](void* keep) { delete static_cast<QImage*>(keep); }, new QImage(background_));
        } else {
            // A background too small to view gives a sea-blue board of its own instead.
            map_ = filledPicture(w, h, kSeaBlue);
        }
        // This lets painters on the board work in map pixels while the board holds Map1 pixels.
        map_.setDevicePixelRatio(density_);
    }
    // While map_ still views the background, nothing has been painted, so there is nothing to copy
    // back.
    if (map_.constBits() != background_.constBits()) copyPicture(map_, background_);
}

QRect MapRenderer::fillCountry(const GameState& state, int c, Rgb colour) {
    // A country number outside 1..kCountries changes nothing and gives an empty rectangle.
    if (!validCountry(c)) return {};
    const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
    const QImage* source = &mask_.get();
    if (display3D_) {
        const int owner = state.countryOwner[static_cast<size_t>(c)];
        // An unowned country, or an owner whose texture is out of range, falls back to the main
        // relief sheet.
        int sheet =
            owner >= 1 && owner <= kArmies ? state.players[static_cast<size_t>(owner)].texture : 0;
        if (sheet < kReliefMain || sheet > kReliefGrey) sheet = kReliefMain;
        source = &relief_[sheet].get();
    }
    const int d = density_;
    // The mask is the shape and, in 2D, also the source; every record coordinate is scaled into
    // Map1 pixels.
    paintThroughMask(map_, r.mapX * d, r.mapY * d, r.width * d, r.height * d, mask_.get(), *source,
                     r.sheetX * d, r.sheetY * d, toQRgb(colour));
    // The result is in map pixels, clipped to the board.
    return QRect(r.mapX, r.mapY, r.width, r.height) & QRect(0, 0, kMapWidth, kMapHeight);
}

QRect MapRenderer::printNumber(const GameState& state, int c, int value, QRgb colour) {
    // c is not checked here; every caller checks it first.
    const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
    const std::string text = numberText(value);
    const int d = density_;
    numberGlyphs().draw(map_, r.labelX * d, r.labelY * d, text, colour);
    // The ink is clipped to the board in Map1 pixels, then widened to whole map pixels.
    return onMap(numberGlyphs().inkRect(text).translated(r.labelX * d, r.labelY * d) & map_.rect());
}

// A mark stands on the country's own shape, which the next filling clears,
// or for a number on the sea on open sea. In map pixels, at either density.
std::function<bool(int, int)> MapRenderer::markGround(const GameState& state, int c) const {
    const int d = density_;
    // On the sea only the background is tested, so the ground never depends on what has been drawn
    // on the board.
    if (numberOnSea(c))
        return [this, d](int x, int y) {
            return background_.valid(x * d, y * d) && isSea(background_.pixel(x * d, y * d));
        };
    const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
    // At density 2 the map-sized hitMask_ is used, so map pixels index it directly.
    const QImage& mask = (d == 1 ? mask_ : hitMask_).get();
    // The lambda holds references to the state's record and to the mask, so it must not outlive
    // state.
    return [&r, &mask](int x, int y) {
        // A map point maps to a sheet point: with mapX 100, sheetX 20 and x 105, sx is 25; white
        // on the mask marks c's shape.
        const int sx = r.sheetX + x - r.mapX, sy = r.sheetY + y - r.mapY;
        return x >= r.mapX && y >= r.mapY && x < r.mapX + r.width && y < r.mapY + r.height &&
               mask.valid(sx, sy) && (mask.pixel(sx, sy) & 0xFFFFFFu) == 0xFFFFFFu;
    };
}

// On the sea the mark keeps one place whatever the number, where the mark
// before it is cleared.
QRect MapRenderer::markPlace(const GameState& state, int c) const {
    const CountryRecord& r = state.countryRecords[static_cast<size_t>(c)];
    const NumberGlyphs& glyphs = numberGlyphs();
    const int widest = 888;
    // On the sea the box is measured for 888 whatever the score, so the mark's place stays the
    // same from one number to the next.
    const int shown = numberOnSea(c) ? widest : state.countryScore[static_cast<size_t>(c)];
    const int d = density_;
    const QRect box =
        onMap(glyphs.inkRect(numberText(shown)).translated(r.labelX * d, r.labelY * d));
    // The mark's size follows the height of an '8', measured in map pixels.
    return placeMark(box, markSize(glyphs.inkRect("8").height() / d), markGround(state, c));
}

// Placed in map pixels and drawn in Map1's own: a denser board draws the
// mark as much larger (and odd a side), on the same ground.
QRect MapRenderer::printMark(const GameState& state, int c, int army, QRgb colour) {
    const std::function<bool(int, int)> onMapGround = markGround(state, c);
    const QRect place = markPlace(state, c);
    const int d = density_;
    // A Map1 pixel stands on the ground of the map pixel that holds it.
    const auto ground = [&onMapGround, d](int x, int y) { return onMapGround(x / d, y / d); };
    // Each map pixel spans d Map1 pixels, less d-1 overall so the side is odd: a 7-pixel place at
    // density 2 draws 13 pixels wide.
    const QRect pixels(place.topLeft() * d, place.size() * d - QSize(d - 1, d - 1));
    // On the sea nothing else covers the previous mark, so the place is first painted sea blue
    // wherever the ground is sea.
    if (numberOnSea(c))
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (ground(x, y) && map_.valid(x, y)) map_.setPixel(x, y, kSeaBlue);
    drawMark(map_, army, pixels, colour, ground);
    return place & QRect(0, 0, kMapWidth, kMapHeight);
}

QRect MapRenderer::paintCountry(GameState& state, int c, Rgb colour) {
    if (!validCountry(c)) return {};
    // The colour is stored first, so that a later setUnits refill paints the same colour.
    state.countryColor[static_cast<size_t>(c)] = colour;
    const QRect shape = fillCountry(state, c, colour); // the number goes on top
    // The number is drawn after the fill, because the fill would cover it.
    return shape | drawNumber(state, c);
}

QRect MapRenderer::setUnits(GameState& state, int c, i16 n) {
    if (!validCountry(c)) return {};
    const auto i = static_cast<size_t>(c);
    QRect changed;
    // The old number is erased before the score changes, because erasing it needs the old value.
    if (numberOnSea(c)) {
        // The same glyphs in sea blue cover exactly the old number's ink.
        changed = printNumber(state, c, state.countryScore[i], kSeaBlue);
    } else {
        // On land, refilling in the stored colour covers the old number and mark.
        changed = fillCountry(state, c, state.countryColor[i]);
    }
    state.countryScore[i] = n;
    return changed | drawNumber(state, c);
}

QRect MapRenderer::drawNumber(const GameState& state, int c) {
    if (!validCountry(c)) return {};
    const auto i = static_cast<size_t>(c);
    const int owner = state.countryOwner[i];
    const bool army = owner >= 1 && owner <= kArmies;
    QRgb colour = kSeaNumber;
    // A sea number keeps the light colour whoever owns the country; unowned land gets black.
    if (!numberOnSea(c))
        colour = army ? toQRgb(state.players[static_cast<size_t>(owner)].shadeColor) : 0xFF000000u;
    const QRect number = printNumber(state, c, state.countryScore[i], colour);
    // The mark is added only with the colour-blind palette and only for a country owned by an
    // army.
    if (!colourBlind_ || !army) return number;
    return number | printMark(state, c, owner, colour);
}

void MapRenderer::refreshMap(GameState& state) {
    clearMap();
    // Owned countries go through paintCountry, which rewrites countryColor to the owner's colour
    // and draws the number; all other countries are only filled.
    for (int c = 1; c <= kCountries; ++c) {
        const auto i = static_cast<size_t>(c);
        const int owner = state.countryOwner[i];
        if (owner >= 1 && owner <= kArmies) {
            paintCountry(state, c, state.players[static_cast<size_t>(owner)].color);
        } else {
            fillCountry(state, c, state.countryColor[i]);
        }
    }
}

void MapRenderer::advancedChangeColor(GameState& state, const PaletteOptions& options, bool bold,
                                      bool large) {
    setNumberFont(bold, large);
    // The renderer's own display and palette settings override the ones in options.
    PaletteOptions o = options;
    o.display3D = display3D_;
    o.colourBlind = colourBlind_;
    applyPalette(state, o);
    // The refresh comes last, so the board shows the new font and colours together.
    refreshMap(state);
}

i16 MapRenderer::countryAt(const GameState& state, int x, int y) const {
    // Both masks are map-sized, so x and y are map pixels at either density.
    const LazyPicture& mask = density_ == 1 ? mask_ : hitMask_;
    return countryAtPoint(state.countryRecords, mask.get(), x, y);
}

} // namespace tarkhal
