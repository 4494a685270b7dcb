// The window's Graph, Graph all, Check solution and "Check your work" commands on a worksheet:
// graph steps and the graph window at their end, the substitution check, and the comparison of the
// user's own step.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "support/AnswerLines.h"
#include "support/GraphWindows.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

namespace {

using TestSupport::OpenGraphWindows;

// Expected lines go through the parser so that they can be compared with LastLine() as tree text,
// for example "x=5" against the solved line, rather than as the characters a user would type.
QString Typed(const QString &text)
{
    return ParsedText(text);
}

// Writes the root of the worksheet's last line as tree text, so a comparison covers the structure
// of the expression and not its layout on the page.
QString LastLine(const WindowWorksheet &sheet)
{
    return TreeText::Write(sheet.page->data->LastLine()->root);
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row. A slot ending in _data supplies the rows for the slot of the same name. Every
// test builds its own WindowWorksheet, so what carries over between tests is the package values
// and the open graph windows.
class TestGraphAndCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void graphAddsOneStepAtATime();
    void graphAllEndsWithTheGraphWindow();
    void graphOnASolvedProblemAsksFirst_data();
    void graphOnASolvedProblemAsksFirst();
    void graphRefusesAnExpression();
    void checkSolutionOnASolvedEquation();
    void checkYourWork_data();
    void checkYourWork();
    void checkYourWorkOnAnIncompleteLineStaysOff();
};

void TestGraphAndCheck::init()
{
    // Clearing comes first: it drops what an earlier test left, and it would also wipe the three
    // action entries if it ran after them.
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/Graph")] = true;
    PackageValues()[QStringLiteral("action/Solve")] = true;
    PackageValues()[QStringLiteral("action/Explain")] = true;
}

void TestGraphAndCheck::cleanup()
{
    // Graph windows are counted across the application, so one left open would break the next test
    // that expects none or exactly one.
    TestSupport::CloseGraphWindows();
}

void TestGraphAndCheck::graphAddsOneStepAtATime()
{
    WindowWorksheet sheet(QStringLiteral("2x+3y=6"));
    QAction *graph = sheet.window.Actions().graph;
    QVERIFY(graph);
    graph->trigger();
    // Steps the visibility level hides are made on the way to the first
    // shown one, which becomes current.
    QVERIFY(sheet.LineCount() > 1);
    QVERIFY(sheet.page->data->LastLine()->visible);
    QVERIFY(!sheet.page->solveMode);
    QVERIFY(!sheet.page->editable);
    QCOMPARE(sheet.page->data->CurrentLine(), sheet.page->data->LastLine());
    QVERIFY(OpenGraphWindows().isEmpty());
    QVERIFY(sheet.recorder.texts().isEmpty());
}

void TestGraphAndCheck::graphAllEndsWithTheGraphWindow()
{
    WindowWorksheet sheet(QStringLiteral("2x+3y=6"));
    sheet.window.Actions().graphAll->trigger();
    // The problem solved for y: 3y = -2x + 6, then y = -(2/3)x + 2. The minus sits on the product
    // and 6/3 is already reduced to 2.
    QCOMPARE(LastLine(sheet),
             QStringLiteral("+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 2, +Value 3), "
                            "+Literal x), +Value 2))"));
    const QList<GraphData *> windows = OpenGraphWindows();
    // Must hold before first() is called below, which needs a list that is not empty.
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QVERIFY(sheet.recorder.texts().isEmpty());
    // Qt returns null here when no override cursor is set, so a busy cursor left on after the
    // command fails the test.
    QVERIFY(!QApplication::overrideCursor());

    // Graph once more at the end: no line, and the window already open on
    // the line comes to the front instead of a second one like it.
    const int lines = sheet.LineCount();
    sheet.window.Actions().graph->trigger();
    QCOMPARE(sheet.LineCount(), lines);
    QCOMPARE(OpenGraphWindows(), windows);
}

void TestGraphAndCheck::graphOnASolvedProblemAsksFirst_data()
{
    // clang-format off
    QTest::addColumn<int>("answer");
    // The cast makes the stored type match the int column, which QFETCH requires.
    QTest::newRow("yes: graphing starts afresh") << int(QMessageBox::Yes);
    QTest::newRow("no: the steps stay") << int(QMessageBox::No);
    // clang-format on
}

void TestGraphAndCheck::graphOnASolvedProblemAsksFirst()
{
    QFETCH(int, answer);
    WindowWorksheet sheet(QStringLiteral("2x+3=5x"));
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityMedium;
    sheet.window.Actions().solveStep->trigger();
    QVERIFY(sheet.page->solveMode);
    QVERIFY(!sheet.page->data->CheckMode());
    const int solved = sheet.LineCount();
    QVERIFY(solved > 1);
    sheet.recorder.clear();
    // The answer is queued before the trigger because the question is asked and answered while the
    // trigger runs.
    sheet.recorder.QueueAnswer(answer);
    sheet.window.Actions().graph->trigger();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kDeleteStepsBeforeGraphing)});
    if (answer == QMessageBox::Yes) {
        // The solving steps are gone; graphing starts from the problem.
        QVERIFY(!sheet.page->solveMode);
        QVERIFY(sheet.page->data->GraphMode());
    } else {
        QCOMPARE(sheet.LineCount(), solved);
        QVERIFY(sheet.page->solveMode);
    }
}

