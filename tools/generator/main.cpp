// Tarkhal's data generator: reads the world and picture sources of data/ and
// writes the country data file and every picture into the program's folder.
// Usage: tarkhal_datagen DATA_DIR OUT_DIR [PREVIEW.png]
#include "country_file.h"
#include "game_pictures.h"
#include "layout.h"
#include "map_pictures.h"
#include "program_icon.h"
#include "world_data.h"

#include "display/picture_file.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool save(const QImage& image, const std::string& dir, const char* name) {
    const std::string path = dir + "/" + name;
    // The format follows the name: the pictures read at every start are bitmaps
    // in the game's quick layout, far faster to read than compressed pictures.
    const QString file = QString::fromStdString(path);
    const bool saved = QString::fromLatin1(name).endsWith(QStringLiteral(".bmp"))
                           ? tarkhal::writePicture(image, file)
                           : image.save(file);
    if (!saved) {
        std::fprintf(stderr, "tarkhal_datagen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// A picture for working on the map: countries in the background with their
// numbers at the label positions and the rectangles outlined.
QImage preview(const QImage& background, const mapgen::Layout& layout) {
    QImage img = background.copy();
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    for (int c = 1; c <= mapgen::kCountries; ++c) {
        const mapgen::Placed& pl = layout.placed[static_cast<size_t>(c)];
        p.setPen(QColor(255, 120, 0));
        p.drawRect(pl.mapX, pl.mapY, pl.width - 1, pl.height - 1);
        p.setPen(Qt::black);
        p.drawText(pl.labelX, pl.labelY + 11, QStringLiteral(" ") + QString::number(c));
    }
    p.setPen(QColor(255, 0, 0));
    for (const mapgen::Area& a : mapgen::kPanels) p.drawRect(a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0);
    return img;
}

// Qt's own start-up chatter (a missing runtime folder and the like) is no
// concern of a build step; real failures are reported by this program.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg || type == QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tarkhal_datagen DATA_DIR OUT_DIR [PREVIEW.png]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    const std::string dataDir = argv[1], outDir = argv[2];

    if (!QFontInfo(QFont(QStringLiteral("DejaVu Sans")))
             .family()
             .startsWith(QStringLiteral("DejaVu")))
        std::fprintf(stderr, "tarkhal_datagen: warning: the DejaVu fonts are missing; "
                             "pictures will differ from other machines\n");

    mapgen::World world;
    std::string error;
    if (!mapgen::readWorld(dataDir, world, error)) {
        std::fprintf(stderr, "tarkhal_datagen: %s\n", error.c_str());
        return 1;
    }
    mapgen::Layout layout;
    const bool laidOut = mapgen::buildLayout(world, layout, error);
    std::string laneError;
    const QImage background = mapgen::drawBackground(world, layout, laneError);
    if (argc > 3) preview(background, layout).save(QString::fromUtf8(argv[3]), "PNG");
    if (laidOut && !laneError.empty()) error = laneError;
    if (!laidOut || !laneError.empty() ||
        !mapgen::checkSeaLabels(world, layout, background, error)) {
        std::fprintf(stderr, "tarkhal_datagen: %s\n", error.c_str());
        return 1;
    }
    const QImage mask = mapgen::drawMask(layout);
    if (!mapgen::checkHits(layout, mask, error)) {
        std::fprintf(stderr, "tarkhal_datagen: %s\n", error.c_str());
        return 1;
    }

    const std::vector<char> records = mapgen::countryFileBytes(world, layout);
    std::ofstream dat(outDir + "/Vorl44INI.dat", std::ios::binary | std::ios::trunc);
    dat.write(records.data(), static_cast<std::streamsize>(records.size()));
    if (!dat) {
        std::fprintf(stderr, "tarkhal_datagen: cannot write %s/Vorl44INI.dat\n", outDir.c_str());
        return 1;
    }

    bool ok =
        save(background, outDir, "Map1.bmp") && save(mask, outDir, "pctMsk.bmp") &&
        save(mapgen::drawRelief(world, layout, mapgen::Relief::Main), outDir, "pctTexture.bmp") &&
        save(mapgen::drawRelief(world, layout, mapgen::Relief::Lite), outDir,
             "pctTextureLite.bmp") &&
        save(mapgen::drawRelief(world, layout, mapgen::Relief::Grey), outDir,
             "pctTextureGrey.bmp") &&
        save(mapgen::drawContinentMap(world, layout), outDir, "frmContinents.png");
    for (const mapgen::NamedPicture& pic : mapgen::gamePictures(world, background, layout))
        ok = ok && save(pic.image, outDir, pic.name.c_str());
    // The board's sheets for screens of twice the density, drawn from the
    // outlines at twice the size, in the same layout: "<name>@2x.bmp".
    const mapgen::Layout fine = mapgen::fineLayout(world, layout, 2);
    std::string fineError;
    ok = ok && save(mapgen::drawBackground(world, fine, fineError), outDir, "Map1@2x.bmp") &&
         save(mapgen::drawMask(fine), outDir, "pctMsk@2x.bmp") &&
         save(mapgen::drawRelief(world, fine, mapgen::Relief::Main), outDir, "pctTexture@2x.bmp") &&
         save(mapgen::drawRelief(world, fine, mapgen::Relief::Lite), outDir,
              "pctTextureLite@2x.bmp") &&
         save(mapgen::drawRelief(world, fine, mapgen::Relief::Grey), outDir,
              "pctTextureGrey@2x.bmp");
    // The program's icon at the desktop's usual sizes (tools/CMakeLists.txt
    // lists the same), "icon<size>.png".
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = "icon" + std::to_string(size) + ".png";
        ok = ok && save(mapgen::programIcon(size), outDir, name.c_str());
    }
    return ok ? 0 : 1;
}
