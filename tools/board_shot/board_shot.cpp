// Paints a dealt board in 3D and 2D from the generated files and saves the
// visible part of the map, for the README's pictures: the standard palette in
// 3D and 2D, the colour-blind one with its marks in 2D, and both in 3D as the
// three kinds of dichromats see them.
// Usage: tarkhal_board_shot BIN_DIR OUT_DIR
#include "display/colour_science.h"
#include "display/map_renderer.h"
#include "display/palette.h"
#include "model/country_data.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

using namespace tarkhal;

constexpr QRect kVisible(0, 0, 746, 509);

QImage paintBoard(MapRenderer& renderer, GameState& state, bool threeD, bool colourBlind) {
    renderer.setDisplay3D(threeD);
    renderer.setColourBlind(colourBlind);
    renderer.advancedChangeColor(state, PaletteOptions{}, false, false);
    return renderer.map().copy(kVisible);
}

QImage seenBy(const QImage& picture, Sight sight) {
    QImage seen = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < seen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb p = line[x];
            const Srgb s =
                srgbFromLinear(simulate(linearFromSrgb({static_cast<std::uint8_t>(qRed(p)),
                                                        static_cast<std::uint8_t>(qGreen(p)),
                                                        static_cast<std::uint8_t>(qBlue(p))}),
                                        sight));
            line[x] = qRgb(s.r, s.g, s.b);
        }
    }
    return seen;
}

// The standard and the colour-blind board side by side with what each
// dichromat sees of them, at two fifths of their size, with their captions.
QImage sightsPicture(const QImage& standard, const QImage& colourBlind) {
    const int w = standard.width() * 2 / 5, h = standard.height() * 2 / 5, caption = 18;
    const int columns = 4;
    QImage sheet(columns * w, 2 * (h + caption), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    const char* const palettes[] = {"Standard palette", "Colour-blind palette"};
    int row = 0;
    for (const QImage* board : {&standard, &colourBlind}) {
        int column = 0;
        for (Sight sight : kSights) {
            const QRect cell(column * w, row * (h + caption), w, h + caption);
            const QString text = QString::fromLatin1(palettes[row]) + QStringLiteral(", ") +
                                 QString::fromLatin1(sightName(sight));
            painter.drawText(cell.adjusted(4, 0, 0, -h), Qt::AlignLeft | Qt::AlignVCenter, text);
            painter.drawImage(QRect(cell.left(), cell.top() + caption, w, h),
                              seenBy(*board, sight));
            ++column;
        }
        ++row;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarkhal_board_shot BIN_DIR OUT_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString bin = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    GameState state;
    if (!loadCountryData((bin + QStringLiteral("/Vorl44INI.dat")).toStdString(), state)) {
        std::fprintf(stderr, "tarkhal_board_shot: cannot read the country data file\n");
        return 1;
    }
    MapRenderer renderer(bin);
    if (!renderer.missingPictures().isEmpty()) {
        std::fprintf(stderr, "tarkhal_board_shot: missing %s\n",
                     qPrintable(renderer.missingPictures().join(u' ')));
        return 1;
    }
    // Six armies in a fixed deal, with one- to three-digit unit counts.
    for (int c = 1; c <= kCountries; ++c) {
        state.countryOwner[static_cast<size_t>(c)] = static_cast<i16>((c * 5 + c / 7) % 6 + 1);
        const int units[] = {1, 3, 7, 12, 25, 4, 150, 2, 48, 9, 6, 333, 18, 5};
        state.countryScore[static_cast<size_t>(c)] = static_cast<i16>(units[c % 14]);
    }
    auto save = [&](const QImage& picture, const char* name) {
        return picture.save(out + QStringLiteral("/") + QString::fromLatin1(name), "PNG");
    };
    bool ok = save(paintBoard(renderer, state, true, false), "board-3d.png");
    ok = save(paintBoard(renderer, state, false, false), "board-2d.png") && ok;
    ok = save(paintBoard(renderer, state, false, true), "colour-blind-2d.png") && ok;
    ok = save(sightsPicture(paintBoard(renderer, state, true, false),
                            paintBoard(renderer, state, true, true)),
              "colour-blind-sights.png") &&
         ok;
    return ok ? 0 : 1;
}
