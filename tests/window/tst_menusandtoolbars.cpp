// Menu bar, Transformation menu, toolbars and split buttons: what exists under the package switches
// and what each entry runs.
#include "app/PackageValues.h"
#include "app/QuelvarSettings.h"
#include "document/Paper.h"
#include "expr/TransformationCodes.h"
#include "startup/Quelvar.h"
#include "startup/Startup.h"
#include "support/AnswerLines.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// A worksheet page that notes the commands it gets instead of running them.
class RecordingPage : public Paper
{
public:
    RecordingPage(QWidget *parent, PageWindow *window) : Paper(parent, window) {}
    // The letter keeps three families of codes apart, because their numbers overlap: "M 1" is
    // Combine terms, "C 1" is Decimal to fraction and "E 1" inserts a new ( ) bracket.
    void Manipulate(int code) override { calls << QStringLiteral("M %1").arg(code); }
    void Convert(int code) override { calls << QStringLiteral("C %1").arg(code); }
    void EditCommand(int code) override { calls << QStringLiteral("E %1").arg(code); }
    // Kept in the order of the calls. Tests compare the whole list, so a command that runs twice
    // or reaches a second handler fails as clearly as one that doesn't run.
    QStringList calls;
};

// Full package keys. SetPackage() switches them on from this list and
// transformationMenuWithSwitchesOff() switches them off from it, so a new transformation switch
// added here reaches both.
const char *const kTransformationSwitches[] = {"transformation/radical",   "transformation/mixed",
                                               "transformation/quadratic", "transformation/log",
                                               "transformation/interval",  "transformation/system"};

// Every action, toolbar, button and menu switch on; the named ones off.
void SetPackage(const QStringList &off = QStringList())
{
    // A test may call this twice with different switches, so the values of the first call must not
    // linger into the second. Tests set the package before they build a window and build another
    // window to see other switches.
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    // These are bare names that get the "action/" prefix below: "Divide" becomes "action/Divide",
    // the form in which a test names it in its off list.
    for (const char *name :
         {"Abs",           "Det",        "Divide",     "Explain", "Graph",  "GreaterThan",
          "GreaterThanEq", "LessThan",   "LessThanEq", "MathML",  "Matrix", "Mixed",
          "Print",         "Root",       "Save",       "SaveAs",  "Solve",  "SolveAll",
          "Subscript",     "Visibility", "Wizard"})
        PackageValues()[QStringLiteral("action/") + QLatin1String(name)] = true;
    // These keys are written out in full because their prefixes differ, and the transformation
    // switches join them before the loop sets them all to true.
    QStringList on = {"teacher",         "exam",           "transformation",   "toolbar/standard",
                      "toolbar/editor",  "toolbar/math",   "toolbar/advanced", "button/adv1",
                      "button/adv1/i",   "button/adv1/e",  "button/adv1/pi",   "button/adv2",
                      "button/adv2/log", "button/adv2/ln", "button/adv2/sin",  "button/adv2/cos",
                      "button/adv2/tan", "button/adv3"};
    for (const char *name : kTransformationSwitches)
        on << QLatin1String(name);
    for (const QString &name : on)
        PackageValues()[name] = true;
    // This must come last: a key in off has usually just been set to true above, and the later
    // write wins.
    for (const QString &name : off)
        PackageValues()[name] = false;
}

// The texts of a menu's entries, separators as "-".
QStringList Entries(const QMenu *menu)
{
    // Texts keep their ampersands and blanks, so a lost or moved shortcut letter shows up as a
    // difference. A submenu counts as one entry by its own text; its contents are not listed.
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The menu bar pads its titles with blanks, which menuBarByPackage() checks separately, so they
// are trimmed here to let the tables hold plain titles.
QStringList Titles(const ApplicationWindow &window)
{
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text().trimmed();
    return titles;
}

// The title is compared after trimming but with its ampersand, as in "&File". The result is null
// when no title matches, and Entries() reads its menu without a check, so ask only for titles the
// package shows.
QMenu *TopMenu(const ApplicationWindow &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions())
        if (action->text().trimmed() == title)
            return action->menu();
    return nullptr;
}

// The entry at a path of texts below menu ("E&xpressions|&Combine|&Terms").
QAction *EntryAt(QMenu *menu, const QString &path)
{
    // Each step is the full text of an entry, ampersand included. The path
    // "E&xpressions|&Combine|&Terms" gives three steps: the first two must lead to submenus, the
    // last one is the result and may be a command or a submenu.
    const QStringList steps = path.split(QLatin1Char('|'));
    QAction *found = nullptr;
    for (const QString &step : steps) {
        // A plain command has no menu, so a path that goes on beyond one ends here with null.
        if (!menu)
            return nullptr;
        // Reset for each step, or a step without a match would return the entry found one level
        // higher.
        found = nullptr;
        // The search doesn't stop at the first match, so of two entries with the same text in one
        // menu the last one is taken.
        for (QAction *action : menu->actions())
            if (action->text() == step)
                found = action;
        if (!found)
            return nullptr;
        // Null after a plain command. That does no harm on the last step, because the loop ends
        // before menu is used again.
        menu = found->menu();
    }
    return found;
}

// The entries that run a command, below menu, by object name.
QStringList CommandNames(const QMenu *menu)
{
    // Goes depth first in menu order. Submenu titles and separators add nothing, so the size of
    // the list is the number of commands, which the transformation tests check against 54.
    QStringList names;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            names << CommandNames(action->menu());
        else if (!action->isSeparator())
            names << action->objectName();
    }
    return names;
}

RecordingPage *OpenRecordingPage(ApplicationWindow &window)
{
    // Opens an ordinary worksheet first. The recording page then becomes a further tab and the
    // current one, so commands meant for the current page arrive at the recorder and not at that
    // worksheet.
    window.NewWorksheet();
    auto *page = new RecordingPage(window.Tabs(), &window);
    window.Tabs()->addTab(page, QStringLiteral("Recording"));
    window.Tabs()->setCurrentWidget(page);
    return page;
}

// Searches by object name, not by title. The result is null if the window has no such toolbar, so
// callers ask for toolbars their package has switched on.
QToolBar *ToolBar(const ApplicationWindow &window, const char *name)
{
    return window.findChild<QToolBar *>(QLatin1String(name));
}

} // namespace

