// The main window's menu bar: its seven menus, the recent files, the solve-for choice and the
// status bar entry.
#include "window/ApplicationWindow.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "window/PreferencesWindow.h"
#include "window/StartPage.h"
#include "window/ToolBarsAndMenus.h"
#include "window/TransformationMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <initializer_list>

namespace {

// A text with its translator note.
struct NotedText
{
    // The order of the two fields matters: QT_TRANSLATE_NOOP3 expands to a braced pair of text and
    // note, which fills them by position.
    const char *source;
    const char *comment;
};

// A top-level title stands apart from its neighbours by two blanks each side.
QString MenuTitle(const NotedText &title)
{
    return QStringLiteral("  ") + QCoreApplication::translate("Menu", title.source, title.comment) +
           QStringLiteral("  ");
}

// Adds the actions that exist; true when any did.
bool AddExisting(QMenu *menu, std::initializer_list<QAction *> actions)
{
    bool any = false;
    for (QAction *action : actions) {
        if (action) {
            menu->addAction(action);
            any = true;
        }
    }
    return any;
}

} // namespace

// The menus appear in the order of these calls. When a package flag is off, its menu is not built
// and the matching pointer in actions is not set here.
void ApplicationWindow::BuildMenuBar()
{
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildSolutionMenu();
    if (PackageFlag("transformation"))
        BuildTransformationMenu();
    if (PackageFlag("exam"))
        BuildExamMenu();
    BuildHelpMenu();
}

