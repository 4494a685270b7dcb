// The file-type filters of the file dialogs.
#pragma once

#include <QString>
#include <QStringList>

// "<program> Workspace (*.qvw)".
QString WorkspaceFileFilter();
// "<program> Exam (*.qve)".
QString ExamFileFilter();
// "<program> Problem Set (*.qps)".
QString ProblemSetFileFilter();
// "<program> Problem Template (*.qpt)".
QString TemplateFileFilter();
// "MathML Presentation (*.xhtml)".
QString MathMLFileFilter();
// "All <program> Files (" + the patterns, the first as given, the others
// after a blank + ")".
QString AllProgramFilesFilter(const QStringList &patterns);
// "All Files (*)".
QString AllFilesFilter();
// The extension a filter stands for: from its last '.' up to, not
// including, its last character (".qvw" of the workspace filter).
QString FilterExtension(const QString &filter);
