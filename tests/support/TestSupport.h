// Helpers shared by the test executables.
#pragma once

#include <QString>

namespace TestSupport {
// The program folder of the build tree (packages, Languages/, the executable).
QString ProgramDir();
} // namespace TestSupport
