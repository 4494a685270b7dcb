// The work of the main window's File commands behind its slots: the tabs and pages of a workspace
// read from a file, and what is asked before a workspace is written or read.
#include "window/FileCommands.h"

#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "document/exam/PlainFtpConsent.h"
#include "document/exam/ProblemPaper.h"
#include "document/exam/ProblemPaperZero.h"
#include "document/files/WorkspaceDocument.h"
#include "document/template/ProblemTemplatePaper.h"
#include "ui/MessageBox.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "wizard/WizardCatalogue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

namespace {

QString DialogMessage(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text);
}

// "Error loading worksheet '%1'." and why, over the window.
void ShowPageError(QWidget *window, const QString &name, const QString &why)
{
    MessageBox::Critical(window, ProgramCaption,
                         DialogMessage("Error loading worksheet '%1'.").arg(name) +
                             QStringLiteral("\n\n") + why);
}

} // namespace

bool FileCommands::OpenPages(const WorkspaceContents &contents, const QString &shortName)
{
    ApplicationWindow &w = window;
    const int kind = file.workspaceKind;
    w.SetTabs(new TabWidget(&w));
    QObject::connect(w.Tabs(), &QTabWidget::currentChanged, &w, [&w](int index) {
        w.TabChanged(w.Tabs() ? w.Tabs()->widget(index) : nullptr);
    });
    w.Tabs()->blockSignals(true);
    w.Tabs()->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (kind >= kProblemSetWorkspace && kind <= kTeacherExamWorkspace) {
        auto *titlePage = static_cast<ProblemPaperZero *>(
            w.Tabs()->AddInformationPage(kind == kProblemSetWorkspace));
        titlePage->SetTitle(w.Exam().examTitle);
        titlePage->SetIntroduction(w.Exam().examIntroduction);
        titlePage->SetAnswerCount(w.Exam().defaultAnswers);
    }
    QStringList leftOut;    // the pages that could not be read, by name
    QStringList unreplayed; // pages whose saved steps did not all come back as they were made
    QStringList damaged;    // what pages hold that does not read, page by page
    for (const WorkspacePage &element : contents.pages) {
        QString name;
        Paper *page = AddPage(element, name);
        if (!page || !LoadPage(page, element, name)) {
            leftOut << QStringLiteral("'%1'").arg(name);
            continue;
        }
        if (page->unreplayedSteps > 0)
            unreplayed << QStringLiteral("'%1'").arg(w.PageTitle(page));
        for (const QString &count : page->damagedCounts)
            damaged << DialogMessage("On its page '%1' the number of steps to make again reads "
                                     "'%2', which is not a number.")
                           .arg(w.PageTitle(page), count);
        if (auto *templatePage = qobject_cast<ProblemTemplatePaper *>(page))
            for (const QString &note : templatePage->loadNotes)
                damaged << DialogMessage("On its page '%1' %2").arg(w.PageTitle(page), note);
    }
    file.workspaceFileName = file.openingFileName;
    file.pagesLeftOut = leftOut;
    if (w.Tabs()->count() == 0) {
        QApplication::restoreOverrideCursor();
        delete w.Tabs();
        w.SetTabs(nullptr);
        // A document without a readable page opens nothing, and says so
        // unless its pages already said why.
        if (leftOut.isEmpty())
            w.ShowUnableToOpen(shortName, DialogMessage("It holds no page."));
        file.workspaceKind = kWorksheetWorkspace;
        // The pages that were made on the way switched the solve actions on.
        w.SetNoWorkspaceState();
        return false;
    }
    const int current = contents.currentPage;
    w.Tabs()->setCurrentIndex(current >= 0 && current < w.Tabs()->count() ? current : 0);
    w.SetLoadedActions();
    QApplication::restoreOverrideCursor();
    w.Tabs()->show();
    w.Tabs()->blockSignals(false);
    w.TabChanged(w.Tabs()->currentWidget());
    file.saved = true;
    if (file.workspaceKind == kTeacherExamWorkspace) {
        file.workspaceFileName = ApplicationWindow::tr("Preview");
        file.unnamed = true;
    }
    // A teacher's view of an exam, or an exam the student may not save, is
    // never written.
    const bool writable = file.workspaceKind != kTeacherExamWorkspace &&
                          (file.workspaceKind != kStudentExamWorkspace || w.Exam().allowSave);
    if (!leftOut.isEmpty() && writable) {
        // The file holds more than the window shows: Save would write the
        // pages left out away for good. It asks for a name instead, and
        // Close asks whether to save.
        file.saved = false;
        file.unnamed = true;
    }
    w.setCaptionMain();
    if (!leftOut.isEmpty()) {
        QString text = DialogMessage("%1 opened without the pages it could not read: %2.")
                           .arg(shortName, leftOut.join(QStringLiteral(", ")));
        if (writable)
            text += QStringLiteral("\n\n") +
                    DialogMessage("Saving asks for a name, so that the file keeps these pages.");
        MessageBox::Warning(&w, ProgramCaption, text);
    }
    // Said once for the whole file, after it is open, so that the user sees
    // the lines the message speaks of.
    if (!damaged.isEmpty())
        MessageBox::Warning(&w, ProgramCaption,
                            DialogMessage("%1 is damaged.").arg(shortName) +
                                QStringLiteral("\n\n") + damaged.join(QLatin1Char('\n')) +
                                QStringLiteral("\n\n") +
                                DialogMessage("The pages show what the file holds."));
    if (!unreplayed.isEmpty())
        MessageBox::Information(
            &w, ProgramCaption,
            DialogMessage("Some steps of %1 could not be made again as they were saved; the "
                          "lines the file holds are shown as written.")
                .arg(unreplayed.join(QStringLiteral(", "))));
    return true;
}

