// Main window actions: which exist under the package switches, and which are on in each window
// state.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/TreeText.h"
#include "support/WindowState.h"
#include "support/WindowWorksheet.h"
#include "window/AboutBox.h"
#include "window/ApplicationWindow.h"
#include "window/TabBar.h"
#include "window/TabWidget.h"
#include "window/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

namespace {

// Names without their "action/" prefix, which SetPackage adds. An action whose switch is not set
// is not built at all, so a new switch has to be added here before the tests can see its action.
const char *const kSwitches[] = {
    "Abs",      "Det",        "Divide", "Explain",  "Graph",     "GreaterThan", "GreaterThanEq",
    "LessThan", "LessThanEq", "MathML", "Matrix",   "Mixed",     "Print",       "Root",
    "Save",     "SaveAs",     "Solve",  "SolveAll", "Subscript", "Visibility",  "Wizard"};

// Every action switch on and every kind of object allowed on a line, the
// user a teacher or a student, exams on.
void SetPackage(bool teacher, bool exam = true)
{
    // Clearing first removes what an earlier caller set. Toolbar values are not set here, so a
    // test that wants a toolbar asks for it itself.
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    for (const char *name : kSwitches)
        PackageValues()[QStringLiteral("action/") + QLatin1String(name)] = true;
    PackageValues()[QStringLiteral("teacher")] = teacher;
    PackageValues()[QStringLiteral("exam")] = exam;
}

// The names of the window's actions that are on, the menu-less CTRL+L left out.
QStringList EnabledActions(const ApplicationWindow &window)
{
    QStringList names;
    // Only direct children of the window are taken, which leaves out actions owned by a page, a
    // menu or another child widget.
    for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Actions without an object name, such as separators, have nothing to be listed by.
        if (!action->objectName().isEmpty() &&
            action->objectName() != QLatin1String("SubscriptKey") && action->isEnabled())
            names << action->objectName();
    }
    names.sort();
    return names;
}

// Puts an expected list in the same order as EnabledActions(). The lists are compared entry by
// entry, so a name that two joined groups share would count twice and fail.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// Commands that insert at the caret. They are expected in every state that has a workspace.
const QStringList kInsertOn = {
    "Mixed",     "NewFraction", "NewPower",  "NewRoot",      "NewAbsolute", "Matrix",     "Det",
    "Subscript", "Divide",      "LessEqual", "GreaterEqual", "LessThan",    "GreaterThan"};
// These wrap an existing selection, so a worksheet without one has them off, while problem sets,
// templates and exams expect them on.
const QStringList kMakeOn = {"MakeRoot", "MakeAbsolute"};
// The solution commands, which belong to worksheets. A new page turns on all of them; the wizard
// only SolveStep, SolveAll and Explain.
const QStringList kSolve = {"SolveStep",     "SolveAll", "Graph",    "GraphAll",
                            "CheckSolution", "Explain",  "CheckWork"};

} // namespace

class TestWindowActions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void enabledActionsByState_data();
    void enabledActionsByState();
    void packageSwitchHidesAction_data();
    void packageSwitchHidesAction();
    void solveAllTakesTheStepKeyWhenStepsAreOff();
    void selectionStates_data();
    void selectionStates();
    void manipulateOnlyOnWorksheets();
    void commandsGoToTheCurrentPage();
    void undoFollowsTheCurrentPage();
    void editorSlotsSendTheirCodes_data();
    void editorSlotsSendTheirCodes();
    void toolBarTogglesIgnoreAbsentToolBars();
    void aboutBoxLeavesTheWindowUsable();
    void helpActionsReachTheSupportLinks();
    void solveCommandsRunOnTheTypedLine_data();
    void solveCommandsRunOnTheTypedLine();
    void explainOpensThePanelOnTheCurrentLine();
    void escapeClosesTheExplanationPanel_data();
    void escapeClosesTheExplanationPanel();
    void checkYourWorkBelongsToItsPage_data();
    void checkYourWorkBelongsToItsPage();
    void mathMLExportGreyedOutsideWorksheets();
    void startPageLeavesTheStateItFound();
    void iconSetsAreLoaded();
    void windowShowsTitleAndStatusBar();
};

// Runs after every test and row, also after a failed one, so no switch carries over to the next.
void TestWindowActions::cleanup()
{
    PackageValues().clear();
}

