// The parts the main window's toolbars and menus are made of: a toolbar with its View menu mark,
// the explanation visibility button, the example menus, the actions wired to the window's slots.
#include "window/ToolBarsAndMenus.h"

#include "app/PackageValues.h"
#include "window/ApplicationWindow.h"
#include "window/PopupFileMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>

// Call this once, after the window's actions are made: Qt keeps repeated connections, so a second
// call would run each command twice per click. solveStepRunsAll is read here only; changing it
// later does not switch the slot.
void ToolBarsAndMenus::ConnectActions()
{
    ApplicationWindow *w = &window;
    const WindowActions &actions = w->Actions();
    // One table serves the slots that take no arguments and return nothing; the checked state that
    // triggered carries is dropped. Two actions may share a slot, as subscript and subscriptKey
    // do.
    const std::pair<QAction *, void (ApplicationWindow::*)()> commands[] = {
        {actions.newWorksheet, &ApplicationWindow::NewWorksheet},
        {actions.undo, &ApplicationWindow::Undo},
        {actions.redo, &ApplicationWindow::Redo},
        {actions.cut, &ApplicationWindow::Cut},
        {actions.copy, &ApplicationWindow::Copy},
        {actions.paste, &ApplicationWindow::Paste},
        {actions.mixed, &ApplicationWindow::Mixed},
        {actions.newFraction, &ApplicationWindow::ADivide},
        {actions.newPower, &ApplicationWindow::APower},
        {actions.newRoot, &ApplicationWindow::ARoot},
        {actions.makeRoot, &ApplicationWindow::BRoot},
        {actions.newAbsolute, &ApplicationWindow::Absolute},
        {actions.makeAbsolute, &ApplicationWindow::MAbsolute},
        {actions.matrix, &ApplicationWindow::Matrix},
        {actions.det, &ApplicationWindow::Det},
        {actions.subscript, &ApplicationWindow::Subscript},
        {actions.subscriptKey, &ApplicationWindow::Subscript},
        {actions.divide, &ApplicationWindow::Divide},
        {actions.lessEqual, &ApplicationWindow::LessEqual},
        {actions.greaterEqual, &ApplicationWindow::GreaterEqual},
        {actions.lessThan, &ApplicationWindow::LessThan},
        {actions.greaterThan, &ApplicationWindow::GreaterThan},
        {actions.solveStep,
         actions.solveStepRunsAll ? &ApplicationWindow::SimplifyAll : &ApplicationWindow::Simplify},
        {actions.solveAll, &ApplicationWindow::SimplifyAll},
        {actions.graph, &ApplicationWindow::Graph},
        {actions.graphAll, &ApplicationWindow::GraphAll},
        {actions.checkSolution, &ApplicationWindow::CheckSolution},
        {actions.checkWork, &ApplicationWindow::Manipulate},
        {actions.explain, &ApplicationWindow::Explanation},
        {actions.wizard, &ApplicationWindow::WizardSlot},
        {actions.manual, &ApplicationWindow::Help},
        {actions.liveHelp, &ApplicationWindow::Kestrix},
        {actions.support, &ApplicationWindow::TechSupport},
    };
    // An action the window did not create is null in the table and is skipped, so entries need no
    // conditions of their own.
    for (const auto &command : commands)
        if (command.first)
            QObject::connect(command.first, &QAction::triggered, w, command.second);
    // QWidget::close returns a bool and so does not fit the table's pointer type. Going through
    // close also lets the window's close event refuse to exit.
    QObject::connect(actions.exit, &QAction::triggered, w, &QWidget::close);
    // Lambdas allow calls with arguments, such as SaveAs(true), beside plain ones. The window is
    // the receiver of these connections, so they end with it and the captured pointer is not used
    // afterwards.
    const std::pair<QAction *, std::function<void()>> fileCommands[] = {
        {actions.newWorkspace, [w] { w->NewWorkspace(); }},
        {actions.newExam, [w] { w->NewExam(); }},
        {actions.newTemplate, [w] { w->NewTemplate(); }},
        {actions.instantiateTemplate, [w] { w->InstantiateProblemTemplate(); }},
        {actions.importProblems, [w] { w->importProblems(); }},
        {actions.import, [w] { w->ImportWorksheet(); }},
        {actions.open, [w] { w->OpenWorkspace(); }},
        {actions.save, [w] { w->Save(); }},
        {actions.saveAs, [w] { w->SaveAs(true); }},
        {actions.close, [w] { w->CloseWorkspace(); }},
        {actions.mathML, [w] { w->SaveAsMathML(); }},
        {actions.print, [w] { w->Print(); }},
        {actions.previewExam, [w] { w->PreviewExam(); }},
        {actions.generateExam, [w] { w->GenerateTest(); }},
        {actions.publishExam, [w] { w->PublishTest(); }},
        {actions.takeExam, [w] { w->TakeExam(); }},
        {actions.sendScore, [w] { w->sendScore(); }},
        {actions.enabledFeatures, [w] { w->createEnabledFeatures(); }},
    };
    for (const auto &command : fileCommands)
        if (command.first)
            QObject::connect(command.first, &QAction::triggered, w, command.second);
}

