// The main window's commands that fill a problem set from files: template instantiation and the
// import of problem sets.
#include "window/ApplicationWindow.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "app/WaitCursor.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ProblemPaper.h"
#include "document/files/DocumentLimits.h"
#include "document/files/FileFilters.h"
#include "document/files/FileNames.h"
#include "document/files/GuardedXml.h"
#include "document/template/ProblemTemplate.h"
#include "document/template/ProblemTemplateXml.h"
#include "document/template/TemplateInstantiation.h"
#include "expr/Data.h"
#include "ui/MessageBox.h"
#include "window/TabWidget.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

namespace {

// Fills the window's problem set from an XML file, either by drawing a new problem from each
// template record or by loading stored problems as they stand. Both commands ask for a name and
// pass it to OpenProblemSetSource, which parses the file and prepares the tabs; they then add a
// page per usable element and end in FinishProblemSetSource. The showFirst flag carries from the
// opening step to the closing one whether the tabs were just made. An element that fails costs
// only itself, and the loop goes on to the next.
QString DialogMessage(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text, comment);
}

QString SelectTitle(const char *text)
{
    // Qt matches the note along with the text, so rewording it can cut off translations filed
    // under the old wording.
    return QCoreApplication::translate(
        "ApplicationDialogTitle", text,
        "NOTE: 'Select' is in imperative mood, and should be translated accordingly.");
}

// The document of a local file; a null document when the file cannot be
// read, is not well-formed XML or asks for more than the program takes
// (why then says so).
QDomDocument ReadXmlFile(const QString &name, QString &why)
{
    QFile file(name);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return QDomDocument();
    }
    // A fresh null document is returned instead of the one given to Parse, so callers can rely on
    // isNull() whatever Parse left behind.
    if (GuardedXml::Parse(document, file.readAll(), &why) != GuardedXml::Outcome::Parsed)
        return QDomDocument();
    // A well-formed file can still be refused here. An empty text from Check means it is accepted,
    // so why ends up empty on success.
    why = DocumentLimits::Check(document.documentElement());
    return why.isEmpty() ? document : QDomDocument();
}

} // namespace

void ApplicationWindow::InstantiateProblemTemplate()
{
    // Only a null name stops the command; an empty but non-null one would go on to be opened.
    const QString name =
        AskOpenFileName(TemplateFileFilter(), SelectTitle("Select Problem Template"), QString());
    if (!name.isNull())
        InstantiateTemplateFile(name);
}

void ApplicationWindow::importProblems()
{
    const QString name =
        AskOpenFileName(ProblemSetFileFilter(), SelectTitle("Select Problem Set"), QString());
    if (!name.isNull())
        ImportProblemFile(name);
}

void ApplicationWindow::InstantiateTemplateFile(const QString &file)
{
    QDomDocument document;
    bool showFirst = false;
    // On false there is nothing left to do: the file went to another program instance, or the
    // failure has been shown.
    if (!OpenProblemSetSource(file, QStringLiteral("ipt"), document, showFirst))
        return;
    {
        // The braces end the wait cursor's life before FinishProblemSetSource shows the tabs.
        WaitCursor wait;
        const QDomElement root = document.documentElement();
        for (QDomElement element = root.firstChildElement(QStringLiteral("ProblemTemplate"));
             !element.isNull();
             element = element.nextSiblingElement(QStringLiteral("ProblemTemplate"))) {
            // A new record for each element, so nothing read from one template carries over into
            // the next.
            ProblemTemplate record;
            QString error;
            if (!ProblemTemplateXml::ReadProblemTemplate(record, element, error, this)) {
                MessageBox::Critical(this, ProgramCaption,
                                     DialogMessage("Error loading problem template.") +
                                         QStringLiteral("\n\n") + error);
                continue;
            }
            // A range that does not read is never drawn from as if it held
            // nothing: the template is left out, and the teacher told why.
            const QStringList unread = UnreadableRanges(record);
            if (!unread.isEmpty()) {
                MessageBox::Critical(this, ProgramCaption,
                                     DialogMessage("Error loading problem template.") +
                                         QStringLiteral("\n\n") + unread.join(QLatin1Char('\n')));
                continue;
            }
            // A template whose exclusions cannot be met is left out without a word.
            const std::unique_ptr<ExamProblem> problem = InstantiateTemplate(record);
            if (!problem)
                continue;
            // Keeps slots connected to the tab widget from running while the page is still being
            // added. The pair must stay together, or the widget would stay silent afterwards.
            tabWidget->blockSignals(true);
            // The unique_ptr still owns the problem and destroys it at the end of this pass, so
            // the call has to take what it needs from the pointer.
            tabWidget->AddExamProblemPage(true, true, problem.get(), Exam().defaultAnswers);
            tabWidget->blockSignals(false);
            fileCommands.MarkUnsaved();
        }
    }
    FinishProblemSetSource(showFirst);
}