// The kind is the workspace kind given to the window, and the state names the call that is then
// made. Together they pick the expected list, which has to match exactly: an extra action fails
// just as a missing one does.
void TestWindowActions::enabledActionsByState_data()
{
    // clang-format off
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("enabled");

    // Less than and Greater than are left alone by the all-actions switch,
    // so they keep their first state until a workspace sets them.
    const QStringList teacherNoWorkspace = {"NewWorksheet", "NewWorkspace", "NewExam", "NewTemplate", "Open", "Exit",
                                            "Wizard", "Manual", "Support", "LiveHelp", "LessThan", "GreaterThan"};
    // Undo and Redo follow the page's rings: a fresh worksheet has nothing to undo.
    const QStringList teacherWorksheet = QStringList{"NewWorksheet", "NewWorkspace", "NewExam", "NewTemplate", "Open",
                                                     "Close", "Save", "SaveAs", "MathML", "Print", "Exit",
                                                     "EnabledFeatures", "Paste", "Wizard", "Manual",
                                                     "LiveHelp", "Support"}
                                         + kInsertOn;
    // The MathML export writes a worksheet's lines: a problem set, template
    // or exam has it greyed.
    const QStringList teacherFiles = {"NewWorksheet", "NewWorkspace", "NewExam", "NewTemplate", "Open", "Close",
                                      "Save", "SaveAs", "Import", "Print", "Exit", "EnabledFeatures",
                                      "Cut", "Copy", "Paste", "Wizard", "Manual", "LiveHelp", "Support"};
    // Expected only in the teacher's problem set row, kind 2.
    const QStringList examTools = {"InstantiateTemplate", "ImportProblems", "PreviewExam", "GenerateExam",
                                   "PublishExam"};

    QTest::newRow("no workspace") << true << 0 << "none" << teacherNoWorkspace;
    QTest::newRow("student, no workspace")
        << false << 0 << "none"
        << QStringList{"NewWorksheet", "NewWorkspace", "Open", "Exit", "Wizard", "Manual", "Support", "LiveHelp",
                       "LessThan", "GreaterThan", "TakeExam"};
    QTest::newRow("worksheet") << true << 0 << "worksheet" << teacherWorksheet;
    // The page of a new problem turns the solution commands on for its empty line.
    QTest::newRow("new worksheet page") << true << 0 << "new page" << teacherWorksheet + kSolve;
    // Here the state is set without making a page, so none of the solution commands are on.
    QTest::newRow("student worksheet: no exam actions")
        << false << 0 << "worksheet"
        << (QStringList{"NewWorksheet", "NewWorkspace", "Open", "Close", "Save", "SaveAs", "MathML", "Print", "Exit",
                        "Paste", "Wizard", "Manual", "LiveHelp", "Support"}
            + kInsertOn);
    QTest::newRow("wizard page") << true << 0 << "wizard"
                                 << teacherWorksheet + QStringList{"SolveStep", "SolveAll", "Explain"};
    // Compared with a worksheet, Import, Cut and Copy are on and MathML is off. Cut, Copy and the
    // two Make commands are on without any selection.
    QTest::newRow("problem set") << true << 2 << "problem set" << teacherFiles + kInsertOn + kMakeOn + examTools;
    // The exam tools belong to problem sets only.
    QTest::newRow("template") << true << 1 << "problem set" << teacherFiles + kInsertOn + kMakeOn;
    QTest::newRow("teacher's exam") << true << 4 << "problem set" << teacherFiles + kInsertOn + kMakeOn;
    // Kind 3 shares its state call with kinds 1, 2 and 4. What sets it apart is SendScore,
    // together with the TakeExam that every student window without the start page has.
    QTest::newRow("student's exam")
        << false << 3 << "problem set"
        << QStringList{"NewWorksheet", "NewWorkspace", "Open", "Close", "Save", "SaveAs", "Import", "Print",
                       "Exit", "Cut", "Copy", "Paste", "Wizard", "Manual", "LiveHelp", "Support", "TakeExam",
                       "SendScore"}
               + kInsertOn + kMakeOn;
    // Live Math Help goes off with the Help menu that holds it.
    QTest::newRow("start page shown") << true << 0 << "start page" << QStringList{"LessThan", "GreaterThan"};
    // clang-format on
}

void TestWindowActions::enabledActionsByState()
{
    QFETCH(bool, teacher);
    QFETCH(int, kind);
    QFETCH(QString, state);
    QFETCH(QStringList, enabled);
    SetPackage(teacher);
    ApplicationWindow window;
    // The kind goes in first, because SetProblemSetActions() reads it to decide about the exam
    // tools. For the state "none" no further call is made, and the list is what the window starts
    // with.
    TestSupport::WindowState::OfKind(window, kind);
    if (state == QLatin1String("worksheet"))
        window.SetWorksheetActions();
    else if (state == QLatin1String("new page"))
        window.NewWorksheet();
    else if (state == QLatin1String("wizard"))
        window.SetWizardMode(true);
    else if (state == QLatin1String("problem set"))
        window.SetProblemSetActions();
    else if (state == QLatin1String("start page"))
        window.DisableAllActions();
    QCOMPARE(EnabledActions(window), Sorted(enabled));
}