void ApplicationWindow::BuildFileMenu()
{
    QMenu *menu = menuBar()->addMenu(MenuTitle(
        QT_TRANSLATE_NOOP3("Menu", "&File", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("FileMenu"));
    actions.fileMenu = menu;
    // The "New..." submenu needs both a teacher and the exam package; newMenu is set only in this
    // branch. The plain new worksheet entry below is added in either case.
    if (Exam().teacher && PackageFlag("exam")) {
        Bars().newMenu = menu->addMenu(QCoreApplication::translate("MenuFile", "&New..."));
        AddExisting(Bars().newMenu, {actions.newWorkspace, actions.newExam, actions.newTemplate});
    }
    menu->addAction(actions.newWorksheet);
    menu->addSeparator();
    Bars().recentMenu = menu->addMenu(QCoreApplication::translate("MenuFile", "Open &recent"));
    // One connection on the menu serves all its entries, so RebuildRecentMenu() can replace them
    // without connecting anything again.
    connect(Bars().recentMenu, &QMenu::triggered, this, &ApplicationWindow::RecentWSClicked);
    AddExisting(menu, {actions.open, actions.close});
    menu->addSeparator();
    // The separator depends on the result, so a program with neither save action does not show two
    // separators in a row.
    if (AddExisting(menu, {actions.save, actions.saveAs}))
        menu->addSeparator();
    AddExisting(menu, {actions.mathML, actions.print});
    if (actions.enabledFeatures) {
        menu->addSeparator();
        menu->addAction(actions.enabledFeatures);
    }
    menu->addSeparator();
    menu->addAction(actions.exit);
}

void ApplicationWindow::BuildEditMenu()
{
    QMenu *menu = menuBar()->addMenu(MenuTitle(
        QT_TRANSLATE_NOOP3("Menu", "&Edit", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("EditMenu"));
    actions.editMenu = menu;
    AddExisting(menu, {actions.undo, actions.redo});
    menu->addSeparator();
    AddExisting(menu, {actions.cut, actions.copy, actions.paste});
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("MenuEdit", "Pre&ferences"), this,
                    &ApplicationWindow::EditPreferences);
}

void ApplicationWindow::BuildViewMenu()
{
    QMenu *menu = menuBar()->addMenu(MenuTitle(
        QT_TRANSLATE_NOOP3("Menu", "&View", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("ViewMenu"));
    actions.viewMenu = menu;
    // The window is the parent, so the submenu is owned even when it is not added to the View menu
    // below.
    Bars().toolBarsMenu = new QMenu(QCoreApplication::translate("MenuView", "&Toolbars"), this);
    // The two arrays run in step: index i picks the package flag, the toggle method and the slot
    // in toolBarEntries, while ToolBarName() counts from 1. For i = 2 that is "toolbar/math",
    // ToggleMathTB and ToolBarName(3). A new toolbar needs a place in both arrays and in the
    // loop's bound.
    static const char *const switches[] = {"toolbar/standard", "toolbar/editor", "toolbar/math",
                                           "toolbar/advanced"};
    const std::array<void (ApplicationWindow::*)(), 4> toggles = {
        &ApplicationWindow::ToggleStdTB, &ApplicationWindow::ToggleEditorTB,
        &ApplicationWindow::ToggleMathTB, &ApplicationWindow::ToggleAdvTB};
    for (int i = 0; i < 4; ++i) {
        // A toolbar outside the package keeps a null entry, so readers of toolBarEntries must
        // check before use.
        Bars().toolBarEntries[i] = nullptr;
        if (!PackageFlag(switches[i]))
            continue;
        QAction *entry = Bars().toolBarsMenu->addAction(ToolBarName(i + 1), this, toggles[i]);
        entry->setCheckable(true);
        // The entry's method is connected to triggered, which setChecked() does not emit, so
        // setting the mark here does not toggle the toolbar.
        entry->setChecked(true);
        Bars().toolBarEntries[i] = entry;
    }
    Bars().toolBarsMenu->addAction(QCoreApplication::translate("MenuView", "Reset toolbars"), this,
                                   &ApplicationWindow::ResetToolbars);
    // "Reset toolbars" is always in the submenu, so a size of 1 means that no toolbar was added
    // and the submenu stays out.
    if (Bars().toolBarsMenu->actions().size() > 1) {
        menu->addMenu(Bars().toolBarsMenu);
        menu->addSeparator();
    }
    Bars().statusBarEntry = menu->addAction(QCoreApplication::translate("MenuView", "Status &bar"),
                                            this, &ApplicationWindow::ToggleStatusBar);
    Bars().statusBarEntry->setCheckable(true);
    // isHidden() tells whether the bar itself was hidden, and so gives the right mark even before
    // the window is shown.
    Bars().statusBarEntry->setChecked(!statusBar()->isHidden());
}

void ApplicationWindow::BuildSolutionMenu()
{
    QMenu *menu = menuBar()->addMenu(MenuTitle(
        QT_TRANSLATE_NOOP3("Menu", "&Solution", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("SolutionMenu"));
    actions.solutionMenu = menu;
    AddExisting(menu, {actions.solveStep, actions.solveAll, actions.graph, actions.graphAll});
    menu->addSeparator();
    AddExisting(menu, {actions.checkSolution, actions.explain, actions.checkWork});
    Bars().solveForMenu = menu->addMenu(QCoreApplication::translate("MenuSolution", "Solve for"));
    // The submenu starts empty and disabled; UpdateSolveFor() fills it and SetEnabledSolveFor()
    // switches it on.
    Bars().solveForMenu->menuAction()->setEnabled(false);
    // The handler passes on the entry's position, not its text, so SolveVarChanged() does not
    // depend on the translation.
    connect(Bars().solveForMenu, &QMenu::triggered, this, [this](QAction *entry) {
        SolveVarChanged(Bars().solveForMenu->actions().indexOf(entry));
    });
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("MenuSolution", "Settings..."), this,
                    &ApplicationWindow::SolutionSettings);
}

void ApplicationWindow::BuildTransformationMenu()
{
    QMenu *menu = menuBar()->addMenu(MenuTitle(QT_TRANSLATE_NOOP3(
        "Menu", "&Transformation", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("TransformationMenu"));
    actions.transformationMenu = menu;
    // Each entry reports its kind and code through this callback, which leads to Transform().
    TransformationMenu::Fill(
        menu, [this](TransformationMenu::Kind kind, int code) { Transform(kind, code); });
}

void ApplicationWindow::BuildExamMenu()
{
    QMenu *menu = menuBar()->addMenu(MenuTitle(
        QT_TRANSLATE_NOOP3("Menu", "E&xam", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("ExamMenu"));
    actions.examMenu = menu;
    if (AddExisting(menu, {actions.instantiateTemplate, actions.importProblems}))
        menu->addSeparator();
    AddExisting(menu, {actions.previewExam, actions.generateExam, actions.publishExam,
                       actions.sendScore, actions.takeExam});
}

void ApplicationWindow::BuildHelpMenu()
{
    // The problems and formulas menus are added further down through their pointers in Bars(), so
    // they must exist by then.
    bars.BuildExampleMenus();
    QMenu *menu = menuBar()->addMenu(MenuTitle(
        QT_TRANSLATE_NOOP3("Menu", "&Help", "NOTE: This text is part of the main menu.")));
    menu->setObjectName(QStringLiteral("HelpMenu"));
    actions.helpMenu = menu;
    AddExisting(menu, {actions.manual, actions.liveHelp});
    menu->addAction(QCoreApplication::translate("MenuHelp", "Welcome page"), this,
                    &ApplicationWindow::ShowWelcomePage);
    menu->addSeparator();
    menu->addMenu(DemosMenu());
    // Tutors downloaded since the last look show up the next time the menu opens.
    connect(menu, &QMenu::aboutToShow, this, &ApplicationWindow::RefreshDemos);
    menu->addMenu(Bars().problemsMenu);
    menu->addMenu(Bars().formulasMenu);
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("MenuHelp", "Check for updates"), this,
                    &ApplicationWindow::UpdateCheck);
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("MenuHelp", "About..."), this,
                    &ApplicationWindow::About);
}

// The kind decides which method of the page receives the code; every kind other than Manipulation
// goes to Convert(). Without a page the choice has no effect.
void ApplicationWindow::Transform(TransformationMenu::Kind kind, int code)
{
    Paper *page = CurrentPage();
    if (!page)
        return;
    if (kind == TransformationMenu::Manipulation)
        page->Manipulate(code);
    else
        page->Convert(code);
}

// Builds the menu anew in the order SolveVarChanged() relies on: the variable at position 0,
// "Others..." at position 1. For "x" with more set, the menu holds a marked "x" and "Others...";
// without more, only "x".
void ApplicationWindow::UpdateSolveFor(const QString &variable, bool more)
{
    Bars().solveForMenu->clear();
    QAction *entry = Bars().solveForMenu->addAction(variable);
    entry->setCheckable(true);
    entry->setChecked(true);
    if (more)
        Bars().solveForMenu->addAction(QCoreApplication::translate("MenuSolution", "Others..."));
}

void ApplicationWindow::SetEnabledSolveFor(bool on)
{
    Bars().solveForMenu->menuAction()->setEnabled(on);
}

// Clicking a checkable entry flips its mark before this runs, so position 0 has to set it again.
// Other positions, including the -1 of an entry not found, do nothing.
void ApplicationWindow::SolveVarChanged(int position)
{
    // The variable's own entry is already the choice and keeps its mark;
    // only "Others..." asks.
    if (position == 0)
        Bars().solveForMenu->actions().first()->setChecked(true);
    if (position != 1)
        return;
    Paper *page = CurrentPage();
    // The page is tested first, so the question is asked only when there is a problem to restart.
    // Any answer but yes leaves the problem as it was.
    if (!page || !Paper::AskYesNo(page, kChangeSolveVariable))
        return;
    page->RestartProblem(true);
    // The first step chooses the variable anew.
    page->Simplify();
}

// Each entry's text is the stored name itself, because RecentWSClicked() opens the file by that
// text.
void ApplicationWindow::RebuildRecentMenu()
{
    Bars().recentMenu->clear();
    for (const QString &name : File().recentWorkspaces)
        Bars().recentMenu->addAction(name);
}

void ApplicationWindow::RecentWSClicked(QAction *entry)
{
    OpenFile(entry->text(), QString(), QString(), false);
}

void ApplicationWindow::ToggleStatusBar()
{
    // The mark is read back from the bar after the change, so the entry follows the bar's real
    // state.
    statusBar()->setHidden(!statusBar()->isHidden());
    Bars().statusBarEntry->setChecked(!statusBar()->isHidden());
}

// For a path ending in "roots.2.abc" the caption is "roots": the cut is at the first dot, not the
// last.
void ApplicationWindow::ShowProblem(const QString &path, const QString &context)
{
    // The caption is the file's name before its first '.', translated in the entry's context.
    OpenFile(path, QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0), context, true);
}

void ApplicationWindow::ShowFormula(const QString &path, const QString &context)
{
    ShowProblem(path, context);
}

void ApplicationWindow::EditPreferences()
{
    // The window keeps the program's input until it closes, and deletes itself then.
    new PreferencesWindow(this);
}

// Sets showStartPage even when a page is already up, but creates a page only when there is none.
void ApplicationWindow::ShowWelcomePage()
{
    showStartPage = true;
    if (!startPage)
        startPage = new StartPage(this);
}

StartPage *ApplicationWindow::CurrentStartPage() const
{
    return startPage;
}

// Only forgets the pointer and deletes nothing; after this, ShowWelcomePage() can create a new
// page.
void ApplicationWindow::StartPageClosed()
{
    startPage = nullptr;
}

void ApplicationWindow::CloseStartPage()
{
    // Deleted now rather than later: its destructor gives the actions back,
    // and the command that closed it then sets the ones it needs.
    if (StartPage *page = startPage) {
        // Cleared before the delete, so code that runs during the page's destruction gets null
        // from CurrentStartPage() and not a half-destroyed page.
        startPage = nullptr;
        page->hide();
        delete page;
    }
}

// The support links are callable members that may be empty; calling an empty std::function would
// throw, so each of these three methods tests its link first and does nothing without one.
void ApplicationWindow::Help()
{
    if (supportLinks.manual)
        supportLinks.manual();
}

void ApplicationWindow::TechSupport()
{
    if (supportLinks.techSupport)
        supportLinks.techSupport();
}

void ApplicationWindow::Kestrix()
{
    if (supportLinks.liveHelp)
        supportLinks.liveHelp();
}
