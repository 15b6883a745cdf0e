#include "display/picture_file.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace tarkhal {

namespace {

// Two layouts, both plain .bmp files: opaque pictures with the short
// information header, pictures with transparency with the longer one that
// names an alpha channel. Pixels start aligned, as an image wants them.
constexpr int kFileHeader = 14;
constexpr int kOpaqueInfo = 40;
constexpr int kAlphaInfo = 108;
constexpr int kOpaqueOffset = 64;
constexpr int kAlphaOffset = 128;
constexpr int kMaxSide = 8192; // a broken header must not ask for gigabytes
// In the file header's reserved field: written here, so every pixel is opaque
// and need not be looked at. Another program's file is checked.
constexpr std::uint32_t kOurOpaqueMark = 0x6B726154u; // "Tark"

using Header = std::array<unsigned char, kAlphaOffset>;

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

// The channel masks of the alpha layout: bytes blue, green, red, alpha.
constexpr std::uint32_t kMasks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};

// Whether a header is in one of our layouts, and the picture's size if so.
enum class Layout { Other, Opaque, Alpha, Broken };
Layout layoutOf(const Header& h, qint64 headerBytes, QSize& size) {
    if (headerBytes < kFileHeader + kOpaqueInfo || h[0] != 'B' || h[1] != 'M' || u16(h, 26) != 1 ||
        u16(h, 28) != 32)
        return Layout::Other;
    Layout layout = Layout::Other;
    if (u32(h, 10) == kOpaqueOffset && u32(h, 14) == kOpaqueInfo && u32(h, 30) == 0)
        layout = Layout::Opaque;
    else if (headerBytes >= kAlphaOffset && u32(h, 10) == kAlphaOffset &&
             u32(h, 14) == kAlphaInfo && u32(h, 30) == 3 && u32(h, 54) == kMasks[0] &&
             u32(h, 58) == kMasks[1] && u32(h, 62) == kMasks[2] && u32(h, 66) == kMasks[3])
        layout = Layout::Alpha;
    if (layout == Layout::Other) return layout;
    const auto width = static_cast<std::int32_t>(u32(h, 18));
    const auto height = static_cast<std::int32_t>(u32(h, 22));
    if (height > -1) return Layout::Other; // bottom-up rows: Qt's reader turns them
    if (width < 1 || width > kMaxSide || height < -kMaxSide) return Layout::Broken;
    size = QSize(width, -height);
    return layout;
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
    const qint64 headerBytes = file->read(reinterpret_cast<char*>(header.data()), kAlphaOffset);
    const Layout layout = layoutOf(header, headerBytes, size);
    if (layout == Layout::Broken) return {};
    if (layout == Layout::Other || std::endian::native != std::endian::little) {
        file.reset();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    const bool alpha = layout == Layout::Alpha;
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const int offset = alpha ? kAlphaOffset : kOpaqueOffset;
    // Each row is width * 4 bytes in the file and in the image alike.
    const qint64 bytes = qint64{size.width()} * size.height() * 4;
    if (file->size() < offset + bytes) return {};
    // Mapped, the picture costs no copy; the image keeps the file open and
    // copies the pixels only if somebody changes them.
    const uchar* pixels = file->map(offset, bytes);
    if (pixels && (alpha || u32(header, 6) == kOurOpaqueMark || opaque(pixels, bytes))) {
        QFile* owner = file.release();
        return QImage(
            pixels, size.width(), size.height(), size.width() * 4, format,
            [](void* f) { delete static_cast<QFile*>(f); }, owner);
    }
    QImage image(size, format);
    if (image.isNull() || !file->seek(offset) ||
        file->read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    if (alpha) return image;
    // A fourth byte left empty by another program: RGB32 wants it full.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (qint64 i = 0, n = bytes / 4; i < n; ++i) pixel[i] |= 0xFF000000u;
    return image;
}

QString pictureAtDensity(const QString& name, int density) {
    if (density != 2) return name;
    return QString(name).replace(QStringLiteral(".bmp"), QStringLiteral("@2x.bmp"));
}

QImage filledPicture(int w, int h, QRgb fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

bool writePicture(const QImage& image, const QString& path) {
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int offset = alpha ? kAlphaOffset : kOpaqueOffset;
    const auto bytes = static_cast<std::uint32_t>(pixels.width()) * pixels.height() * 4;
    Header h{};
    h[0] = 'B';
    h[1] = 'M';
    put32(h, 2, static_cast<std::uint32_t>(offset) + bytes);
    put32(h, 6, alpha ? 0 : kOurOpaqueMark);
    put32(h, 10, static_cast<std::uint32_t>(offset));
    put32(h, 14, alpha ? kAlphaInfo : kOpaqueInfo);
    put32(h, 18, static_cast<std::uint32_t>(pixels.width()));
    put32(h, 22, static_cast<std::uint32_t>(-pixels.height())); // negative: rows run top-down
    put16(h, 26, 1);
    put16(h, 28, 32);
    put32(h, 30, alpha ? 3 : 0); // the alpha layout names its channels by masks
    put32(h, 34, bytes);
    put32(h, 38, 2835); // 72 dots per inch
    put32(h, 42, 2835);
    if (alpha) {
        for (int i = 0; i < 4; ++i) put32(h, 54 + 4 * i, kMasks[i]);
        put32(h, 70, 0x73524742u); // "sRGB" colours
    }
    QByteArray data(reinterpret_cast<const char*>(h.data()), offset);
    for (int y = 0; y < pixels.height(); ++y)
        data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    if constexpr (std::endian::native != std::endian::little) {
        for (qsizetype i = offset; i + 3 < data.size(); i += 4) {
            std::swap(data[i], data[i + 3]);
            std::swap(data[i + 1], data[i + 2]);
        }
    }
    // A new file replaces the old one whole: a running game may have the old one mapped.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace tarkhal
