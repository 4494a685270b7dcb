// Helpers shared by the test executables.
#include "support/TestSupport.h"

#include <QProcess>
#include <QSettings>

namespace TestSupport {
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
} // namespace TestSupport