// Each test sets the package, builds its own window and throws it away, so tests share no window,
// only the package values and, for the start-up tests, the settings. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row. QFETCH reads the columns
// by name, so a renamed column must change in both places.
class TestMenusAndToolBars : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void menuBarByPackage_data();
    void menuBarByPackage();
    void newSubmenuOnlyForTeachersWithExams();
    void fileAndHelpMenus();
    void toolBarsSubmenu_data();
    void toolBarsSubmenu();
    void toolBarMarksFollowTheToolBars();
    void statusBarEntryFollowsTheBar();
    void recentFilesKeepFiveDistinct();
    void solveForSubmenu();
    void transformationEntries_data();
    void transformationEntries();
    void transformationMenuWithSwitchesOff();
    void intervalConversionsWithoutLogStartTheSubmenu();
    void transformationWithoutPageDoesNothing();
    void transformationEntryAddsALine_data();
    void transformationEntryAddsALine();
    void toolBarsOnTheirRows();
    void rememberedChoicesApply_data();
    void rememberedChoicesApply();
    void choiceMenuOnlyPicksTheChoice();
    void constantsFallBackToTheNextOfferedChoice();
    void oneOfferedFunctionHasNoMenu();
    void pickingGraphAllRunsItOnTheNextPress();
    void graphCommandsReleaseTheGraphButton_data();
    void graphCommandsReleaseTheGraphButton();
    void advancedToolBarSeparators_data();
    void advancedToolBarSeparators();
    void withoutAdvancedToolBarChoicesStay();
    void resetToolbarsShowsAllAndResetsFormulaButtons();
    void demoOptionLaysTheToolBarsOutForTutors_data();
    void demoOptionLaysTheToolBarsOutForTutors();
    void firstWindowShowsEveryToolButton();
};

// Qt Test runs this after each test function and after each data row, also when a check has failed
// and returned early, so no switches leak into the next run.
void TestMenusAndToolBars::cleanup()
{
    PackageValues().clear();
}

void TestMenusAndToolBars::menuBarByPackage_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("off");
    // Listed without the padding blanks, as Titles() returns them.
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("all") << QStringList() << QStringList{"&File", "&Edit", "&View", "&Solution", "&Transformation",
                                                         "E&xam", "&Help"};
    QTest::newRow("no transformation, no exam")
        << QStringList{"transformation", "exam"} << QStringList{"&File", "&Edit", "&View", "&Solution", "&Help"};
    QTest::newRow("no exam") << QStringList{"exam"}
                             << QStringList{"&File", "&Edit", "&View", "&Solution", "&Transformation", "&Help"};
    // clang-format on
}

void TestMenusAndToolBars::menuBarByPackage()
{
    QFETCH(QStringList, off);
    QFETCH(QStringList, titles);
    SetPackage(off);
    ApplicationWindow window;
    // Comparing whole lists checks the order and the absence of a menu as well as its presence.
    QCOMPARE(Titles(window), titles);
    // Every title stands apart by two blanks.
    QCOMPARE(window.menuBar()->actions().first()->text(), QStringLiteral("  &File  "));
    // The menu pointers must agree with the bar: null when the package leaves the menu out, so
    // code that uses them has to expect null.
    QCOMPARE(window.Actions().transformationMenu != nullptr, titles.contains("&Transformation"));
    QCOMPARE(window.Actions().examMenu != nullptr, titles.contains("E&xam"));
}

void TestMenusAndToolBars::newSubmenuOnlyForTeachersWithExams()
{
    SetPackage();
    {
        // The block destroys the teacher's window before the switch changes and the second window
        // is built.
        ApplicationWindow window;
        // Only the top of the menu depends on the teacher switch here; fileAndHelpMenus() checks
        // the full list.
        QCOMPARE(Entries(TopMenu(window, "&File")).mid(0, 2),
                 QStringList({"&New...", "New &worksheet"}));
        QCOMPARE(Entries(EntryAt(TopMenu(window, "&File"), "&New...")->menu()),
                 QStringList({"&Workspace", "&Exam problem set", "Problem &template"}));
    }
    // Only this switch changes and "exam" stays on, so the Exam menu is still there but holds the
    // student's two entries, and the File menu starts with "New &worksheet" because the "&New..."
    // submenu is gone.
    PackageValues()[QStringLiteral("teacher")] = false;
    ApplicationWindow student;
    QCOMPARE(Entries(TopMenu(student, "&File")).first(), QStringLiteral("New &worksheet"));
    QCOMPARE(Entries(TopMenu(student, "E&xam")), QStringList({"&Send score", "&Take exam"}));
}

