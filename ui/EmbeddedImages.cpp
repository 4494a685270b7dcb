// Lookup of the program's embedded images by file name.
#include "ui/EmbeddedImages.h"

#include <QColor>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

#include <cstring>

// Q_INIT_RESOURCE declares its function in the enclosing namespace, which
// must be the global one.
static bool RegisterEmbeddedImages()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(pixels);
    return true;
}

namespace {

QString ResourcePath(const QString &name)
{
    // The collection lives in a static library, whose resources are only
    // registered when something asks for them by name.
    static const bool registered = RegisterEmbeddedImages();
    Q_UNUSED(registered);
    return QStringLiteral(":/images/") + name;
}

// Every picture of the collection is a PNG. Told so, and told not to look
// further, the reader decodes it with Qt's own PNG handler; left to guess,
// it would first load every image format plugin installed (and the JPEG,
// TIFF, WebP ... libraries behind them) to ask each whether it reads PNG.
QImage ReadPng(const QString &path)
{
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Every picture is also kept undecoded, as its ARGB pixels: decoding the
// PNGs took a third of the start-up's instructions, the splash screen, the
// start page and the toolbar buttons being drawn at once. The file is the
// 8-byte tag, the width and the height as 32-bit little-endian numbers, and
// the rows. The tag tells how the pixels are kept: straight, as a PNG gives
// them, or premultiplied, as a pixmap keeps them (the large pictures that are
// only drawn).
constexpr char kStraightTag[] = "QVIMAGE1";
constexpr char kPremultipliedTag[] = "QVIMAGE2";
constexpr int kRawHeader = 16;

QString RawName(const QString &name)
{
    return name.endsWith(QLatin1String(".png"))
               ? name.left(name.size() - 4) + QStringLiteral(".argb")
               : QString();
}

quint32 LittleEndian32(const uchar *bytes)
{
    return quint32(bytes[0]) | (quint32(bytes[1]) << 8) | (quint32(bytes[2]) << 16) |
           (quint32(bytes[3]) << 24);
}

// Most of the pixels of the large pictures are opaque or clear, which
// premultiplying leaves as they are (a clear one becomes 0): only the others
// are computed. The source is little-endian ARGB words, not aligned.
void PremultiplyRow(const uchar *source, QRgb *target, int width)
{
    if (reinterpret_cast<const uchar *>(target) != source)
        std::memcpy(target, source, size_t(width) * 4);
    for (QRgb *pixel = target, *end = target + width; pixel != end;) {
        // Four opaque pixels at once: their alpha bytes and-ed stay 255.
        if (end - pixel >= 4 && (pixel[0] & pixel[1] & pixel[2] & pixel[3]) >= 0xff000000u) {
            pixel += 4;
            continue;
        }
        const QRgb alpha = *pixel >> 24;
        if (alpha != 255)
            *pixel = alpha == 0 ? 0 : qPremultiply(*pixel);
        ++pixel;
    }
}

// A null image when there is no such file, it is not whole, or its pixels
// are kept premultiplied and straight ones are asked for (the PNG gives
// those exactly). Pixels kept as they are asked for are drawn in place, from
// the resource itself: the image shares them read-only and copies them only
// when somebody draws on it. Otherwise they come as a copy, premultiplied
// while copied when kept straight and asked premultiplied: one pass over them.
QImage ReadRaw(const QString &path, QImage::Format format)
{
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
    // The rows are little-endian words; elsewhere the PNGs are read.
    Q_UNUSED(path);
    Q_UNUSED(format);
    return QImage();
#endif
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < kRawHeader)
        return QImage();
    const uchar *data = resource.data();
    const bool premultiplied = std::memcmp(data, kPremultipliedTag, 8) == 0;
    if (!premultiplied && std::memcmp(data, kStraightTag, 8) != 0)
        return QImage();
    const quint32 width = LittleEndian32(data + 8);
    const quint32 height = LittleEndian32(data + 12);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        resource.size() != kRawHeader + qint64(width) * height * 4)
        return QImage();
    const QImage::Format kept =
        premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    if (premultiplied && format != kept)
        return QImage();
    const uchar *pixels = data + kRawHeader;
    const int rowBytes = int(width) * 4;
    if (format == kept && reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, int(width), int(height), rowBytes, kept);
    // Copied row by row: the resource's bytes are not aligned as a QImage's
    // rows must be.
    QImage image(int(width), int(height), format);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = pixels + qint64(y) * rowBytes;
        if (format == kept)
            std::memcpy(image.scanLine(y), row, size_t(rowBytes));
        else
            PremultiplyRow(row, reinterpret_cast<QRgb *>(image.scanLine(y)), int(width));
    }
    return image;
}

