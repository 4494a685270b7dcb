// Lookup of the program's embedded images by file name.
#include "app/EmbeddedImages.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>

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
    return ReadPng(ResourcePath(name));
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
    pixmap = QPixmap::fromImage(ReadPng(ResourcePath(name)));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
