// The question before a file is replaced.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Asks whether the existing file of that name may be overwritten: Yes, No
// (the default) or Cancel (Escape); returns the button pressed.
QMessageBox::StandardButton AskOverwrite(const QString &fileName, QWidget *parent);
