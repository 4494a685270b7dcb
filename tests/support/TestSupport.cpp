// Helpers shared by the test executables.
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace TestSupport {
QString ProgramDir()
{
    // Tests live in build/tests/<folder>/; the program folder is build/bin/.
    return QDir(QCoreApplication::applicationDirPath() + "/../../bin").absolutePath();
}
} // namespace TestSupport
