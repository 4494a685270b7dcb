// Helpers shared by the test executables.
#pragma once

#include <QString>

class QImage;
class QWidget;

namespace TestSupport {
// The program folder of the build tree (packages, Languages/, the executable).
QString ProgramDir();
// The source tree (the translation sources in resources/translations/).
QString SourceDir();
// Points the per-user settings store at folder, so a test never reads or
// writes the real user's settings. Call before the first store is opened.
void IsolateUserSettings(const QString &folder);
// Saves a picture of the widget as name + ".png" in the folder that
// QUELVAR_GRAB_DIR names, for a look at what a test showed; nothing
// without the variable. (Defined in KeepPicture.cpp, with the helpers
// that need the widgets.)
void KeepPicture(QWidget *widget, const QString &name);
// The text of a PDF file as pdftotext reads it (page layout kept); empty
// when it cannot be read.
QString PdfText(const QString &file);
// The pages of a PDF file as pdfinfo counts them; -1 when it cannot be read.
int PdfPageCount(const QString &file);
// The document's title that a PDF viewer shows; empty when there is none.
QString PdfTitle(const QString &file);
// Page number page (from 1) of a PDF file in grey at 72 dots per inch; null
// when it cannot be read.
QImage PdfPagePicture(const QString &file, int page);
} // namespace TestSupport