void TestMenusAndToolBars::fileAndHelpMenus()
{
    SetPackage();
    ApplicationWindow window;
    // The lists are complete, separators included, so adding, moving or renaming an entry in these
    // menus means changing the list here too.
    QCOMPARE(Entries(TopMenu(window, "&File")),
             QStringList({"&New...", "New &worksheet", "-", "Open &recent", "&Open", "&Close", "-",
                          "&Save...", "Save &as...", "-", "Export worksheet as MathML", "&Print",
                          "-", "&Enabled features...", "-", "E&xit"}));
    QCOMPARE(Entries(TopMenu(window, "&Edit")),
             QStringList({"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "-", "Pre&ferences"}));
    QCOMPARE(Entries(TopMenu(window, "&Solution")),
             QStringList({"Solve step", "Solve all", "Graph", "Graph all", "-", "Check solution",
                          "Explain", "Check your work", "Solve for", "-", "Settings..."}));
    // The entry is listed but greyed out, since no page is open in a new window and there is no
    // variable to solve for.
    QVERIFY(!EntryAt(TopMenu(window, "&Solution"), "Solve for")->isEnabled());
    QCOMPARE(Entries(TopMenu(window, "E&xam")),
             QStringList({"&Instantiate problem template...", "I&mport problems...", "-",
                          "Previe&w exam", "&Generate student exam", "&Publish student exam"}));
    QCOMPARE(Entries(TopMenu(window, "&Help")),
             QStringList({"Teachers Manual", "Live Math Help", "Welcome page", "-", "Tutors",
                          "Problems", "Formulas", "-", "Check for updates", "-", "About..."}));
}

void TestMenusAndToolBars::toolBarsSubmenu_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("off");
    // What the View menu shows, against what the toolbars submenu itself holds in the next column.
    // The two differ in the "none" row.
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QStringList>("toolBars");

    const QStringList all = {"toolbar/standard", "toolbar/editor", "toolbar/math", "toolbar/advanced"};
    QTest::newRow("all") << QStringList() << QStringList{"&Toolbars", "-", "Status &bar"}
                         << QStringList{"Standard toolbar", "Editor toolbar", "Math toolbar", "Advanced toolbar",
                                        "Reset toolbars"};
    QTest::newRow("math only") << QStringList{"toolbar/standard", "toolbar/editor", "toolbar/advanced"}
                               << QStringList{"&Toolbars", "-", "Status &bar"}
                               << QStringList{"Math toolbar", "Reset toolbars"};
    // Without toolbars the submenu and its separator leave the View menu, yet the submenu still
    // exists and keeps its reset entry.
    QTest::newRow("none") << all << QStringList{"Status &bar"} << QStringList{"Reset toolbars"};
    // clang-format on
}

void TestMenusAndToolBars::toolBarsSubmenu()
{
    QFETCH(QStringList, off);
    QFETCH(QStringList, view);
    QFETCH(QStringList, toolBars);
    SetPackage(off);
    ApplicationWindow window;
    QCOMPARE(Entries(TopMenu(window, "&View")), view);
    // Found by its title among all menus of the window and not through the View menu, because in
    // the "none" row the View menu has no entry that leads to it.
    QMenu *submenu = nullptr;
    for (QMenu *menu : window.findChildren<QMenu *>())
        if (menu->title() == QLatin1String("&Toolbars"))
            submenu = menu;
    QVERIFY(submenu);
    QCOMPARE(Entries(submenu), toolBars);
    // Toolbars the package offers start out shown, so their entries are ticked. The reset entry is
    // a plain command and carries no mark.
    for (QAction *entry : submenu->actions())
        QCOMPARE(entry->isChecked(), entry->text() != QLatin1String("Reset toolbars"));
}

void TestMenusAndToolBars::toolBarMarksFollowTheToolBars()
{
    SetPackage();
    ApplicationWindow window;
    window.show();
    // Toolbars become visible only together with their window, so the window is shown before any
    // of them is toggled.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ToggleMathTB();
    QVERIFY(ToolBar(window, "MathToolBar")->isHidden());
    // Entries are numbered from 1 in menu order: 1 standard, 2 editor, 3 math, 4 advanced. Hiding
    // the math toolbar must clear mark 3 and leave mark 2 alone.
    QVERIFY(!window.ToolBarEntry(3)->isChecked());
    QVERIFY(window.ToolBarEntry(2)->isChecked());
    // The toolbar's own show and hide, as its context menu does it.
    ToolBar(window, "EditorToolBar")->toggleViewAction()->trigger();
    // The toolbar was hidden without going through the window's own toggle, so the mark has to
    // follow the toolbar itself and not just the menu command.
    QVERIFY(!window.ToolBarEntry(2)->isChecked());
    // The way back: the entry shows the hidden toolbar again and ticks itself.
    window.ToolBarEntry(3)->trigger();
    QVERIFY(!ToolBar(window, "MathToolBar")->isHidden());
    QVERIFY(window.ToolBarEntry(3)->isChecked());
}

void TestMenusAndToolBars::statusBarEntryFollowsTheBar()
{
    SetPackage();
    ApplicationWindow window;
    QVERIFY(window.StatusBarEntry()->isChecked());
    // The window is never shown in this test, so it asks for isHidden(), which tells of the bar's
    // own state; isVisible() would be false in any case.
    window.StatusBarEntry()->trigger();
    QVERIFY(window.statusBar()->isHidden());
    QVERIFY(!window.StatusBarEntry()->isChecked());
    // The entry hid the bar; the method called directly brings it back. The mark must be right by
    // either route.
    window.ToggleStatusBar();
    QVERIFY(window.StatusBarEntry()->isChecked());
}

void TestMenusAndToolBars::recentFilesKeepFiveDistinct()
{
    SetPackage();
    ApplicationWindow window;
    // Six names for five places: the newest goes to the front and "a.qvw", the oldest, drops out.
    for (const char *name : {"a.qvw", "b.qvw", "c.qvw", "d.qvw", "e.qvw", "f.qvw"})
        window.AddRecentWorkspace(QLatin1String(name));
    QCOMPARE(Entries(window.RecentMenu()),
             QStringList({"f.qvw", "e.qvw", "d.qvw", "c.qvw", "b.qvw"}));
    // A name already listed moves to the front and is not added again. The other four keep their
    // order and none drops out.
    window.AddRecentWorkspace(QStringLiteral("c.qvw"));
    QCOMPARE(Entries(window.RecentMenu()),
             QStringList({"c.qvw", "f.qvw", "e.qvw", "d.qvw", "b.qvw"}));
}

void TestMenusAndToolBars::solveForSubmenu()
{
    SetPackage();
    ApplicationWindow window;
    RecordingPage *page = OpenRecordingPage(window);
    // The flag decides whether "Others..." follows the variable. Each call replaces the list:
    // after the call with y and false, neither x nor "Others..." is left.
    window.UpdateSolveFor(QStringLiteral("x"), true);
    QCOMPARE(Entries(window.SolveForMenu()), QStringList({"x", "Others..."}));
    window.UpdateSolveFor(QStringLiteral("y"), false);
    QCOMPARE(Entries(window.SolveForMenu()), QStringList({"y"}));
    QVERIFY(window.SolveForMenu()->actions().first()->isChecked());
    // Choosing the variable itself changes nothing.
    window.SolveForMenu()->actions().first()->trigger();
    // Triggering a checkable action normally flips its mark, so the tick on the current variable
    // has to survive the click, and no command may reach the page.
    QVERIFY(window.SolveForMenu()->actions().first()->isChecked());
    QVERIFY(page->calls.isEmpty());
    // This switches the entry that opens the submenu, not the entries inside it, so the check
    // looks at menuAction().
    window.SetEnabledSolveFor(true);
    QVERIFY(window.SolveForMenu()->menuAction()->isEnabled());
    window.SetEnabledSolveFor(false);
    QVERIFY(!window.SolveForMenu()->menuAction()->isEnabled());
}

void TestMenusAndToolBars::transformationEntries_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    // Written as RecordingPage notes it: "M" with the code given to Manipulate(), "C" with the
    // code given to Convert().
    QTest::addColumn<QString>("call");

    // The name is both the tag of the data row and the object name that the menu entry must carry,
    // so it can't be chosen freely.
    struct Row
    {
        const char *name;
        const char *path;
        const char *call;
    };
    // Rows follow the menu, not the codes: Expand runs 12 and stands before Factor with 10. The
    // manipulations run from 1 to 44 without 19 and 25, which makes 42 rows; the conversions run
    // from 1 to 12 without a gap.
    const Row rows[] = {
        {"CombineTerms", "E&xpressions|&Combine|&Terms", "M 1"},
        {"CombineFactors", "E&xpressions|&Combine|&Factors", "M 2"},
        {"CombinePowers", "E&xpressions|&Combine|&Powers", "M 3"},
        {"DistributePower", "E&xpressions|&Distribute power", "M 4"},
        {"FracAdd", "E&xpressions|&Fraction|&Add / Subtract", "M 5"},
        {"FracMultiply", "E&xpressions|&Fraction|&Multiply", "M 6"},
        {"FracDivide", "E&xpressions|&Fraction|&Divide", "M 7"},
        {"FracReduce", "E&xpressions|&Fraction|&Reduce", "M 8"},
        {"Rationalize", "E&xpressions|&Fraction|Rationali&ze", "M 9"},
        {"Expand", "E&xpressions|E&xpand", "M 12"},
        {"Factor", "E&xpressions|F&actor", "M 10"},
        {"FactorAll", "E&xpressions|Factor com&pletely", "M 11"},
        {"RemoveParenthesis", "E&xpressions|&Eliminate|&Parentheses", "M 13"},
        {"RemoveSpecial", "E&xpressions|&Eliminate|Special &cases", "M 14"},
        {"RemoveRadicals", "E&xpressions|&Eliminate|&Radicals", "M 15"},
        {"NegativePowers", "E&xpressions|&Eliminate|Negative po&wers", "M 16"},
        {"NegativeBaseSign", "E&xpressions|&Eliminate|Negative &base sign", "M 17"},
        {"NegativeNumDenSign", "E&xpressions|&Eliminate|Negative num/denom &sign", "M 18"},
        {"DeciToFrac", "E&xpressions|Con&vert|&Decimal to fraction", "C 1"},
        {"FracToDeci", "E&xpressions|Con&vert|&Fraction to decimal", "C 2"},
        {"ImproperToMixed", "E&xpressions|Con&vert|&Improper to mixed fraction", "C 3"},
        {"MixedToImproper", "E&xpressions|Con&vert|&Mixed to improper fraction", "C 4"},
        {"ToScientific", "E&xpressions|Con&vert|to S&cientific notation", "C 5"},
        {"ToStandard", "E&xpressions|Con&vert|to S&tandard notation", "C 6"},
        {"RadicalToPower", "E&xpressions|Con&vert|&Radical to power", "C 7"},
        {"PowerToRadical", "E&xpressions|Con&vert|&Power to radical", "C 8"},
        {"Evaluate", "E&xpressions|Evalua&te", "M 20"},
        {"LCM", "E&xpressions|&LCM", "M 21"},
        {"GCF", "E&xpressions|&GCF", "M 22"},
        {"SubtractCommon", "E&quations/Inequalities|&Remove|&common terms", "M 23"},
        {"MultiplyBDenom", "E&quations/Inequalities|&Remove|&denominators", "M 24"},
        {"DivideByCoeff", "E&quations/Inequalities|&Remove|&variable's coefficient", "M 26"},
        {"RemoveRadicalLeft", "E&quations/Inequalities|&Remove|&radical from left side", "M 27"},
        {"RemoveRadicalRight", "E&quations/Inequalities|&Remove|&radical from right side", "M 28"},
        {"RemoveExponentLeft", "E&quations/Inequalities|&Remove|&exponent from left side", "M 29"},
        {"RemoveExponentRight", "E&quations/Inequalities|&Remove|&exponent from right side", "M 30"},
        {"MoveVariableRight", "E&quations/Inequalities|&Move|&variable terms to the right side", "M 31"},
        {"MoveVariableLeft", "E&quations/Inequalities|&Move|&variable terms to the left side", "M 32"},
        {"MoveConstantRight", "E&quations/Inequalities|&Move|&constant terms to the right side", "M 33"},
        {"MoveConstantLeft", "E&quations/Inequalities|&Move|&constant terms to the left side", "M 34"},
        {"QuadraticForm", "E&quations/Inequalities|&Apply quadratic formula", "M 36"},
        {"ZeroProductTheorem", "E&quations/Inequalities|&Zero product theorem", "M 37"},
        {"SwitchSides", "E&quations/Inequalities|&Switch sides", "M 39"},
        {"MakeBaseEqual", "E&quations/Inequalities|&Equate exponents", "M 35"},
        {"ToLog", "E&quations/Inequalities|&Convert|&Exponential to log equation", "C 10"},
        {"ToExponential", "E&quations/Inequalities|&Convert|&Log to exponential equation", "C 9"},
        {"ToInterval", "E&quations/Inequalities|&Convert|&to Interval notation", "C 11"},
        {"ToInequality", "E&quations/Inequalities|&Convert|&to Inequalities", "C 12"},
        {"CramersRule", "&System of equations|Apply &Cramer's rule", "M 38"},
        {"SwitchEquations", "&System of equations|&Switch equations", "M 40"},
        {"AddEquations", "&System of equations|&Add equations", "M 41"},
        {"SubstituteVariable", "&System of equations|S&ubstitute variable", "M 42"},
        {"MultiplyEquationBy", "&System of equations|&Multiply equation by", "M 43"},
        {"DivideEquationBy", "&System of equations|&Divide equation by", "M 44"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.path) << QString::fromLatin1(row.call);
    // clang-format on
}

void TestMenusAndToolBars::transformationEntries()
{
    QFETCH(QString, path);
    QFETCH(QString, call);
    SetPackage();
    ApplicationWindow window;
    QMenu *menu = window.Actions().transformationMenu;
    // The table holds every entry of the menu: 42 manipulations, 12 conversions.
    QCOMPARE(CommandNames(menu).size(), 54);
    // Opened only after the menu exists, so the entry has to look up the current page when it is
    // triggered and can't hold on to an earlier one.
    RecordingPage *page = OpenRecordingPage(window);
    QAction *entry = EntryAt(menu, path);
    QVERIFY2(entry, qPrintable(path));
    // The tag is the expected object name, so a path that ends at the wrong entry is caught before
    // anything is triggered.
    QCOMPARE(entry->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    entry->trigger();
    // Exactly one call of the right family: a conversion sent to Manipulate() would read "M 1" in
    // place of "C 1" and fail.
    QCOMPARE(page->calls, QStringList({call}));
}

void TestMenusAndToolBars::transformationMenuWithSwitchesOff()
{
    QStringList off;
    for (const char *name : kTransformationSwitches)
        off << QLatin1String(name);
    SetPackage(off);
    ApplicationWindow window;
    QMenu *menu = window.Actions().transformationMenu;
    // The third submenu, for systems of equations, disappears as a whole when its switch is off.
    QCOMPARE(Entries(menu), QStringList({"E&xpressions", "E&quations/Inequalities"}));
    // The mixed and radical conversions drop out, while the separator stays because there are
    // still entries on both sides of it.
    QCOMPARE(Entries(EntryAt(menu, "E&xpressions|Con&vert")->menu()),
             QStringList({"&Decimal to fraction", "&Fraction to decimal", "-",
                          "to S&cientific notation", "to S&tandard notation"}));
    // With both the log and the interval switch off, "&Convert" would be empty, so the submenu is
    // missing altogether. The quadratic formula goes with its own switch.
    QCOMPARE(Entries(EntryAt(menu, "E&quations/Inequalities")->menu()),
             QStringList({"&Remove", "&Move", "&Zero product theorem", "&Switch sides",
                          "&Equate exponents"}));
    QCOMPARE(Entries(EntryAt(menu, "E&quations/Inequalities|&Remove")->menu()),
             QStringList({"&common terms", "&denominators", "&variable's coefficient", "-",
                          "&exponent from left side", "&exponent from right side"}));
    const QStringList names = CommandNames(menu);
    // These eight depend on the radical, mixed and quadratic switches. The names are searched
    // through all submenus, so an entry that merely moved elsewhere would still be found.
    for (const char *absent :
         {"RemoveRadicals", "ImproperToMixed", "MixedToImproper", "RadicalToPower",
          "PowerToRadical", "RemoveRadicalLeft", "RemoveRadicalRight", "QuadraticForm"})
        QVERIFY2(!names.contains(QLatin1String(absent)), absent);
    // Of 54 commands, the 8 named above go, then the 4 log and interval conversions of "&Convert"
    // and the 6 commands for systems of equations, which leaves 36.
    QCOMPARE(names.size(), 54 - 8 - 4 - 6);
}

void TestMenusAndToolBars::intervalConversionsWithoutLogStartTheSubmenu()
{
    // Only the log pair is off, so the interval pair comes first in the submenu and must not have
    // a separator in front of it.
    SetPackage({"transformation/log"});
    ApplicationWindow window;
    QCOMPARE(
        Entries(EntryAt(window.Actions().transformationMenu, "E&quations/Inequalities|&Convert")
                    ->menu()),
        QStringList({"&to Interval notation", "&to Inequalities"}));
    // With both pairs on, the separator stands between them. A second window is needed to see the
    // changed package.
    SetPackage();
    ApplicationWindow both;
    QCOMPARE(
        Entries(
            EntryAt(both.Actions().transformationMenu, "E&quations/Inequalities|&Convert")->menu()),
        QStringList({"&Exponential to log equation", "&Log to exponential equation", "-",
                     "&to Interval notation", "&to Inequalities"}));
}

void TestMenusAndToolBars::transformationWithoutPageDoesNothing()
{
    SetPackage();
    ApplicationWindow window;
    // States the precondition: a new window has no page, so the commands below find nothing to
    // work on.
    QVERIFY(!window.CurrentPage());
    EntryAt(window.Actions().transformationMenu, "E&xpressions|F&actor")->trigger();
    // QAction::trigger() does nothing on a disabled action, so Transform() is also called directly
    // to reach the case without a page whatever the state of the entry.
    window.Transform(TransformationMenu::Conversion, kToInterval);
    QVERIFY(!window.CurrentPage());
}

void TestMenusAndToolBars::transformationEntryAddsALine_data()
{
    // clang-format off
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("path");
    QTest::newRow("combine terms") << "2x+3x" << "E&xpressions|&Combine|&Terms";
    QTest::newRow("decimal to fraction") << "0.5" << "E&xpressions|Con&vert|&Decimal to fraction";
    // clang-format on
}

void TestMenusAndToolBars::transformationEntryAddsALine()
{
    QFETCH(QString, keys);
    QFETCH(QString, path);
    SetPackage();
    // This uses a real worksheet page and not the recording one, so the menu entry has to carry
    // its command through to a changed worksheet.
    WindowWorksheet worksheet(keys);
    // Kept before the command runs, to be compared with the current line afterwards.
    const QString typed = worksheet.Current();
    EntryAt(worksheet.window.Actions().transformationMenu, path)->trigger();
    // The result goes on a new line below the typed one, which makes two. The current line must
    // then differ from what was typed, and no message may have come up.
    QCOMPARE(worksheet.LineCount(), 2);
    QVERIFY(worksheet.Current() != typed);
    QCOMPARE(worksheet.recorder.texts(), QStringList());
}

void TestMenusAndToolBars::toolBarsOnTheirRows()
{
    SetPackage();
    ApplicationWindow window;
    // Wide enough to leave room for the editor and math toolbars side by side; the positions
    // compared below exist only once the window has been laid out and shown.
    window.resize(1400, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolBar *standard = ToolBar(window, "StandardToolBar");
    QToolBar *editor = ToolBar(window, "EditorToolBar");
    QToolBar *math = ToolBar(window, "MathToolBar");
    QToolBar *advanced = ToolBar(window, "AdvancedToolBar");
    QCOMPARE(standard->iconSize(), QSize(48, 64));
    QCOMPARE(math->iconSize(), QSize(32, 32));
    // Three rows below the menu bar: standard; editor and math; advanced.
    QVERIFY(standard->y() >= window.menuBar()->geometry().bottom());
    QVERIFY(editor->y() > standard->y());
    // Equal y means the same row; the larger x in the next check puts math to the right of the
    // editor toolbar.
    QCOMPARE(math->y(), editor->y());
    QVERIFY(math->x() > editor->x());
    QVERIFY(advanced->y() > math->y());
    TestSupport::KeepPicture(&window, QStringLiteral("menus-and-toolbars"));
    window.NewWorksheet();
    QCoreApplication::processEvents();
    TestSupport::KeepPicture(&window, QStringLiteral("menus-and-toolbars-worksheet"));
    // Resetting arranges the toolbars anew, so the row order is checked again: math still beside
    // the editor toolbar, advanced still below.
    window.ResetToolbars();
    QCOMPARE(math->y(), editor->y());
    QVERIFY(advanced->y() > math->y());
}

void TestMenusAndToolBars::rememberedChoicesApply_data()
{
    // clang-format off
    QTest::addColumn<int>("button");
    // The stored number, which may lie outside the offered choices. The "choice" column holds what
    // is left after it has been applied.
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("runs");

    // Choices count from 1. Brackets have three, so both 0 and 7 fall back to choice 1, with the
    // tip for ( ) and command 1.
    const int bracket = int(SplitButton::Bracket);
    QTest::newRow("bracket 2") << bracket << 2 << "Insert new { }" << 2 << "E 2";
    QTest::newRow("bracket 3") << bracket << 3 << "Insert new [ ]" << 3 << "E 3";
    QTest::newRow("bracket 0") << bracket << 0 << "Insert new ( )" << 1 << "E 1";
    QTest::newRow("bracket 7") << bracket << 7 << "Insert new ( )" << 1 << "E 1";
    // The same choice numbers mean other commands here: 3 runs 6, where the plain bracket button
    // runs 3.
    QTest::newRow("selection bracket 3") << int(SplitButton::SelectionBracket) << 3 << "Insert selection in [ ]" << 3
                                         << "E 6";
    QTest::newRow("fraction 2") << int(SplitButton::Fraction) << 2
                                << "Make selection the denominator of a fraction" << 2 << "E 9";
    // 3 is no valid choice for fractions and falls back to 1, although it is valid for brackets
    // and constants. The limit belongs to the button.
    QTest::newRow("fraction 3") << int(SplitButton::Fraction) << 3 << "Make selection the numerator of a fraction"
                                << 1 << "E 8";
    QTest::newRow("power 2") << int(SplitButton::Power) << 2 << "Exponentiate selection" << 2 << "E 12";
    QTest::newRow("constants 3") << int(SplitButton::Constants) << 3 << "Insert the real number 'pi'" << 3 << "E 26";
    // Command codes don't follow the choice numbers: tan is choice 5 with code 37, while ln is
    // choice 2 with code 38.
    QTest::newRow("functions 5") << int(SplitButton::Functions) << 5 << "Insert tan" << 5 << "E 37";
    QTest::newRow("functions 2") << int(SplitButton::Functions) << 2 << "Insert ln" << 2 << "E 38";
    // For both relation buttons choice 1 is the "or equal" form and choice 2 the strict one, so
    // "less than" is 2 here and "greater than or equal to" is 1 in the next row.
    QTest::newRow("less 2") << int(SplitButton::Less) << 2 << "Insert 'less than' symbol" << 2 << "E 19";
    QTest::newRow("greater 1") << int(SplitButton::Greater) << 1 << "Insert 'greater than or equal to' symbol" << 1
                               << "E 18";
    // clang-format on
}

void TestMenusAndToolBars::rememberedChoicesApply()
{
    QFETCH(int, button);
    QFETCH(int, remembered);
    QFETCH(QString, tip);
    QFETCH(int, choice);
    QFETCH(QString, runs);
    SetPackage();
    ApplicationWindow window;
    RecordingPage *page = OpenRecordingPage(window);
    const auto which = SplitButton(button);
    // Remembering only stores the number. Applying it checks the number, corrects it if needed and
    // gives the button its tip, icon and command, so the order of the two calls matters.
    window.RememberChoice(which, remembered);
    window.ApplyChoice(which);
    QToolButton *tool = window.SplitButtonOf(which);
    QCOMPARE(tool->toolTip(), tip);
    QCOMPARE(window.Choices().Of(which), choice);
    QVERIFY(!tool->icon().isNull());
    // Pressing the button runs its choice on the page.
    tool->setEnabled(true);
    // The command hangs on the released() signal, so emitting it is enough to press the button
    // without mouse events.
    emit tool->released();
    QCOMPARE(page->calls, QStringList({runs}));
}

void TestMenusAndToolBars::choiceMenuOnlyPicksTheChoice()
{
    SetPackage();
    ApplicationWindow window;
    RecordingPage *page = OpenRecordingPage(window);
    QToolButton *bracket = window.SplitButtonOf(SplitButton::Bracket);
    // In this mode the arrow opens the menu while the button proper still runs the current choice.
    QCOMPARE(bracket->popupMode(), QToolButton::MenuButtonPopup);
    const QList<QAction *> choices = bracket->menu()->actions();
    QCOMPARE(choices.size(), 3);
    // The choices show icons only, so a missing icon would leave a blank entry.
    for (QAction *choice : choices) {
        QVERIFY(choice->text().isEmpty());
        QVERIFY(!choice->icon().isNull());
    }
    // Index 1 is the second entry, and choices count from 1, so the remembered choice becomes 2,
    // the { } bracket. Picking it must not run anything yet.
    choices.at(1)->trigger();
    QVERIFY(page->calls.isEmpty());
    QCOMPARE(bracket->toolTip(), QStringLiteral("Insert new { }"));
    QCOMPARE(window.Choices().brace, 2);
    emit bracket->released();
    // One connection only: the old choice no longer runs.
    QCOMPARE(page->calls, QStringList({"E 2"}));
}

void TestMenusAndToolBars::constantsFallBackToTheNextOfferedChoice()
{
    SetPackage({"button/adv1/i"});
    ApplicationWindow window;
    // Choice 1 is i, which the package leaves out, so applying it moves on to 2, e. The corrected
    // number is stored as well, not just shown.
    window.RememberChoice(SplitButton::Constants, 1);
    window.ApplyChoice(SplitButton::Constants);
    QCOMPARE(window.SplitButtonOf(SplitButton::Constants)->toolTip(),
             QStringLiteral("Insert the real number 'e'"));
    QCOMPARE(window.Choices().advanced1, 2);
    // The menu offers e and pi only.
    QCOMPARE(window.SplitButtonOf(SplitButton::Constants)->menu()->actions().size(), 2);
    // pi off too: e is the only choice, and pi passes round to it.
    SetPackage({"button/adv1/i", "button/adv1/pi"});
    // The number of choices on offer is settled when the window is built, so the narrower package
    // needs a new window.
    ApplicationWindow single;
    // With a single choice there is nothing to pick, so the button gets no menu.
    QVERIFY(!single.SplitButtonOf(SplitButton::Constants)->menu());
    // Asks for 3, pi, which is off. The search wraps round to 1, i, also off, and stops at 2, e.
    single.ChangeChoice(SplitButton::Constants, 3);
    QCOMPARE(single.Choices().advanced1, 2);
}

void TestMenusAndToolBars::oneOfferedFunctionHasNoMenu()
{
    // Leaves tan, choice 5, as the only function.
    SetPackage({"button/adv2/log", "button/adv2/ln", "button/adv2/sin", "button/adv2/cos"});
    ApplicationWindow window;
    RecordingPage *page = OpenRecordingPage(window);
    QToolButton *functions = window.SplitButtonOf(SplitButton::Functions);
    QVERIFY(functions);
    QVERIFY(!functions->menu());
    // Choices 1 to 4 are all off and must pass on to 5, so whatever is asked for, the tip stays on
    // tan.
    for (int choice = 1; choice <= 5; ++choice) {
        window.ChangeChoice(SplitButton::Functions, choice);
        QCOMPARE(functions->toolTip(), QStringLiteral("Insert tan"));
    }
    emit functions->released();
    // Five changes of choice came before this one press. A single "E 37" shows that they left no
    // extra connections behind.
    QCOMPARE(page->calls, QStringList({"E 37"}));
}

void TestMenusAndToolBars::pickingGraphAllRunsItOnTheNextPress()
{
    SetPackage();
    ApplicationWindow window;
    // 0 is no valid choice and becomes 1, Graph, whose action lends the button its tip.
    window.RememberChoice(SplitButton::Graph, 0);
    window.ApplyChoice(SplitButton::Graph);
    QToolButton *graph = window.SplitButtonOf(SplitButton::Graph);
    QCOMPARE(graph->toolTip(), window.Actions().graph->toolTip());
    // The graph button works through the window's two actions and not through a code sent to the
    // page, so spies on those actions take the place of the recording page.
    QSignalSpy graphAll(window.Actions().graphAll, &QAction::triggered);
    QSignalSpy graphStep(window.Actions().graph, &QAction::triggered);
    // A disabled action emits nothing when triggered, so both are enabled; otherwise the counts
    // below would stay at 0 whatever the button did.
    window.Actions().graph->setEnabled(true);
    window.Actions().graphAll->setEnabled(true);
    // Index 1 is choice 2, Graph all. Picking it only changes the button, so the spy still counts
    // 0 until the button is released.
    graph->menu()->actions().at(1)->trigger();
    QCOMPARE(graphAll.count(), 0);
    QCOMPARE(window.Choices().graph, 2);
    emit graph->released();
    QCOMPARE(graphAll.count(), 1);
    // The earlier choice must be disconnected, or one press would run both graph commands.
    QCOMPARE(graphStep.count(), 0);
    QCOMPARE(graph->toolTip(), window.Actions().graphAll->toolTip());
}

void TestMenusAndToolBars::graphCommandsReleaseTheGraphButton_data()
{
    // clang-format off
    QTest::addColumn<bool>("all");
    QTest::newRow("Graph") << false;
    QTest::newRow("Graph all") << true;
    // clang-format on
}

// A button held down while a graph window or message took over must not
// stay down once the command is over.
void TestMenusAndToolBars::graphCommandsReleaseTheGraphButton()
{
    QFETCH(bool, all);
    SetPackage();
    ApplicationWindow window;
    // A fresh worksheet with an empty line gives the graph command something to refuse.
    window.NewWorksheet();
    QToolButton *graph = window.SplitButtonOf(SplitButton::Graph);
    QVERIFY(graph);
    // Puts the button into the state it is in while the mouse still holds it.
    graph->setDown(true);
    // The empty line is refused with a message, answered here.
    TestSupport::MessageBoxRecorder recorder;
    if (all)
        window.GraphAll();
    else
        window.Graph();
    QVERIFY(!graph->isDown());
    // One message proves that the command ran as far as its refusal, so the button was released on
    // that path too and not because the command never started.
    QCOMPARE(recorder.shown().size(), 1);
}

void TestMenusAndToolBars::advancedToolBarSeparators_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("off");
    // Object names as the toolbar holds them, with "-" for a separator.
    QTest::addColumn<QStringList>("items");

    QTest::newRow("relation buttons") << QStringList()
                                      << QStringList{"Divide", "LessButton", "GreaterButton", "-", "ConstantsButton",
                                                     "Subscript", "FunctionsButton"};
    // With the relation buttons off, four single actions take their places. Package keys and
    // object names differ: "action/LessThanEq" switches the entry named "LessEqual".
    QTest::newRow("relation actions") << QStringList{"button/adv3"}
                                      << QStringList{"Divide", "LessThan", "GreaterThan", "LessEqual", "GreaterEqual",
                                                     "-", "ConstantsButton", "Subscript", "FunctionsButton"};
    // With everything before the constants gone, the separator must go too, or the toolbar would
    // start with one.
    QTest::newRow("nothing before the constants")
        << QStringList{"button/adv3", "action/Divide", "action/LessThan", "action/GreaterThan", "action/LessThanEq",
                       "action/GreaterThanEq"}
        << QStringList{"ConstantsButton", "Subscript", "FunctionsButton"};
    // clang-format on
}

void TestMenusAndToolBars::advancedToolBarSeparators()
{
    QFETCH(QStringList, off);
    QFETCH(QStringList, items);
    SetPackage(off);
    ApplicationWindow window;
    QToolBar *bar = ToolBar(window, "AdvancedToolBar");
    QStringList shown;
    // widgetForAction() also returns the button that a toolbar makes for an ordinary action, so
    // having a widget proves little. An action without a name of its own marks a widget that was
    // added as such, and then the widget's name is used.
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            shown << QStringLiteral("-");
        else if (QWidget *widget = bar->widgetForAction(action);
                 widget && !action->objectName().size())
            shown << widget->objectName();
        else
            shown << action->objectName();
    }
    QCOMPARE(shown, items);
}

void TestMenusAndToolBars::withoutAdvancedToolBarChoicesStay()
{
    SetPackage({"toolbar/advanced"});
    ApplicationWindow window;
    // These four buttons live on the advanced toolbar, so without it SplitButtonOf() returns null
    // for them, and applying choices has to cope with that.
    for (SplitButton button :
         {SplitButton::Constants, SplitButton::Functions, SplitButton::Less, SplitButton::Greater})
        QVERIFY(!window.SplitButtonOf(button));
    window.RememberChoice(SplitButton::Constants, 3);
    // 7 is out of range on purpose. With a button it would be corrected, as bracket 7 becomes 1;
    // without one there is nothing to check it against, and it must come back unchanged.
    window.RememberChoice(SplitButton::Less, 7);
    window.ApplyButtonChoices();
    QCOMPARE(window.Choices().advanced1, 3);
    QCOMPARE(window.Choices().advanced3L, 7);
}

void TestMenusAndToolBars::resetToolbarsShowsAllAndResetsFormulaButtons()
{
    SetPackage();
    ApplicationWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Hides two toolbars that were visible, so the reset has something to bring back.
    window.ToggleStdTB();
    window.ToggleAdvTB();
    // 2 differs from the choice 1 that the reset restores, so a button the reset misses is
    // noticed.
    for (SplitButton button : {SplitButton::Bracket, SplitButton::Fraction, SplitButton::Constants,
                               SplitButton::Functions, SplitButton::Less})
        window.ChangeChoice(button, 2);
    window.ChangeChoice(SplitButton::Graph, 2);
    window.ResetToolbars();
    for (const char *name : {"StandardToolBar", "EditorToolBar", "MathToolBar", "AdvancedToolBar"})
        QVERIFY2(!ToolBar(window, name)->isHidden(), name);
    // The menu marks must return along with the toolbars, for all four entries.
    for (int index = 1; index <= 4; ++index)
        QVERIFY(window.ToolBarEntry(index)->isChecked());
    QCOMPARE(window.Choices().brace, 1);
    QCOMPARE(window.Choices().fraction, 1);
    QCOMPARE(window.Choices().advanced1, 1);
    QCOMPARE(window.Choices().advanced2, 1);
    // The button itself has to change, not just the stored number: choice 1 of the functions is
    // log.
    QCOMPARE(window.SplitButtonOf(SplitButton::Functions)->toolTip(), QStringLiteral("Insert log"));
    // The graph and relation buttons keep theirs.
    QCOMPARE(window.Choices().graph, 2);
    QCOMPARE(window.Choices().advanced3L, 2);
}

void TestMenusAndToolBars::demoOptionLaysTheToolBarsOutForTutors_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("demo");
    QTest::newRow("-demo") << QStringList{"-demo"} << true;
    QTest::newRow("no option") << QStringList() << false;
    // clang-format on
}

void TestMenusAndToolBars::demoOptionLaysTheToolBarsOutForTutors()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, demo);
    SetPackage();
    {
        // The block ends the settings object before the options are parsed and the window is
        // built.
        QuelvarSettings settings;
        settings.setValue(QStringLiteral("Misc/StartPage"), false);
        settings.setValue(QStringLiteral("Misc/Updates"), false);
    }
    // The options as the command line gives them, read as start-up reads them.
    std::vector<QByteArray> storage{"quelvar", "-geometry=1400x700"};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    // These pointers lead into storage, so storage must be complete before they are taken and must
    // outlive the call to Parse(). The loop takes each array by reference, because data() on a
    // copy would leave a dangling pointer.
    std::vector<char *> argv;
    for (QByteArray &bytes : storage)
        argv.push_back(bytes.data());
    // As in main(), the array ends with a null pointer that argc doesn't count. With "-demo"
    // storage holds 3 strings, so argc is 3 and argv has 4 elements.
    argv.push_back(nullptr);
    int argc = int(storage.size());
    // The options are shared by the whole program, so they are emptied before parsing and again
    // after reading. Otherwise the "-demo" of the first row would still be there in the second.
    Quelvar::Options().Clear();
    Quelvar::Options().Parse(argc, argv.data());
    WindowStart start;
    // Both callbacks get empty bodies, so the window can call them during start-up without any
    // effect on the test.
    start.progress = [](const QString &) {};
    start.finish = [](QWidget *) {};
    // Copies the parsed options into start, so it must stand after Parse() and before Clear().
    ReadWindowOptions(start);
    Quelvar::Options().Clear();
    QCOMPARE(start.demo, demo);
    QCOMPARE(start.instanceOptions.contains(QStringLiteral("-demo")), demo);

    ApplicationWindow window(start);
    // There is no call to show(): a window built from a WindowStart shows itself, and the test
    // only waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolBar *standard = ToolBar(window, "StandardToolBar");
    QToolBar *editor = ToolBar(window, "EditorToolBar");
    QToolBar *math = ToolBar(window, "MathToolBar");
    QToolBar *advanced = ToolBar(window, "AdvancedToolBar");
    QAction *liveHelp = window.Actions().liveHelp;
    // The action exists in both cases; the demo layout only takes it off the standard toolbar and
    // out of the Help menu. Without it the two checks for its absence would mean nothing.
    QVERIFY(liveHelp);
    // Only the editor toolbar is hidden for the demo, and its menu mark agrees. The loop below
    // makes sure that the other three are still shown.
    QCOMPARE(editor->isHidden(), demo);
    QCOMPARE(window.ToolBarEntry(2)->isChecked(), !demo);
    QCOMPARE(standard->actions().contains(liveHelp), !demo);
    QCOMPARE(window.Actions().helpMenu->actions().contains(liveHelp), !demo);
    for (QToolBar *bar : {standard, math, advanced})
        QVERIFY2(!bar->isHidden(), qPrintable(bar->objectName()));
    if (demo) {
        // The advanced toolbar stands in front of the math one on its row.
        QCOMPARE(advanced->y(), math->y());
        QVERIFY(advanced->x() < math->x());
        QVERIFY(advanced->y() > standard->y());
        TestSupport::KeepPicture(&window, QStringLiteral("demo-toolbars"));
    } else {
        // Without the option the usual rows apply: editor and math side by side, advanced below.
        QCOMPARE(math->y(), editor->y());
        QVERIFY(advanced->y() > math->y());
    }
}