// The picture in the format that a pixmap keeps (when asked for it). Qt
// would convert it itself, but a large picture in slices on a pool of
// threads: the splash screen and the start page started eight threads at
// start-up, each with its own stack and heap, to save a millisecond on one
// core.
QImage Premultiplied(QImage image, QImage::Format format)
{
    if (format != QImage::Format_ARGB32_Premultiplied || image.format() != QImage::Format_ARGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        PremultiplyRow(reinterpret_cast<const uchar *>(row), row, image.width());
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage ReadEmbedded(const QString &name, QImage::Format format = QImage::Format_ARGB32)
{
    const QString raw = RawName(name);
    if (!raw.isEmpty()) {
        const QImage image = ReadRaw(ResourcePath(raw), format);
        if (!image.isNull())
            return image;
    }
    return Premultiplied(ReadPng(ResourcePath(name)), format);
}

bool IsPlainName(const QString &name)
{
    // Only names of the collection itself, never a path into other resources.
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\');
}

} // namespace

bool HasEmbeddedImage(const QString &name)
{
    // Asked of the resource tree itself: QFile would first set up a file
    // engine for the path, and the actions ask for every caption language.
    return IsPlainName(name) && QResource(ResourcePath(name)).isValid();
}

QImage EmbeddedImage(const QString &name)
{
    if (!HasEmbeddedImage(name))
        return QImage();
    return ReadEmbedded(name);
}

QPixmap qPixmapFromMimeSource(const QString &name)
{
    if (!HasEmbeddedImage(name))
        return QPixmap();
    // A picture asked for again is the one decoded before, as loading a
    // pixmap by file name gives it.
    const QString key = QStringLiteral("quelvar:") + name;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(ReadEmbedded(name, QImage::Format_ARGB32_Premultiplied));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QBitmap PictureMask(const QPixmap &pixmap)
{
    if (!pixmap.hasAlphaChannel())
        return QBitmap();
    QImage image = pixmap.toImage();
    if (image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    QImage mask(width, height, QImage::Format_MonoLSB);
    if (mask.isNull())
        return QBitmap();
    mask.setColorCount(2);
    mask.setColor(0, QColor(Qt::color0).rgba());
    mask.setColor(1, QColor(Qt::color1).rgba());
    for (int y = 0; y < height; ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *bits = mask.scanLine(y);
        std::memset(bits, 0, size_t(mask.bytesPerLine()));
        // Bit x % 8 of byte x / 8, the lowest bit first, is pixel x; a
        // pixel is inside when its alpha byte is not 0.
        const auto inside = [pixel](int x) { return uchar(pixel[x] > 0x00ffffffu); };
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            // Most runs of eight are wholly opaque (alpha bytes and-ed stay
            // 255) or wholly clear (alpha bytes or-ed stay 0).
            const QRgb *run = pixel + x;
            const QRgb all = run[0] & run[1] & run[2] & run[3] & run[4] & run[5] & run[6] & run[7];
            if (all >= 0xff000000u) {
                bits[x >> 3] = 0xff;
                continue;
            }
            const QRgb any = run[0] | run[1] | run[2] | run[3] | run[4] | run[5] | run[6] | run[7];
            if (any <= 0x00ffffffu)
                continue;
            bits[x >> 3] = uchar(inside(x) | inside(x + 1) << 1 | inside(x + 2) << 2 |
                                 inside(x + 3) << 3 | inside(x + 4) << 4 | inside(x + 5) << 5 |
                                 inside(x + 6) << 6 | inside(x + 7) << 7);
        }
        uchar last = 0;
        for (int bit = 0; x + bit < width; ++bit)
            last |= uchar(inside(x + bit) << bit);
        if (x < width)
            bits[x >> 3] = last;
    }
    return QBitmap::fromImage(mask);
}
