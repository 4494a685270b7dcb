// Loader of the encrypted package files into the process-wide value table.
#include "app/QuelvarPackages.h"

#include "app/EncryptedBlob.h"
#include "app/PackageValues.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

const QByteArray kPackageMagic("QVP1");
// Groups nest to any depth in principle and are applied by a recursion; a
// package nested deeper than any real one (a few levels) is refused.
constexpr int kMaxPackageDepth = 256;

struct PackageLanguage
{
    QString code;
    QString locale;
};

PackageLanguage &CurrentPackageLanguage()
{
    static PackageLanguage language;
    return language;
}

// One element of a package document: its name, attributes, every text
// inside it (white space alone between elements is no text) and its child
// elements in document order.
struct PackageElement
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<PackageElement> children;

    QString attribute(const QString &attributeName) const
    {
        return attributes.value(attributeName).toString();
    }
    bool hasAttribute(const QString &attributeName) const
    {
        return attributes.hasAttribute(attributeName);
    }
};

// One file being read; lives for a single load.
struct PackageFile
{
    PackageElement document; // the document element
    QString fullPath;
    QString packageName;
    QString errorText;
    bool loaded = false;
};

// Reads the element the reader stands on, with all it holds, into element;
// false for a document nested deeper than the bound. The reader reports
// whether the text is well-formed.
bool ReadPackageElement(QXmlStreamReader &reader, PackageElement &element, int depth)
{
    if (depth > kMaxPackageDepth)
        return false;
    element.name = reader.qualifiedName().toString();
    element.attributes = reader.attributes();
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            element.children.emplace_back();
            if (!ReadPackageElement(reader, element.children.back(), depth + 1))
                return false;
            element.text += element.children.back().text;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || !reader.isWhitespace())
                element.text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            return true;
        default:
            break;
        }
    }
    return true;
}

// The package document of the plain text, without namespace processing;
// false when the text is no well-formed document or nests too deep.
bool ParsePackageDocument(const QByteArray &plain, PackageElement &document)
{
    QXmlStreamReader reader(plain);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (!reader.isStartElement() || !ReadPackageElement(reader, document, 1))
        return false;
    // The rest of the text must be well-formed too.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool CheckPackageRoot(PackageFile &file)
{
    const PackageElement &root = file.document;
    if (root.name != QLatin1String("package")) {
        file.errorText = QuelvarPackages::tr("Could not load package '%1'").arg(file.fullPath);
        return false;
    }
    file.packageName = root.attribute(QStringLiteral("name"));
    return true;
}

void SetPlatformPackageKeys()
{
    PackageValueMap &values = PackageValues();
    values[QStringLiteral("os-win")] = true;
    const PackageLanguage &language = CurrentPackageLanguage();
    if (language.code.isEmpty())
        return;
    values[QStringLiteral("lang-") + language.code] = true;
    values[QStringLiteral("lang-") + language.locale] = true;
}

void ApplyPackageElement(const PackageElement &element);

void ApplyPackageEntry(const PackageElement &entry)
{
    const QString type = entry.attribute(QStringLiteral("type"));
    const QString name = entry.attribute(QStringLiteral("name"));
    if (entry.hasAttribute(QStringLiteral("cond")) &&
        !PackageCondition(entry.attribute(QStringLiteral("cond"))))
        return;
    SetPackageValue(type, name, entry.text);
}

void ApplyPackageIf(const PackageElement &group)
{
    if (PackageCondition(group.attribute(QStringLiteral("cond"))))
        ApplyPackageElement(group);
}

void ApplyPackageElement(const PackageElement &element)
{
    for (const PackageElement &child : element.children) {
        if (child.name == QLatin1String("ac"))
            ApplyPackageEntry(child);
        else if (child.name == QLatin1String("if"))
            ApplyPackageIf(child);
    }
}

// Every check runs before the first entry is applied, so a file that fails
// leaves no trace in the table.
bool ReadPackageFile(PackageFile &file)
{
    QFile input(file.fullPath);
    if (!input.open(QIODevice::ReadOnly)) {
        file.errorText = QuelvarPackages::tr("Could not open '%1' for reading:\n%2")
                             .arg(file.fullPath, input.errorString());
        return false;
    }
    if (input.read(kPackageMagic.size()) != kPackageMagic) {
        file.errorText = QuelvarPackages::tr("Corrupt package '%1'").arg(file.fullPath);
        return false;
    }
    const QByteArray plain = DecryptBytes(input.readAll());
    input.close();
    if (!ParsePackageDocument(plain, file.document)) {
        file.errorText = QuelvarPackages::tr("Could not read package '%1'").arg(file.fullPath);
        return false;
    }
    if (!CheckPackageRoot(file))
        return false;
    SetPlatformPackageKeys();
    ApplyPackageElement(file.document);
    file.loaded = true;
    return true;
}

} // namespace

