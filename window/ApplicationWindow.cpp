// The program's main window.
#include "window/ApplicationWindow.h"

#include "app/LogCategories.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "platform/InstanceMutex.h"
#include "platform/Shell.h"
#include "problem/ProblemCommands.h"
#include "ui/EmbeddedImages.h"
#include "ui/MessageBox.h"
#include "window/AboutBox.h"
#include "window/DemoMenu.h"
#include "window/Downloader.h"
#include "window/SolnSettingsWidget.h"
#include "window/StartPage.h"
#include "window/TabWidget.h"
#include "window/ToolBarsAndMenus.h"
#include "window/UpdateChecker.h"
#include "window/UpdateCheckerDialog.h"
#include "window/UpdateNotifier.h"
#include "window/Wizard.h"
#include "wizard/WizardFactory.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// Milliseconds from the window's construction to the start-up update check.
constexpr int kStartUpCheckDelay = 1000;

} // namespace

// Builds a window that is not shown, loads no settings and creates no blink timer, which is why
// the timer methods test blinkTimer first. The progress texts go to an empty lambda because
// BuildActions calls its callback without checking that there is one.
ApplicationWindow::ApplicationWindow(QWidget *parent) : QMainWindow(parent)
{
    programFolder = QCoreApplication::applicationDirPath();
    setWindowIcon(qPixmapFromMimeSource(QStringLiteral("appIcon.png")));
    if (PackageValues()[QStringLiteral("teacher")].toBool())
        examCommands.BecomeTeacher();
    BuildActions(languageCode, [](const QString &) {});
    RebuildRecentMenu();
}

ApplicationWindow::~ApplicationWindow()
{
    // A start page gives the actions back as it goes, so it goes while they
    // are whole; a closed one may still wait for its deferred deletion.
    qDeleteAll(findChildren<StartPage *>(QString(), Qt::FindDirectChildrenOnly));
    // The pages stop the caret timer as they go, so they go while the window is whole.
    // Pages leaving with their tabs are no page changes.
    if (tabWidget)
        tabWidget->blockSignals(true);
    delete tabWidget;
    // CurrentPage and its neighbours test this pointer, so clearing it at once keeps anything that
    // runs later in the destructor from reaching the deleted tabs.
    tabWidget = nullptr;
    // Tabs of a closed workspace may still wait for their deferred deletion.
    const QList<TabWidget *> closed =
        findChildren<TabWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren returned a list of its own, so deleting a child, which takes it off the
    // window's child list, does not disturb the loop.
    for (TabWidget *tabs : closed) {
        tabs->blockSignals(true);
        delete tabs;
    }
}

void ApplicationWindow::UpdateSelectionActions(bool selecting, bool valid)
{
    editActions.Update(selecting, valid);
    actions.UpdateSelectionActions(selecting, valid);
}

// Shared by both constructors. The actions come first because the menu bar and the toolbars are
// made after them, and the visibility button exists before ConnectActions runs. The last step
// leaves the window in its state without a workspace, so anything that opens one has to come after
// this. An empty std::function as progress would throw at the first call.
void ApplicationWindow::BuildActions(const QString &captionLanguage,
                                     const std::function<void(const QString &)> &progress)
{
    progress(QCoreApplication::translate("ApplicationInitialization", "Loading actions..."));
    actions.Create(this, Exam().teacher, captionLanguage);
    actions.visibilityButton = bars.BuildVisibilityControl();
    bars.ConnectActions();
    progress(QCoreApplication::translate("ApplicationInitialization", "Building menus..."));
    BuildMenuBar();
    progress(QCoreApplication::translate("ApplicationInitialization", "Building toolbars..."));
    BuildToolBars();
    ApplyButtonChoices();
    SetNoWorkspaceState();
}

// Null has two causes: there is no workspace, or the current tab is missing or is not a Paper. The
// commands below treat both alike and do nothing to a page, so new callers must test the result
// too.
Paper *ApplicationWindow::CurrentPage() const
{
    return tabWidget ? qobject_cast<Paper *>(tabWidget->currentWidget()) : nullptr;
}

void ApplicationWindow::PageEditCommand(int code)
{
    if (Paper *page = CurrentPage())
        page->EditCommand(code);
}

