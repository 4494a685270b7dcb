// The program's own packages, loaded as its start-up loads them, for tests of the window a user
// meets.
#pragma once

#include <QString>

namespace TestSupport {
// Empties the package table and loads the build's main, level and start-up
// packages of the program folder in the start-up's order, with the English
// language set, then builds the product identity; false (with the loader's
// message in error) when one does not load.
bool LoadProgramPackages(QString *error = nullptr);
} // namespace TestSupport
