// The file-type filters of the file dialogs.
#include "document/files/FileFilters.h"

#include "app/ProductIdentity.h"

#include <QCoreApplication>

QString ExamFileFilter()
{
    return QCoreApplication::translate("ApplicationWindow", "%1 Exam").arg(ProgramName)
           + QStringLiteral(" (*.qve)");
}

QString AllFilesFilter()
{
    return QCoreApplication::translate("ApplicationWindow", "All Files") + QStringLiteral(" (*)");
}