// Runs one page command under the wait cursor; the pointer to member lets Simplify, SimplifyAll
// and Graph share the handling of the cursor. The page is looked up before the cursor is set, so
// leaving early puts nothing on Qt's stack of override cursors.
void ApplicationWindow::RunWaiting(void (Paper::*command)())
{
    Paper *page = CurrentPage();
    if (!page)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    (page->*command)();
    // A message shown on the way already gave the cursor back.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void ApplicationWindow::Simplify()
{
    RunWaiting(&Paper::Simplify);
}

void ApplicationWindow::SimplifyAll()
{
    RunWaiting(&Paper::SimplifyAll);
}

void ApplicationWindow::Graph()
{
    RunWaiting(&Paper::Graph);
    ReleaseGraphButton();
}

// Unlike Graph this calls the page directly, without the wait cursor of RunWaiting, but it
// releases the toolbar button in the same way.
void ApplicationWindow::GraphAll()
{
    if (Paper *page = CurrentPage())
        page->GraphAll();
    ReleaseGraphButton();
}

void ApplicationWindow::ReleaseGraphButton()
{
    // A graph window or message opened while the button was held keeps it
    // down; it must not stay pressed once the command is over.
    auto *button = qobject_cast<QToolButton *>(actions.graphButton);
    if (button && button->isDown())
        button->setDown(false);
}

void ApplicationWindow::CheckSolution()
{
    if (Paper *page = CurrentPage())
        page->CheckSolution();
}

// Reads the checked state of checkWork as the state the user has just asked for. Checked opens an
// editable step, and the mark is taken back if the page can not add one. Unchecked ends the step:
// a wizard's page just gets its solving actions back, while on other pages ProblemCommands judges
// the work, and a true result means the step goes on.
void ApplicationWindow::Manipulate()
{
    Paper *page = CurrentPage();
    QAction *checkWork = actions.checkWork;
    if (!page || !checkWork)
        return;
    if (checkWork->isChecked()) {
        if (!page->AddEditableStep()) {
            checkWork->setChecked(false);
            return;
        }
        SetManipulateChecked(true);
        SetSolveActionsEnabled(false);
        // SetSolveActionsEnabled(false) has just switched off checkWork along with the other
        // solving actions. It has to come back on after that call, or the user could not uncheck
        // it to finish the step.
        SetManipulateEnabled(true);
        return;
    }
    if (page->wizard) {
        SetSolveActionsEnabled(true);
        return;
    }
    if (ProblemCommands(*page->data).CheckYourWork()) {
        // The user goes on with his step.
        checkWork->setChecked(true);
        return;
    }
    SetSolveActionsEnabled(true);
}

void ApplicationWindow::Explanation()
{
    if (Paper *page = CurrentPage())
        page->Explanation(false);
}

void ApplicationWindow::ToggleStdTB()
{
    bars.ToggleToolBar(1, actions.standardToolBar);
}
void ApplicationWindow::ToggleEditorTB()
{
    bars.ToggleToolBar(2, actions.editorToolBar);
}
void ApplicationWindow::ToggleMathTB()
{
    bars.ToggleToolBar(3, actions.mathToolBar);
}
void ApplicationWindow::ToggleAdvTB()
{
    bars.ToggleToolBar(4, actions.advancedToolBar);
}

void ApplicationWindow::About()
{
    // The box deletes itself when closed; the window stays usable meanwhile.
    auto *box = new AboutBox(this);
    box->setModal(false);
    box->show();
}

void ApplicationWindow::SolutionSettings()
{
    new SolnSettingsWidget(this);
}

// The value is kept in the window even without a page, so that GiveSolutionParameters can pass it
// on later; an open page's problem gets it at once. Negative values are raised to 0, so -1 is
// stored as 0 here and in the four setters that follow.
void ApplicationWindow::SetAngleUnits(int unit)
{
    solutionParameters.angleUnit = std::max(unit, 0);
    if (Paper *page = CurrentPage())
        page->data->EditSettings().angleUnit = solutionParameters.angleUnit;
}

void ApplicationWindow::SetQuadraticMethod(int method)
{
    solutionParameters.quadraticMethod = std::max(method, 0);
    if (Paper *page = CurrentPage())
        page->data->EditSettings().quadraticMethod = solutionParameters.quadraticMethod;
}

void ApplicationWindow::SetSystemMethod(int method)
{
    solutionParameters.systemMethod = std::max(method, 0);
    if (Paper *page = CurrentPage())
        page->data->EditSettings().systemMethod = solutionParameters.systemMethod;
}

// The window keeps the number while the page takes a yes or no: 0 turns real arithmetic off, and 1
// or 2 turn it on. The change goes through the page's own method here, not straight into the
// problem's settings.
void ApplicationWindow::SetArithmetics(int arithmetic)
{
    solutionParameters.arithmetic = std::max(arithmetic, 0);
    if (Paper *page = CurrentPage())
        page->SetRealArithmetic(solutionParameters.arithmetic != 0);
}

void ApplicationWindow::SetInequalityNotation(int notation)
{
    solutionParameters.inequalityNotation = std::max(notation, 0);
    if (Paper *page = CurrentPage())
        page->data->EditSettings().intervalNotation = solutionParameters.inequalityNotation != 0;
}

void ApplicationWindow::SetShowGraph(bool on)
{
    solutionParameters.showGraph = on;
    Paper *page = CurrentPage();
    if (!page)
        return;
    // The pending message is dropped just for this one verdict and just when the graph is switched
    // on; other messages stay, and switching the graph off clears nothing.
    page->data->EditSettings().graphAfterSolution = on;
    // The graph that follows says more than the system's verdict.
    if (on && page->data->PendingMessage() == kConsistentIndependentSystem)
        page->data->ClearMessage();
}

// Copies the window's six parameters into the problem of a page, the current one or not. The page
// must not be null. The values are written straight to the settings, so this does not go through
// Paper::SetRealArithmetic as SetArithmetics does.
void ApplicationWindow::GiveSolutionParameters(Paper *page) const
{
    Data *problem = page->data;
    problem->EditSettings().realArithmetic = solutionParameters.arithmetic != 0;
    problem->EditSettings().systemMethod = solutionParameters.systemMethod;
    problem->EditSettings().quadraticMethod = solutionParameters.quadraticMethod;
    problem->EditSettings().intervalNotation = solutionParameters.inequalityNotation != 0;
    problem->EditSettings().angleUnit = solutionParameters.angleUnit;
    problem->EditSettings().graphAfterSolution = solutionParameters.showGraph;
}

// Goes through the setters, so the values land both in the window's solutionParameters and in the
// problem of the current page, with the same raising of negative values to 0. A parameter added to
// the struct needs a line here and one in GiveSolutionParameters.
void ApplicationWindow::ShowSolutionParameters(const SolutionParameters &parameters)
{
    SetArithmetics(parameters.arithmetic);
    SetSystemMethod(parameters.systemMethod);
    SetQuadraticMethod(parameters.quadraticMethod);
    SetInequalityNotation(parameters.inequalityNotation);
    SetAngleUnits(parameters.angleUnit);
    SetShowGraph(parameters.showGraph);
}

void ApplicationWindow::RefreshCurrentPage()
{
    if (Paper *page = CurrentPage())
        page->ApplyNotation();
}

void ApplicationWindow::Undo()
{
    if (Paper *page = CurrentPage())
        page->Undo();
}

void ApplicationWindow::Redo()
{
    if (Paper *page = CurrentPage())
        page->Redo();
}

// The clipboard commands use the codes 27 to 29 and go to ClipboardOp. The codes sent to
// EditCommand below leave these numbers out: they run from 1 to 26 and from 34 to 40.
void ApplicationWindow::Cut()
{
    if (Paper *page = CurrentPage())
        page->ClipboardOp(27);
}

void ApplicationWindow::Copy()
{
    if (Paper *page = CurrentPage())
        page->ClipboardOp(28);
}

void ApplicationWindow::Paste()
{
    if (Paper *page = CurrentPage())
        page->ClipboardOp(29);
}

// The editor command codes the page knows.
void ApplicationWindow::BraceA()
{
    // These numbers are an agreement with Paper::EditCommand, so changing one here alone would
    // make its button run another command. They do not follow the order of the methods: Ln sends
    // 38 and the next method, ARoot, sends 13.
    PageEditCommand(1);
}
void ApplicationWindow::BraceB()
{
    PageEditCommand(2);
}
void ApplicationWindow::BraceC()
{
    PageEditCommand(3);
}
void ApplicationWindow::BraceAA()
{
    PageEditCommand(4);
}
void ApplicationWindow::BraceBB()
{
    PageEditCommand(5);
}
void ApplicationWindow::BraceCC()
{
    PageEditCommand(6);
}
void ApplicationWindow::ADivide()
{
    PageEditCommand(7);
}
void ApplicationWindow::BDivide()
{
    PageEditCommand(8);
}
void ApplicationWindow::CDivide()
{
    PageEditCommand(9);
}
void ApplicationWindow::APower()
{
    PageEditCommand(10);
}
void ApplicationWindow::BPower()
{
    PageEditCommand(11);
}
void ApplicationWindow::CPower()
{
    PageEditCommand(12);
}
void ApplicationWindow::Log()
{
    PageEditCommand(21);
}
void ApplicationWindow::Expo()
{
    PageEditCommand(22);
}
void ApplicationWindow::Imaginary()
{
    PageEditCommand(24);
}
void ApplicationWindow::Pi()
{
    PageEditCommand(26);
}
void ApplicationWindow::Sin()
{
    PageEditCommand(35);
}
void ApplicationWindow::Cos()
{
    PageEditCommand(36);
}
void ApplicationWindow::Tan()
{
    PageEditCommand(37);
}
void ApplicationWindow::Ln()
{
    PageEditCommand(38);
}
void ApplicationWindow::ARoot()
{
    PageEditCommand(13);
}
void ApplicationWindow::BRoot()
{
    PageEditCommand(14);
}
void ApplicationWindow::Absolute()
{
    PageEditCommand(15);
}
void ApplicationWindow::MAbsolute()
{
    PageEditCommand(16);
}
void ApplicationWindow::LessEqual()
{
    PageEditCommand(17);
}
void ApplicationWindow::GreaterEqual()
{
    PageEditCommand(18);
}
void ApplicationWindow::LessThan()
{
    PageEditCommand(19);
}
void ApplicationWindow::GreaterThan()
{
    PageEditCommand(20);
}
void ApplicationWindow::Subscript()
{
    PageEditCommand(23);
}
void ApplicationWindow::Mixed()
{
    PageEditCommand(25);
}
void ApplicationWindow::Divide()
{
    PageEditCommand(34);
}
void ApplicationWindow::Matrix()
{
    PageEditCommand(39);
}
void ApplicationWindow::Det()
{
    PageEditCommand(40);
}

// The base state that other states are laid over: everything goes off first, then the actions that
// start or open work, exit or give help come back. The order matters, as EnableAllActions(false)
// run later would take those away again.
void ApplicationWindow::SetNoWorkspaceState()
{
    EnableAllActions(false);
    for (QAction *action : {actions.newWorkspace, actions.newExam, actions.newTemplate,
                            actions.newWorksheet, actions.wizard, actions.open, actions.exit,
                            actions.manual, actions.support, actions.liveHelp})
        if (action)
            action->setEnabled(true);
    SetMenusEnabled(true);
    // SetMenusEnabled(true) ends by switching the split buttons on, so they have to be switched
    // off after it.
    actions.EnableSplitButtons(false);
    for (QWidget *button : {actions.graphButton, actions.visibilityButton})
        if (button)
            button->setEnabled(false);
    WindowActions::EnableMenuActions(actions.transformationMenu, false);
}

// Reads File().workspaceKind through several of its calls, so the kind must be set before this
// runs; NewWorksheet does that with BecomeKind before it creates the tabs. The solving actions are
// not given back here: SetWizardMode, for one, adds them itself afterwards.
void ApplicationWindow::SetWorksheetActions()
{
    actions.EnableFileActions(true, File().workspaceKind);
    actions.EnableEditActions(true);
    actions.EnableInsertActions(true);
    actions.EnableHelpActions();
    WindowActions::EnableMenuActions(actions.transformationMenu, true);
    for (QAction *action : {actions.sendScore, actions.takeExam})
        if (action)
            action->setEnabled(false);
    SetMenusEnabled(true);
    EnableVisibilityControl(true);
    UpdateSelectionActions(false, false);
    // Undo and Redo only when the page has something to undo or redo.
    if (Paper *page = CurrentPage()) {
        page->data->UpdateUndoActions();
    } else {
        SetUndoEnabled(false);
        SetRedoEnabled(false);
    }
}

// Starts from everything switched on and takes back what the kind of workspace does not allow. A
// student exam, for example, loses the five problem set actions but keeps sendScore and takeExam,
// while a worksheet keeps takeExam of these.
void ApplicationWindow::SetProblemSetActions()
{
    actions.EnableFileActions(true, File().workspaceKind);
    EnableAllActions(true);
    for (QAction *action : {actions.undo, actions.redo})
        action->setEnabled(false);
    WindowActions::EnableMenuActions(actions.transformationMenu, false);
    for (QAction *action : {actions.instantiateTemplate, actions.importProblems,
                            actions.previewExam, actions.generateExam, actions.publishExam})
        if (action)
            action->setEnabled(File().workspaceKind == kProblemSetWorkspace);
    if (actions.sendScore)
        actions.sendScore->setEnabled(File().workspaceKind == kStudentExamWorkspace);
    if (actions.takeExam)
        actions.takeExam->setEnabled(File().workspaceKind == kWorksheetWorkspace ||
                                     File().workspaceKind == kStudentExamWorkspace);
    SetMenusEnabled(true);
    // Comes last because EnableAllActions(true) above may have switched solving on. For a
    // workspace that is not a worksheet, this also hides the visibility button and sets the level
    // to none.
    SetSolveActionsEnabled(false);
}

// Wizard mode is the worksheet state with solving on, minus what is switched off below. SolveStep,
// solveAll and explain stay on; graphing and both kinds of checking go off, and a page can give
// them back one by one through EnableWizardAction.
void ApplicationWindow::SetWizardMode(bool on)
{
    if (!on) {
        SetSolveActionsEnabled(false);
        return;
    }
    SetWorksheetActions();
    SetSolveActionsEnabled(true);
    for (QAction *action : {actions.graphAll, actions.graph, actions.checkSolution})
        if (action)
            action->setEnabled(false);
    if (actions.graphButton)
        actions.graphButton->setEnabled(false);
    SetManipulateEnabled(false);
}

// RestoreActions is the way back. Disabling the tab widget has a second effect: TabChanged tests
// isEnabled and does not reset the worksheet's actions while the tabs are off.
void ApplicationWindow::DisableAllActions()
{
    SetMenusEnabled(false);
    EnableAllActions(false);
    if (tabWidget)
        tabWidget->setEnabled(false);
    EnableAllMenus(false);
}

void ApplicationWindow::EnableAllMenus(bool on)
{
    actions.EnableAllMenus(on, File().workspaceKind);
}

void ApplicationWindow::WizardExplanationClosed()
{
    SetNoWorkspaceState();
    actions.EnableFileActions(true, File().workspaceKind);
    actions.EnableEditActions(true);
    WindowActions::EnableMenuActions(actions.transformationMenu, true);
    RestoreActions();
}

void ApplicationWindow::RestoreActions()
{
    EnableAllMenus(true);
    // The tabs must be enabled before TabChanged runs below, since for a worksheet it lays down
    // the workspace state just when the tab widget is enabled.
    if (tabWidget)
        tabWidget->setEnabled(true);
    if (Paper *page = CurrentPage()) {
        // The start page took every action away, and the menus gave back
        // all of theirs: the workspace sets its own before the page refines
        // them.
        SetNoWorkspaceState();
        SetLoadedActions();
        TabChanged(page);
        page->setFocus();
    } else {
        SetNoWorkspaceState();
    }
}

// Brings the window's actions in line with the page shown. NewWorksheet and OpenWorkspaceTabs add
// pages with the tab widget's signals blocked and then call this themselves, once the page is
// complete. A widget that is not a Paper, null included, changes nothing.
void ApplicationWindow::TabChanged(QWidget *widget)
{
    auto *page = qobject_cast<Paper *>(widget);
    if (!page)
        return;
    actions.pageExportsMathML = !page->wizard;
    if (File().workspaceKind == kWorksheetWorkspace && tabWidget && tabWidget->isEnabled()) {
        // What a page switched off for itself (a wizard's page takes no
        // typing, its explanation holds the window) is its own: the page
        // shown now starts from the workspace's state and sets its own over it.
        SetNoWorkspaceState();
        SetLoadedActions();
    } else {
        actions.EnableMathMLExport(actions.close && actions.close->isEnabled(),
                                   File().workspaceKind);
    }
    // The page speaks after the workspace: its own UpdateActions must follow the reset above,
    // which would otherwise undo what the page switches off.
    page->UpdateActions();
    page->SyncSolutionSettings();
    page->UpdateSolveFor();
    page->data->UpdateUndoActions();
}

void ApplicationWindow::EnableAllActions(bool on)
{
    actions.EnableAllActions(on, File().workspaceKind, !Exam().teacherToken.isEmpty());
}

void ApplicationWindow::SetMenusEnabled(bool on)
{
    menuBar()->setEnabled(on);
    if (actions.standardToolBar)
        actions.standardToolBar->setEnabled(on);
    // The three editing toolbars are left as they are while there is no workspace.
    // SetNoWorkspaceState can therefore enable the menus at start-up without also turning on
    // toolbars that would have no page to write to.
    if (tabWidget) {
        for (QWidget *toolBar :
             {actions.editorToolBar, actions.mathToolBar, actions.advancedToolBar})
            if (toolBar)
                toolBar->setEnabled(on);
    }
    actions.EnableSplitButtons(on);
}

void ApplicationWindow::EnableSolveActions(bool on)
{
    // Only worksheets are solved step by step.
    const bool value = on && File().workspaceKind == kWorksheetWorkspace;
    // Keeps the result and not the request: a call with true in a problem set stores false,
    // because the kind of workspace has already been taken into account.
    solveActionsOn = value;
    for (QAction *action : {actions.solveStep, actions.solveAll, actions.graph, actions.graphAll,
                            actions.checkSolution, actions.explain, actions.checkWork})
        if (action)
            action->setEnabled(value);
    if (actions.graphButton)
        actions.graphButton->setEnabled(value);
}

// Swaps the visibility level as the kind of workspace changes. Say a worksheet stands at level 3:
// when an exam opens, 3 is saved, the button is hidden and the level becomes none. Back in a
// worksheet the button is not shown, so level 3 is set again before it appears.
void ApplicationWindow::EnableVisibilityControl(bool on)
{
    if (!actions.visibilityButton)
        return;
    if (File().workspaceKind == kWorksheetWorkspace) {
        actions.visibilityButton->setEnabled(on);
        if (!Bars().visibilityButtonShown) {
            SetVisibilityLevel(savedVisibilityLevel);
            bars.ShowVisibilityButton(true);
        }
        return;
    }
    // Problem sets and exams show answers only; the worksheets' level
    // comes back with them.
    if (Bars().visibilityButtonShown) {
        savedVisibilityLevel = visibilityLevel;
        bars.ShowVisibilityButton(false);
    }
    SetVisibilityLevel(kVisibilityNone);
}

// QT_TRANSLATE_NOOP just marks the texts for the translation tools; the translation happens at the
// call, so it follows the language installed by then. Levels run from 0 to 4, and any other gives
// a null string.
QString ApplicationWindow::VisibilityText(int level)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("ToolbarStandard", "None - Show only the answer"),
        QT_TRANSLATE_NOOP("ToolbarStandard", "Low - Show a few steps"),
        QT_TRANSLATE_NOOP("ToolbarStandard", "Medium - Show standard steps"),
        QT_TRANSLATE_NOOP("ToolbarStandard", "High - Show many steps"),
        QT_TRANSLATE_NOOP("ToolbarStandard", "All - Show every step"),
    };
    if (level < 0 || level > 4)
        return QString();
    return QCoreApplication::translate("ToolbarStandard", texts[level]);
}

