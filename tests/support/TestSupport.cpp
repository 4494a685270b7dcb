// Helpers shared by the test executables.
#include "support/TestSupport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace TestSupport {
// Gives tests their build and source folders as compiled-in paths, redirects the user settings,
// and examines PDF files by running pdftotext, pdfinfo and pdftoppm. The PDF helpers share one
// pattern: start the tool, wait up to 60 seconds, and give back an empty result when it does not
// finish or exits with an error. Page count and title both go through PdfInfo, which picks one
// line out of the tool's output.
QString ProgramDir()
{
    return QStringLiteral(QUELVAR_PROGRAM_DIR);
}

QString SourceDir()
{
    return QStringLiteral(QUELVAR_SOURCE_DIR);
}

void IsolateUserSettings(const QString &folder)
{
    // The environment variable also reaches child processes; setPath affects only QSettings
    // objects made after it.
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

QString PdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {
// One line of what pdfinfo says of the file, after "key:".
QString PdfInfo(const QString &file, const QString &key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {file});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    // The key is matched literally at the start of a line. Only blanks and tabs are skipped after
    // the colon, so an empty value cannot pull in the next line.
    const QRegularExpression line(
        QStringLiteral("^%1:[ \\t]*(.*)$").arg(QRegularExpression::escape(key)),
        QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}
} // namespace

int PdfPageCount(const QString &file)
{
    bool number = false;
    // An empty string is no number, so a failed run and a missing line both end as -1, not 0.
    const int pages = PdfInfo(file, QStringLiteral("Pages")).toInt(&number);
    return number ? pages : -1;
}

QString PdfTitle(const QString &file)
{
    return PdfInfo(file, QStringLiteral("Title"));
}

QImage PdfPagePicture(const QString &file, int page)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    QProcess process;
    // With -singlefile the tool adds no page number to the name, so the output is exactly the stem
    // plus ".pgm".
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-r"), QStringLiteral("72"),
                   QStringLiteral("-gray"), QStringLiteral("-singlefile"), file, stem});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    // The image is loaded into memory before the temporary folder is deleted on return.
    return QImage(stem + QStringLiteral(".pgm"));
}
} // namespace TestSupport