// Each row removes some switches and names the actions that must then not exist at all, rather
// than merely be greyed.
void TestWindowActions::packageSwitchHidesAction_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("switchesOff");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("Save") << QStringList{"action/Save"} << QStringList{"Save"};
    QTest::newRow("SaveAs") << QStringList{"action/SaveAs"} << QStringList{"SaveAs"};
    QTest::newRow("MathML") << QStringList{"action/MathML"} << QStringList{"MathML"};
    QTest::newRow("Print") << QStringList{"action/Print"} << QStringList{"Print"};
    // One switch can govern several actions: Graph holds two, and so do Root, Abs and Subscript
    // below.
    QTest::newRow("Graph") << QStringList{"action/Graph"} << QStringList{"Graph", "GraphAll"};
    QTest::newRow("Explain") << QStringList{"action/Explain"} << QStringList{"Explain"};
    // Both switches have to go for SolveStep to vanish. With only Solve off, the step action stays
    // and solves the whole problem.
    QTest::newRow("Solve and SolveAll") << QStringList{"action/Solve", "action/SolveAll"}
                                        << QStringList{"SolveStep", "SolveAll"};
    QTest::newRow("Mixed") << QStringList{"action/Mixed"} << QStringList{"Mixed"};
    QTest::newRow("Root") << QStringList{"action/Root"} << QStringList{"NewRoot", "MakeRoot"};
    QTest::newRow("Abs") << QStringList{"action/Abs"} << QStringList{"NewAbsolute", "MakeAbsolute"};
    QTest::newRow("Matrix") << QStringList{"action/Matrix"} << QStringList{"Matrix"};
    QTest::newRow("Det") << QStringList{"action/Det"} << QStringList{"Det"};
    QTest::newRow("Subscript") << QStringList{"action/Subscript"} << QStringList{"Subscript", "SubscriptKey"};
    QTest::newRow("Divide") << QStringList{"action/Divide"} << QStringList{"Divide"};
    QTest::newRow("LessThanEq") << QStringList{"action/LessThanEq"} << QStringList{"LessEqual"};
    QTest::newRow("GreaterThanEq") << QStringList{"action/GreaterThanEq"} << QStringList{"GreaterEqual"};
    QTest::newRow("LessThan") << QStringList{"action/LessThan"} << QStringList{"LessThan"};
    QTest::newRow("GreaterThan") << QStringList{"action/GreaterThan"} << QStringList{"GreaterThan"};
    QTest::newRow("Wizard") << QStringList{"action/Wizard"} << QStringList{"Wizard"};
    // This key has no "action/" prefix: it switches the whole set of exam actions.
    QTest::newRow("exam off") << QStringList{"exam"}
                              << QStringList{"NewExam", "NewTemplate", "InstantiateTemplate", "ImportProblems",
                                             "PreviewExam", "GenerateExam", "PublishExam", "TakeExam", "SendScore"};
    // Removes everything at once, apart from the visibility switch, to catch code that expects a
    // neighbouring action to be there.
    QTest::newRow("every switch off")
        << QStringList{"action/Save",     "action/SaveAs",   "action/MathML",        "action/Print",
                       "action/Graph",    "action/Explain",  "action/Solve",         "action/SolveAll",
                       "action/Mixed",    "action/Root",     "action/Abs",           "action/Matrix",
                       "action/Det",      "action/Subscript", "action/Divide",       "action/LessThanEq",
                       "action/GreaterThanEq", "action/LessThan", "action/GreaterThan", "action/Wizard", "exam"}
        << QStringList{"Save",  "SaveAs", "MathML",    "Print",     "Graph",     "GraphAll",     "Explain",
                       "SolveStep", "SolveAll", "Mixed", "NewRoot",   "MakeRoot",  "NewAbsolute",  "MakeAbsolute",
                       "Matrix", "Det",   "Subscript", "Divide",    "LessEqual", "GreaterEqual", "LessThan",
                       "GreaterThan", "Wizard", "NewExam", "NewTemplate"};
    // clang-format on
}

void TestWindowActions::packageSwitchHidesAction()
{
    QFETCH(QStringList, switchesOff);
    QFETCH(QStringList, absent);
    SetPackage(true);
    // A key that is missing counts as switched off, so removing it is enough. It has to happen
    // before the window is built.
    for (const QString &key : switchesOff)
        PackageValues().remove(key);
    ApplicationWindow window;
    for (const QString &name : absent)
        QVERIFY2(!window.findChild<QAction *>(name), qPrintable(name));
    // What stays is still made: the always-present actions and one of each group.
    for (const char *name :
         {"NewWorksheet", "Open", "Close", "Import", "Exit", "Undo", "Paste", "CheckSolution",
          "CheckWork", "NewFraction", "NewPower", "Manual", "LiveHelp", "Support"})
        QVERIFY2(window.findChild<QAction *>(name), name);
    // Every state skips what is missing.
    window.SetWizardMode(true);
    // From here on the window is led through its states with actions missing. Most of these calls
    // have no result to check: the point is that none of them touches an action that was not made.
    window.SetManipulateChecked(true);
    window.SetWizardMode(false);
    window.UpdateSelectionActions(true, true);
    window.UpdateSelectionActions(true, false);
    TestSupport::WindowState::OfKind(window, kProblemSetWorkspace);
    window.SetProblemSetActions();
    window.EnableAllActions(true);
    window.DisableAllActions();
    window.SetNoWorkspaceState();
    TestSupport::WindowState::OfKind(window, kWorksheetWorkspace);
    window.NewWorksheet();
    // After the whole walk a fresh worksheet must still get its actions turned on.
    QVERIFY(window.findChild<QAction *>("Paste")->isEnabled());
}