// The level is stored before anything is tested, so it holds even without a button. The menu's
// items are taken by position, item 0 for level 0 and so on, so their order must match the levels.
// A level outside the menu leaves no item checked and the button's icon and tip as they were.
void ApplicationWindow::SetVisibilityLevel(int level)
{
    visibilityLevel = level;
    auto *button = qobject_cast<QToolButton *>(actions.visibilityButton);
    if (!button)
        return;
    const QList<QAction *> items = Bars().visibilityMenu->actions();
    for (QAction *item : items)
        item->setChecked(false);
    if (level < 0 || level >= items.size())
        return;
    items.at(level)->setChecked(true);
    button->setIcon(items.at(level)->icon());
    button->setToolTip(VisibilityText(level));
}

// The page gets the chosen position together with the level in force until now. The window's own
// visibilityLevel is not changed here, so it still holds the old value during the call.
void ApplicationWindow::VisibilityChanged(int position)
{
    if (Paper *page = CurrentPage())
        page->SetVisibilityLevel(position, visibilityLevel);
}

void ApplicationWindow::SetSolveActionsEnabled(bool on)
{
    EnableVisibilityControl(on);
    EnableSolveActions(on);
}

void ApplicationWindow::EnableEditingToolBars(bool on)
{
    for (QWidget *toolBar : {actions.editorToolBar, actions.mathToolBar, actions.advancedToolBar})
        if (toolBar)
            toolBar->setEnabled(on);
}

