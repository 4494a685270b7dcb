// The application and packages of the full program, for fuzz targets that solve or simplify.
#pragma once

#include "app/PackageValues.h"
#include "expr/NodeTypes.h"

#include <QApplication>
#include <QString>

namespace FuzzChecks
{

// One application for the whole run (the nodes measure their texts); it is
// never destroyed, so it outlives the Qt globals it needs. The packages
// give the program's full level: every kind of object, quadratic factoring.
inline void StartFullProgram(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
}

} // namespace FuzzChecks
