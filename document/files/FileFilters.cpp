// The file-type filters of the file dialogs.
#include "document/files/FileFilters.h"

#include "app/ProductIdentity.h"

#include <QCoreApplication>

namespace {

// Builds the filter strings for file dialogs and takes the extension back out of one. Each filter
// is a translated label followed by an untranslated pattern in parentheses, and the labels that
// carry the program name receive it after translation. FilterExtension relies on that layout,
// because it takes the closing parenthesis to be the last character.
QString ProgramFilter(const char *text, const char *pattern)
{
    return QCoreApplication::translate("ApplicationWindow", text).arg(ProgramName) +
           QLatin1String(pattern);
}

} // namespace

QString WorkspaceFileFilter()
{
    // The macro only marks the literal for the translation tools, which cannot see a text passed
    // on as a variable; ProgramFilter does the lookup.
    return ProgramFilter(QT_TRANSLATE_NOOP("ApplicationWindow", "%1 Workspace"), " (*.qvw)");
}

QString ExamFileFilter()
{
    return ProgramFilter(QT_TRANSLATE_NOOP("ApplicationWindow", "%1 Exam"), " (*.qve)");
}

QString ProblemSetFileFilter()
{
    return ProgramFilter(QT_TRANSLATE_NOOP("ApplicationWindow", "%1 Problem Set"), " (*.qps)");
}

QString TemplateFileFilter()
{
    return ProgramFilter(QT_TRANSLATE_NOOP("ApplicationWindow", "%1 Problem Template"), " (*.qpt)");
}

QString MathMLFileFilter()
{
    return QCoreApplication::translate("ApplicationWindow", "MathML Presentation") +
           QStringLiteral(" (*.xhtml)");
}

QString AllProgramFilesFilter(const QStringList &patterns)
{
    return QCoreApplication::translate("ApplicationWindow", "All %1 Files").arg(ProgramName) +
           QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString AllFilesFilter()
{
    return QCoreApplication::translate("ApplicationWindow", "All Files") + QStringLiteral(" (*)");
}

QString FilterExtension(const QString &filter)
{
    const int dot = filter.lastIndexOf(QLatin1Char('.'));
    // "All Files (*)" has no dot and so gives an empty extension.
    if (dot < 0)
        return QString();
    return filter.mid(dot, filter.size() - 1 - dot);
}
