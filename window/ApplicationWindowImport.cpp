// The main window's import of worksheets of the program's version 2.1.
#include "window/ApplicationWindow.h"

#include "app/ProductIdentity.h"
#include "app/WaitCursor.h"
#include "document/Paper.h"
#include "document/files/FileNames.h"
#include "document/template/ImportOldProblemsDialog.h"
#include "document/template/OldWorksheet.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>

namespace {

// Looks up a text under the one context that this import's messages share. A text with no
// translation comes back unchanged, and a %1 in it stays for the caller to fill with arg().
QString DialogMessage(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text);
}

} // namespace

// Refuses to start while tabWidget exists, that is, while a workspace is open. Otherwise it asks
// for a file and hands its name to ReadOldWorksheet(); a null name ends the import with nothing
// read.
void ApplicationWindow::ImportWorksheet()
{
    if (tabWidget) {
        MessageBox::Information(
            CurrentPage(), ProgramCaption,
            DialogMessage("Please close the current workspace before importing problems."));
        return;
    }
    const QString name = AskOpenFileName(
        QStringLiteral("%1 2.1").arg(ProgramName) + QStringLiteral(" (*.exp)"),
        QCoreApplication::translate("ApplicationDialogTitle", "Import Workspace"), QString());
    if (!name.isNull())
        ReadOldWorksheet(name);
}

// Returns the encoding to decode the bytes with, or an empty array when the user cancels, which
// ReadOldWorksheet() takes as the order to stop.
QByteArray ApplicationWindow::ChooseTextEncoding(const QString &file, const QByteArray &bytes)
{
    const QList<QByteArray> choices = OldWorksheet::EncodingChoices();
    // Plain ASCII is well-formed UTF-8 and reads the same in every choice.
    if (OldWorksheet::IsUtf8(bytes))
        return QByteArrayLiteral("UTF-8");
    // A set encodingChooser answers in place of the dialog. It is not called for bytes that
    // already passed as UTF-8.
    if (encodingChooser)
        return encodingChooser(file, choices);
    QStringList items;
    for (const QByteArray &choice : choices)
        items << QString::fromLatin1(choice);
    bool ok = false;
    // The list opens on its first choice and can't be edited, so an accepted answer is one of the
    // offered names.
    const QString chosen = QInputDialog::getItem(
        this, ProgramCaption, DialogMessage("Text encoding of %1:").arg(FileNameFromPath(file)),
        items, 0, false, &ok);
    return ok ? chosen.toLatin1() : QByteArray();
}

void ApplicationWindow::ReadOldWorksheet(const QString &file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        ShowUnableToOpen(FileNameFromPath(file), source.errorString());
        return;
    }
    const QByteArray bytes = source.readAll();
    const QByteArray encoding = ChooseTextEncoding(file, bytes);
    if (encoding.isEmpty())
        return;
    const OldWorksheet::Contents contents =
        OldWorksheet::Read(OldWorksheet::Decode(bytes, encoding));
    if (contents.lines.isEmpty()) {
        MessageBox::Information(
            this, ProgramCaption,
            DialogMessage("%1 holds no problems to import.").arg(FileNameFromPath(file)));
        return;
    }
    // Fewer problems than one block fit in block 0 and are imported at once. A count equal to
    // kProblemsPerBlock already opens the dialog.
    if (contents.Problems() < OldWorksheet::kProblemsPerBlock)
        ImportOldProblems(0, contents.lines);
    else
        OpenImportOldProblemsDialog(contents.counter, contents.lines);
}

void ApplicationWindow::OpenImportOldProblemsDialog(int count, const QStringList &lines)
{
    // The callback runs after this method has returned and captures the window itself, so the
    // window must still exist then.
    auto *dialog = new ImportOldProblemsDialog(
        this, lines, count,
        [this](int block, const QStringList &entries) { ImportOldProblems(block, entries); });
    dialog->show();
}

// Walks the block's entries in order: a name opens a page, and the expressions after it go to that
// page. For the entries "expression A, name N, expression B", A is skipped and B lands on page N.
void ApplicationWindow::ImportOldProblems(int block, const QStringList &lines)
{
    QStringList skipped;
    {
        // The inner braces end the wait cursor's life before the message box below can open.
        WaitCursor wait;
        bool pageOpen = false;
        for (const QString &entry : OldWorksheet::BlockEntries(lines, block)) {
            if (!OldWorksheet::NameExtension(entry).isEmpty()) {
                NewWorksheet();
                // Whether a page was opened is judged by CurrentPage(); without one, the
                // expressions that follow are collected in skipped.
                pageOpen = CurrentPage() != nullptr;
                if (pageOpen)
                    CurrentPage()->SetWorksheetName(OldWorksheet::WorksheetName(entry));
            } else if (pageOpen) {
                CurrentPage()->SetFirstLineText(entry);
            } else {
                skipped << entry;
            }
        }
    }
    // An expression with no problem name before it has no page to go to;
    // the user hears which lines stayed out.
    if (!skipped.isEmpty())
        MessageBox::Information(
            CurrentPage(), ProgramCaption,
            DialogMessage("These lines come before any problem name and were not imported:") +
                QStringLiteral("\n\n") + skipped.join(QLatin1Char('\n')));
}
