// The parts the main window's toolbars and menus are made of: a toolbar with its View menu mark,
// the explanation visibility button, the example menus, the actions wired to the window's slots.
#pragma once

class ApplicationWindow;
class QToolBar;
class QWidget;

// Made for one step of building or showing the window's bars; holds no
// state of its own (what it makes, the window keeps).
class ToolBarsAndMenus
{
public:
    explicit ToolBarsAndMenus(ApplicationWindow &window) : window(window) {}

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
    // The visibility menu, and its toolbar button when the package offers it.
    void BuildVisibilityControl();
    // Whether the visibility button shows on its toolbar.
    void ShowVisibilityButton(bool on);
    // The Problems and Formulas menus of the example worksheets.
    void BuildExampleMenus();

private:
    ApplicationWindow &window;
};