void ApplicationWindow::EnableWizardAction(WizardAction action, bool on)
{
    QAction *target = nullptr;
    switch (action) {
    case WizardAction::SolveStep:
        target = actions.solveStep;
        break;
    case WizardAction::SolveAll:
        target = actions.solveAll;
        break;
    case WizardAction::Explain:
        target = actions.explain;
        break;
    case WizardAction::Graph:
        // Graph has two faces, the action and the toolbar's split button, and they have to change
        // together. GraphAll has no such button and sets its action alone.
        target = actions.graph;
        if (actions.graphButton)
            actions.graphButton->setEnabled(on);
        break;
    case WizardAction::GraphAll:
        target = actions.graphAll;
        break;
    case WizardAction::CheckSolution:
        target = actions.checkSolution;
        break;
    case WizardAction::CheckWork:
        target = actions.checkWork;
        break;
    case WizardAction::Copy:
        target = actions.copy;
        break;
    }
    if (target)
        target->setEnabled(on);
}

// Outside a worksheet the call has no effect, whether on is true or false; the action then keeps
// what EnableSolveActions gave it, which is off.
void ApplicationWindow::SetManipulateEnabled(bool on)
{
    if (File().workspaceKind == kWorksheetWorkspace)
        actions.checkWork->setEnabled(on);
}

