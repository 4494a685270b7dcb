// The main window's actions, their icon sets, and the switches that turn groups of them on and off.
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// Every pointer stays null when its package switch is off, and the
// widgets stay null until the menus and toolbars that own them are built,
// so each switch below skips what does not exist.
class WindowActions
{
public:
    // Builds the groups in the window's order (file, edit, exam, solve,
    // insert, symbol, help), each after loading its icon sets. The actions
    // are children of window; languageCode picks the tool-button captions.
    void Create(QWidget *window, bool teacher, const QString &languageCode);

    // The icon set of a name ("save", "newFraction"); a null icon for an
    // unknown name.
    QIcon Icon(const QString &name) const { return icons.value(name); }
    // The number of icon sets loaded so far.
    int IconCount() const { return icons.size(); }

    // The file group; the MathML export as EnableMathMLExport.
    void EnableFileActions(bool on, int workspaceKind);
    // The export writes a worksheet's lines: it is on only in a workspace
    // of worksheets (kind 0), never in a problem set, template or exam, and
    // only while the current page has lines of its own to write (a wizard's
    // page has none: its boxes and tables are no formulas).
    void EnableMathMLExport(bool on, int workspaceKind);
    void EnableEditActions(bool on);
    // New structures, symbols and relations, then EnableSymbolActions.
    void EnableInsertActions(bool on);
    void EnableSymbolActions(bool on);
    void EnableSplitButtons(bool on);
    // Turns the help group on (there is no off).
    void EnableHelpActions();
    static void EnableMenuActions(QMenu *menu, bool on);
    // Every action of every menu; the MathML export as EnableMathMLExport.
    void EnableAllMenus(bool on, int workspaceKind);
    // Every action but Less than, Greater than, Take exam and Live Math
    // Help; the teacher's exam tools only for a problem set (kind 2) and
    // Send score only for a student's exam (kind 3) with a teacher token.
    void EnableAllActions(bool on, int workspaceKind, bool hasTeacherToken);
    // Selection state (true, true), insertion state (false, false); a
    // selection without both ends only turns Cut, Copy and the formula
    // toolbars off; (false, true) changes nothing.
    void UpdateSelectionActions(bool selecting, bool valid);

    // The current page's lines can be exported (false on a wizard's page);
    // the window sets it when the current page changes.
    bool pageExportsMathML = true;

    // File
    QAction *newWorksheet = nullptr;
    QAction *newWorkspace = nullptr;
    QAction *newExam = nullptr;
    QAction *newTemplate = nullptr;
    QAction *open = nullptr;
    QAction *close = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *mathML = nullptr;
    QAction *import = nullptr;
    QAction *print = nullptr;
    QAction *exit = nullptr;
    QAction *enabledFeatures = nullptr;
    // Edit
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
    // Exam
    QAction *instantiateTemplate = nullptr;
    QAction *importProblems = nullptr;
    QAction *previewExam = nullptr;
    QAction *generateExam = nullptr;
    QAction *publishExam = nullptr;
    QAction *takeExam = nullptr;
    QAction *sendScore = nullptr;
    // Solution (solveStep is a second Solve all when only that is allowed)
    QAction *solveStep = nullptr;
    QAction *solveAll = nullptr;
    QAction *graph = nullptr;
    QAction *graphAll = nullptr;
    QAction *checkSolution = nullptr;
    QAction *explain = nullptr;
    QAction *checkWork = nullptr;
    // solveStep is the second Solve all of a package without single steps.
    bool solveStepRunsAll = false;
    // Insert
    QAction *mixed = nullptr;
    QAction *newFraction = nullptr;
    QAction *newPower = nullptr;
    QAction *newRoot = nullptr;
    QAction *makeRoot = nullptr;
    QAction *newAbsolute = nullptr;
    QAction *makeAbsolute = nullptr;
    QAction *matrix = nullptr;
    QAction *det = nullptr;
    QAction *subscript = nullptr;
    QAction *subscriptKey = nullptr; // the menu-less CTRL+L
    // Symbols
    QAction *divide = nullptr;
    QAction *lessEqual = nullptr;
    QAction *greaterEqual = nullptr;
    QAction *lessThan = nullptr;
    QAction *greaterThan = nullptr;
    // Help
    QAction *wizard = nullptr;
    QAction *manual = nullptr;
    QAction *liveHelp = nullptr;
    QAction *support = nullptr;

    // Placed by the toolbar and menu builders; not owned.
    QWidget *standardToolBar = nullptr;
    QWidget *editorToolBar = nullptr;
    QWidget *mathToolBar = nullptr;
    QWidget *advancedToolBar = nullptr;
    QWidget *graphButton = nullptr;
    QWidget *bracketButton = nullptr;
    QWidget *selectionBracketButton = nullptr;
    QWidget *fractionButton = nullptr;
    QWidget *powerButton = nullptr;
    QWidget *constantsButton = nullptr;
    QWidget *functionsButton = nullptr;
    QWidget *relationButton = nullptr;
    QWidget *relationButton2 = nullptr;
    QWidget *visibilityButton = nullptr;
    QMenu *constantsMenu = nullptr;
    QMenu *functionsMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *solutionMenu = nullptr;
    QMenu *transformationMenu = nullptr;
    QMenu *examMenu = nullptr;
    QMenu *helpMenu = nullptr;

private:
    void LoadFileIcons();
    void LoadEditIcons();
    void LoadSolveIcons();
    void LoadInsertIcons();
    void LoadSymbolIcons();
    void LoadHelpIcons();
    void LoadToolButtonIcons(const char *const *names, int count);
    void LoadTriples(const char *const *bases, int count);

    void CreateFileActions(QWidget *window, bool teacher);
    void CreateEditActions(QWidget *window);
    void CreateExamActions(QWidget *window, bool teacher);
    void CreateSolveActions(QWidget *window);
    void CreateInsertActions(QWidget *window);
    void CreateSymbolActions(QWidget *window);
    void CreateHelpActions(QWidget *window, bool teacher);

    QString captionLanguage;
    QHash<QString, QIcon> icons;
};
