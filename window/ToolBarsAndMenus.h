// The parts the main window's toolbars and menus are made of: a toolbar with its View menu mark,
// the explanation visibility button, the example menus, the actions wired to the window's slots.
#pragma once

#include <array>

class ApplicationWindow;
class DemoMenu;
class QAction;
class QMenu;
class QToolBar;
class QWidget;

// The menus and bar entries of the window that its commands reach again after building them.
struct BarHandles
{
    DemoMenu *demoMenu = nullptr;
    QMenu *visibilityMenu = nullptr;
    QMenu *newMenu = nullptr; // only for a teacher with exams
    QMenu *recentMenu = nullptr;
    QMenu *solveForMenu = nullptr;
    QMenu *toolBarsMenu = nullptr;
    QMenu *problemsMenu = nullptr;
    QMenu *formulasMenu = nullptr;
    QMenu *graphMenu = nullptr;
    std::array<QMenu *, 9> choiceMenus{}; // by SplitButton; null without a menu
    std::array<QAction *, 4> toolBarEntries{};
    QAction *statusBarEntry = nullptr;
    QAction *visibilityPlace = nullptr; // the visibility button on its toolbar
    // Whether the visibility button is offered; its toolbar shows it accordingly.
    bool visibilityButtonShown = true;
};

// Made once with the window whose bars it builds and shows; keeps the handles of what it made
// (the window, as their Qt parent, owns the menus and actions themselves).
class ToolBarsAndMenus
{
public:
    explicit ToolBarsAndMenus(ApplicationWindow &window) : window(window) {}

    BarHandles &Handles() { return handles; }
    const BarHandles &Handles() const { return handles; }

    // The window's actions end in its slots.
    void ConnectActions();
    // The toolbar of that index (1 to 4), whose entry in the View menu
    // follows it however it is shown or hidden.
    QToolBar *NewToolBar(int index, const char *name, int iconWidth, int iconHeight);
    // The View menu's mark of toolbar index.
    void MarkToolBarEntry(int index, bool on);
    // Hides a shown toolbar and shows a hidden one; none is ignored.
    void ToggleToolBar(int index, QWidget *toolBar);
    // The demo version's toolbars: the editor toolbar hidden, the advanced
    // one before the math one, and no Live Math Help.
    void ApplyDemoLayout();
    // The visibility menu, and its toolbar button when the package offers it
    // (null when it does not), which the window keeps among its actions.
    QWidget *BuildVisibilityControl();
    // Whether the visibility button shows on its toolbar.
    void ShowVisibilityButton(bool on);
    // The Problems and Formulas menus of the example worksheets.
    void BuildExampleMenus();

private:
    ApplicationWindow &window;
    BarHandles handles;
};