// With single steps off, F3 does not go dead: the step action is still made, but as "Solve all",
// without icon or status tip. The regular SolveAll keeps its own key, so both exist side by side
// and are switched together.
void TestWindowActions::solveAllTakesTheStepKeyWhenStepsAreOff()
{
    SetPackage(false);
    PackageValues().remove(QStringLiteral("action/Solve"));
    ApplicationWindow window;
    QAction *step = window.Actions().solveStep;
    QVERIFY(step);
    QCOMPARE(step->text(), QString("Solve all"));
    QCOMPARE(step->shortcut(), QKeySequence("F3"));
    QVERIFY(step->icon().isNull());
    QVERIFY(step->statusTip().isEmpty());
    QCOMPARE(window.Actions().solveAll->shortcut(), QKeySequence("SHIFT+F3"));
    window.NewWorksheet();
    window.SetSolveActionsEnabled(true);
    QVERIFY(step->isEnabled());
    QVERIFY(window.Actions().solveAll->isEnabled());
}

// Every row starts from the state of a full selection, so the lists tell which actions the second
// call changed and which it left alone.
void TestWindowActions::selectionStates_data()
{
    // clang-format off
    QTest::addColumn<bool>("selecting");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");

    // Selecting swaps two groups: the commands that wrap a selection go on and those that insert
    // at the caret go off.
    QTest::newRow("selection") << true << true << QStringList{"Cut", "Copy", "MakeRoot", "MakeAbsolute"}
                               << QStringList{"NewFraction", "NewPower", "NewRoot", "NewAbsolute"};
    QTest::newRow("insertion") << false << false << QStringList{"NewFraction", "NewPower", "NewRoot", "NewAbsolute"}
                               << QStringList{"Cut", "Copy", "MakeRoot", "MakeAbsolute"};
    // Only Cut and Copy change while the selection's ends are not both marked.
    QTest::newRow("selection without both ends")
        << true << false << QStringList{"MakeRoot", "MakeAbsolute"}
        << QStringList{"Cut", "Copy", "NewFraction", "NewPower", "NewRoot", "NewAbsolute"};
    // This pair of arguments has no effect, so the lists are the same as in the first row.
    QTest::newRow("no selection but valid: unchanged")
        << false << true << QStringList{"Cut", "Copy", "MakeRoot", "MakeAbsolute"}
        << QStringList{"NewFraction", "NewPower", "NewRoot", "NewAbsolute"};
    // clang-format on
}

void TestWindowActions::selectionStates()
{
    QFETCH(bool, selecting);
    QFETCH(bool, valid);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    SetPackage(true);
    ApplicationWindow window;
    window.NewWorksheet();
    // Sets a known starting point. Without it the "unchanged" row would only show the state of a
    // new page.
    window.UpdateSelectionActions(true, true);
    window.UpdateSelectionActions(selecting, valid);
    for (const QString &name : on)
        QVERIFY2(window.findChild<QAction *>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : off)
        QVERIFY2(!window.findChild<QAction *>(name)->isEnabled(), qPrintable(name));
}

// The setters for Check your work take effect in worksheet windows only. It is switched on as a
// worksheet, then the window becomes a problem set, and switching it off again must do nothing.
void TestWindowActions::manipulateOnlyOnWorksheets()
{
    SetPackage(true);
    ApplicationWindow window;
    QAction *checkWork = window.Actions().checkWork;
    QVERIFY(checkWork->isCheckable());
    window.SetManipulateEnabled(true);
    window.SetManipulateChecked(true);
    QVERIFY(checkWork->isEnabled());
    QVERIFY(checkWork->isChecked());
    TestSupport::WindowState::OfKind(window, kProblemSetWorkspace);
    window.SetManipulateEnabled(false);
    window.SetManipulateChecked(false);
    QVERIFY(checkWork->isEnabled());
    QVERIFY(checkWork->isChecked());
    // The solution commands belong to worksheets only.
    window.SetSolveActionsEnabled(true);
    for (const QString &name : kSolve)
        QVERIFY2(!window.findChild<QAction *>(name)->isEnabled(), qPrintable(name));
}

void TestWindowActions::commandsGoToTheCurrentPage()
{
    SetPackage(true);
    ApplicationWindow window;
    // Without a workspace the commands have nowhere to go.
    for (const char *name : {"Undo", "Paste", "NewFraction", "Subscript", "SubscriptKey",
                             "SolveStep", "SolveAll", "Explain"})
        window.findChild<QAction *>(name)->trigger();
    // None of the commands may have created a workspace on its own.
    QVERIFY(!window.Tabs());
    window.NewWorksheet();
    Paper *page = window.PageAt(0);
    QVERIFY(page);
    // Looks up the current line and its root on every call, so that each comparison sees the tree
    // as it stands after the last command.
    auto tree = [page] { return TreeText::Write(page->data->CurrentLine()->root); };
    const QString empty = tree();
    window.Actions().newFraction->trigger();
    // Checked before the text search, to show that the command changed the page's line at all.
    QVERIFY(tree() != empty);
    QVERIFY(tree().contains(QLatin1String("Dive")));
    // The action has to come on as a result of the edit; nothing in the test refreshes it.
    QVERIFY(window.Actions().undo->isEnabled());
    window.Actions().undo->trigger();
    QCOMPARE(tree(), empty);
    QVERIFY(window.Actions().redo->isEnabled());
    window.Actions().redo->trigger();
    QVERIFY(tree().contains(QLatin1String("Dive")));
}

