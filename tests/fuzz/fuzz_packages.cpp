// libFuzzer target: bytes as a package document sealed and loaded like a package or a student
// feature file, and raw bytes through the container opener and the string-list decoder.
#include "app/EncryptedBlob.h"
#include "app/PackageValues.h"
#include "app/QuelvarPackages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QCoreApplication *application = nullptr;
QTemporaryDir *folder = nullptr;

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The document as the program writes a package: "QVP1" and its container;
// loaded once as a package and once as the student feature file.
void LoadDocument(const QByteArray &document)
{
    const QByteArray sealed = QByteArray("QVP1") + EncryptBytes(document);
    for (const QString &name : {QStringLiteral("fuzz.qvp"), QStringLiteral("student.qvf")}) {
        if (!WriteFile(folder->filePath(name), sealed))
            return;
        PackageValues().clear();
        QuelvarPackages loader(folder->path());
        const bool loaded = loader.Load(name);
        // A load reports its failure, and a failed load applies nothing.
        if (loaded == !loader.lastError().isEmpty())
            std::abort();
        if (!loaded && !PackageValues().isEmpty())
            std::abort();
    }
}

// Raw bytes as a container: whatever opens must seal and open again.
void OpenContainer(const QByteArray &bytes)
{
    const QByteArray plain = DecryptBytes(bytes);
    if (!plain.isEmpty() && DecryptBytes(EncryptBytes(plain)) != plain)
        std::abort();
}

// A text as the hexadecimal text of an encoded string list.
void DecodeList(const QString &hex)
{
    const QStringList items = DecodeStringList(hex);
    if (!items.isEmpty() && DecodeStringList(EncodeStringList(items)) != items)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    application = new QCoreApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the reader. Raw bytes rarely pass the
    // container's check, so the list decoder also gets sealed texts of
    // any content, which reach its splitting and percent-decoding.
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<int>(size - 1));
    switch (data[0] % 4) {
    case 0:
        LoadDocument(bytes);
        break;
    case 1:
        OpenContainer(bytes);
        break;
    case 2:
        DecodeList(QString::fromLatin1(bytes));
        break;
    default:
        DecodeList(EncryptString(QString::fromUtf8(bytes)));
        break;
    }
    return 0;
}