// The connection made here captures this object but has the window as its context, so this object
// must live as long as the toolbars can send signals.
QToolBar *ToolBarsAndMenus::NewToolBar(int index, const char *name, int iconWidth, int iconHeight)
{
    ApplicationWindow *w = &window;
    QToolBar *bar = w->addToolBar(ApplicationWindow::ToolBarName(index));
    // QMainWindow recognises toolbars by object name when it saves and restores its layout, so the
    // name must be unique and must not change with the language, unlike the title.
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(iconWidth, iconHeight));
    // The View menu's mark follows the toolbar however it is shown or hidden.
    QObject::connect(bar->toggleViewAction(), &QAction::toggled, w,
                     [this, index](bool on) { MarkToolBarEntry(index, on); });
    return bar;
}

void ToolBarsAndMenus::MarkToolBarEntry(int index, bool on)
{
    // Indexes count from 1 and the array from 0: toolbar 1 uses slot 0 and toolbar 4 slot 3. The
    // index is not checked, so callers must stay within 1 to 4. An entry not yet made is skipped.
    // setChecked sends toggled but not triggered, so a command connected to triggered does not run
    // again.
    if (QAction *entry = handles.toolBarEntries[static_cast<size_t>(index - 1)])
        entry->setChecked(on);
}

void ToolBarsAndMenus::ToggleToolBar(int index, QWidget *toolBar)
{
    if (!toolBar)
        return;
    // isHidden reports the widget's own state, whereas isVisible is also false while the parent
    // window is not shown. The toggle therefore works before the window appears.
    toolBar->setHidden(!toolBar->isHidden());
    // The mark is set from the state just reached, which also covers a widget that is no QToolBar
    // and has no toggleViewAction.
    MarkToolBarEntry(index, !toolBar->isHidden());
}

void ToolBarsAndMenus::ApplyDemoLayout()
{
    const WindowActions &actions = window.Actions();
    // The reset comes first because the hiding and moving below are changes to the layout it
    // leaves.
    window.ResetToolbars();
    if (QWidget *editor = actions.editorToolBar) {
        editor->hide();
        // The editor toolbar has index 2 here; the number must agree with the one its menu entry
        // is stored under.
        MarkToolBarEntry(2, false);
    }
    auto *math = qobject_cast<QToolBar *>(actions.mathToolBar);
    auto *advanced = qobject_cast<QToolBar *>(actions.advancedToolBar);
    // insertToolBar places its second argument before its first, so advanced ends up ahead of
    // math. Both must exist, or the order is left as it was.
    if (math && advanced)
        window.insertToolBar(math, advanced);
    // A tutor is recorded without the live help, which needs a tutor online.
    if (QAction *liveHelp = actions.liveHelp) {
        if (auto *standard = qobject_cast<QToolBar *>(actions.standardToolBar))
            standard->removeAction(liveHelp);
        // removeAction only takes the action out of the menu or toolbar; the action itself lives
        // on and its pointer stays valid.
        if (actions.helpMenu)
            actions.helpMenu->removeAction(liveHelp);
    }
}

