// The application and packages of the full program, for fuzz targets that solve or simplify.
#pragma once

#include "app/QuelvarPackages.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace FuzzChecks {

// One application for the whole run (the nodes measure their texts); it is
// never destroyed, so it outlives the Qt globals it needs. The packages are
// the program's own, sealed beside it and loaded as its start-up loads them,
// so that the rules see the switches a user has: every kind of object,
// complex numbers, quadratic factoring, interval notation. A target that
// cannot load them stops at once rather than fuzz another program.
inline void StartFullProgram(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    SetPackageLanguage(QStringLiteral("en"), QStringLiteral("en"));
    QuelvarPackages packages(QStringLiteral(QUELVAR_PROGRAM_DIR));
    if (!packages.Load(QStringLiteral("main.qvp")) || !packages.Load(QStringLiteral("level.qvp")) ||
        !packages.LoadStartupSet()) {
        std::fprintf(stderr, "fuzz: %s\n", qPrintable(packages.lastError()));
        std::exit(1);
    }
}

} // namespace FuzzChecks