void ApplicationWindow::SetManipulateChecked(bool on)
{
    if (File().workspaceKind == kWorksheetWorkspace)
        actions.checkWork->setChecked(on);
}

bool ApplicationWindow::ManipulateChecked() const
{
    return actions.checkWork && actions.checkWork->isChecked();
}

QColor ApplicationWindow::ColorEntry(int index) const
{
    return colorTable.Entry(index);
}

void ApplicationWindow::SetColor(int index, const QColor &color)
{
    colorTable.SetEntry(index, color);
}

QFont ApplicationWindow::Font(int index) const
{
    return fontTable.Entry(index);
}

void ApplicationWindow::SetFont(const QFont &font)
{
    fontTable.SetEntry(0, font);
}

// Builds the window of a running program from its start data: actions, then settings, then size
// and showing, then the start page and the update check. Both start.progress and start.finish are
// called untested, so both must hold a function. The window handed to start.finish is already
// shown and has its settings loaded.
ApplicationWindow::ApplicationWindow(const WindowStart &start)
    : QMainWindow(nullptr), instanceMutex(start.instanceMutex)
{
    examCommands.UseExamLock(start.examLock);
    instanceOptions = start.instanceOptions;
    supportLinks = start.support;
    programFolder = QCoreApplication::applicationDirPath();
    languageCode = start.languageCode;
    setWindowIcon(qPixmapFromMimeSource(QStringLiteral("appIcon.png")));
    if (PackageValues()[QStringLiteral("teacher")].toBool())
        examCommands.BecomeTeacher();
    fileCommands.StartUnnamed(tr("Unnamed file"));
    // The minimum size is left out when a geometry is given, so that one below 640 by 480 can be
    // honoured.
    if (!start.geometry)
        setMinimumSize(640, 480);
    setCaptionMain();

    BuildActions(languageCode, start.progress);
    start.progress(QCoreApplication::translate("ApplicationInitialization", "Loading settings..."));
    // -1 stands for no size known. If LoadSettings leaves it so and no saved geometry can be
    // restored, the size test below fails and the window opens maximized.
    int width = -1;
    int height = -1;
    LoadSettings(width, height);
    // BuildActions has already done this once, but before the settings were loaded; the second
    // call lets the buttons follow what was read.
    ApplyButtonChoices();
    RebuildRecentMenu();
    InitFontTable();
    if (start.demo)
        bars.ApplyDemoLayout();
    examCommands.SetDefaultAnswers(
        PackageValues()[QStringLiteral("editor/advanced/answers")].toInt());
    RemoveOldInstallers();

    blinkTimer = new QTimer(this);
    // Single shot, so blinking goes on just as long as someone starts the timer again; BlinkCursor
    // does so itself at the end of a beat.
    blinkTimer->setSingleShot(true);
    connect(blinkTimer, &QTimer::timeout, this, &ApplicationWindow::BlinkCursor);

    if (start.geometry) {
        const QString &geometry = *start.geometry;
        // A part that is not a number reads as 0, which means maximized.
        width = geometry.section('x', 0, 0).toInt();
        height = geometry.section('x', 1, 1).toInt();
    }
    // A geometry from the start data wins, and the saved one is then not even tried.
    // restoreGeometry returns false for empty or unreadable data, and the width and height from
    // the settings get their turn.
    if (!start.geometry && restoreGeometry(savedWindowGeometry)) {
        // Place, size and maximized state as the window was left, on a
        // screen that is there now.
        show();
    } else if (width > 0 && height > 0) {
        // Sized before it is shown: resizing a shown window places it by its
        // inner corner, and it would climb by its title bar at every start.
        resize(width, height);
        KeepOnScreen();
        show();
    } else {
        showMaximized();
    }
    setFocus();
    if (showStartPage)
        ShowWelcomePage();
    if (autoUpdate) {
        start.progress(
            QCoreApplication::translate("ApplicationInitialization", "Looking for updates..."));
        // Only news is worth a word at start-up: failures and "no updates"
        // stay silent. The request waits until the window is up: making
        // Qt's network access alone costs more than the rest of the start.
        QTimer::singleShot(kStartUpCheckDelay, NewUpdateChecker(), &UpdateChecker::Start);
    }
    start.finish(this);
    activateWindow();
}

void ApplicationWindow::InitFontTable()
{
    QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("None"));
    fontTable = FontTable();
}

// Starting a running timer begins its 500 ms anew, so a caller that does this repeatedly holds the
// caret in its present state until it pauses.
void ApplicationWindow::RestartBlinkTimer()
{
    if (blinkTimer)
        blinkTimer->start(500);
}

void ApplicationWindow::StopBlinkTimer()
{
    if (blinkTimer)
        blinkTimer->stop();
}

bool ApplicationWindow::BlinkTimerActive() const
{
    return blinkTimer && blinkTimer->isActive();
}

int ApplicationWindow::WorkspaceKind() const
{
    return File().workspaceKind;
}

void ApplicationWindow::MarkChanged()
{
    fileCommands.MarkUnsaved();
}

void ApplicationWindow::SetUndoEnabled(bool on)
{
    editActions.undoOn = on;
    actions.undo->setEnabled(on);
}

void ApplicationWindow::SetRedoEnabled(bool on)
{
    editActions.redoOn = on;
    actions.redo->setEnabled(on);
}

void ApplicationWindow::ShowNextTab()
{
    if (!tabWidget || tabWidget->count() == 0)
        return;
    // The remainder wraps round: with three tabs, index 2 gives 3 % 3 = 0, the first tab. The test
    // for no tabs above also keeps this from dividing by zero.
    tabWidget->setCurrentIndex((tabWidget->currentIndex() + 1) % tabWidget->count());
    if (auto *page = qobject_cast<Paper *>(tabWidget->currentWidget()))
        page->viewport()->setFocus();
}

int ApplicationWindow::VisibilityLevel() const
{
    return visibilityLevel;
}

void ApplicationWindow::ShowStatusMessage(const QString &text)
{
    statusBar()->showMessage(text, 2000);
}

void ApplicationWindow::ClearStatusBar()
{
    statusBar()->clearMessage();
}

// Unlike ShowStatusMessage, which takes its text away after two seconds, this sets no time limit:
// the text stays until ClearStatusBar or another message replaces it.
void ApplicationWindow::UpdateStatusBar(const QString &text)
{
    statusBar()->showMessage(text);
}

Paper *ApplicationWindow::PageAt(int index) const
{
    return tabWidget ? qobject_cast<Paper *>(tabWidget->widget(index)) : nullptr;
}

int ApplicationWindow::PageCount() const
{
    return tabWidget ? tabWidget->count() : 0;
}

