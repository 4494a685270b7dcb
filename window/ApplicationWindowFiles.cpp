// The main window's workspace files: reading and writing workspace and exam documents, and the File
// commands.
#include "window/ApplicationWindow.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "app/WaitCursor.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/files/DocumentTransfer.h"
#include "document/files/ExamFile.h"
#include "document/files/FileFilters.h"
#include "document/files/FileNames.h"
#include "document/files/GuardedXml.h"
#include "document/files/WorkspaceDocument.h"
#include "document/files/XhtmlExport.h"
#include "expr/Data.h"
#include "platform/ExamLockFile.h"
#include "platform/Shell.h"
#include "ui/AskOverwrite.h"
#include "ui/MessageBox.h"
#include "window/ExamCommands.h"
#include "window/FileCommands.h"
#include "window/TabWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>

namespace {

// Every text shown in this file's messages is looked up under one fixed context, apart from titles
// and tab names. The translation is fetched at the call, and Qt hands back the source text itself
// when no translation is found.
QString DialogMessage(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text);
}

QString DialogTitle(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogTitle", text);
}

// The length limit handed to the recent list when a workspace is opened or saved under a new name.
constexpr int kMaxRecentWorkspaces = 5;

} // namespace

// The reason is optional: with an empty one the box holds just the first sentence, otherwise the
// reason follows after a blank line.
void ApplicationWindow::ShowUnableToOpen(const QString &shortName, const QString &why)
{
    // Both values go into one arg call, which fills the places in a single pass. A file name that
    // itself contains %2 is therefore shown as it is and not filled in again.
    QString text = DialogMessage("%1 was unable to open %2").arg(ProgramName, shortName);
    if (!why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    MessageBox::Critical(this, ProgramCaption, text);
}

namespace {

QString NoPageText()
{
    return DialogMessage("It holds no page.");
}

// Why a student may not open a document of that type.
QString NotForStudentsText(const QString &type)
{
    return type == QLatin1String("template")
               ? DialogMessage("It is a problem template, which only a teacher opens.")
               : DialogMessage("It is a problem set, which only a teacher opens.");
}

} // namespace

// A trial run of opening: the same parsing, deciphering and reading as in OpenDocumentBytes and
// LoadWorkspace, but without touching the window. True means refused, with the reason in why.
// OpenFile asks this before it starts another program for a local file.
bool ApplicationWindow::RefusesDocument(const QByteArray &bytes, QString &why) const
{
    QDomDocument document;
    if (GuardedXml::Parse(document, bytes, &why) != GuardedXml::Outcome::Parsed)
        return true;
    // Declared outside the branch because root may point into this document and is still read
    // after the branch has ended.
    QDomDocument inner;
    QDomElement root = document.documentElement();
    // The same test as in OpenDocumentBytes. If the two differed, a document could pass here and
    // then be treated differently by the program that opens it.
    if (PackageFlag("exam") && root.tagName() == QLatin1String("exam")) {
        inner = ExamFile::WorkspaceDocument(root, &why);
        if (inner.isNull())
            return true;
        root = inner.documentElement();
    }
    // Whether the user is a teacher is part of the reading, so the same bytes can be accepted for
    // a teacher and refused for a student.
    const WorkspaceContents contents = WorkspaceDocument::Read(root, Exam().teacher);
    switch (contents.refusal) {
    case WorkspaceContents::Refusal::BeyondLimits:
        why = contents.why;
        return true;
    case WorkspaceContents::Refusal::NotForStudents:
        why = NotForStudentsText(contents.type);
        return true;
    case WorkspaceContents::Refusal::None:
        break;
    }
    // Problem sets and exams always have their title page; a worksheet or
    // template without a page opens nothing.
    if (contents.pages.empty() &&
        (contents.kind == kWorksheetWorkspace || contents.kind == kTemplateWorkspace)) {
        why = NoPageText();
        return true;
    }
    // The calls above were handed why as well; an accepted document leaves it empty for the
    // caller.
    why.clear();
    return false;
}

// --- The workspace document ------------------------------------------------

QDomDocument ApplicationWindow::WorkspaceDocument(bool forExam)
{
    // A range test, so it depends on the order of the workspace kinds: a kind placed between these
    // two would be treated as having a title page.
    const bool examKind = File().workspaceKind >= kProblemSetWorkspace &&
                          File().workspaceKind <= kTeacherExamWorkspace;
    // The title page's fields may hold text that the exam's properties do not have yet. They are
    // taken over before the properties are copied below; in the other order the document would
    // carry the old title, introduction and answer count. If the first tab is no title page, the
    // stored values are used.
    if (examKind && tabWidget) {
        if (auto *titlePage = qobject_cast<ProblemPaperZero *>(tabWidget->widget(0))) {
            examCommands.TakeTitlePage(titlePage->Title(), titlePage->Introduction(),
                                       titlePage->AnswerCount());
        }
    }
    ExamProperties properties;
    properties.title = Exam().examTitle;
    properties.introduction = Exam().examIntroduction;
    properties.defaultAnswers = Exam().defaultAnswers;
    properties.teacherToken = Exam().teacherToken;
    properties.showScores = Exam().showScores;
    properties.allowSave = Exam().allowSave;
    properties.studentId = Exam().studentId;
    properties.scoresSent = Exam().scoresSent;
    properties.scoreHost = Exam().scoreHost;
    QDomDocument document = WorkspaceDocument::Create();
    // The properties go onto the root element, and forExam is decided here too. A null root gives
    // a null document, before a page has been written.
    QDomElement root =
        WorkspaceDocument::AppendRoot(document, File().workspaceKind, forExam, properties);
    if (root.isNull())
        return QDomDocument();
    if (tabWidget) {
        // The title page has already been stored through the properties, so an exam's pages start
        // at tab 1: with a title page and two problems, tabs 1 and 2 are written. Worksheets and
        // templates start at tab 0.
        for (int index = examKind ? 1 : 0; index < tabWidget->count(); ++index)
            if (Paper *page = PageAt(index))
                page->SaveXml(document, root);
    }
    // This is the tab index and counts the title page too: the second problem of an exam is stored
    // as 2, not 1.
    WorkspaceDocument::SetCurrentPage(root, tabWidget ? tabWidget->currentIndex() : 0);
    return document;
}

// Takes the root of a plain workspace or of a deciphered exam. The steps build on each other:
// kind, exam lock, properties, student id, then pages. A false from one of them ends the load
// before the pages are opened.
bool ApplicationWindow::LoadWorkspace(const QDomElement &root, const QString &shortName)
{
    // The document is read whole before anything is built for it; then the
    // window takes what it says, page by page.
    const WorkspaceContents contents = WorkspaceDocument::Read(root, Exam().teacher);
    // This refusal comes before the window changes its kind, so there is nothing to undo. The
    // refusal for students further down comes after the change and has to fall back to worksheets.
    if (contents.refusal == WorkspaceContents::Refusal::BeyondLimits) {
        ShowUnableToOpen(shortName, contents.why);
        return false;
    }
    // From here on File().workspaceKind is that of the document.
    fileCommands.BecomeKind(contents.kind);
    if (contents.refusal == WorkspaceContents::Refusal::NotForStudents) {
        ShowUnableToOpen(shortName, NotForStudentsText(contents.type));
        fileCommands.FallBackToWorksheets();
        return false;
    }
    ExamCommands &exams = examCommands;
    if (!exams.TakeExamLock())
        return false;
    // The properties are taken before the student is asked, since a saved exam carries a student
    // id among them.
    exams.TakeProperties(contents);
    if (!exams.AskStudentId())
        return false;
    return fileCommands.OpenPages(contents, shortName);
}

// Sets the commands to fit the kind and rights of the loaded document. A teacher's exam and a
// worksheet are finished in their own branches; the remaining kinds start from the problem set's
// state, which a student exam then narrows.
void ApplicationWindow::SetLoadedActions()
{
    if (File().workspaceKind == kTeacherExamWorkspace) {
        // The teacher's view of an exam: nothing changes, the exam can be generated or published
        // again.
        actions.EnableSplitButtons(false);
        // Everything is switched off first and the few permitted commands are switched on after
        // it. With the order reversed, this call would undo the loop below.
        EnableAllActions(false);
        SetMenusEnabled(true);
        for (QAction *action : {actions.close, actions.print, actions.exit, actions.manual,
                                actions.support, actions.generateExam, actions.publishExam})
            if (action)
                action->setEnabled(true);
        // Has to follow SetMenusEnabled(true), which would otherwise open these three menus again.
        for (QMenu *menu : {actions.editMenu, actions.viewMenu, actions.transformationMenu})
            if (menu)
                menu->setEnabled(false);
        return;
    }
    if (File().workspaceKind == kWorksheetWorkspace) {
        SetWorksheetActions();
        SetSolveActionsEnabled(true);
        return;
    }
    SetProblemSetActions();
    if (File().workspaceKind == kStudentExamWorkspace) {
        // The groups are switched off before the single actions are set below, so that saving,
        // printing and leaving keep the state given to them there.
        actions.EnableFileActions(false, File().workspaceKind);
        actions.EnableInsertActions(false);
        actions.EnableEditActions(false);
        actions.EnableSplitButtons(false);
        // Save and Save as follow the teacher's permission stored in the exam. WriteWorkspaceFile
        // checks the same permission again before it writes.
        for (QAction *action : {actions.save, actions.saveAs})
            if (action)
                action->setEnabled(Exam().allowSave);
        for (QAction *action : {actions.print, actions.exit})
            if (action)
                action->setEnabled(true);
        if (actions.transformationMenu)
            actions.transformationMenu->setEnabled(false);
        // The score is mailed with the teacher's token, so an exam that has none leaves the
        // command off.
        if (actions.sendScore)
            actions.sendScore->setEnabled(!Exam().teacherToken.isEmpty());
    }
}

// --- The exam file -----------------------------------------------------------

QDomDocument ApplicationWindow::ExamDocument()
{
    // The workspace is turned into text in its exam form and wrapped in an outer document.
    // ExamFile::WorkspaceDocument is the way back, used for opening and for adding the sent mark.
    return ExamFile::Document(WorkspaceDocument(true).toString(1));
}

bool ApplicationWindow::OpenExamDocument(const QDomElement &root, const QString &shortName)
{
    QString why;
    const QDomDocument workspace = ExamFile::WorkspaceDocument(root, &why);
    if (workspace.isNull()) {
        // An exam that does not decipher is damaged or altered; the user is
        // told, and nothing is opened or written.
        ShowUnableToOpen(shortName, why);
        return false;
    }
    // Once deciphered, an exam takes the same path as a plain workspace, including the limits and
    // the refusal for students.
    return LoadWorkspace(workspace.documentElement(), shortName);
}

// Writes an exam made from the open workspace, which itself stays unsaved if it was. Used for
// generating and for the preview; a student's own exam is saved through WriteWorkspaceFile
// instead.
bool ApplicationWindow::SaveExamFile(const QString &name)
{
    if (File().workspaceKind != kProblemSetWorkspace &&
        File().workspaceKind != kTeacherExamWorkspace)
        return false;
    // WriteDocument changes the saved state, but the exam is a separate file. Take a problem set
    // with unsaved changes: the write would leave it marked saved, and closing would drop the
    // changes without a question. Putting back false keeps the question.
    const bool wasSaved = File().saved;
    const bool written = WriteDocument(name, ExamDocument());
    fileCommands.RestoreSavedState(wasSaved);
    return written;
}

// Changes one attribute in the file on disk and does not write the window's document. Answers the
// student has not saved stay out of the file, and those saved earlier stay in it.
void ApplicationWindow::WriteScoreSentMark()
{
    const QString name = File().workspaceFileName;
    // An exam from a server is fetched anew; the mark is kept where the
    // student keeps the exam.
    if (File().workspaceKind != kStudentExamWorkspace || name.isEmpty() || IsRemoteName(name))
        return;
    // The file is read, parsed and deciphered afresh, and a failure at one of these steps leaves
    // it untouched. A file that no longer has an exam root is left alone too.
    const DocumentTransfer::Result read = DocumentTransfer::Read(name);
    if (!read.ok)
        return;
    QDomDocument outer;
    if (GuardedXml::Parse(outer, read.bytes) != GuardedXml::Outcome::Parsed ||
        outer.documentElement().tagName() != QLatin1String("exam"))
        return;
    QDomDocument inner = ExamFile::WorkspaceDocument(outer.documentElement());
    if (inner.isNull())
        return;
    QDomElement root = inner.documentElement();
    const QString sent = QStringLiteral("true");
    // With the mark already there, the file is not written a second time.
    if (root.attribute(QStringLiteral("scoresSent")) == sent)
        return;
    root.setAttribute(QStringLiteral("scoresSent"), sent);
    // A file that cannot be written keeps the mark only through Save; the
    // score itself has gone, so nothing is shown.
    DocumentTransfer::Write(name, ExamFile::Bytes(ExamFile::Document(inner.toString(1))));
}

void ApplicationWindow::PreviewExam()
{
    if (File().workspaceKind != kProblemSetWorkspace)
        return;
    // A private file of its own, never a fixed name in the current folder
    // that another user or instance could replace or read.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/quelvar-preview-XXXXXX.qve"));
    // The file has to outlive this function, because the other program opens it later. If it were
    // removed with the object, that program would find nothing.
    file.setAutoRemove(false);
    if (!file.open())
        return;
    // The placeholder letters are replaced when the file is opened, so the real name is read after
    // open. The file is then closed, because SaveExamFile writes to it by name.
    const QString name = file.fileName();
    file.close();
    if (!SaveExamFile(name)) {
        // With automatic removal off, a failed write has to clear away the empty file itself.
        QFile::remove(name);
        return;
    }
    // The name travels with the removeTemporaryFile argument, which sets this start apart from
    // opening an ordinary file.
    StartNewInstance({QStringLiteral("removeTemporaryFile"), name});
}

// --- Reading and writing -------------------------------------------------------

bool ApplicationWindow::WriteDocument(const QString &name, const QDomDocument &document)
{
    // Marked unsaved before the attempt, so that a failed write leaves the workspace unsaved. Save
    // and SaveAs rely on this: they read File().saved to learn whether the write succeeded.
    fileCommands.MarkUnsaved();
    // The callback lets the user decide about plain FTP for the host in question while the
    // transfer is being made.
    const DocumentTransfer::Result result =
        DocumentTransfer::Write(name, document.toByteArray(1), [this](const QString &host) {
            return fileCommands.AllowPlainFtp(host);
        });
    if (!result.ok) {
        // A remote name can contain a user name and password, so it is stripped before it is
        // shown.
        MessageBox::Information(
            this, ProgramCaption,
            DialogMessage("Saving of %1 failed").arg(NameWithoutCredentials(name)) +
                QStringLiteral(": ") + result.detail);
        return false;
    }
    fileCommands.MarkSaved();
    return true;
}

void ApplicationWindow::WriteWorkspaceFile(const QString &name)
{
    switch (File().workspaceKind) {
    case kTeacherExamWorkspace: // a teacher's view of an exam is never written back
        return;
    case kStudentExamWorkspace:
        if (Exam().allowSave)
            WriteDocument(name, ExamDocument());
        return;
    case kTemplateWorkspace:
        // The user may stop here, and then the template is not written.
        if (!fileCommands.ConfirmTemplateRows())
            return;
        WriteDocument(name, WorkspaceDocument(false));
        return;
    case kWorksheetWorkspace:
    case kProblemSetWorkspace:
        WriteDocument(name, WorkspaceDocument(false));
        return;
    default:
        return;
    }
}

// The second half of opening, after the bytes have been fetched. With readOk false it just shows
// the detail as a message, which OpenFile uses for a local file it could not read.
bool ApplicationWindow::OpenDocumentBytes(const QString &name, bool readOk, const QByteArray &bytes,
                                          const QString &detail)
{
    // Credentials are removed first, then the folders, so messages about the document show a plain
    // file name.
    const QString shortName = FileNameFromPath(NameWithoutCredentials(name));
    if (!readOk) {
        MessageBox::Information(this, ProgramCaption,
                                DialogMessage("Opening file failed: %1.").arg(detail));
        return false;
    }
    QDomDocument document;
    QString why;
    const GuardedXml::Outcome read = GuardedXml::Parse(document, bytes, &why);
    if (read != GuardedXml::Outcome::Parsed) {
        ShowUnableToOpen(shortName, why);
        return false;
    }
    const QDomElement root = document.documentElement();
    // BeginReading and EndReading enclose the whole load. There is no return between them, so a
    // refused document ends the reading state as well.
    fileCommands.BeginReading(name);
    // An exam root is deciphered first, provided the package has exams; other roots are loaded
    // directly.
    const bool opened = PackageFlag("exam") && root.tagName() == QLatin1String("exam")
                            ? OpenExamDocument(root, shortName)
                            : LoadWorkspace(root, shortName);
    fileCommands.EndReading();
    // A document opened without its file's name, for which saving asks first, is not put on the
    // recent list.
    if (opened && !File().unnamed)
        AddRecentWorkspace(File().workspaceFileName);
    return opened;
}

// A window holds one workspace. If it has one already, the file goes to another program instance;
// otherwise it is opened here.
void ApplicationWindow::OpenFile(const QString &file, const QString &caption,
                                 const QString &context, bool readOnly)
{
    CloseStartPage();
    if (tabWidget) {
        // A local file that cannot be read, or that is refused whole, would
        // leave the other program's window empty behind its message: this
        // one says why and starts nothing.
        if (!IsRemoteName(file)) {
            // A local file needs no question about plain FTP, so no callback is passed. The bytes
            // serve the check alone; the other program reads the file again.
            const DocumentTransfer::Result result = DocumentTransfer::Read(file);
            if (!result.ok) {
                OpenDocumentBytes(file, false, QByteArray(), result.detail);
                return;
            }
            QString why;
            if (RefusesDocument(result.bytes, why)) {
                ShowUnableToOpen(FileNameFromPath(file), why);
                return;
            }
        }
        QStringList options;
        if (readOnly)
            options << QStringLiteral("-readonly");
        if (!caption.isEmpty())
            options << QStringLiteral("-filecaption=") + caption;
        if (!context.isEmpty())
            options << QStringLiteral("-filecontext=") + context;
        // The options repeat this call's parameters for the other program. A read-only file with
        // the caption Demo gives -readonly and -filecaption=Demo, followed by the file's name.
        StartNewInstance({file}, options);
        return;
    }
    // Done before the load, because it settles how the document will be saved and hands over the
    // context with which its caption is translated below.
    fileCommands.PrepareOpening(readOnly ? FileCommands::SaveNaming::AskFirst
                                         : FileCommands::SaveNaming::ItsFileName,
                                context);
    const DocumentTransfer::Result result = DocumentTransfer::Read(
        file, [this](const QString &host) { return fileCommands.AllowPlainFtp(host); });
    OpenDocumentBytes(file, result.ok, result.bytes, result.detail);
    // The tabs exist here only if the load got as far as building them, so a refused file is
    // neither made read-only nor given a caption.
    if (readOnly && tabWidget)
        fileCommands.OpenReadOnly();
    if (!caption.isEmpty() && tabWidget) {
        fileCommands.ShowAs(TranslateFileCaption(caption, QString(), false));
        setCaptionMain();
    }
}

void ApplicationWindow::AddRecentWorkspace(const QString &name)
{
    // The list gets the name without user name and password, so neither shows up in the menu.
    fileCommands.AddRecent(NameWithoutCredentials(name), kMaxRecentWorkspaces);
    RebuildRecentMenu();
}

// Translates a caption within the file's own context. With keepNumber a number at the end is set
// aside, so one translation serves a whole series: "Lesson 3" is looked up as "Lesson %1" and the
// 3 is put back. Without a translation the source text comes back, and the result is "Lesson 3"
// again.
QString ApplicationWindow::TranslateFileCaption(const QString &caption, const QString &comment,
                                                bool keepNumber) const
{
    if (File().fileContext.isEmpty())
        return caption;
    // The bytes are kept in named variables because translate is given bare pointers into them.
    const QByteArray context = File().fileContext.toUtf8();
    const QByteArray note = comment.toUtf8();
    // Matches a space followed by digits and dots at the very end, so "Part 2.5" gives 2.5 while
    // "2 Parts" does not match. Being static, it is compiled once.
    static const QRegularExpression number(QStringLiteral(" ([0-9.]+)$"));
    const QRegularExpressionMatch match = number.match(caption);
    if (keepNumber && match.hasMatch()) {
        const QString source = caption.left(match.capturedStart()) + QStringLiteral(" %1");
        return QCoreApplication::translate(context.constData(), source.toUtf8().constData(),
                                           note.isEmpty() ? nullptr : note.constData())
            .arg(match.captured(1));
    }
    return QCoreApplication::translate(context.constData(), caption.toUtf8().constData(),
                                       note.isEmpty() ? nullptr : note.constData());
}

void ApplicationWindow::SetDefaultAnswers(int count)
{
    examCommands.SetDefaultAnswers(count);
}

bool ApplicationWindow::StartNewInstance(const QStringList &arguments, const QStringList &options)
{
    const QString program = QCoreApplication::applicationFilePath();
    // The double dash separates options from arguments. A file whose name begins with a dash
    // therefore stays on the argument side.
    const QStringList list =
        instanceOptions + options + QStringList{QStringLiteral("--")} + arguments;
    // A starter that has been set takes over the launch and receives the same program and list;
    // its answer is returned.
    if (processStarter)
        return processStarter(program, list);
    return Platform::StartProgram(program, list);
}

// --- File dialogs ------------------------------------------------------------------

QString ApplicationWindow::AskOpenFileName(const QString &filter, const QString &title,
                                           const QString &start)
{
    // A null start means the folder used last, whereas an empty string that is not null is passed
    // on as it is.
    const QString startAt = start.isNull() ? File().lastFolder : start;
    const QString name = fileDialog ? fileDialog(false, title, filter, startAt)
                                    : QFileDialog::getOpenFileName(this, title, startAt, filter);
    // Cancelling gives a null string whichever dialog was used, so callers may test with isNull.
    if (name.isEmpty())
        return QString();
    if (!IsRemoteName(name))
        RememberLastFolder(QFileInfo(name).absolutePath());
    return name;
}

QString ApplicationWindow::AskSaveFileName(const QString &filter, const QString &title,
                                           const QString &start)
{
    // The loop repeats the dialog until there is a name that may be written or the user gives up.
    // Giving up returns a null string.
    QString startAt = start.isNull() ? File().lastFolder : start;
    for (;;) {
        // Starts as the first filter of the list, and the system dialog replaces it with the
        // user's choice. The fileDialog function does not report one, so there the first filter
        // decides the extension.
        QString selected = filter.section(QStringLiteral(";;"), 0, 0);
        // The dialog's own overwrite question is off because the name can still change below.
        // AskOverwrite asks about the final name instead.
        QString name = fileDialog
                           ? fileDialog(true, title, filter, startAt)
                           : QFileDialog::getSaveFileName(this, title, startAt, filter, &selected,
                                                          QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty())
            return QString();
        name = NormalizeRemoteName(name);
        // With the extension .qvw, "homework" becomes "homework.qvw", and "homework.txt" becomes
        // "homework.txt.qvw". This has to come before the check for an existing file, or that
        // check would look at the wrong name.
        const QString extension = FilterExtension(selected);
        if (!extension.isEmpty() && !name.endsWith(extension))
            name += extension;
        if (!IsRemoteName(name) && QFileInfo::exists(name)) {
            // Yes goes on, No shows the dialog again starting at the refused name, and other
            // answers cancel the whole command.
            const int answer = AskOverwrite(name, this);
            if (answer == QMessageBox::No) {
                startAt = name;
                continue;
            }
            if (answer != QMessageBox::Yes)
                return QString();
        }
        if (!IsRemoteName(name))
            RememberLastFolder(QFileInfo(name).absolutePath());
        return name;
    }
}

// --- The File commands -----------------------------------------------------------------

void ApplicationWindow::NewWorkspace()
{
    CloseStartPage();
    if (tabWidget) {
        // The open workspace is left as it is; the new one appears in a program of its own.
        StartNewInstance({QStringLiteral("nws")});
        return;
    }
    fileCommands.BecomeKind(kWorksheetWorkspace);
    CreateWorkspaceTabs();
}

void ApplicationWindow::NewExam()
{
    CloseStartPage();
    if (tabWidget) {
        StartNewInstance({QStringLiteral("npr")});
        return;
    }
    fileCommands.BecomeKind(kProblemSetWorkspace);
    CreateExamTabs();
}

void ApplicationWindow::addProblem()
{
    CloseStartPage();
    if (tabWidget) {
        if (File().workspaceKind == kProblemSetWorkspace) {
            // Signals are held back while the page is added, so TabChanged does not run for a page
            // still being set up.
            tabWidget->blockSignals(true);
            tabWidget->AddExamProblemPage(true, true, nullptr, Exam().defaultAnswers);
            tabWidget->blockSignals(false);
        } else {
            StartNewInstance({QStringLiteral("npr")});
        }
        return;
    }
    // Without a workspace no problem is added yet: the user gets a new exam with its title page
    // and sets the properties there first.
    fileCommands.BecomeKind(kProblemSetWorkspace);
    MessageBox::Information(
        this, ProgramCaption,
        DialogMessage("Before entering problems, you need to define test properties."));
    CreateExamTabs();
}

// The shared beginning of a new exam or template. It returns with the tab widget's signals
// blocked; the caller adds its pages and must then unblock them, or TabChanged would not run for
// later tab changes.
void ApplicationWindow::StartTabs(const QString &fileName)
{
    tabWidget = new TabWidget(this);
    connect(tabWidget, &QTabWidget::currentChanged, this,
            [this](int index) { TabChanged(tabWidget ? tabWidget->widget(index) : nullptr); });
    tabWidget->blockSignals(true);
    fileCommands.StartUnnamed(fileName);
    setCaptionMain();
}

void ApplicationWindow::CreateExamTabs()
{
    StartTabs(tr("Unnamed Exam"));
    // The number of answers comes from the package settings, and a value that is missing or not a
    // number gives 0. It is set before the title page is added.
    examCommands.StartNewExam(PackageValues()[QStringLiteral("editor/advanced/answers")].toInt());
    tabWidget->AddInformationPage(true);
    tabWidget->show();
    tabWidget->blockSignals(false);
    // A new exam counts as changed from the start, so closing it offers to save. StartUnnamed has
    // run before this.
    fileCommands.MarkUnsaved();
    SetProblemSetActions();
}

void ApplicationWindow::NewTemplate()
{
    CloseStartPage();
    if (tabWidget) {
        StartNewInstance({QStringLiteral("npt")});
        return;
    }
    fileCommands.BecomeKind(kTemplateWorkspace);
    CreateTemplateTabs();
}

void ApplicationWindow::CreateTemplateTabs()
{
    StartTabs(tr("Unnamed Template"));
    // Added while the signals are still blocked by StartTabs.
    tabWidget->AddTemplatePage();
    tabWidget->show();
    tabWidget->blockSignals(false);
    fileCommands.MarkUnsaved();
    SetProblemSetActions();
}

void ApplicationWindow::OpenWorkspace()
{
    const bool exams = PackageFlag("exam");
    // Filters and patterns grow side by side: each kind offered singly also adds its pattern to
    // the combined filter at the end. A student is not offered problem sets or templates, which
    // the reading would refuse.
    QStringList filters{WorkspaceFileFilter()};
    QStringList patterns{QStringLiteral("*.qvw")};
    if (exams) {
        filters << ExamFileFilter();
        patterns << QStringLiteral("*.qve");
        if (Exam().teacher) {
            filters << ProblemSetFileFilter() << TemplateFileFilter();
            patterns << QStringLiteral("*.qps") << QStringLiteral("*.qpt");
        }
    }
    filters << AllProgramFilesFilter(patterns);
    const QString name = AskOpenFileName(filters.join(QStringLiteral(";;")) + QStringLiteral(";;"),
                                         DialogTitle("Open Workspace"), QString());
    if (!name.isNull())
        OpenFile(name, QString(), QString(), false);
}

// True means the workspace is saved afterwards. CloseWorkspace discards it on that answer.
bool ApplicationWindow::Save()
{
    if (!tabWidget)
        return false;
    if (File().unnamed)
        return SaveAs(false);
    WriteWorkspaceFile(File().workspaceFileName);
    return File().saved;
}

// The parameter changes the dialog's title and nothing else, so that Save on an unnamed workspace
// can use this as well.
bool ApplicationWindow::SaveAs(bool asTitle)
{
    if (!tabWidget)
        return false;
    QString filter;
    QString title;
    switch (File().workspaceKind) {
    case kWorksheetWorkspace:
        filter = WorkspaceFileFilter();
        title = asTitle ? DialogTitle("Save Workspace as") : DialogTitle("Save Workspace");
        break;
    case kTemplateWorkspace:
        filter = TemplateFileFilter();
        title = asTitle ? DialogTitle("Save Template as") : DialogTitle("Save Template");
        break;
    case kProblemSetWorkspace:
        filter = ProblemSetFileFilter();
        title = asTitle ? DialogTitle("Save Problem Set as") : DialogTitle("Save Problem Set");
        break;
    case kStudentExamWorkspace:
        filter = ExamFileFilter();
        title = asTitle ? DialogTitle("Save Exam as") : DialogTitle("Save Exam");
        break;
    // A teacher's view of an exam ends here, before a dialog is shown.
    default:
        return false;
    }
    const QString name = AskSaveFileName(filter, title, QString());
    if (name.isNull())
        return false;
    WriteWorkspaceFile(name);
    if (!File().saved)
        return false;
    // The new name is taken after the write has succeeded. A failed attempt leaves the workspace
    // under its former name.
    fileCommands.TakeSavedName(name);
    setCaptionMain();
    AddRecentWorkspace(name);
    return true;
}

bool ApplicationWindow::SaveAsMathML()
{
    if (File().workspaceKind != kWorksheetWorkspace || !tabWidget || !CurrentPageHasMathML())
        return false;
    const QString name =
        AskSaveFileName(MathMLFileFilter(), DialogTitle("Export Worksheet as MathML"), QString());
    if (name.isNull())
        return false;
    return ExportMathML(name);
}

// Without a current page the result is the newly created document with nothing exported into it.
QDomDocument ApplicationWindow::PageMathMLDocument()
{
    QDomDocument document = WorkspaceDocument::Create();
    if (Paper *page = CurrentPage())
        page->ExportMathML(document);
    return document;
}

bool ApplicationWindow::CurrentPageHasMathML()
{
    Paper *page = CurrentPage();
    return page && !page->wizard;
}

// Checks the page again although SaveAsMathML has done so, because it can be called with a name
// directly.
bool ApplicationWindow::ExportMathML(const QString &name)
{
    if (!CurrentPageHasMathML()) {
        // A wizard's page holds boxes and tables, no formulas: a page of
        // nothing written in silence would pass for the export.
        MessageBox::Information(this, ProgramCaption,
                                DialogMessage("This page has no formulas to export as MathML."));
        return false;
    }
    const QDomDocument page = XhtmlExport::Page(XhtmlExport::ShownLabel(PageTitle(CurrentPage())),
                                                languageCode, PageMathMLDocument());
    if (page.isNull()) {
        // A page that cannot be built is not written over the user's file.
        MessageBox::Information(
            this, ProgramCaption,
            DialogMessage("Saving of %1 failed").arg(NameWithoutCredentials(name)) +
                QStringLiteral(": ") + DialogMessage("The page could not be built."));
        return false;
    }
    // An export does not save the workspace. The state is put back for the same reason as in
    // SaveExamFile.
    const bool wasSaved = File().saved;
    const bool written = WriteDocument(name, page);
    fileCommands.RestoreSavedState(wasSaved);
    return written;
}

// True means no workspace is open any more and the caller may go on. Each path that returns false
// first calls off a closing of the window that may be under way.
bool ApplicationWindow::CloseWorkspace()
{
    if (!tabWidget)
        return true;
    // Nothing is asked if nothing would be lost, if the document is read-only, or if the package
    // has no Save action to offer.
    if (File().saved || File().readOnly || !PackageFlag("action/Save")) {
        DiscardWorkspace();
        return true;
    }
    const QString shortName = FileNameFromPath(NameWithoutCredentials(File().workspaceFileName));
    // A question about saving would make no sense for an exam that may not be saved, so the
    // student is asked about leaving instead, with No as the default.
    if (File().workspaceKind == kStudentExamWorkspace && !Exam().allowSave) {
        MessageBox box(ProgramCaption,
                       DialogMessage("You have modified %1, but you are not allowed to save.\n"
                                     "Do you really want to exit?")
                           .arg(shortName),
                       QMessageBox::Question, QMessageBox::Yes,
                       QMessageBox::No | QMessageBox::Default | QMessageBox::Escape, 0, this);
        if (box.Run() == QMessageBox::Yes) {
            DiscardWorkspace();
            return true;
        }
        fileCommands.CallOffClosing();
        return false;
    }
    MessageBox box(ProgramCaption,
                   DialogMessage("Do you want to save the changes in %1?").arg(shortName),
                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::Default, QMessageBox::No,
                   QMessageBox::Cancel | QMessageBox::Escape, CurrentPage());
    const int answer = box.Run();
    if (answer == QMessageBox::Yes) {
        // Save also returns false when the user cancels the file dialog of an unnamed workspace.
        // The workspace then stays open with its changes.
        if (Save()) {
            DiscardWorkspace();
            return true;
        }
        fileCommands.CallOffClosing();
        return false;
    }
    if (answer == QMessageBox::No) {
        DiscardWorkspace();
        return true;
    }
    fileCommands.CallOffClosing();
    return false;
}

void ApplicationWindow::DiscardWorkspace()
{
    if (tabWidget) {
        // The order matters: signals are blocked before hiding, so no tab change is handled on the
        // way out. Deletion waits for the event loop, because this may run inside a call from the
        // widget or a page. The pointer is cleared at once, and that is what tells other methods
        // that no workspace is open.
        tabWidget->blockSignals(true);
        tabWidget->hide();
        tabWidget->deleteLater();
        tabWidget = nullptr;
    }
    examCommands.LeaveExam();
    fileCommands.Forget(tr("Unnamed Workspace"));
    setCaptionMain();
    SetNoWorkspaceState();
}

QString ApplicationWindow::AskPdfFileName(const QString &name)
{
    // Without a given name the page's title is used. A tab titled "Limits && 1/x" leads to the
    // suggestion "Limits & 1-x.pdf"; a title of nothing but spaces gives way to the program's
    // name.
    QString base = name.isEmpty() ? PageTitle(CurrentPage()) : name;
    // A tab shows one ampersand as two; a folder separator in a worksheet's
    // name is no folder.
    base.replace(QStringLiteral("&&"), QStringLiteral("&"));
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    base.replace(QLatin1Char('\\'), QLatin1Char('-'));
    if (base.trimmed().isEmpty())
        base = ProgramName;
    // The folder is joined here because AskSaveFileName falls back to the last folder just for a
    // null start, and this start is a full path.
    const QString folder = File().lastFolder.isEmpty() ? QDir::homePath() : File().lastFolder;
    return AskSaveFileName(tr("PDF Document") + QStringLiteral(" (*.pdf)"),
                           DialogTitle("Print to PDF"),
                           QDir(folder).filePath(base + QStringLiteral(".pdf")));
}

void ApplicationWindow::Print()
{
    if (!tabWidget)
        return;
    std::unique_ptr<PrintSetup> setup;
    {
        // The wait cursor lasts for this block, while the dialog is being prepared. It is gone
        // before exec, so the user does not work in the dialog under a wait cursor.
        WaitCursor cursor;
        setup = std::make_unique<PrintSetup>(this, this);
    }
    setup->exec();
}
