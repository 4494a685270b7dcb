// Writes package files for tests, sealed at run time with the build's key.
#include "support/PackageFixture.h"

#include "app/EncryptedBlob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {
bool WritePackage(const QString &path, const QByteArray &xml)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(QByteArray("QVP1") + EncryptBytes(xml)) > 0;
}

QByteArray PackageXml(const QByteArray &entries)
{
    return QByteArray("<!DOCTYPE QuelvarPackage4.5>\n<package name=\"test\">\n") + entries +
           "\n</package>\n";
}
} // namespace TestSupport