// The page's own name comes before the label of its tab. With neither a name nor tabs the result
// is empty, and so it is for an unnamed page that is not in the tab widget, because indexOf then
// gives -1.
QString ApplicationWindow::PageTitle(Paper *page) const
{
    if (!page)
        return QString();
    if (!page->worksheetName.isEmpty() || !tabWidget)
        return page->worksheetName;
    return tabWidget->tabText(tabWidget->indexOf(page));
}

QString ApplicationWindow::WorkspaceBaseName() const
{
    // The later of the two kinds of slash counts, so paths of either style work: "C:\work/set.x"
    // gives "set.x". Without a slash both searches give -1, and mid(0) is the whole name. The
    // extension stays.
    const int slash =
        qMax(File().workspaceFileName.lastIndexOf('/'), File().workspaceFileName.lastIndexOf('\\'));
    return File().workspaceFileName.mid(slash + 1);
}

QString ApplicationWindow::PageTitlePrefix(Paper *page) const
{
    return WorkspaceBaseName() + QStringLiteral(" - ") + PageTitle(page);
}

// A title set for the exam wins; otherwise the file name serves without its last extension, so
// "quiz.v2.x" becomes "quiz.v2".
QString ApplicationWindow::ExamName() const
{
    if (!Exam().examTitle.isEmpty())
        return Exam().examTitle;
    const QString name = WorkspaceBaseName();
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

// The indices are those that the Toggle methods pass to ToggleToolBar: 1 standard, 2 editor, 3
// math and 4 advanced. The two lists must stay in step.
QString ApplicationWindow::ToolBarName(int index)
{
    switch (index) {
    case 1:
        return QCoreApplication::translate("ToolbarStandard", "Standard toolbar");
    case 2:
        return QCoreApplication::translate("ToolbarEditor", "Editor toolbar");
    case 3:
        return QCoreApplication::translate("ToolbarMath", "Math toolbar");
    case 4:
        return QCoreApplication::translate("ToolbarAdvanced", "Advanced toolbar");
    default:
        return QStringLiteral("unknown toolbar");
    }
}

// The caption depends on whether there are tabs and on the workspace's file name, so it has to be
// set again after either has changed.
void ApplicationWindow::setCaptionMain()
{
    if (!tabWidget)
        setWindowTitle(ProgramWindowCaption);
    else
        setWindowTitle(QStringLiteral("%1 - %2").arg(WorkspaceBaseName(), ProgramWindowCaption));
}

// One beat of the caret: flips it, repaints the page and starts the next wait. Without a page the
// timer is kept going, so blinking resumes when a page is there; a page whose style is unset gets
// this one beat and no further one.
void ApplicationWindow::BlinkCursor()
{
    auto *page = tabWidget ? qobject_cast<Paper *>(tabWidget->currentWidget()) : nullptr;
    if (!page) {
        RestartBlinkTimer();
        return;
    }
    page->caretOn = !page->caretOn;
    page->viewport()->update();
    if (page->style)
        RestartBlinkTimer();
}

// Opens a worksheet workspace with one empty page. The caller must have set the kind already,
// since SetWorksheetActions reads it. Signals are let through after the first page is in, so
// adding it does not count as a page change and the actions are set directly.
void ApplicationWindow::CreateWorkspaceTabs()
{
    StartTabs(tr("Unnamed Workspace"));
    tabWidget->AddProblemPage();
    tabWidget->show();
    tabWidget->blockSignals(false);
    fileCommands.MarkUnsaved();
    SetWorksheetActions();
}

// Without a workspace this starts a worksheet; otherwise it adds a page of the kind that is open.
// A workspace of a kind not named in the branches below is left as it is.
void ApplicationWindow::NewWorksheet()
{
    CloseStartPage();
    if (!tabWidget) {
        fileCommands.BecomeKind(kWorksheetWorkspace);
        CreateWorkspaceTabs();
        return;
    }
    // Problem sets, templates and exams add their own kind of page.
    if (File().workspaceKind == kWorksheetWorkspace) {
        tabWidget->blockSignals(true);
        tabWidget->AddProblemPage();
        tabWidget->blockSignals(false);
        // The window shows the new page's own state, not the one of the
        // page left: Check your work and the levels belong to a page.
        TabChanged(tabWidget->currentWidget());
    } else if (File().workspaceKind == kTemplateWorkspace) {
        tabWidget->blockSignals(true);
        tabWidget->AddTemplatePage();
        tabWidget->blockSignals(false);
    } else if (File().workspaceKind == kProblemSetWorkspace) {
        tabWidget->blockSignals(true);
        tabWidget->AddExamProblemPage(true, true, nullptr, Exam().defaultAnswers);
        tabWidget->blockSignals(false);
    }
}

const WizardChapters &ApplicationWindow::WizardCatalogue() const
{
    // The window's own catalogue takes the place of the built-in one when it is set. The result is
    // a reference, so it must not be kept beyond a change of that catalogue.
    return wizardCatalogue ? *wizardCatalogue : wizardChapters();
}

void ApplicationWindow::WizardSlot()
{
    // The chooser shows itself and deletes itself when it closes.
    new Wizard(this, chooserState);
}

void ApplicationWindow::OpenWorkspaceTabs(WizardFactory *factory)
{
    // Without a topic there is nothing to open.
    if (!factory)
        return;
    CloseStartPage();
    if (tabWidget) {
        // Wizards are worksheets; a problem set, template or exam keeps
        // its kind and the wizard opens in a program of its own.
        if (File().workspaceKind == kWorksheetWorkspace) {
            tabWidget->blockSignals(true);
            tabWidget->AddWizardPage(factory);
            tabWidget->blockSignals(false);
            TabChanged(tabWidget->currentWidget());
        } else {
            // The new program gets the topic by its original title, not by the translated one that
            // the chooser's list shows.
            StartNewInstance({QStringLiteral("wzd"), factory->getOriginalTopic()});
        }
        return;
    }
    fileCommands.BecomeKind(kWorksheetWorkspace);
    StartTabs(tr("Unnamed Workspace"));
    fileCommands.MarkUnsaved();
    EnableAllActions(false);
    actions.EnableFileActions(true, File().workspaceKind);
    actions.EnableEditActions(true);
    actions.EnableHelpActions();
    WindowActions::EnableMenuActions(actions.transformationMenu, true);
    tabWidget->AddWizardPage(factory);
    tabWidget->show();
    tabWidget->blockSignals(false);
}

void ApplicationWindow::RemoveWorksheet()
{
    if (!tabWidget)
        return;
    // In a problem set the first tab can not be removed. Being past the first tab means that there
    // are at least two, so the closing of the whole workspace further down concerns worksheets.
    if (!(File().workspaceKind == kWorksheetWorkspace ||
          (File().workspaceKind == kProblemSetWorkspace && tabWidget->currentIndex() != 0)))
        return;
    auto *page = qobject_cast<Paper *>(tabWidget->currentWidget());
    if (tabWidget->count() > 1) {
        if (MessageBox::Ask(page, 278) != QMessageBox::Yes)
            return;
        fileCommands.MarkUnsaved();
        tabWidget->removeTab(tabWidget->indexOf(page));
        // removeTab takes the page out but does not delete it. deleteLater puts that off until
        // control is back in the event loop, so events still being handled for the page can
        // finish.
        if (page)
            page->deleteLater();
        if (QWidget *current = tabWidget->currentWidget())
            current->setFocus();
        return;
    }
    if (MessageBox::Ask(page, 279) != QMessageBox::Yes)
        return;
    CloseWorkspace();
}

// Hands the focus on to the page, so that typing goes there after the window itself was given the
// focus, as the setFocus call in the constructor does.
void ApplicationWindow::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    if (tabWidget && tabWidget->currentWidget())
        tabWidget->currentWidget()->setFocus();
}