void ApplicationWindow::ImportProblemFile(const QString &file)
{
    QDomDocument document;
    bool showFirst = false;
    if (!OpenProblemSetSource(file, QStringLiteral("ipr"), document, showFirst))
        return;
    {
        WaitCursor wait;
        const QDomElement root = document.documentElement();
        for (QDomElement element = root.firstChildElement(); !element.isNull();
             element = element.nextSiblingElement()) {
            // Without the teacher flag no element is loaded, whatever its tag. Other tags are
            // passed over without a message.
            if (!Exam().teacher || element.tagName() != QLatin1String("EProblem"))
                continue;
            // LoadXml is a member of the page, so a page without a problem is added first and
            // taken out again if the load fails.
            tabWidget->blockSignals(true);
            ProblemPaper *page =
                tabWidget->AddExamProblemPage(true, true, nullptr, Exam().defaultAnswers);
            tabWidget->blockSignals(false);
            page->SetBusy(true);
            QString error;
            const bool loaded = page->LoadXml(element, &error);
            // Cleared before the result is looked at, so success and failure both leave the page
            // not busy.
            page->SetBusy(false);
            if (loaded) {
                fileCommands.MarkUnsaved();
                continue;
            }
            MessageBox::Critical(
                this, ProgramCaption,
                DialogMessage("Error loading problem '%1'", "NOTE: %1 is the worksheet's name.")
                        .arg(PageTitle(page)) +
                    QStringLiteral("\n\n") + error);
            tabWidget->removeTab(tabWidget->indexOf(page));
            // removeTab takes the page out of the tabs without deleting it. The deletion waits for
            // the event loop, after this function is done with the page.
            page->deleteLater();
        }
    }
    FinishProblemSetSource(showFirst);
}

bool ApplicationWindow::OpenProblemSetSource(const QString &file, const QString &command,
                                             QDomDocument &document, bool &showFirst)
{
    CloseStartPage();
    // A window already holding another kind of workspace keeps it; the file is handed, with its
    // command word, to a new program instance.
    if (tabWidget && File().workspaceKind != kProblemSetWorkspace) {
        StartNewInstance({command, file});
        return false;
    }
    QString why;
    // Parsed before any problem page is touched, so a file that fails leaves the open problem set
    // as it was.
    document = ReadXmlFile(file, why);
    if (document.isNull()) {
        ShowUnableToOpen(FileNameFromPath(file), why);
        return false;
    }
    const bool hadWorkspace = tabWidget != nullptr;
    if (!hadWorkspace) {
        fileCommands.BecomeKind(kProblemSetWorkspace);
        fileCommands.MarkUnsaved();
    }
    // Blank pages go before the count is taken. A set of two empty problems drops to 0 and gets
    // its tabs made anew; with one filled problem the count stays at 1 or more and the tabs are
    // kept.
    RemoveProblemPages();
    if (!hadWorkspace || tabWidget->count() == 0) {
        CreateExamTabs();
        showFirst = true;
    }
    return true;
}

void ApplicationWindow::FinishProblemSetSource(bool showFirst)
{
    SetProblemSetActions();
    tabWidget->show();
    // Tabs that were there before keep whatever page is current.
    if (showFirst)
        tabWidget->setCurrentIndex(0);
}

void ApplicationWindow::RemoveProblemPages()
{
    if (!tabWidget)
        return;
    // Runs from the last tab down because removeTab shifts the later ones: after tab 2 is removed,
    // the old tab 3 becomes 2, and it has already been looked at.
    for (int index = tabWidget->count() - 1; index >= 0; --index) {
        // The cast gives null for a tab that is not a problem page, and such tabs stay.
        auto *page = qobject_cast<ProblemPaper *>(tabWidget->widget(index));
        if (!page || !page->IsEmptyProblem())
            continue;
        tabWidget->removeTab(index);
        page->deleteLater();
    }
}
