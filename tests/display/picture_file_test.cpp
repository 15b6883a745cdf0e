// Reading and writing the game's picture files: the quick layout gives the
// same pixels as Qt's own reader, other pictures still open, and a broken
// file gives no picture instead of a crash or a huge allocation.
#include "display/picture_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

QImage sample() {
    QImage image(7, 3, QImage::Format_RGB32); // odd width: no padding may slip in
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 30, y * 80, (x + y) * 20));
    return image;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(PictureFile, QuickLayoutRoundTripsAndOtherProgramsReadIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(writePicture(sample(), path));
    const QImage back = readPicture(path);
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_EQ(back, sample());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), sample());

    // changing the picture read leaves the file and other copies as they were
    QImage changed = back;
    changed.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(back, sample());
    EXPECT_EQ(readPicture(path), sample());
}

// An icon keeps its transparency, for this reader and for Qt's.
TEST(PictureFile, TransparencyRoundTrips) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.bmp"));
    QImage icon(5, 4, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            icon.setPixel(x, y, qRgba(x * 50, y * 60, 90, x == 0 ? 0 : 255 - y * 40));
    ASSERT_TRUE(writePicture(icon, path));
    const QImage back = readPicture(path);
    EXPECT_EQ(back.format(), QImage::Format_ARGB32);
    EXPECT_EQ(back, icon);
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32), icon);
}

TEST(PictureFile, AnEmptyFourthByteFromAnotherProgramReadsAsOpaque) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(writePicture(sample(), path));
    QByteArray bytes = bytesOf(path);
    for (qsizetype i = 6; i < 10; ++i) bytes[i] = 0; // its own header: the reserved field empty
    for (qsizetype i = 64 + 3; i < bytes.size(); i += 4) bytes[i] = 0;
    writeBytes(path, bytes);
    const QImage back = readPicture(path);
    EXPECT_EQ(back, sample());
    EXPECT_EQ(back.pixel(6, 2) >> 24, 0xFFu);
}

TEST(PictureFile, OtherPicturesGoThroughQt) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    const QString bmp24 = dir.filePath(QStringLiteral("p24.bmp"));
    ASSERT_TRUE(sample().save(png));
    ASSERT_TRUE(sample().convertToFormat(QImage::Format_RGB888).save(bmp24, "BMP"));
    EXPECT_EQ(readPicture(png), sample());
    EXPECT_EQ(readPicture(bmp24), sample());
}

TEST(PictureFile, BrokenFilesGiveNoPicture) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.bmp"));
    ASSERT_TRUE(writePicture(sample(), good));
    const QByteArray bytes = bytesOf(good);
    const QString path = dir.filePath(QStringLiteral("bad.bmp"));

    EXPECT_TRUE(readPicture(dir.filePath(QStringLiteral("missing.bmp"))).isNull());
    for (const qsizetype cut :
         {qsizetype{0}, qsizetype{10}, qsizetype{53}, qsizetype{63}, bytes.size() - 1}) {
        writeBytes(path, bytes.left(cut));
        EXPECT_TRUE(readPicture(path).isNull()) << "cut at " << cut;
    }
    // a header asking for a picture wider than any of ours is not trusted
    QByteArray huge = bytes;
    huge[20] = 0x7F; // width 0x7F0007
    writeBytes(path, huge);
    EXPECT_TRUE(readPicture(path).isNull());
}

} // namespace
} // namespace tarkhal