// The menu is built in either case and kept in the handles, even when the package offers no button
// and null is returned.
QWidget *ToolBarsAndMenus::BuildVisibilityControl()
{
    static const char *const icons[] = {"visibilityNone", "visibilityLow", "visibilityMedium",
                                        "visibilityHigh", "visibilityAll"};
    ApplicationWindow *w = &window;
    handles.visibilityMenu = new QMenu(w);
    // An item's position is its level, so the icons must stay in the order that VisibilityText
    // numbers the levels.
    for (int level = 0; level < 5; ++level) {
        QAction *item =
            handles.visibilityMenu->addAction(w->Actions().Icon(QLatin1String(icons[level])),
                                              ApplicationWindow::VisibilityText(level));
        // No action group joins the items, so Qt does not clear the earlier mark when another
        // level is chosen.
        item->setCheckable(true);
    }
    QObject::connect(handles.visibilityMenu, &QMenu::triggered, w, [this, w](QAction *item) {
        // The chosen level is the item's place in the menu: the third item, with the
        // visibilityMedium icon, gives 2. A separator or extra item placed before it would shift
        // the levels.
        w->VisibilityChanged(handles.visibilityMenu->actions().indexOf(item));
    });
    if (!PackageFlag("action/Visibility"))
        return nullptr;
    auto *button = new QToolButton(w);
    button->setObjectName(QStringLiteral("VisibilityButton"));
    // The button has no command of its own; pressing it opens the menu at once.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(handles.visibilityMenu);
    // The button starts disabled and hidden, as it belongs to the window but to no toolbar yet.
    button->setEnabled(false);
    button->hide();
    return button;
}

void ToolBarsAndMenus::ShowVisibilityButton(bool on)
{
    // The wish is recorded even before the button has a place, so the code that puts it on a
    // toolbar can read it later. Afterwards the toolbar's action is what must be shown or hidden,
    // since Qt does not let a toolbar widget be controlled through the widget itself.
    handles.visibilityButtonShown = on;
    // A loose button would sit over the menu bar: it shows only once a
    // toolbar holds it.
    if (handles.visibilityPlace)
        handles.visibilityPlace->setVisible(on);
}

// The two menus differ in folder, name and the slot that opens the chosen entry. The title is
// translated, while the name passed to the constructor is not.
void ToolBarsAndMenus::BuildExampleMenus()
{
    ApplicationWindow *w = &window;
    auto *problems = new PopupFileMenu(QDir(w->ProgramFolder() + QStringLiteral("/Problems/")),
                                       QStringLiteral("qvw"), QStringLiteral("Problems"), w);
    problems->setTitle(QCoreApplication::translate("MenuHelp", "Problems"));
    QObject::connect(problems, &PopupFileMenu::activated, w, &ApplicationWindow::ShowProblem);
    auto *formulas = new PopupFileMenu(QDir(w->ProgramFolder() + QStringLiteral("/Formulas/")),
                                       QStringLiteral("qvw"), QStringLiteral("Formulas"), w);
    formulas->setTitle(QCoreApplication::translate("MenuHelp", "Formulas"));
    QObject::connect(formulas, &PopupFileMenu::activated, w, &ApplicationWindow::ShowFormula);
    // The handles hold plain QMenu pointers, so the activated signal, which belongs to
    // PopupFileMenu, is connected before this through the typed variables.
    handles.problemsMenu = problems;
    handles.formulasMenu = formulas;
}
