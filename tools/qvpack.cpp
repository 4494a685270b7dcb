// Seals package XML into ".qvp" package files and opens them again.
#include "app/PackageCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

// The exit statuses besides 0: kFailed when a file could not be read, checked, converted or
// written, kUsage when the arguments fit no command.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

QString Tr(const char *text)
{
    return QCoreApplication::translate("qvpack", text);
}

// For messages only; the files themselves are opened by the path as it was given.
QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void Complain(const QString &message)
{
    // The message is passed as an argument, not as the format, so a percent sign in a path is
    // printed as it stands.
    std::fprintf(stderr, "qvpack: %s\n", message.toLocal8Bit().constData());
}

int Usage()
{
    std::fprintf(stderr, "%s",
                 Tr("Usage: qvpack seal <input.xml> <output.qvp>\n"
                    "       qvpack open <input.qvp> [<output.xml>]\n")
                     .toLocal8Bit()
                     .constData());
    return kUsage;
}

bool ReadWholeFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Both values go in with one arg call, so a "%2" within the path is not taken for a
        // placeholder.
        Complain(Tr("Could not open '%1' for reading:\n%2").arg(Shown(path), file.errorString()));
        return false;
    }
    *bytes = file.readAll();
    // readAll returns whatever it got and reports no failure itself; an empty result may just be
    // an empty file. After a failure *bytes may hold a part, so callers use it only on true.
    if (file.error() != QFileDevice::NoError) {
        Complain(Tr("Could not read '%1':\n%2").arg(Shown(path), file.errorString()));
        return false;
    }
    return true;
}

// The bytes reach their final name only when all of them were written, so a
// failure never leaves a half-written file behind.
bool WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Complain(Tr("Could not write '%1':\n%2").arg(Shown(path), file.errorString()));
        return false;
    }
    return true;
}

bool WriteStandardOutput(const QByteArray &bytes)
{
    QFile out;
    // The flush belongs to the check: written bytes may still sit in a buffer, and a full disk or
    // closed pipe may show only when they leave it.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        Complain(Tr("Could not write to the standard output:\n%1").arg(out.errorString()));
        return false;
    }
    return true;
}

int Seal(const QString &inputPath, const QString &outputPath)
{
    QByteArray xml;
    if (!ReadWholeFile(inputPath, &xml))
        return kFailed;

    // The program's loader parses without namespace processing; check the
    // document the same way so that what seals here also loads there.
    QDomDocument document;
    QString parseError;
    int line = 0;
    int column = 0;
    if (!document.setContent(xml, false, &parseError, &line, &column)) {
        Complain(Tr("'%1' is not well-formed XML (line %2, column %3): %4")
                     .arg(Shown(inputPath))
                     .arg(line)
                     .arg(column)
                     .arg(parseError));
        return kFailed;
    }
    // A prefixed root such as "x:package" is refused too, as tagName gives the name as written.
    if (document.documentElement().tagName() != QLatin1String("package")) {
        Complain(Tr("'%1' has no \"package\" document element").arg(Shown(inputPath)));
        return kFailed;
    }

    // The bytes are sealed as read, not written out again from the parsed document, so opening can
    // give back the same layout.
    const QByteArray sealed = SealPackage(xml);
    if (sealed.isEmpty()) {
        Complain(Tr("Could not encrypt '%1'").arg(Shown(inputPath)));
        return kFailed;
    }
    return WriteWholeFile(outputPath, sealed) ? 0 : kFailed;
}

int Open(const QString &inputPath, const QString &outputPath)
{
    QByteArray file;
    if (!ReadWholeFile(inputPath, &file))
        return kFailed;

    QByteArray xml;
    // xml is used only after Opened. A new result needs its own case here, or it would run on into
    // the writing below.
    switch (OpenPackage(file, &xml)) {
    case PackageOpenResult::Corrupt:
        Complain(Tr("Corrupt package '%1'").arg(Shown(inputPath)));
        return kFailed;
    case PackageOpenResult::Unreadable:
        Complain(Tr("Could not read package '%1'").arg(Shown(inputPath)));
        return kFailed;
    case PackageOpenResult::Opened:
        break;
    }
    if (outputPath.isEmpty())
        return WriteStandardOutput(xml) ? 0 : kFailed;
    return WriteWholeFile(outputPath, xml) ? 0 : kFailed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("seal"))
        return Seal(args.at(1), args.at(2));
    if (args.size() == 2 && args.at(0) == QLatin1String("open"))
        return Open(args.at(1), QString());
    // An empty output path means standard output to Open, so an empty third argument is turned
    // away here and ends in Usage with status 2.
    if (args.size() == 3 && args.at(0) == QLatin1String("open") && !args.at(2).isEmpty())
        return Open(args.at(1), args.at(2));
    return Usage();
}
