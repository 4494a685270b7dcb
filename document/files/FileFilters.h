// The file-type filters of the file dialogs.
#pragma once

#include <QString>

// "<program> Exam (*.qve)".
QString ExamFileFilter();
// "All Files (*)".
QString AllFilesFilter();
