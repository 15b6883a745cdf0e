#include "display/picture_file.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace tarkhal {

namespace {

constexpr int kHeaderSize = 54;  // file header 14 + information header 40
constexpr int kPixelOffset = 64; // pixels start aligned, as an image wants them
constexpr int kMaxSide = 8192;   // a broken header must not ask for gigabytes

using Header = std::array<unsigned char, kPixelOffset>;

std::uint32_t u32(const Header& h, int at) {
    const auto b = [&](int i) { return std::uint32_t{h[static_cast<std::size_t>(at + i)]}; };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}
std::uint16_t u16(const Header& h, int at) {
    return static_cast<std::uint16_t>(h[static_cast<std::size_t>(at)] |
                                      h[static_cast<std::size_t>(at + 1)] << 8);
}
void put32(Header& h, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        h[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(Header& h, int at, std::uint16_t v) {
    h[static_cast<std::size_t>(at)] = static_cast<unsigned char>(v & 0xFFu);
    h[static_cast<std::size_t>(at + 1)] = static_cast<unsigned char>(v >> 8);
}

// Whether a header is in our layout, and the picture's size if so.
enum class Layout { Other, Quick, Broken };
Layout layoutOf(const Header& h, QSize& size) {
    if (h[0] != 'B' || h[1] != 'M' || u32(h, 10) != kPixelOffset || u32(h, 14) != 40 ||
        u16(h, 26) != 1 || u16(h, 28) != 32 || u32(h, 30) != 0)
        return Layout::Other;
    const auto width = static_cast<std::int32_t>(u32(h, 18));
    const auto height = static_cast<std::int32_t>(u32(h, 22));
    if (height > -1) return Layout::Other; // bottom-up rows: Qt's reader turns them
    if (width < 1 || width > kMaxSide || height < -kMaxSide) return Layout::Broken;
    size = QSize(width, -height);
    return Layout::Quick;
}

bool opaque(const uchar* pixels, qint64 bytes) {
    QRgb all = 0xFF000000u;
    const auto* p = reinterpret_cast<const QRgb*>(pixels);
    for (qint64 i = 0, n = bytes / 4; i < n; ++i) all &= p[i];
    return (all & 0xFF000000u) == 0xFF000000u;
}

} // namespace

QImage readPicture(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) return {};
    Header header{};
    QSize size;
    const bool whole =
        file->read(reinterpret_cast<char*>(header.data()), kPixelOffset) >= kHeaderSize;
    const Layout layout = whole ? layoutOf(header, size) : Layout::Other;
    if (layout == Layout::Broken) return {};
    if (layout == Layout::Other || std::endian::native != std::endian::little) {
        file.reset();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    // Each row is width * 4 bytes in the file and in an RGB32 image alike.
    const qint64 bytes = qint64{size.width()} * size.height() * 4;
    if (file->size() < kPixelOffset + bytes) return {};
    // Mapped, the picture costs no copy; the image keeps the file open and
    // copies the pixels only if somebody changes them.
    if (const uchar* pixels = file->map(kPixelOffset, bytes); pixels && opaque(pixels, bytes)) {
        QFile* owner = file.release();
        return QImage(
            pixels, size.width(), size.height(), size.width() * 4, QImage::Format_RGB32,
            [](void* f) { delete static_cast<QFile*>(f); }, owner);
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull() || !file->seek(kPixelOffset) ||
        file->read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    // A fourth byte left empty by another program: RGB32 wants it full.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (qint64 i = 0, n = bytes / 4; i < n; ++i) pixel[i] |= 0xFF000000u;
    return image;
}

QImage filledPicture(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

bool writePicture(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto bytes = static_cast<std::uint32_t>(rgb.width()) * rgb.height() * 4;
    Header h{};
    h[0] = 'B';
    h[1] = 'M';
    put32(h, 2, kPixelOffset + bytes);
    put32(h, 10, kPixelOffset);
    put32(h, 14, 40);
    put32(h, 18, static_cast<std::uint32_t>(rgb.width()));
    put32(h, 22, static_cast<std::uint32_t>(-rgb.height())); // negative: rows run top-down
    put16(h, 26, 1);
    put16(h, 28, 32);
    put32(h, 34, bytes);
    put32(h, 38, 2835); // 72 dots per inch
    put32(h, 42, 2835);
    QByteArray data(reinterpret_cast<const char*>(h.data()), kPixelOffset);
    for (int y = 0; y < rgb.height(); ++y)
        data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4);
    if constexpr (std::endian::native != std::endian::little) {
        for (qsizetype i = kPixelOffset; i + 3 < data.size(); i += 4) {
            std::swap(data[i], data[i + 3]);
            std::swap(data[i + 1], data[i + 2]);
        }
    }
    // A new file replaces the old one whole: a running game may have the old one mapped.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace tarkhal