void TestGraphAndCheck::graphRefusesAnExpression()
{
    WindowWorksheet sheet(QStringLiteral("2+3"));
    sheet.window.Actions().solveStep->trigger();
    // Drops anything the solving step reported, so the comparison below sees only the refusal from
    // Graph.
    sheet.recorder.clear();
    sheet.window.Actions().graph->trigger();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kGraphOnlyRelations)});
    QVERIFY(OpenGraphWindows().isEmpty());
}

void TestGraphAndCheck::checkSolutionOnASolvedEquation()
{
    WindowWorksheet sheet(QStringLiteral("2x-3=7"));
    // At level None the check runs to its end in one command, without a verdict box.
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityMedium;
    sheet.SolveAll();
    QCOMPARE(LastLine(sheet), Typed(QStringLiteral("x=5")));
    sheet.recorder.clear();
    QAction *check = sheet.window.Actions().checkSolution;
    // Each trigger may advance the check by a step, so it repeats until a message appears. The
    // limit of 10 turns a check that never reports into a failed comparison instead of an endless
    // loop.
    for (int i = 0; i < 10 && sheet.recorder.texts().isEmpty(); ++i)
        check->trigger();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kCheckedSolutionValid)});
    // The solution is the last line again once the verdict is given, so no line of the check
    // remains below it.
    QCOMPARE(LastLine(sheet), Typed(QStringLiteral("x=5")));
    QVERIFY(!sheet.page->editable);
    QVERIFY(!QApplication::overrideCursor());
    sheet.recorder.clear();
    check->trigger();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kCheckNotApplicable)});
}

void TestGraphAndCheck::checkYourWork_data()
{
    // clang-format off
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("stillChecking");
    QTest::addColumn<int>("lines");
    // From 2x-3=7, adding 3 to both sides gives 2x=10, while 2x=4 wrongly takes 3 from the right.
    // The line count includes the problem: stopping after a correct step leaves 2, going on adds a
    // third line, a retry keeps 2, and giving up removes the step and leaves 1.
    QTest::newRow("correct, enough") << "2x=10" << int(QMessageBox::No) << int(kManipulationCorrect) << false << 2;
    QTest::newRow("correct, another") << "2x=10" << int(QMessageBox::Yes) << int(kManipulationCorrect) << true << 3;
    QTest::newRow("wrong, retry") << "2x=4" << int(QMessageBox::Yes) << int(kManipulationIncorrect) << true << 2;
    QTest::newRow("wrong, give up") << "2x=4" << int(QMessageBox::No) << int(kManipulationIncorrect) << false << 1;
    // clang-format on
}

void TestGraphAndCheck::checkYourWork()
{
    QFETCH(QString, step);
    QFETCH(int, answer);
    QFETCH(int, question);
    QFETCH(bool, stillChecking);
    QFETCH(int, lines);
    WindowWorksheet sheet(QStringLiteral("2x-3=7"));
    QAction *checkWork = sheet.window.Actions().checkWork;
    sheet.page->data->SetCurrentIndex(0);

    // On: an editable copy of the line for the user's own step.
    checkWork->trigger();
    QVERIFY(checkWork->isChecked());
    QCOMPARE(sheet.LineCount(), 2);
    Tree_Object *own = sheet.page->data->LastLine();
    QVERIFY(own->typed);
    QCOMPARE(sheet.page->data->CurrentLine(), own);
    QVERIFY(sheet.page->editable);
    QVERIFY(!sheet.window.Actions().solveStep->isEnabled());
    QVERIFY(checkWork->isEnabled());
    // The old root is held in its own pointer because, after the replacement, the line no longer
    // leads to it and it still has to be released.
    Node_Object *copy = own->root;
    Node_Object *typed = ParseLine(step, own);
    own->ReplaceNode(copy, typed, false);
    own->ReleaseSubtree(copy, typed);

    // Off: the step is compared with the program's own.
    sheet.recorder.QueueAnswer(answer);
    checkWork->trigger();
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(question)});
    QCOMPARE(checkWork->isChecked(), stillChecking);
    QCOMPARE(sheet.LineCount(), lines);
    // Solving is blocked exactly as long as the user's own step is pending.
    QCOMPARE(sheet.window.Actions().solveStep->isEnabled(), !stillChecking);
}

void TestGraphAndCheck::checkYourWorkOnAnIncompleteLineStaysOff()
{
    // The minus has no right operand, so the command reports the empty place, adds no editable
    // copy and leaves its action unchecked.
    WindowWorksheet sheet(QStringLiteral("2x-"));
    QAction *checkWork = sheet.window.Actions().checkWork;
    sheet.page->data->SetCurrentIndex(0);
    checkWork->trigger();
    QVERIFY(!checkWork->isChecked());
    QCOMPARE(sheet.LineCount(), 1);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kEmptyParameter)});
}

// Supplies main() with the application object that the windows need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestGraphAndCheck)
#include "tst_graphandcheck.moc"
