// The program's own packages, loaded as its start-up loads them, for tests of the window a user
// meets.
#include "support/ProgramPackages.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "app/QuelvarPackages.h"
#include "support/TestSupport.h"

namespace TestSupport {
bool LoadProgramPackages(QString *error)
{
    PackageValues().clear();
    SetPackageLanguage(QStringLiteral("en"), QStringLiteral("en"));
    QuelvarPackages packages(ProgramDir());
    const auto failed = [&] {
        if (error)
            *error = packages.lastError();
        return false;
    };
    if (!packages.Load(QStringLiteral("main.qvp")) || !packages.Load(QStringLiteral("level.qvp")))
        return failed();
    PackageValues()[QStringLiteral("student")] =
        !PackageValues()[QStringLiteral("teacher")].toBool();
    BuildProductIdentity(ProductIdentityOptions());
    if (!packages.LoadStartupSet())
        return failed();
    return true;
}
} // namespace TestSupport
