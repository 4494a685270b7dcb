// Lookup of the program's embedded images by file name.
#include "app/EmbeddedImages.h"

#include <QFile>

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
    return QImage(ResourcePath(name));
}

QPixmap qPixmapFromMimeSource(const QString &name)
{
    if (!HasEmbeddedImage(name))
        return QPixmap();
    return QPixmap(ResourcePath(name));
}