// Each page has its own undo history, while the window has one pair of actions. Page 0 is edited
// and page 1 is not, so Undo must go on, off and on again as the tabs change.
void TestWindowActions::undoFollowsTheCurrentPage()
{
    SetPackage(true);
    ApplicationWindow window;
    window.NewWorksheet();
    window.Actions().newFraction->trigger();
    window.NewWorksheet();
    TabWidget *tabs = window.Tabs();
    QCOMPARE(tabs->count(), 2);
    tabs->setCurrentIndex(0);
    QVERIFY(window.Actions().undo->isEnabled());
    tabs->setCurrentIndex(1);
    QVERIFY(!window.Actions().undo->isEnabled());
    // Redo is checked too: coming from another page must not offer that page's history in either
    // direction.
    QVERIFY(!window.Actions().redo->isEnabled());
    tabs->setCurrentIndex(0);
    QVERIFY(window.Actions().undo->isEnabled());
}

// Pairs each slot of the window with the number the page's EditCommand() takes for the same thing.
// Each slot must exist under exactly this name, because it is called by name.
void TestWindowActions::editorSlotsSendTheirCodes_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("selected");
    // Matrix and Det ask for a size first; the page's own tests cover them.
    struct Command
    {
        const char *slot;
        int code;
        bool selected; // acts on a selection rather than at the caret
    };
    // The numbers are not continuous: 27 to 33 have no row here.
    const Command commands[] = {
        {"BraceA", 1, false},     {"BraceB", 2, false},        {"BraceC", 3, false},     {"BraceAA", 4, true},
        {"BraceBB", 5, true},     {"BraceCC", 6, true},        {"ADivide", 7, false},    {"BDivide", 8, true},
        {"CDivide", 9, true},     {"APower", 10, false},       {"BPower", 11, true},     {"CPower", 12, true},
        {"ARoot", 13, false},     {"BRoot", 14, true},         {"Absolute", 15, false},  {"MAbsolute", 16, true},
        {"LessEqual", 17, false}, {"GreaterEqual", 18, false}, {"LessThan", 19, false},  {"GreaterThan", 20, false},
        {"Log", 21, false},       {"Expo", 22, false},         {"Subscript", 23, false}, {"Imaginary", 24, false},
        {"Mixed", 25, false},     {"Pi", 26, false},           {"Divide", 34, false},    {"Sin", 35, false},
        {"Cos", 36, false},       {"Tan", 37, false},          {"Ln", 38, false},
    };
    // The slot's name is also the row's name, so a failure says which command went wrong.
    for (const Command &command : commands)
        QTest::newRow(command.slot) << QByteArray(command.slot) << command.code << command.selected;
    // clang-format on
}