void ApplicationWindow::closeEvent(QCloseEvent *event)
{
    fileCommands.BeginClosing();
    if (File().removeTemporaryFile && !File().temporaryFile.isEmpty())
        QFile::remove(File().temporaryFile);
    FinishClose();
    // The answer comes through the closing flag and not through a return value: FinishClose may
    // end with the user keeping the work open, and the event has to be ignored then or Qt would
    // close the window all the same.
    if (File().closing)
        event->accept();
    else
        event->ignore();
}

void ApplicationWindow::FinishClose()
{
    // A changed workspace is offered for saving first; Cancel, or a save
    // that fails, keeps the window open with its work.
    CloseWorkspace();
    // Settings are written when the close really goes ahead and the package has savesettings on,
    // so a cancelled close writes nothing.
    if (File().closing && PackageFlag("savesettings"))
        SaveSettings();
}

QString ApplicationWindow::BuildText()
{
    return QStringLiteral("5.1 rc1 build 4672");
}

// Makes a checker wired to the two answers that lead to a download offer, but does not start it;
// the caller adds its own connections first. The window is its parent, and updateChecker points to
// the newest one. With an empty updateAddress the checker keeps its own base address.
UpdateChecker *ApplicationWindow::NewUpdateChecker()
{
    auto *checker = new UpdateChecker(BuildText(), programFolder, this);
    if (!updateAddress.isEmpty())
        checker->SetBaseUrl(updateAddress);
    updateChecker = checker;
    connect(checker, &UpdateChecker::NewVersion, this, &ApplicationWindow::NewVersion);
    connect(checker, &UpdateChecker::MoreDemos, this, &ApplicationWindow::MoreDemos);
    return checker;
}

void ApplicationWindow::UpdateCheck()
{
    auto *dialog = new UpdateCheckerDialog(this);
    // The wait is visible before the check can answer, so no answer closes
    // a dialog that shows up afterwards.
    dialog->show();
    UpdateChecker *checker = NewUpdateChecker();
    connect(checker, &UpdateChecker::Error, this, &ApplicationWindow::UpdateError);
    connect(checker, &UpdateChecker::NoUpdates, this, &ApplicationWindow::NoUpdates);
    // The loop needs signals of one type, and these two share a signature. Error and NewVersion
    // carry arguments and so are connected on their own lines.
    for (auto signal : {&UpdateChecker::MoreDemos, &UpdateChecker::NoUpdates})
        connect(checker, signal, dialog, &QWidget::close);
    connect(checker, &UpdateChecker::Error, dialog, &QWidget::close);
    connect(checker, &UpdateChecker::NewVersion, dialog, &QWidget::close);
    // Cancel ends the check itself, not only the wait.
    connect(dialog, &QDialog::rejected, checker, &UpdateChecker::Cancel);
    checker->Start();
}

void ApplicationWindow::ShowUpdateMessage(int code, const QString &titleWord)
{
    MessageBox box(UpdateDialogTitle(titleWord), code, this);
    box.Run();
}

// The technical text goes to the log alone; the user sees the numbered message 224, whose icon is
// changed to a warning before the box runs.
void ApplicationWindow::UpdateError(const QString &text)
{
    qCDebug(lcUpdate, "Update check failed: %s", qPrintable(text));
    MessageBox box(
        UpdateDialogTitle(QCoreApplication::translate("ApplicationDialogTitle", "Error")), 224,
        this);
    box.setIcon(QMessageBox::Warning);
    box.Run();
}

void ApplicationWindow::NoUpdates()
{
    ShowUpdateMessage(228,
                      QCoreApplication::translate("UpdateNotifier", "Update",
                                                  "NOTE: Title for the update download window."));
}

// Returns as soon as the notifier is shown; the answer arrives later by signal. The pointer to
// member decides which download the Update signal starts, so new versions and tutors share one
// dialog, and a change of the automatic check comes back through SetAutoUpdate.
void ApplicationWindow::OfferDownload(const QString &question,
                                      void (ApplicationWindow::*download)())
{
    auto *notifier = new UpdateNotifier(question, autoUpdate, this);
    connect(notifier, &UpdateNotifier::SetAutoUpdate, this, &ApplicationWindow::SetAutoUpdate);
    connect(notifier, &UpdateNotifier::Update, this, download);
    notifier->show();
}

void ApplicationWindow::NewVersion(const QString &version, const QString &text)
{
    QString question =
        QCoreApplication::translate(
            "UpdateNotifier",
            "A new version of %1 (%2) is available.\nWould you like to download it now?",
            "NOTE: %1 represents the program name and %2 represents the new version's number.")
            .arg(ProgramName, version);
    if (!text.isEmpty())
        question += QLatin1Char('\n') + text;
    OfferDownload(question, &ApplicationWindow::DownloadNewVersion);
}

void ApplicationWindow::MoreDemos()
{
    OfferDownload(
        QCoreApplication::translate(
            "UpdateNotifier", "More tutors are available. Would you like to download them now?"),
        &ApplicationWindow::DownloadDemos);
}

void ApplicationWindow::SetAutoUpdate(bool on)
{
    autoUpdate = on;
}

void ApplicationWindow::DownloadNewVersion()
{
    DownloadInstaller(false);
}

void ApplicationWindow::DownloadDemos()
{
    DownloadInstaller(true);
}

