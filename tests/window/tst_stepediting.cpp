// Opening a step of a worksheet for the user's own work by a double click: which steps may be
// edited, what the user is asked, and what stays of the problem.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerLines.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"
#include "support/WindowWorksheet.h"
#include "window/ApplicationWindow.h"

#include <QAction>
#include <QMessageBox>
#include <QMouseEvent>
#include <QtTest>

namespace {

// A double click on the line at index, as the mouse sends it.
void DoubleClickLine(Paper *page, int index)
{
    // The index is cast without a check, so it must name an existing line: the tests pass 0 or
    // what LastVisibleIndex returned.
    const Tree_Object *line = page->data->lines[static_cast<size_t>(index)].get();
    // Two units right of the line's left edge and two above its baseline, so the click falls on
    // the line itself. The position is in contents coordinates and has to be converted, because
    // mouse events carry viewport coordinates.
    const QPoint contents(line->size.x + 2, line->size.baseline - 2);
    const QPoint at = page->ContentsToViewport(contents);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, page->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the page has handled the click, the question included. A test
    // must therefore queue its answer before calling this, and may check the result right after
    // it.
    QApplication::sendEvent(page->viewport(), &event);
}

// The user's answer to the question, and whether the step was opened by it.
void AnswerRows(const char *outcome)
{
    // clang-format off
    QTest::addColumn<int>("answer");
    // The column takes the caller's name because QFETCH finds a column by the name of the variable
    // it fills: "restarted" in one test, "opened" in the other.
    QTest::addColumn<bool>(outcome);
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // clang-format on
}

// Each Solve step then shows the line it makes.
void ShowEveryStep(WindowWorksheet &sheet)
{
    sheet.page->data->EditSettings().visibilityLevel = kVisibilityAll;
}

QString LineText(const WindowWorksheet &sheet, int index)
{
    // Lines are compared as written text, so a copied step equals its source although the two are
    // different trees.
    return TreeText::Write(sheet.page->data->lines[static_cast<size_t>(index)]->root);
}

} // namespace

// Each test builds its own worksheet for 2x+3=7, brings it to the state it needs, clears the
// recorder, queues an answer where a question is expected, and double clicks a line. What the
// recorder then holds shows which question was asked, and the line count shows what happened to
// the steps.
class TestStepEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstLineOfASolvedProblemAsksBeforeDroppingTheSteps_data();
    void firstLineOfASolvedProblemAsksBeforeDroppingTheSteps();
    void lastStepOfAnUnsolvedProblemGetsAnEditableCopy();
    void middleStepDropsTheLaterStepsWhenAgreed_data();
    void middleStepDropsTheLaterStepsWhenAgreed();
    void answerOfASolvedProblemCannotBeEdited();
    void ignoredWhileTheUserWritesHisOwnStep();
};

void TestStepEditing::init()
{
    // The package values outlive a test, so they are emptied first. Clearing them later would also
    // remove the two action values set below.
    PackageValues().clear();
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("action/Solve")] = true;
    PackageValues()[QStringLiteral("action/Graph")] = true;
}

void TestStepEditing::firstLineOfASolvedProblemAsksBeforeDroppingTheSteps_data()
{
    AnswerRows("restarted");
}

void TestStepEditing::firstLineOfASolvedProblemAsksBeforeDroppingTheSteps()
{
    QFETCH(int, answer);
    QFETCH(bool, restarted);
    WindowWorksheet sheet(QStringLiteral("2x+3=7"));
    sheet.SolveAll();
    const int steps = sheet.LineCount();
    // With more than two lines there are steps to lose, so the count of 1 expected after "yes"
    // differs clearly from the count kept after "no".
    QVERIFY(steps > 2);
    QVERIFY(!sheet.page->editable);
    sheet.recorder.clear();
    sheet.recorder.QueueAnswer(answer);
    DoubleClickLine(sheet.page, 0);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kEditOriginalExpression)});
    QCOMPARE(sheet.LineCount(), restarted ? 1 : steps);
    QCOMPARE(sheet.page->editable, restarted);
    QCOMPARE(LineText(sheet, 0), ParsedText(QStringLiteral("2x+3=7")));
}

