// Lookup of the program's embedded images by file name.
#include "app/EmbeddedImages.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

#include <cstring>

// Q_INIT_RESOURCE declares its function in the enclosing namespace, which
// must be the global one.
static bool RegisterEmbeddedImages()
{
    Q_INIT_RESOURCE(images);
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

// Every picture is also kept undecoded, as its ARGB pixels (straight, as a
// PNG gives them): decoding the PNGs took a third of the start-up's
// instructions, the splash screen, the start page and the toolbar buttons
// being drawn at once. The file is the 8-byte tag, the width and the height
// as 32-bit little-endian numbers, and the rows.
constexpr char kRawTag[] = "QVIMAGE1";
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

// A null image when there is no such file or it is not whole.
QImage ReadRaw(const QString &path)
{
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
    // The rows are little-endian words; elsewhere the PNGs are read.
    Q_UNUSED(path);
    return QImage();
#endif
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    const QByteArray bytes = resource.uncompressedData();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < kRawHeader || std::memcmp(data, kRawTag, 8) != 0)
        return QImage();
    const quint32 width = LittleEndian32(data + 8);
    const quint32 height = LittleEndian32(data + 12);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        qint64(bytes.size()) != kRawHeader + qint64(width) * height * 4)
        return QImage();
    // Copied row by row: the resource's bytes need not be aligned as a
    // QImage's rows must be.
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    const int rowBytes = int(width) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + kRawHeader + qint64(y) * rowBytes, size_t(rowBytes));
    return image;
}

QImage ReadEmbedded(const QString &name)
{
    const QString raw = RawName(name);
    if (!raw.isEmpty()) {
        const QImage image = ReadRaw(ResourcePath(raw));
        if (!image.isNull())
            return image;
    }
    return ReadPng(ResourcePath(name));
}

// The picture in the premultiplied format that a pixmap keeps. Qt would
// convert it itself, but a large picture in slices on a pool of threads:
// the splash screen and the start page started eight threads at start-up,
// each with its own stack and heap, to save a millisecond on one core.
QImage Premultiplied(QImage image)
{
    if (image.format() != QImage::Format_ARGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qPremultiply(line[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

bool IsPlainName(const QString &name)
{
    // Only names of the collection itself, never a path into other resources.
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\');
}

} // namespace

bool HasEmbeddedImage(const QString &name)
{
    return IsPlainName(name) && QFile::exists(ResourcePath(name));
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
    pixmap = QPixmap::fromImage(Premultiplied(ReadEmbedded(name)));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