// Each slot does to the current line what the page's editor command of its
// code does to the same line, messages included.
void TestWindowActions::editorSlotsSendTheirCodes()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, code);
    QFETCH(bool, selected);
    SetPackage(true);
    // Two separate windows with the same typed line: one gets the slot, the other the plain code,
    // and the results are compared. No expected tree has to be written out for each command.
    WindowWorksheet bySlot(QStringLiteral("2+x"));
    WindowWorksheet byCode(QStringLiteral("2+x"));
    if (selected) {
        // After typing, the caret is at the end of the line, so Shift+Home selects back to its
        // start. Both windows need the same selection for the comparison to mean anything.
        QTest::keyClick(bySlot.page->viewport(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(byCode.page->viewport(), Qt::Key_Home, Qt::ShiftModifier);
    }
    // The recorder made last answers every box.
    QVERIFY(QMetaObject::invokeMethod(&bySlot.window, slot.constData()));
    // The messages of the slot's window end up in byCode's recorder, because that one was made
    // last. They are copied and cleared here, before the second command writes its own to the same
    // place.
    const QStringList slotMessages = byCode.recorder.texts();
    byCode.recorder.clear();
    byCode.page->EditCommand(code);
    QCOMPARE(bySlot.Current(), byCode.Current());
    QCOMPARE(slotMessages, byCode.recorder.texts());
}

void TestWindowActions::aboutBoxLeavesTheWindowUsable()
{
    SetPackage(true);
    ApplicationWindow window;
    window.show();
    window.About();
    // The box has to delete itself after closing; the QPointer shows when that has happened.
    QPointer<AboutBox> box = window.findChild<AboutBox *>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // A modal box would block the main window for as long as it is open. The next line checks the
    // same for the application as a whole.
    QVERIFY(!box->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    box->close();
    // The deletion may wait for the event loop, so it is given up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 2000);
}

void TestWindowActions::toolBarTogglesIgnoreAbsentToolBars()
{
    SetPackage(true);
    // The standard toolbar only.
    PackageValues()[QStringLiteral("toolbar/standard")] = true;
    ApplicationWindow window;
    QWidget *standard = window.Actions().standardToolBar;
    QVERIFY(standard);
    // isHidden() tells whether the toolbar itself was hidden. isVisible() would be false
    // throughout, because this window is never shown.
    QVERIFY(!standard->isHidden());
    window.ToggleStdTB();
    QVERIFY(standard->isHidden());
    window.ToggleStdTB();
    QVERIFY(!standard->isHidden());
    // The other three are not built.
    QVERIFY(!window.Actions().editorToolBar);
    QVERIFY(!window.Actions().mathToolBar);
    QVERIFY(!window.Actions().advancedToolBar);
    // The pointers are null, so these calls must simply return. There is nothing to compare
    // afterwards; the test passes by getting through them.
    window.ToggleEditorTB();
    window.ToggleMathTB();
    window.ToggleAdvTB();
}

void TestWindowActions::solveCommandsRunOnTheTypedLine_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("switchesOff");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("messages");

    // Every step shows, so a single step stops before the value.
    const QString fourteen = QStringLiteral("+Value 14");
    // One step does the product only: 2+3*4 becomes 2+12, and the sum is left for the next step.
    QTest::newRow("solve step") << QStringList() << "SolveStep" << "2+3*4" << "+Plus(+Value 2, +Value 12)"
                                << QStringList();
    // All steps in one go: 3*4 is 12, and 2+12 gives 14.
    QTest::newRow("solve all") << QStringList() << "SolveAll" << "2+3*4" << fourteen << QStringList();
    // Without single steps the step command solves the whole problem.
    QTest::newRow("step key without single steps")
        << QStringList{"action/Solve"} << "SolveStep" << "2+3*4" << fourteen << QStringList();
    // The missing operand is an empty Terminal in the tree. The command reports it and adds no
    // line.
    QTest::newRow("incomplete line") << QStringList() << "SolveStep" << "2+" << "+Plus(+Value 2, +Terminal)"
                                     << QStringList{MessageText(kEmptyParameter)};
    // clang-format on
}

void TestWindowActions::solveCommandsRunOnTheTypedLine()
{
    QFETCH(QStringList, switchesOff);
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QFETCH(QString, current);
    QFETCH(QStringList, messages);
    SetPackage(true);
    for (const QString &key : switchesOff)
        PackageValues().remove(key);
    WindowWorksheet sheet(keys);
    // Set on the page itself, after typing and before the command, because the level affects the
    // steps that the command produces.
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    QAction *command = sheet.window.findChild<QAction *>(action);
    QVERIFY(command);
    // trigger() does nothing on a disabled action, so without this check a greyed command would be
    // hard to tell from one that failed.
    QVERIFY(command->isEnabled());
    command->trigger();
    QCOMPARE(sheet.recorder.texts(), messages);
    QCOMPARE(sheet.Current(), current);
    // A successful command makes a new line current. When a message came up, the typed line must
    // still be the current one, so the user can correct it.
    QCOMPARE(sheet.page->data->CurrentLine() == sheet.typed, !messages.isEmpty());
    // The wait cursor went with the command, also after a message.
    QVERIFY(!QApplication::overrideCursor());
}

void TestWindowActions::explainOpensThePanelOnTheCurrentLine()
{
    SetPackage(true);
    WindowWorksheet sheet(QStringLiteral("x+0.5-1.25"));
    // Every step shows, so the new line carries the steps of its own pass.
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
    sheet.window.Actions().solveStep->trigger();
    // The step must have made a new line; otherwise the panel would be opened on the typed
    // problem.
    QVERIFY(sheet.page->data->CurrentLine() != sheet.typed);
    QVERIFY(!sheet.page->explainPanel);
    sheet.window.Actions().explain->trigger();
    QVERIFY(sheet.page->explainPanel);
    // The panel opens at its first entry, index 0.
    QCOMPARE(sheet.page->explainPanel->current, 0);
    QVERIFY(sheet.recorder.texts().isEmpty());
}

void TestWindowActions::escapeClosesTheExplanationPanel_data()
{
    QTest::addColumn<bool>("panelFocused");
    QTest::newRow("the page has the focus") << false;
    QTest::newRow("a button of the panel has the focus") << true;
}

// Escape left the explanation panel open; only its Close button closed it.
void TestWindowActions::escapeClosesTheExplanationPanel()
{
    QFETCH(bool, panelFocused);
    SetPackage(true);
    WindowWorksheet sheet(QStringLiteral("2x+1=5"));
    sheet.window.Actions().solveStep->trigger();
    sheet.window.Actions().explain->trigger();
    // A second, guarded pointer to the panel, so that its deletion can be checked apart from the
    // page letting go of its own pointer.
    QPointer<ExplainWidget> panel = sheet.page->explainPanel;
    QVERIFY(panel);
    // While the panel is open the solution commands are off, which is what makes their return
    // further down worth checking.
    QVERIFY(!sheet.window.Actions().solveStep->isEnabled());
    // The key goes to whichever widget has the focus, so Escape has to work both from the page and
    // from a button inside the panel. The cast gives both branches the same type.
    QWidget *focus =
        panelFocused ? static_cast<QWidget *>(panel->nextButton) : sheet.page->viewport();
    QTest::keyClick(focus, Qt::Key_Escape);
    // Checked without a wait: the panel has to be gone as soon as the key press has been handled.
    QVERIFY(!panel);
    QVERIFY(!sheet.page->explainPanel);
    // As after Close: the commands are back, and F6 opens the panel again.
    QVERIFY(sheet.window.Actions().solveStep->isEnabled());
    sheet.window.Actions().explain->trigger();
    QVERIFY(sheet.page->explainPanel);
    QVERIFY(sheet.recorder.texts().isEmpty());
}

// Two ways to begin a new problem: one adds a page next to the old one, the other empties the page
// in use. The mode must end in both.
void TestWindowActions::checkYourWorkBelongsToItsPage_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File, New worksheet") << "new worksheet";
    QTest::newRow("Clear Worksheet of the tab") << "clear";
}