Paper *FileCommands::AddPage(const WorkspacePage &element, QString &name)
{
    ApplicationWindow &w = window;
    name = w.TranslateFileCaption(element.wizardName, QString(), true);
    switch (element.kind) {
    case WorkspacePage::Kind::Worksheet:
        return w.Tabs()->AddProblemPage();
    case WorkspacePage::Kind::ExamProblem:
        // A teacher edits a problem set, a student chooses answers in an
        // exam, and a teacher's exam view changes nothing.
        return w.Tabs()->AddExamProblemPage(
            file.workspaceKind == kProblemSetWorkspace && w.Exam().teacher,
            !(w.Exam().teacher && file.workspaceKind == kTeacherExamWorkspace), nullptr,
            w.Exam().defaultAnswers);
    case WorkspacePage::Kind::Template:
        return w.Tabs()->AddTemplatePage();
    case WorkspacePage::Kind::Wizard:
        break;
    }
    WizardFactory *factory = findWizardFactory(element.wizardType, w.WizardCatalogue());
    if (!factory) {
        // A topic this program lacks: the user hears which worksheet stayed
        // out, and the other pages still open.
        ShowPageError(
            &w, name,
            DialogMessage("Unknown wizard: '%1'.").arg(wizardNameForMessage(element.wizardType)));
        return nullptr;
    }
    return w.Tabs()->AddWorksheetPage(factory);
}

bool FileCommands::LoadPage(Paper *page, const WorkspacePage &element, QString &name)
{
    page->SetBusy(true);
    // The load says why it failed; the problem's step state is not touched.
    QString error;
    const bool loaded = page->LoadXml(element.element, &error);
    page->SetBusy(false);
    if (loaded)
        return true;
    name = window.PageTitle(page);
    ShowPageError(&window, name, error);
    window.Tabs()->removeTab(window.Tabs()->indexOf(page));
    delete page;
    return false;
}

bool FileCommands::ConfirmTemplateRows()
{
    TabWidget *tabs = window.Tabs();
    QStringList texts;
    for (int index = 0; tabs && index < tabs->count(); ++index) {
        if (auto *page = qobject_cast<ProblemTemplatePaper *>(tabs->widget(index))) {
            const QString text = page->RefusedRowsText();
            if (!text.isEmpty())
                texts << text;
        }
    }
    if (texts.isEmpty())
        return true;
    // Saving without the rows would lose what the user typed in them.
    MessageBox box(ProgramCaption,
                   texts.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") +
                       DialogMessage("Save without these rows?"),
                   QMessageBox::Warning, QMessageBox::Yes,
                   QMessageBox::No | QMessageBox::Default | QMessageBox::Escape, 0,
                   window.CurrentPage());
    return box.Run() == QMessageBox::Yes;
}

bool FileCommands::AllowPlainFtp(const QString &host)
{
    return PlainFtpConsent::Given(host) || PlainFtpConsent::Ask(&window, host);
}

// --- What becomes of the workspace file -------------------------------------

void FileCommands::BecomeKind(int kind)
{
    file.workspaceKind = kind;
}

void FileCommands::FallBackToWorksheets()
{
    file.workspaceKind = kWorksheetWorkspace;
}

void FileCommands::StartUnnamed(const QString &name)
{
    file.workspaceFileName = name;
    file.unnamed = true;
    file.pagesLeftOut.clear();
}

void FileCommands::MarkSaved()
{
    file.saved = true;
}

void FileCommands::MarkUnsaved()
{
    file.saved = false;
}

void FileCommands::RestoreSavedState(bool wasSaved)
{
    file.saved = wasSaved;
}

void FileCommands::AskNameOnSave()
{
    file.unnamed = true;
}

void FileCommands::PrepareOpening(SaveNaming naming, const QString &context)
{
    file.unnamed = naming == SaveNaming::AskFirst;
    file.fileContext = context;
}

void FileCommands::BeginReading(const QString &name)
{
    file.openingFileName = name;
}

void FileCommands::EndReading()
{
    file.openingFileName.clear();
}

void FileCommands::OpenReadOnly()
{
    file.readOnly = true;
}

void FileCommands::ShowAs(const QString &caption)
{
    file.workspaceFileName = caption;
}

void FileCommands::TakeSavedName(const QString &name)
{
    file.workspaceFileName = name;
    file.unnamed = false;
    file.readOnly = false;
}

void FileCommands::Forget(const QString &name)
{
    file.workspaceFileName = name;
    file.unnamed = true;
    file.readOnly = false;
    file.fileContext.clear();
    file.workspaceKind = kWorksheetWorkspace;
    file.pagesLeftOut.clear();
}

void FileCommands::AddRecent(const QString &name, int most)
{
    file.recentWorkspaces.removeAll(name);
    file.recentWorkspaces.prepend(name);
    while (file.recentWorkspaces.size() > most)
        file.recentWorkspaces.removeLast();
}

void FileCommands::RestoreRecent(const QStringList &names)
{
    file.recentWorkspaces = names;
}

void FileCommands::StartDialogsIn(const QString &folder)
{
    file.lastFolder = folder;
}

void FileCommands::BeginClosing()
{
    file.closing = true;
}

void FileCommands::CallOffClosing()
{
    file.closing = false;
}

void FileCommands::RemoveOnClose(const QString &name)
{
    file.removeTemporaryFile = true;
    file.temporaryFile = name;
}