void ApplicationWindow::DownloadInstaller(bool demos)
{
    Downloader downloader(this);
    downloader.setWindowTitle(UpdateDialogTitle(QCoreApplication::translate(
        "UpdateNotifier", "Update", "NOTE: Title for the update download window.")));
    downloader.setLabelText(
        demos ? QCoreApplication::translate("UpdateNotifier",
                                            "Downloading the latest tutors.\nPlease wait...")
              : QCoreApplication::translate("UpdateNotifier",
                                            "Downloading the latest version.\nPlease wait..."));
    downloader.setCancelButtonText(QCoreApplication::translate("UpdateNotifier", "&Cancel"));
    downloader.setFixedWidth(450);
    downloader.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    const QString folder = ProgramDataFolder();
    const QString address = updateAddress.isEmpty() ? UpdateBaseUrl() : updateAddress;
    // For the language code "en" this gives "Update-en.exe", or "DemoUpdate-en.exe" for the
    // tutors. The name is joined to the address as it is, so the address has to end with a slash.
    const QString remote = (demos ? QStringLiteral("DemoUpdate-") : QStringLiteral("Update-")) +
                           languageCode + QStringLiteral(".exe");
    // StrictMode makes a malformed address an invalid URL where the tolerant mode would try to
    // mend it. The target path must be the one that the matching install method looks for
    // afterwards.
    const int result =
        downloader.Download(demos ? TutorsInstallerPath(folder) : UpdateInstallerPath(folder),
                            QUrl(address + remote, QUrl::StrictMode));
    if (result == Downloader::Done) {
        if (demos)
            InstallDemos();
        else
            InstallLatestVersion();
    } else if (result != Downloader::Cancelled) {
        DownloadError(demos ? QStringLiteral("demos") : QStringLiteral("update"));
    }
    autoUpdate = true;
}

void ApplicationWindow::DownloadError(const QString &text)
{
    if (text == QCoreApplication::translate("UpdateNotifier", "Request aborted"))
        return;
    ShowUpdateMessage(225, QCoreApplication::translate("UpdateNotifier", "Error"));
}

// The folder needs no quotes: "/DIR=C:/My Tools" stays one element of the list, with its space.
QStringList ApplicationWindow::InstallerArguments(const QString &folder,
                                                  const QString &languageCode)
{
    return {QStringLiteral("/SILENT"), QStringLiteral("/DIR=%1").arg(folder),
            QStringLiteral("/LANG=%1").arg(languageCode)};
}

// True means that there is no failure to report, not that an installer is running: where Windows
// programs can not run, the user is told the path and the result is still true.
bool ApplicationWindow::StartInstaller(const QString &path)
{
    if (!Platform::RunsWindowsPrograms()) {
        // The installer is a Windows program: say where it is instead.
        MessageBox box(
            UpdateDialogTitle(QCoreApplication::translate(
                "UpdateNotifier", "Update", "NOTE: Title for the update download window.")),
            QCoreApplication::translate("UpdateNotifier",
                                        "The installer was saved as:\n%1\nIt is a Windows program, "
                                        "which this system can not start.")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Information, QMessageBox::Ok | QMessageBox::Default, 0, 0, this);
        // The path is shown as plain text, so that characters such as "<" or "&" in a folder name
        // are not read as markup.
        box.setTextFormat(Qt::PlainText);
        box.Run();
        return true;
    }
    // Each argument travels on its own; no command line is ever built.
    return Platform::ShellOpen(path, InstallerArguments(programFolder, languageCode), QString());
}

void ApplicationWindow::InstallLatestVersion()
{
    const QString path = UpdateInstallerPath(ProgramDataFolder());
    const QString errorWord = QCoreApplication::translate("UpdateNotifier", "Error");
    if (!QFileInfo::exists(path)) {
        ShowUpdateMessage(226, errorWord);
        return;
    }
    // This has to come before the mutex and the exit below. StartInstaller returns true on such
    // systems too, and the code further down would take that for a running installer and end the
    // program.
    if (!Platform::RunsWindowsPrograms()) {
        StartInstaller(path);
        return;
    }
    if (tabWidget) {
        MessageBox question(
            ProgramCaption,
            QCoreApplication::translate("UpdateNotifier",
                                        "You will need to close the application before installing "
                                        "the updates.\nDo you wish to continue?"),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::Default,
            QMessageBox::No | QMessageBox::Escape, 0, this);
        if (question.Run() != QMessageBox::Yes)
            return;
    }
    // The installer waits for the named mutex to be free.
    if (instanceMutex)
        instanceMutex->Release();
    if (StartInstaller(path)) {
        // exit ends the event loop when control gets back to it and does not stop the code here,
        // hence the return that keeps the error message below from showing.
        QCoreApplication::exit(0);
        return;
    }
    // The installer did not start and the program goes on, so it takes the mutex again; other
    // programs that look for it then find this one running.
    if (instanceMutex)
        instanceMutex->Create();
    ShowUpdateMessage(226, errorWord);
}

void ApplicationWindow::InstallDemos()
{
    const QString path = TutorsInstallerPath(ProgramDataFolder());
    // The path is tested first, so a missing file is not started; both failures give the same
    // message. Unlike InstallLatestVersion this keeps the mutex and does not end the program.
    if (!QFileInfo::exists(path) || !StartInstaller(path))
        ShowUpdateMessage(226, QCoreApplication::translate("UpdateNotifier", "Error"));
}

// Clears away installers left by an earlier run. The result of the removal is not looked at, so a
// file that can not be deleted yet stays until the next start tries again.
void ApplicationWindow::RemoveOldInstallers()
{
    const QString folder = ProgramDataFolder();
    for (const QString &path : {UpdateInstallerPath(folder), TutorsInstallerPath(folder)}) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

// Creates the menu at its first use and returns the same one later. The folder is compared at each
// call, and the entries are read again just when it differs.
QMenu *ApplicationWindow::DemosMenu()
{
    if (!Bars().demoMenu) {
        Bars().demoMenu = new DemoMenu(programFolder, this);
        Bars().demoMenu->Refresh();
    } else if (Bars().demoMenu->ProgramFolder() != programFolder) {
        // The menu was built before the window's program folder changed.
        Bars().demoMenu->SetProgramFolder(programFolder);
        Bars().demoMenu->Refresh();
    }
    return Bars().demoMenu->Menu();
}

QString ApplicationWindow::DemoFileName(const QString &title)
{
    return DemoMenu::FileName(title);
}

void ApplicationWindow::RefreshDemos()
{
    // Called for its effect: it makes sure that demoMenu exists before the next line uses it.
    // ShowDemo relies on it in the same way.
    DemosMenu();
    Bars().demoMenu->Refresh();
}

void ApplicationWindow::ShowDemo(QAction *action)
{
    DemosMenu();
    Bars().demoMenu->Show(action);
}

// Takes ownership of the determinant in either case: the page's first line takes the tree over,
// or, with no page or no line to hold it, the whole subtree is deleted here. The caller must not
// use or delete it afterwards.
void ApplicationWindow::OpenWithDeterminant(Node_Object *determinant)
{
    NewWorksheet();
    Paper *page = CurrentPage();
    Tree_Object *line = page ? page->data->FirstLine() : nullptr;
    if (!line) {
        Node_Object::DeleteSubtree(determinant);
        return;
    }
    // The nodes are given their new owner while the whole subtree is still at hand, before the
    // line takes it; the cursor is placed after that, when the line has its content.
    Node_Object::SetOwnerRecursive(line, determinant);
    line->TakeTree(determinant);
    line->PlaceCursorAtEnd();
    line->Repaint(true);
}
