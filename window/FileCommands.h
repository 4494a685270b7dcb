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
};

// Made once with the window it works for; keeps the window's workspace file.
class FileCommands
{
public:
    explicit FileCommands(ApplicationWindow &window) : window(window) {}

    WorkspaceFile &File() { return file; }
    const WorkspaceFile &File() const { return file; }

    // The tabs of a workspace admitted for opening (its kind, exam
    // properties and student id taken): the exam title page of problem sets
    // and exams, then one page per element, each filled from its element.
    // Pages that cannot be read are shown why and left out. True when a
    // workspace opened; a document without a readable page opens nothing.
    bool OpenPages(const WorkspaceContents &contents, const QString &shortName);
    // Template rows whose text cannot be saved are shown; true when there
    // are none or the user saves without them.
    bool ConfirmTemplateRows();
    // Asks whether an FTP log-in may go to that host without encryption.
    bool AllowPlainFtp(const QString &host);

private:
    // The page of one element, added as the last tab; null for a wizard of
    // a topic this program does not know, which the user is told of.
    Paper *AddPage(const WorkspacePage &element);
    // Fills the new page from its element, busy meanwhile. A page that
    // cannot read it is shown why and removed; false then.
    bool LoadPage(Paper *page, const WorkspacePage &element);

    ApplicationWindow &window;
    WorkspaceFile file;
};