// Once Check your work (F7) had been used, it stayed pressed, with the
// visibility button greyed, on every new page until the file was closed.
void TestWindowActions::checkYourWorkBelongsToItsPage()
{
    QFETCH(QString, how);
    SetPackage(true);
    WindowWorksheet sheet(QStringLiteral("2x+1=5"));
    ApplicationWindow &window = sheet.window;
    QAction *checkWork = window.Actions().checkWork;
    QWidget *visibility = window.Actions().visibilityButton;
    QVERIFY(visibility);
    // A step first, so that there is a line to work on when the mode is switched on.
    window.Actions().solveStep->trigger();
    checkWork->trigger();
    QVERIFY(checkWork->isChecked());
    // The mode greys both the visibility button and the solution commands. These checks make sure
    // the later ones see a real change back.
    QVERIFY(!visibility->isEnabled());
    QVERIFY(!window.Actions().solveStep->isEnabled());

    if (how == QLatin1String("new worksheet")) {
        window.Actions().newWorksheet->trigger();
        QCOMPARE(window.Tabs()->count(), 2);
    } else {
        // The entry is looked up by its text, so renaming it in the tab's menu breaks this test.
        // If it is not found, the check below stops the test before the null pointer is used.
        QAction *clear = nullptr;
        for (QAction *entry : window.Tabs()->bar()->contextMenu()->actions())
            if (entry->text() == QLatin1String("Clear Worksheet"))
                clear = entry;
        QVERIFY(clear);
        clear->trigger();
        // Clearing removes the solution lines and leaves a single line.
        QCOMPARE(sheet.LineCount(), 1);
    }
    // The new problem starts without the mode.
    QVERIFY(!checkWork->isChecked());
    QVERIFY(checkWork->isEnabled());
    QVERIFY(visibility->isEnabled());
    QVERIFY(window.Actions().solveStep->isEnabled());
    if (how == QLatin1String("new worksheet")) {
        // The first page, where the user's step waits, has it back.
        window.Tabs()->setCurrentWidget(sheet.page);
        // The mode is remembered for each page: leaving the page only took it off the window's
        // button, and coming back presses it again.
        QVERIFY(checkWork->isChecked());
        QVERIFY(!visibility->isEnabled());
    }
    QVERIFY(sheet.recorder.texts().isEmpty());
    // Leaves no unsaved change behind when the window is destroyed.
    TestSupport::WindowState::Saved(window);
}

// The export writes a worksheet's lines; in an exam window it did nothing
// and said nothing.
void TestWindowActions::mathMLExportGreyedOutsideWorksheets()
{
    SetPackage(true);
    ApplicationWindow worksheets;
    worksheets.NewWorksheet();
    QVERIFY(worksheets.Actions().mathML->isEnabled());
    ApplicationWindow problems;
    TestSupport::WindowState::Teacher(problems);
    problems.NewExam();
    QAction *mathML = problems.Actions().mathML;
    QVERIFY(!mathML->isEnabled());
    // Nor do the menus bring it back once the start page goes.
    problems.DisableAllActions();
    // RestoreActions() must bring back the state before the start page, not turn on everything:
    // Save returns, while MathML stays off.
    problems.RestoreActions();
    QVERIFY(!mathML->isEnabled());
    QVERIFY(problems.Actions().save->isEnabled());
    worksheets.DisableAllActions();
    worksheets.RestoreActions();
    QVERIFY(worksheets.Actions().mathML->isEnabled());
    TestSupport::WindowState::Saved(worksheets);
    TestSupport::WindowState::Saved(problems);
}

// Takes the list of enabled actions, shows and hides the start page, and compares. This is done
// for no workspace, a worksheet and an exam, because each gets its actions back in its own way.
void TestWindowActions::startPageLeavesTheStateItFound()
{
    SetPackage(true);
    ApplicationWindow window;
    const QStringList noWorkspace = EnabledActions(window);
    window.DisableAllActions();
    // These two are left alone by DisableAllActions(), so they are what remains even with the
    // start page up.
    QCOMPARE(EnabledActions(window), QStringList({"GreaterThan", "LessThan"}));
    window.RestoreActions();
    QCOMPARE(EnabledActions(window), noWorkspace);

    window.NewWorksheet();
    const QStringList worksheet = EnabledActions(window);
    window.DisableAllActions();
    // The pages are switched off along with the actions, so nothing can be typed behind the start
    // page.
    QVERIFY(!window.Tabs()->isEnabled());
    QVERIFY(!window.Actions().solveStep->isEnabled());
    window.RestoreActions();
    QVERIFY(window.Tabs()->isEnabled());
    // The page puts back the commands of its line, and the workspace the
    // rest of what it had: the menus' own entries bring back nothing more.
    QVERIFY(window.Actions().solveStep->isEnabled());
    QCOMPARE(EnabledActions(window), worksheet);
    QVERIFY(window.menuBar()->isEnabled());

    ApplicationWindow problems;
    TestSupport::WindowState::Teacher(problems);
    problems.NewExam();
    // The list is taken before the start page covers the window, and the whole of it has to
    // return. The menu bar is checked separately, as it is a widget and not in the list.
    const QStringList problemSet = EnabledActions(problems);
    problems.DisableAllActions();
    problems.RestoreActions();
    QCOMPARE(EnabledActions(problems), problemSet);
    QVERIFY(problems.menuBar()->isEnabled());
}