void TestStepEditing::lastStepOfAnUnsolvedProblemGetsAnEditableCopy()
{
    WindowWorksheet sheet(QStringLiteral("2x+3=7"));
    ShowEveryStep(sheet);
    sheet.window.Simplify();
    Data *problem = sheet.page->data;
    const int shown = problem->LastVisibleIndex();
    QVERIFY(shown > 0);
    // The clicked step is the very last line, hidden ones included. Nothing follows it, so the
    // expected question is about a copy and not about deleting later steps.
    QCOMPARE(shown, problem->LastIndex());
    QVERIFY(!problem->ResultTree());
    const QString step = LineText(sheet, shown);
    sheet.recorder.clear();
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    DoubleClickLine(sheet.page, shown);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kCopyStepForOwnWork)});
    // The copy is appended: the clicked step stays at shown and the user's line comes at shown +
    // 1.
    QCOMPARE(problem->LastIndex(), shown + 1);
    Tree_Object *own = problem->LastLine();
    QVERIFY(own->typed);
    QCOMPARE(problem->CurrentLine(), own);
    QCOMPARE(TreeText::Write(own->root), step);
    QVERIFY(sheet.page->editable);
    // The user's step is checked by "Check your work", not solved.
    QVERIFY(sheet.window.Actions().checkWork->isChecked());
    QVERIFY(sheet.window.Actions().checkWork->isEnabled());
    QVERIFY(!sheet.window.Actions().solveStep->isEnabled());
    QVERIFY(!problem->CanUndo());
}

void TestStepEditing::middleStepDropsTheLaterStepsWhenAgreed_data()
{
    AnswerRows("opened");
}

void TestStepEditing::middleStepDropsTheLaterStepsWhenAgreed()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    WindowWorksheet sheet(QStringLiteral("2x+3=7"));
    ShowEveryStep(sheet);
    sheet.window.Simplify();
    Data *problem = sheet.page->data;
    // The index is taken between the two Simplify calls, so the second call puts at least one
    // visible line behind it. That is what makes this step a middle one.
    const int middle = problem->LastVisibleIndex();
    sheet.window.Simplify();
    const int steps = sheet.LineCount();
    QVERIFY(problem->LastVisibleIndex() > middle);
    QVERIFY(!problem->ResultTree());
    const QString text = LineText(sheet, middle);
    sheet.recorder.clear();
    sheet.recorder.QueueAnswer(answer);
    DoubleClickLine(sheet.page, middle);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kDeleteLaterSteps)});
    // After "no" nothing may have changed, neither the lines nor the editing state, and the checks
    // below the return apply to "yes" only.
    if (!opened) {
        QCOMPARE(sheet.LineCount(), steps);
        QVERIFY(!sheet.page->editable);
        QVERIFY(!sheet.window.Actions().checkWork->isChecked());
        return;
    }
    // The step stays, the copy after it takes the user's work.
    QCOMPARE(problem->LastIndex(), middle + 1);
    QCOMPARE(LineText(sheet, middle), text);
    QCOMPARE(LineText(sheet, middle + 1), text);
    QVERIFY(problem->LastLine()->typed);
    QCOMPARE(problem->currentIndex, middle + 1);
    QVERIFY(sheet.page->editable);
    QVERIFY(sheet.window.Actions().checkWork->isChecked());
}

void TestStepEditing::answerOfASolvedProblemCannotBeEdited()
{
    WindowWorksheet sheet(QStringLiteral("2x+3=7"));
    sheet.SolveAll();
    QVERIFY(sheet.page->data->ResultTree());
    const int steps = sheet.LineCount();
    const int answer = sheet.page->data->LastVisibleIndex();
    sheet.recorder.clear();
    // No answer is queued here, since the text expected is a notice and not a question.
    DoubleClickLine(sheet.page, answer);
    QCOMPARE(sheet.recorder.texts(), QStringList{MessageText(kStepCannotBeEdited)});
    QCOMPARE(sheet.LineCount(), steps);
    QVERIFY(!sheet.page->editable);
}

void TestStepEditing::ignoredWhileTheUserWritesHisOwnStep()
{
    WindowWorksheet sheet(QStringLiteral("2x+3=7"));
    ShowEveryStep(sheet);
    sheet.window.Simplify();
    const int shown = sheet.page->data->LastVisibleIndex();
    sheet.window.Actions().checkWork->trigger();
    QVERIFY(sheet.window.Actions().checkWork->isChecked());
    // Counted after "Check your work" is switched on, so a line added by that switch is not
    // mistaken for an effect of the double click.
    const int lines = sheet.LineCount();
    sheet.recorder.clear();
    DoubleClickLine(sheet.page, shown);
    QVERIFY(sheet.recorder.texts().isEmpty());
    QCOMPARE(sheet.LineCount(), lines);
}

QTEST_MAIN(TestStepEditing)
#include "tst_stepediting.moc"
