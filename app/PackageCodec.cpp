// Bytes of a package file: the "QVP1" magic followed by the encrypted container of the XML
// document.
#include "app/PackageCodec.h"

#include "app/EncryptedBlob.h"

QByteArray PackageMagic()
{
    return QByteArrayLiteral("QVP1");
}

QByteArray SealPackage(const QByteArray &document)
{
    const QByteArray container = EncryptBytes(document);
    if (container.isEmpty())
        return QByteArray();
    return PackageMagic() + container;
}

PackageOpenResult OpenPackage(const QByteArray &file, QByteArray *document)
{
    document->clear();
    const QByteArray magic = PackageMagic();
    if (!file.startsWith(magic))
        return PackageOpenResult::Corrupt;
    // An empty plaintext cannot be told from a failure; neither is a document.
    *document = DecryptBytes(file.mid(magic.size()));
    return document->isEmpty() ? PackageOpenResult::Unreadable : PackageOpenResult::Opened;
}
