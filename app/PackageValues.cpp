// The process-wide table of typed package values.
#include "app/PackageValues.h"

PackageValueMap &PackageValues()
{
    // Filled at start-up and never cleared; lives to the end of the process.
    static PackageValueMap table;
    return table;
}

bool PackageFlag(const char *key)
{
    return PackageValues()[QLatin1String(key)].toBool();
}
