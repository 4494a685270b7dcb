// The work of the main window's File commands behind its slots: the tabs and pages of a workspace
// read from a file, and what is asked before a workspace is written or read.
#pragma once

#include "document/WorkspaceKinds.h"

#include <QString>
#include <QStringList>

class ApplicationWindow;
class Paper;
struct WorkspaceContents;
struct WorkspacePage;

// The window's workspace file: its kind, name and state, the recent files and the folder file
// dialogs start in.
struct WorkspaceFile
{
    int workspaceKind = kWorksheetWorkspace; // a WorkspaceKindCode
    bool unnamed = true;
    bool saved = false;
    // The workspace was opened read-only (an example the program brings):
    // it is there to be looked at and tried, never written back, so closing
    // it asks nothing. Saving it under a name of the user's makes it his.
    bool readOnly = false;
    QString workspaceFileName;
    QString lastFolder;
    QStringList recentWorkspaces;
    bool closing = false;
    // The file opened by "removeTemporaryFile" is deleted when the window closes.
    bool removeTemporaryFile = false;
    // The file opened after "removeTemporaryFile", removed when the window goes.
    QString temporaryFile;
    // Translation context of file captions; empty for none.
    QString fileContext;
    // The full name of the file being read, for the reader.
    QString openingFileName;
    // The pages of the file read that the workspace opened without, each by
    // its name in quotes; empty for a workspace that shows all its file holds.
    QStringList pagesLeftOut;
};

// Made once with the window it works for; keeps the window's workspace file.
class FileCommands
{
public:
    explicit FileCommands(ApplicationWindow &window) : window(window) {}

    const WorkspaceFile &File() const { return file; }

    // --- What becomes of the workspace file ---------------------------------
    // The workspace is of that kind (a WorkspaceKindCode) from now on: a new
    // workspace of that kind, or the kind a document read says it is.
    void BecomeKind(int kind);
    // A document refused or given up while it was read: the window is back
    // at worksheets.
    void FallBackToWorksheets();
    // A new workspace shown by that name; Save asks for a name first.
    void StartUnnamed(const QString &name);
    // Every change is written (a complete write, a document just read), or
    // one is not (an edit, a write that starts).
    void MarkSaved();
    void MarkUnsaved();
    // A write that leaves whether the workspace counts as saved as it was
    // (an exam file, a page): the state it found.
    void RestoreSavedState(bool wasSaved);
    // Save asks for a name first, though the workspace has one (a student's
    // exam without a student id).
    void AskNameOnSave();
    // The name Save writes the workspace under: its file's own, or one it
    // asks for first (a file opened read-only).
    enum class SaveNaming { ItsFileName, AskFirst };
    // A file is about to be read: the name Save writes it under, and the
    // translation context of its captions.
    void PrepareOpening(SaveNaming naming, const QString &context);
    // The full name of the file being read, known while it is read.
    void BeginReading(const QString &name);
    void EndReading();
    // The workspace just read is an example, opened read-only: never written
    // back, closing it asks nothing.
    void OpenReadOnly();
    // The workspace is shown by that caption instead of its file name.
    void ShowAs(const QString &caption);
    // The workspace was written under that name: the user's file from now on.
    void TakeSavedName(const QString &name);
    // The workspace was closed: no file, no captions, worksheets again; the
    // name the window shows then.
    void Forget(const QString &name);
    // The name goes first in the recent files, of which the oldest beyond
    // the last are dropped; and the recent files as the last run left them.
    void AddRecent(const QString &name, int most);
    void RestoreRecent(const QStringList &names);
    // The folder the next file dialog starts in.
    void StartDialogsIn(const QString &folder);
    // The window is closing, or its close was called off on the way.
    void BeginClosing();
    void CallOffClosing();
    // The file is deleted when the window closes (an exam preview).
    void RemoveOnClose(const QString &name);

    // The tabs of a workspace admitted for opening (its kind, exam
    // properties and student id taken): the exam title page of problem sets
    // and exams, then one page per element, each filled from its element.
    // Pages that cannot be read are shown why and left out, and then Save
    // asks for a name and Close whether to save, so that the file keeps
    // them. True when a workspace opened; a document without a readable page
    // opens nothing.
    bool OpenPages(const WorkspaceContents &contents, const QString &shortName);
    // Template rows whose text cannot be saved are shown; true when there
    // are none or the user saves without them.
    bool ConfirmTemplateRows();
    // Asks whether an FTP log-in may go to that host without encryption.
    bool AllowPlainFtp(const QString &host);

private:
    // The page of one element, added as the last tab; null for a wizard of
    // a topic this program does not know, which the user is told of by the
    // worksheet's name, which name receives.
    Paper *AddPage(const WorkspacePage &element, QString &name);
    // Fills the new page from its element, busy meanwhile. A page that
    // cannot read it is shown why by its name, which name receives, and
    // removed; false then.
    bool LoadPage(Paper *page, const WorkspacePage &element, QString &name);

    ApplicationWindow &window;
    WorkspaceFile file;
};