struct QuelvarPackages::Private
{
    QString folder;
    QString lastError;
};

QuelvarPackages::QuelvarPackages(const QString &packageFolder) : d(std::make_unique<Private>())
{
    d->folder = packageFolder;
    // An empty folder would otherwise turn every name into a path at the root.
    if (!d->folder.isEmpty() && !d->folder.endsWith(QLatin1Char('/')))
        d->folder += QLatin1Char('/');
}

QuelvarPackages::~QuelvarPackages() = default;

bool QuelvarPackages::Load(const QString &name)
{
    PackageFile file;
    file.fullPath = d->folder + name;
    if (!ReadPackageFile(file)) {
        d->lastError = file.errorText;
        return false;
    }
    return true;
}

bool QuelvarPackages::LoadStartupSet()
{
    if (!Load(QStringLiteral("quelvar.qvp")))
        return false;
    // Without the main package's own switch the installation is unusable.
    if (!PackageValues()[QStringLiteral("package/minimal")].toBool()) {
        d->lastError = tr("Fatal error loading packages");
        return false;
    }
    if (!LoadFolder(QStringLiteral("Packages")))
        return false;
    // A missing feature file is the normal case for students of a teacher who
    // wrote none, so its failure does not stop the start.
    if (!PackageValues()[QStringLiteral("teacher")].toBool())
        Load(QStringLiteral("student.qvf"));
    return true;
}

bool QuelvarPackages::LoadFolder(const QString &subfolder)
{
    const QDir dir(d->folder + subfolder);
    if (!dir.exists())
        return true;
    QStringList names = dir.entryList(QStringList() << QStringLiteral("*.qvp"),
                                      QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    // Plain character-code order, independent of locale and letter case.
    std::sort(names.begin(), names.end());
    for (const QString &name : qAsConst(names)) {
        if (!Load(subfolder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

QString QuelvarPackages::lastError() const
{
    return d->lastError;
}

void SetPackageLanguage(const QString &code, const QString &locale)
{
    CurrentPackageLanguage() = PackageLanguage{code, locale.isEmpty() ? code : locale};
}

void ClearPackageLanguage()
{
    CurrentPackageLanguage() = PackageLanguage();
}

bool PackageCondition(const QString &condition)
{
    const PackageValueMap &values = PackageValues();
    const QStringList keys = condition.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &key : keys) {
        const auto found = values.constFind(key);
        if (found != values.constEnd() && found.value().toBool())
            return true;
    }
    return false;
}

bool SetPackageValue(const QString &type, const QString &key, const QString &text)
{
    QVariant value;
    if (type == QLatin1String("bool")) {
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            text == QLatin1String("1"))
            value = true;
        else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
                 text == QLatin1String("0"))
            value = false;
        else
            return false;
    } else if (type == QLatin1String("int")) {
        value = text.toInt();
    } else if (type == QLatin1String("uint")) {
        value = text.toUInt();
    } else if (type == QLatin1String("double")) {
        value = text.toDouble();
    } else if (type == QLatin1String("string")) {
        value = text;
    } else if (type == QLatin1String("stringlist")) {
        value = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    } else {
        return false;
    }
    PackageValues()[key] = value;
    return true;
}
