// Helpers shared by the test executables.
#pragma once

#include <QString>

namespace TestSupport {
// The program folder of the build tree (packages, Languages/, the executable).
QString ProgramDir();
// Points the per-user settings store at folder, so a test never reads or
// writes the real user's settings. Call before the first store is opened.
void IsolateUserSettings(const QString &folder);
} // namespace TestSupport
