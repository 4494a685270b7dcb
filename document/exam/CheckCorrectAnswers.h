// Every problem of an exam being made must have its correct answer chosen.
#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// False after the first editable problem page without a chosen correct
// answer was named in a warning and brought to the front. Tab 0 (the title
// page) and pages that are not editable pass.
bool CheckCorrectAnswers(QWidget *parent, const QString &title, QTabWidget *tabs);
