// Loader of the encrypted package files into the process-wide value table.
#include "app/QuelvarPackages.h"

#include "app/EncryptedBlob.h"
#include "app/GuardedXml.h"
#include "app/PackageValues.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

const QByteArray kPackageMagic("QVP1");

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

// One file being read; lives for a single load.
struct PackageFile
{
    QDomDocument document;
    QString fullPath;
    QString packageName;
    QString errorText;
    bool loaded = false;
};

bool CheckPackageRoot(PackageFile &file)
{
    const QDomElement root = file.document.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("package")) {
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

void ApplyPackageElement(const QDomElement &element);

void ApplyPackageEntry(const QDomElement &entry)
{
    const QString type = entry.attribute(QStringLiteral("type"));
    const QString name = entry.attribute(QStringLiteral("name"));
    const QString text = entry.text();
    if (entry.hasAttribute(QStringLiteral("cond")) &&
        !PackageCondition(entry.attribute(QStringLiteral("cond"))))
        return;
    SetPackageValue(type, name, text);
}

void ApplyPackageIf(const QDomElement &group)
{
    if (PackageCondition(group.attribute(QStringLiteral("cond"))))
        ApplyPackageElement(group);
}

void ApplyPackageElement(const QDomElement &element)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement child = node.toElement();
        if (child.tagName() == QLatin1String("ac"))
            ApplyPackageEntry(child);
        else if (child.tagName() == QLatin1String("if"))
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
    // Groups nest to any depth in principle and are applied by a recursion;
    // the shared reader refuses a package nested deeper than any real one.
    if (GuardedXml::Parse(file.document, plain) != GuardedXml::Outcome::Parsed) {
        file.errorText = QuelvarPackages::tr("Could not read package '%1'").arg(file.fullPath);
        return false;
    }
    if (!CheckPackageRoot(file))
        return false;
    SetPlatformPackageKeys();
    ApplyPackageElement(file.document.documentElement());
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