void TestWindowActions::iconSetsAreLoaded()
{
    SetPackage(true);
    ApplicationWindow window;
    // The number of icons in the set. It has to be changed here whenever an icon is added or
    // removed.
    QCOMPARE(window.Actions().IconCount(), 59);
    // A null pixmap means that the name is known but no picture could be loaded for it.
    for (const char *name :
         {"new", "save", "saveAs", "undo", "newFraction", "lThan", "sin", "support"})
        QVERIFY2(!window.Actions().Icon(name).pixmap(16, 16).isNull(), name);
    // The same cache key shows that the action uses the loaded icon itself and not a second copy.
    // Close is an example of an action made without one.
    QCOMPARE(window.findChild<QAction *>("Save")->icon().cacheKey(),
             window.Actions().Icon("save").cacheKey());
    QVERIFY(window.findChild<QAction *>("Close")->icon().isNull());
}

void TestWindowActions::windowShowsTitleAndStatusBar()
{
    SetPackage(true);
    // Set before the window is built. The title is the workspace's name, a dash and this text.
    ProgramWindowCaption = QStringLiteral("Quelvar for Teachers - 5.1 rc1");
    ApplicationWindow window;
    window.resize(800, 500);
    window.show();
    // The picture grabbed later needs a window that is really on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setCaptionMain();
    window.NewWorksheet();
    QCOMPARE(window.windowTitle(), QString("Unnamed Workspace - Quelvar for Teachers - 5.1 rc1"));
    // Both calls put a text in the status bar at once. The one set by ShowStatusMessage() also has
    // to disappear by itself, within three seconds.
    window.UpdateStatusBar(QStringLiteral("Step #1"));
    QCOMPARE(window.statusBar()->currentMessage(), QString("Step #1"));
    window.ShowStatusMessage(QStringLiteral("Step #2"));
    QCOMPARE(window.statusBar()->currentMessage(), QString("Step #2"));
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(), QString(), 3000);
    // Fills the status bar again after it was emptied, so the picture shows it in use.
    window.UpdateStatusBar(window.findChild<QAction *>("NewWorksheet")->statusTip());
    const QImage contents = window.grab().toImage();
    // The grabbed image is measured in device pixels: 800 by 500 on a screen with a ratio of 2
    // gives 1600 by 1000.
    QCOMPARE(contents.size(), window.size() * contents.devicePixelRatio());
    // A folder in the environment keeps a shot. Offscreen windows have no
    // frame, so the shot draws a title bar from the window's own title.
    const QString folder = qEnvironmentVariable("QUELVAR_SCREENSHOTS");
    if (!folder.isEmpty()) {
        // 28 extra rows make room for the title bar, so contents of 800 by 500 give an image of
        // 800 by 528.
        QImage shot(contents.width(), contents.height() + 28, QImage::Format_ARGB32);
        shot.fill(QColor(48, 76, 120));
        QPainter painter(&shot);
        // A 16-pixel icon with 6 pixels above and below fills the 28 rows of the bar exactly.
        painter.drawPixmap(QRect(6, 6, 16, 16), window.windowIcon().pixmap(16, 16));
        painter.setPen(Qt::white);
        painter.drawText(QRect(28, 0, shot.width() - 28, 28), Qt::AlignVCenter,
                         window.windowTitle());
        painter.drawImage(0, 28, contents);
        // The painter must be finished with the image before it is saved.
        painter.end();
        QVERIFY(shot.save(QDir(folder).filePath("mainwindow.png")));
    }
}

void TestWindowActions::helpActionsReachTheSupportLinks()
{
    SetPackage(false);
    ApplicationWindow window;
    QStringList opened;
    // The three callbacks are given in a fixed order: manual, support mail, live help. Each adds
    // its own word, so a swapped pair shows up in the comparison.
    window.Support() = {[&] { opened << "manual"; }, [&] { opened << "mail"; },
                        [&] { opened << "live help"; }};
    window.Actions().manual->trigger();
    window.Actions().support->trigger();
    window.Actions().liveHelp->trigger();
    // The order of the entries follows the order of the triggers above, one entry for each.
    QCOMPARE(opened, QStringList({"manual", "mail", "live help"}));
    // A window the start-up gave no links to opens nothing.
    ApplicationWindow bare;
    // No callbacks were set for this window, so the action and the direct call must both return
    // without trying to run one.
    bare.Actions().manual->trigger();
    bare.TechSupport();
    QCOMPARE(opened.size(), 3);
}

QTEST_MAIN(TestWindowActions)
#include "tst_windowactions.moc"