void TestMenusAndToolBars::firstWindowShowsEveryToolButton()
{
    SetPackage();
    {
        QuelvarSettings settings;
        // Clears the whole group so that nothing kept from earlier runs shapes the window, as on a
        // first start. It must come before the two values below, which belong to the same group
        // and would be removed with it.
        settings.remove(QStringLiteral("Misc"));
        settings.setValue(QStringLiteral("Misc/StartPage"), false);
        settings.setValue(QStringLiteral("Misc/Updates"), false);
    }
    WindowStart start;
    start.progress = [](const QString &) {};
    start.finish = [](QWidget *) {};
    ApplicationWindow window(start);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No geometry is given here, so the window uses its own size: exactly 600 high, and 800 or
    // more wide, as the toolbars must fit.
    QVERIFY(window.width() >= 800);
    QCOMPARE(window.height(), 600);
    // No toolbar folds buttons away behind its extension button.
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        // Qt gives this name to the button that appears when a toolbar is too short for its
        // contents. It may be missing or exist hidden, and both are fine; only a visible one means
        // that buttons are folded away.
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY2(!more || !more->isVisible(), qPrintable(bar->objectName()));
    }
    TestSupport::KeepPicture(&window, QStringLiteral("first-window"));
}

// Provides main() with the application object that widgets need and runs the slots. The class is
// declared in a source file, so its generated moc code has to be included below, after the
// declaration.
QTEST_MAIN(TestMenusAndToolBars)
#include "tst_menusandtoolbars.moc"
