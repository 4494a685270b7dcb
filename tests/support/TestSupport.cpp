// Helpers shared by the test executables.
#include "support/TestSupport.h"

#include <QSettings>

namespace TestSupport {
QString ProgramDir()
{
    return QStringLiteral(QUELVAR_PROGRAM_DIR);
}

void IsolateUserSettings(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
} // namespace TestSupport
