// The problem model as the step engine uses it: messages, the step state and its reset, variable
// names, new lines.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>
#include <optional>

// Checks Data, the problem with its lines, step state, result tree and undo states, as a solving
// run uses it. Tests on a bare Data cover state that needs no page; those with a FakePage also
// cover messages, the busy flag and lines leaving the page. The later tests share one pattern: set
// up state, open a block with a keeper or guard, change the state as a run would, and compare
// after the block has closed. What comes back depends on the keeper's destructor, so the end of
// the block is part of the test. Result trees are compared by pointer where the very same tree
// must return, and by text where its content matters.
class ProblemModelTest : public QObject
{
    Q_OBJECT

private slots:
    void overflowIsShownOnceThenNothing();
    void overflowOnABusyPageSuppressesNothing();
    void problemWithoutPageShowsNothing();
    void resetForgetsTheStepState_data();
    void resetForgetsTheStepState();
    void secondVariableNameTakesAnyOtherWhich();
    void intervalNotationNeedsThePackage();
    void newLineCopiesTheTreeWithoutAppending();
    void visibilityLevelAndStepLevelDecideWhatShows_data();
    void visibilityLevelAndStepLevelDecideWhatShows();
    void checkModeShowsEveryNewLine();
    void hiddenStepsAreExplainedByTheirHighestLevel();
    void previousVisibleIndexOfTheFirstLineIsNone();
    void leavingAnEmptyStep_data();
    void leavingAnEmptyStep();
    void appendingAfterAnEmptyStepKeepsTheNewLine();
    void eleventhUndoPushDropsTheOldest();
    void undoThenRedoRestoresTreeAndCursor();
    void removedLinesTakeTheirUndoStatesAlong_data();
    void removedLinesTakeTheirUndoStatesAlong();
    void copiedStepStateHasNoPendingMessage();
    void restoredStepStateKeepsItsMessageAndNotItsResult();
    void scratchCopyStandsWhereTheProblemStands_data();
    void scratchCopyStandsWhereTheProblemStands();
    void stepStateKeeperPutsTheWholeStateBack_data();
    void stepStateKeeperPutsTheWholeStateBack();
    void resultTreeKeeperLeavesTheRestOfTheRun();
    void releasedResultTreeKeeperLeavesTheRunsTree_data();
    void releasedResultTreeKeeperLeavesTheRunsTree();
    void sideRunKeeperResetsTheStateAndKeepsTheResult_data();
    void sideRunKeeperResetsTheStateAndKeepsTheResult();
    void stepFieldKeeperRestoresBeforeItGoes();
    void stepFieldKeeperPutsItsFieldBack_data();
    void stepFieldKeeperPutsItsFieldBack();
    void stepFieldsKeeperPutsEachPartBack_data();
    void stepFieldsKeeperPutsEachPartBack();
    void busyGuardGivesBackTheFlagItFound_data();
    void busyGuardGivesBackTheFlagItFound();

private:
    // A page whose problem is the lines read from texts (TreeText), the
    // last one current.
    static void SetLines(FakePage &page, const QStringList &texts);
};

// Empties the problem and refills it from tree text. The release() calls hand the lines over to
// the problem, so the caller must not delete them.
void ProblemModelTest::SetLines(FakePage &page, const QStringList &texts)
{
    page.data->RemoveLinesFrom(0);
    // No line is current while the new ones are appended. The index is set to the last line
    // afterwards, by hand.
    page.data->currentIndex = -1;
    for (const QString &text : texts)
        page.data->AppendLine(TreeText::Line(text, &page).release(), false);
    page.data->currentIndex = page.data->LastIndex();
}

// The first overflow is shown and then suppresses what follows, so the division by zero posted
// after it gives no box. A partial reset lifts the suppression, and the same message then makes
// the second box.
void ProblemModelTest::overflowIsShownOnceThenNothing()
{
    FakePage page;
    TestSupport::MessageBoxRecorder boxes;
    page.data->PostMessage(kNumericOverflow);
    page.data->PostMessage(kDivisionByZero);
    QCOMPARE(boxes.texts(), QStringList{MessageText(kNumericOverflow)});
    QVERIFY(page.data->MessagesSuppressed());
    page.data->ResetState(false);
    page.data->PostMessage(kDivisionByZero);
    QCOMPARE(boxes.texts().size(), 2);
}

// On a busy page the overflow is neither shown nor remembered as shown. Had it switched on
// suppression, the division by zero posted once the page is idle would be lost.
void ProblemModelTest::overflowOnABusyPageSuppressesNothing()
{
    FakePage page;
    TestSupport::MessageBoxRecorder boxes;
    page.busy = 1;
    QVERIFY(page.data->IsPaperBusy());
    page.data->PostMessage(kNumericOverflow);
    QVERIFY(!page.data->MessagesSuppressed());
    page.busy = 0;
    page.data->PostMessage(kDivisionByZero);
    QCOMPARE(boxes.texts(), QStringList{MessageText(kDivisionByZero)});
}

// A problem may exist without a page, as scratch problems do. Posting must then do nothing, the
// busy question must answer no, and with no lines the last index is -1 and both line getters give
// null.
void ProblemModelTest::problemWithoutPageShowsNothing()
{
    Data problem(nullptr);
    TestSupport::MessageBoxRecorder boxes;
    problem.PostMessage(kDivisionByZero);
    QVERIFY(boxes.texts().isEmpty());
    QVERIFY(!problem.IsPaperBusy());
    QCOMPARE(problem.LastIndex(), -1);
    QVERIFY(!problem.FirstLine() && !problem.LastLine());
}

// The partial reset clears what belongs to a run; the full one also clears graph mode, the
// solve-for variable and the variable names.
void ProblemModelTest::resetForgetsTheStepState_data()
{
    // clang-format off
    QTest::addColumn<bool>("full");
    QTest::newRow("step state") << false;
    QTest::newRow("with modes and names") << true;
    // clang-format on
}

void ProblemModelTest::resetForgetsTheStepState()
{
    QFETCH(bool, full);
    Data problem(nullptr);
    // From here on each part of the state is moved away from its initial value, so that a part the
    // reset forgets shows up in the checks below.
    problem.ReportMessage(43);
    problem.AnchorExplanation(2);
    problem.ChooseVariable(1);
    problem.EnterCheck();
    problem.MarkCheckDone();
    problem.StartExpansion();
    problem.FinishExpansion();
    problem.SuppressMessages();
    problem.StopSumFactoring();
    problem.EnterGraphMode();
    problem.SetLcmMode(true);
    problem.MarkNonRealSolutions();
    problem.EditSettings().realArithmetic = true;
    problem.EditSettings().visibilityLevel = kVisibilityHigh;
    problem.SetSolveFor(QStringLiteral("x,y"));
    problem.SetVariableName(QStringLiteral("y"), 1);
    auto line = TreeText::Line(QStringLiteral("+Equal(+Literal x, +Value 2)"));
    // The result is a clone, so it can be deleted at the end without touching the tree the line
    // owns.
    Node_Object *result = line->root->CloneSubtree();
    problem.SetResultTree(result, true);

    problem.ResetState(full);
    // For message, anchor and chosen variable, -1 means none; 0 is an ordinary value, as other
    // tests choose variable 0.
    QCOMPARE(problem.PendingMessage(), -1);
    QCOMPARE(problem.ExplanationAnchor(), -1);
    QCOMPARE(problem.ChosenVariable(), -1);
    QVERIFY(!problem.CheckMode() && !problem.CheckDone());
    QVERIFY(!problem.ExpansionStarted() && !problem.ExpansionDone());
    QVERIFY(!problem.MessagesSuppressed() && !problem.NoSumFactoring());
    // The roots of a negative discriminant belong to the run that wrote them.
    QVERIFY(!problem.NonRealSolutions());
    QVERIFY(!problem.ResultTree());
    // These three differ between the rows: they survive a partial reset and go with a full one.
    QCOMPARE(problem.GraphMode(), !full);
    QCOMPARE(problem.SolveFor().isEmpty(), full);
    QCOMPARE(problem.VariableName1().isEmpty(), full);
    // Settings are no step state.
    QVERIFY(problem.UserSettings().realArithmetic);
    QCOMPARE(problem.UserSettings().visibilityLevel, int(kVisibilityHigh));
    // The dropped result tree stays the caller's.
    Node_Object::DeleteSubtree(result);
}

// Only 1 selects the first name. Both 2 and 0 write the second, so the "t" set with 0 replaces the
// "x" set with 2.
void ProblemModelTest::secondVariableNameTakesAnyOtherWhich()
{
    Data problem(nullptr);
    problem.SetVariableName(QStringLiteral("x"), 2);
    QCOMPARE(problem.VariableName2(), QStringLiteral("x"));
    problem.SetVariableName(QStringLiteral("t"), 0);
    QCOMPARE(problem.VariableName2(), QStringLiteral("t"));
    QVERIFY(problem.VariableName1().isEmpty());
}

// Interval notation needs two things at once: the user's setting and the package value. A package
// value that is absent counts as not given.
void ProblemModelTest::intervalNotationNeedsThePackage()
{
    Data problem(nullptr);
    problem.EditSettings().intervalNotation = true;
    PackageValues().remove(QStringLiteral("settings/inequality"));
    QVERIFY(!problem.UsesIntervalNotation());
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    QVERIFY(problem.UsesIntervalNotation());
    problem.EditSettings().intervalNotation = false;
    QVERIFY(!problem.UsesIntervalNotation());
}

// NewLine starts from a copy of the last line's tree, so on a problem without lines there is
// nothing to copy and it returns null.
void ProblemModelTest::newLineCopiesTheTreeWithoutAppending()
{
    Data problem(nullptr);
    QVERIFY(!problem.NewLine(0, 0));
    const QString text = QStringLiteral("+Plus(+Literal x, +Value 0.5)");
    problem.AppendLine(TreeText::Line(text).release(), true);
    // The caller owns the new line, since it is not appended: the last index is still 0 at the
    // end.
    std::unique_ptr<Tree_Object> copy(problem.NewLine(0, 0));
    QVERIFY(copy);
    QCOMPARE(TreeText::Write(copy->root), text);
    QVERIFY(copy->root != problem.FirstLine()->root);
    // The copied nodes must point to their new line. Nodes still referring to the old one would be
    // left dangling if that line went first.
    QVERIFY(TreeText::OwnedBy(copy->root, copy.get()));
    QCOMPARE(problem.LastIndex(), 0);
}

// Step levels run from 0 to 5, with higher ones more important. Visibility Low shows levels 4 and
// 5, High shows 2 and up; level 1 appears only under All. The loops make 5 × 6 = 30 rows.
void ProblemModelTest::visibilityLevelAndStepLevelDecideWhatShows_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::addColumn<int>("stepLevel");
    QTest::addColumn<bool>("shown");
    const char *const names[] = {"None", "Low", "Medium", "High", "All"};
    // The lowest step level each visibility level shows.
    const int lowestShown[] = {5, 4, 3, 2, 0};
    for (int visibility = 0; visibility <= 4; ++visibility) {
        for (int level = 0; level <= 5; ++level) {
            QTest::addRow("%s, step level %d", names[visibility], level)
                << visibility << level << (level >= lowestShown[visibility]);
        }
    }
    // clang-format on
}

void ProblemModelTest::visibilityLevelAndStepLevelDecideWhatShows()
{
    QFETCH(int, visibility);
    QFETCH(int, stepLevel);
    QFETCH(bool, shown);
    Data problem(nullptr);
    problem.EditSettings().visibilityLevel = visibility;
    auto line = TreeText::Line(QStringLiteral("+Plus(+Value 2, +Value 3)"));
    line->stepLevel = stepLevel;
    // The flag starts as the opposite of the expected value, so the row passes only if the update
    // really writes it.
    line->visible = !shown;
    problem.UpdateLineVisibility(line.get());
    QCOMPARE(line->visible, shown);
    QCOMPARE(line->stepLevel, stepLevel);
}

// In check mode a new line is raised to step level 5, the one level that even visibility None
// shows. That is how check lines appear whatever the user's setting.
void ProblemModelTest::checkModeShowsEveryNewLine()
{
    Data problem(nullptr);
    problem.EditSettings().visibilityLevel = kVisibilityNone;
    problem.EnterCheck();
    auto line = TreeText::Line(QStringLiteral("+Equal(+Literal x, +Value 3)"));
    problem.UpdateLineVisibility(line.get());
    QVERIFY(line->visible);
    QCOMPARE(line->stepLevel, 5);
}

// When steps before a shown line are hidden, the explanation comes from the hidden step with the
// highest level.
void ProblemModelTest::hiddenStepsAreExplainedByTheirHighestLevel()
{
    FakePage page;
    const QString one = QStringLiteral("+Value 1");
    SetLines(page, {one, one, one, one, one});
    const int levels[] = {5, 2, 4, 4, 3};
    for (int i = 0; i < 5; ++i) {
        page.data->lines[i]->stepLevel = levels[i];
        page.data->lines[i]->visible = i == 0 || i == 4;
    }
    QCOMPARE(page.data->ExplanationLine(4), page.data->lines[2].get());
    QCOMPARE(page.data->PreviousVisibleIndex(4), 0);
    QCOMPARE(page.data->LastVisibleIndex(), 4);
    // A line right after a shown one explains itself.
    page.data->lines[3]->visible = true;
    QCOMPARE(page.data->ExplanationLine(4), page.data->lines[4].get());
}

void ProblemModelTest::previousVisibleIndexOfTheFirstLineIsNone()
{
    FakePage page;
    // There is nothing before the first line, so callers must be ready for -1 and not use the
    // result as an index unchecked.
    QCOMPARE(page.data->PreviousVisibleIndex(0), -1);
    QCOMPARE(page.data->PreviousVisibleIndex(7), 7 - 1);
}

// Leaving removes a step only if it is empty, not the first line, the page is idle and it is a
// worksheet. The other four rows each break one of these conditions and keep the three lines.
void ProblemModelTest::leavingAnEmptyStep_data()
{
    // clang-format off
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("worksheet");
    QTest::addColumn<int>("linesLeft");
    // One line is left and not two: the removal takes the empty step at 1 and what follows it,
    // here also the "+Value 4".
    QTest::newRow("empty step on a worksheet") << 1 << false << true << 1;
    QTest::newRow("while the page is busy") << 1 << true << true << 3;
    QTest::newRow("in a problem set") << 1 << false << false << 3;
    // The first line is an empty one too, and still stays.
    QTest::newRow("the first line") << 0 << false << true << 3;
    QTest::newRow("a step that is not empty") << 2 << false << true << 3;
    // clang-format on
}

void ProblemModelTest::leavingAnEmptyStep()
{
    QFETCH(int, current);
    QFETCH(bool, busy);
    QFETCH(bool, worksheet);
    QFETCH(int, linesLeft);
    // A local page class overrides IsWorksheet, so that the row can choose the kind of page.
    struct Page : FakePage
    {
        bool worksheet = true;
        bool IsWorksheet() const override { return worksheet; }
    } page;
    page.worksheet = worksheet;
    SetLines(page, {QStringLiteral("+Undefined()"), QStringLiteral("+Undefined()"),
                    QStringLiteral("+Value 4")});
    page.data->currentIndex = current;
    page.busy = busy ? 1 : 0;
    page.data->LeaveCurrentLine();
    // No line is current afterwards, whether or not the step was removed.
    QCOMPARE(page.data->currentIndex, -1);
    QCOMPARE(page.data->LastIndex() + 1, linesLeft);
    // The page's editable flag ends up set where the lines were kept, and unset where the step was
    // removed.
    QCOMPARE(page.editable, linesLeft == 3);
}

// Appending makes the new line current, which leaves the empty step and removes it. As that
// removal takes the following lines as well, the new line must not be caught by it: it ends at
// index 1, in the place of the empty step.
void ProblemModelTest::appendingAfterAnEmptyStepKeepsTheNewLine()
{
    FakePage page;
    SetLines(page, {QStringLiteral("+Value 7"), QStringLiteral("+Undefined()")});
    // A raw pointer is kept for the comparison below; the line itself belongs to the problem once
    // it is appended.
    Tree_Object *added = TreeText::Line(QStringLiteral("+Value 8"), &page).release();
    page.data->AppendLine(added, true);
    QCOMPARE(page.data->LastIndex(), 1);
    QCOMPARE(page.data->CurrentLine(), added);
    QCOMPARE(TreeText::Write(added->root), QStringLiteral("+Value 8"));
}

// The undo stack holds ten states.
void ProblemModelTest::eleventhUndoPushDropsTheOldest()
{
    FakePage page;
    SetLines(page, {QStringLiteral("+Value 0")});
    Tree_Object *line = page.data->CurrentLine();
    // States 0 to 10 are pushed; the line then shows 11.
    for (int i = 0; i <= 10; ++i) {
        // The state is pushed before the line changes, so state i holds the value i while the line
        // goes on to i + 1.
        page.data->PushUndo(line, false);
        line->root = TreeText::Read(QStringLiteral("+Value %1").arg(i + 1), line);
        line->cursorNode = line->root;
    }
    QStringList restored;
    // Ten undos step back from 11 to 10, then 9, and so on down to 1.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(page.data->CanUndo());
        page.data->Undo();
        restored << TreeText::Write(line->root);
    }
    QCOMPARE(restored.first(), QStringLiteral("+Value 10"));
    // State 0 was the eleventh from the top: gone.
    QCOMPARE(restored.last(), QStringLiteral("+Value 1"));
    QVERIFY(!page.data->CanUndo());
    // An undo with nothing left must leave the line as it is.
    page.data->Undo();
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Value 1"));
    QVERIFY(page.data->CanRedo());
}

// The cursor is part of an undo state: both its node and whether it stands at the node's end.
// Before the change it is at the end of the last term, afterwards at the start of the first.
void ProblemModelTest::undoThenRedoRestoresTreeAndCursor()
{
    FakePage page;
    SetLines(page, {QStringLiteral("+Plus(+Literal x, +Value 2)")});
    Tree_Object *line = page.data->CurrentLine();
    line->cursorNode = line->root->lastChild;
    line->SetCursorAtEdge(true);
    page.data->PushUndo(line, false);
    line->root = TreeText::Read(QStringLiteral("+Plus(+Literal x, +Value 25)"), line);
    line->cursorNode = line->root->firstChild;
    line->SetCursorAtEdge(false);

    // Undo also has to record the present tree and cursor, or the Redo below would have nothing to
    // go back to.
    page.data->Undo();
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Plus(+Literal x, +Value 2)"));
    page.data->Redo();
    QCOMPARE(TreeText::Write(line->root), QStringLiteral("+Plus(+Literal x, +Value 25)"));
    // The comparison is with the node in the line's present tree, so a cursor left pointing into a
    // replaced tree fails here.
    QCOMPARE(line->cursorNode, line->root->firstChild);
    QVERIFY(!line->IsCursorAtEnd());
    page.data->Undo();
    QCOMPARE(line->cursorNode, line->root->lastChild);
    QVERIFY(line->IsCursorAtEnd());
}

// Three ways for a line to disappear. Undo states refer to their line, so they must go with it in
// all three.
void ProblemModelTest::removedLinesTakeTheirUndoStatesAlong_data()
{
    // clang-format off
    QTest::addColumn<QString>("removal");
    QTest::newRow("leaving an empty step") << QStringLiteral("leave");
    QTest::newRow("restart") << QStringLiteral("restart");
    QTest::newRow("new problem") << QStringLiteral("new");
    // clang-format on
}

void ProblemModelTest::removedLinesTakeTheirUndoStatesAlong()
{
    QFETCH(QString, removal);
    FakePage page;
    SetLines(page, {QStringLiteral("+Value 7"), QStringLiteral("+Undefined()")});
    Tree_Object *step = page.data->CurrentLine();
    // Two pushes and one undo leave one state to undo and one to redo, so that both directions
    // have something to lose.
    for (int i = 0; i < 2; ++i) {
        step->TakeSnapshot();
        page.data->PushUndo(step, true);
    }
    page.data->Undo();
    QVERIFY(page.data->CanUndo() && page.data->CanRedo());
    if (removal == QLatin1String("leave"))
        page.data->SetCurrentIndex(0);
    else
        page.data->RemoveLinesFrom(removal == QLatin1String("restart") ? 1 : 0);
    QVERIFY(!page.data->CanUndo());
    QVERIFY(!page.data->CanRedo());
    // Nothing of the removed line is touched.
    page.data->Undo();
    page.data->Redo();
    QCOMPARE(page.data->LastIndex(), removal == QLatin1String("new") ? -1 : 0);
}

// The pending message belongs to the problem that reported it. Copying brings over modes, counter
// and solve-for variable, but not the 45, and it also clears the target's own 16.
void ProblemModelTest::copiedStepStateHasNoPendingMessage()
{
    Data source(nullptr);
    source.ReportMessage(45);
    source.MarkFactored();
    source.SetGcfMode(true);
    source.SetSimpleRelation(true);
    source.EnterCheck();
    for (int count = 0; count < 3; ++count)
        source.CountCheck();
    source.SetSolveFor(QStringLiteral("x,y"));
    Data scratch(nullptr);
    scratch.ReportMessage(16);
    scratch.CopyStepState(source);
    QCOMPARE(scratch.PendingMessage(), -1);
    QVERIFY(scratch.Factored() && scratch.GcfMode() && scratch.CheckMode() &&
            scratch.SimpleRelation());
    QCOMPARE(scratch.CheckCounter(), 3);
    QCOMPARE(scratch.SolveFor(), QStringLiteral("x,y"));
}

// A record taken earlier comes back whole, its message with it; the result
// tree stays the problem's own.
void ProblemModelTest::restoredStepStateKeepsItsMessageAndNotItsResult()
{
    Data problem(nullptr);
    problem.ReportMessage(45);
    problem.MarkFactored();
    problem.SetSolveFor(QStringLiteral("x"));
    // The record is taken by value from the problem, so the changes that follow do not reach it.
    const StepState earlier(problem);
    problem.ReportMessage(16);
    problem.EnterCheck();
    problem.CountCheck();
    problem.SetSolveFor(QStringLiteral("y"));
    const QString own = QStringLiteral("+Equal(+Literal y, +Value 2)");
    // The result is set after the record was taken. Restoring must neither drop it nor swap it for
    // another tree, hence the pointer comparison at the end.
    problem.SetResultTree(TreeText::Read(own, nullptr), true);
    const Node_Object *ownTree = problem.ResultTree();
    problem.RestoreStepState(earlier);
    QCOMPARE(problem.PendingMessage(), 45);
    QVERIFY(problem.Factored() && !problem.CheckMode());
    QCOMPARE(problem.CheckCounter(), 0);
    QCOMPARE(problem.SolveFor(), QStringLiteral("x"));
    QCOMPARE(problem.ResultTree(), ownTree);
    QCOMPARE(TreeText::Write(problem.ResultTree()), own);
}

// The copy can be made with or without the result tree; the rest of the state is expected to be
// the same in both rows.
void ProblemModelTest::scratchCopyStandsWhereTheProblemStands_data()
{
    // clang-format off
    QTest::addColumn<bool>("withResult");
    QTest::newRow("without the result") << false;
    QTest::newRow("with the result") << true;
    // clang-format on
}

// A trial on the copy must see the problem's whole state, and change none of it.
void ProblemModelTest::scratchCopyStandsWhereTheProblemStands()
{
    QFETCH(bool, withResult);
    FakePage page;
    SetLines(page, {QStringLiteral("+Equal(+Literal x, +Value 3)"),
                    QStringLiteral("+Equal(+Literal x, +Value 4)")});
    Data &problem = *page.data;
    // Values away from the defaults, so that a part missing from the copy is noticed.
    problem.ReportMessage(19);
    problem.ChooseVariable(2);
    problem.SetSolveFor(QStringLiteral("x,y,z"));
    problem.EnterCheck();
    problem.StartExpansion();
    problem.MarkIntervalSolution();
    problem.EditSettings().systemMethod = kSystemSmartChoice;
    problem.EditSettings().visibilityLevel = kVisibilityAll;
    problem.EditSettings().realArithmetic = true;
    for (int count = 0; count < 2; ++count)
        problem.CountCheck();
    problem.SetResultTree(TreeText::Read(QStringLiteral("+Equal(+Literal x, +Value 4)"), nullptr),
                          true);

    std::unique_ptr<Data> copy = problem.ScratchCopy(withResult);
    // The copy shares the page of the original but not its lines: the last lines have equal text
    // and different addresses.
    QCOMPARE(copy->host, &page);
    QCOMPARE(copy->LastIndex(), 1);
    QCOMPARE(TreeText::Write(copy->LastLine()->root), TreeText::Write(problem.LastLine()->root));
    QVERIFY(copy->LastLine() != problem.LastLine());
    // Unlike CopyStepState, a scratch copy does carry the pending message along.
    QCOMPARE(copy->PendingMessage(), 19);
    QCOMPARE(copy->ChosenVariable(), 2);
    QCOMPARE(copy->SolveFor(), QStringLiteral("x,y,z"));
    QVERIFY(copy->CheckMode() && copy->ExpansionStarted() && copy->IntervalSolution());
    QCOMPARE(copy->UserSettings().systemMethod, int(kSystemSmartChoice));
    QCOMPARE(copy->UserSettings().visibilityLevel, int(kVisibilityAll));
    QVERIFY(copy->UserSettings().realArithmetic);
    QCOMPARE(copy->CheckCounter(), 2);
    QCOMPARE(copy->ResultTree() != nullptr, withResult);
    if (withResult) {
        // The result is duplicated and not shared, otherwise the copy could change or free the
        // problem's tree.
        QVERIFY(copy->ResultTree() != problem.ResultTree());
        QCOMPARE(TreeText::Write(copy->ResultTree()), TreeText::Write(problem.ResultTree()));
    }

    // What happens to the copy stays there.
    copy->ReportMessage(20);
    copy->ChooseVariable(0);
    copy->SetSolveFor(QStringLiteral("z,y,x"));
    copy->SetResultTree(nullptr, true);
    // The copy loses a line, drops its result and is then destroyed. The original must still have
    // both lines and its result tree, which proves that the two own separate trees.
    copy->RemoveLinesFrom(1);
    copy.reset();
    QCOMPARE(problem.PendingMessage(), 19);
    QCOMPARE(problem.ChosenVariable(), 2);
    QCOMPARE(problem.SolveFor(), QStringLiteral("x,y,z"));
    QCOMPARE(problem.LastIndex(), 1);
    QCOMPARE(TreeText::Write(problem.ResultTree()), QStringLiteral("+Equal(+Literal x, +Value 4)"));
}

// None lets the run start without a result and Copy gives it a duplicate. The release row shows
// that a run can keep what it did.
void ProblemModelTest::stepStateKeeperPutsTheWholeStateBack_data()
{
    // clang-format off
    QTest::addColumn<bool>("copyForRun");
    QTest::addColumn<bool>("release");
    QTest::newRow("the run sees no result, state put back") << false << false;
    QTest::newRow("the run sees a copy of the result, state put back") << true << false;
    QTest::newRow("the run's state kept") << false << true;
    // clang-format on
}

// A run on the problem itself leaves nothing of what it did to the step
// state, whichever part it was; the result tree comes back, one the run
// made goes.
void ProblemModelTest::stepStateKeeperPutsTheWholeStateBack()
{
    QFETCH(bool, copyForRun);
    QFETCH(bool, release);
    FakePage page;
    Data &problem = *page.data;
    problem.ReportMessage(19);
    problem.ChooseVariable(1);
    problem.EnterCheck();
    problem.StartExpansion();
    problem.SetSolveFor(QStringLiteral("x,y"));
    problem.SetVariableName(QStringLiteral("y"), 1);
    for (int count = 0; count < 2; ++count)
        problem.CountCheck();
    const QString kept = QStringLiteral("+Equal(+Literal x, +Value 4)");
    problem.SetResultTree(TreeText::Read(kept, nullptr), true);
    // Kept to check later that this very tree comes back, not one with equal text.
    Node_Object *const keptTree = problem.ResultTree();
    const QString made = QStringLiteral("+Equal(+Literal x, +Value 5)");
    {
        // Here the keeper takes the state and sets the result aside; the end of the block puts
        // them back unless Release was called.
        StepStateKeeper keeper(problem, copyForRun ? StepStateKeeper::ResultForRun::Copy
                                                   : StepStateKeeper::ResultForRun::None);
        // In both modes the run must not get hold of the kept tree itself, because a run is free
        // to replace or delete its result.
        QVERIFY(problem.ResultTree() != keptTree);
        QCOMPARE(problem.ResultTree() ? TreeText::Write(problem.ResultTree()) : QString(),
                 copyForRun ? kept : QString());
        // Apart from the result, the run starts from the state as it stands: the counter is still
        // 2.
        QCOMPARE(problem.CheckCounter(), 2);
        // A fresh state taken over clears the expansion phase with the rest.
        problem.CopyStepState(Data(nullptr));
        problem.ReportMessage(20);
        problem.ChooseVariable(0);
        problem.LeaveCheck();
        problem.MarkCheckDone();
        problem.MarkFactored();
        problem.SetSolveFor(QStringLiteral("y"));
        problem.SetVariableName(QStringLiteral("t"), 1);
        // Three more counts on top of the copied fresh state, so the counter differs from the 2
        // that must return.
        for (int count = 0; count < 3; ++count)
            problem.CountCheck();
        problem.SetResultTree(TreeText::Read(made, nullptr), true);
        // Release has to come before the block ends, since the destructor does the restoring.
        if (release)
            keeper.Release();
    }
    // After a release the run's state stands, its message 20 and its tree included. The kept tree
    // is no longer the problem's, so keptTree is not used on this path.
    if (release) {
        QCOMPARE(problem.PendingMessage(), 20);
        QCOMPARE(problem.SolveFor(), QStringLiteral("y"));
        QVERIFY(problem.CheckDone() && problem.Factored() && !problem.CheckMode());
        QCOMPARE(TreeText::Write(problem.ResultTree()), made);
        return;
    }
    QCOMPARE(problem.PendingMessage(), 19);
    QCOMPARE(problem.ChosenVariable(), 1);
    QVERIFY(problem.CheckMode() && problem.ExpansionStarted());
    QVERIFY(!problem.CheckDone() && !problem.Factored());
    QCOMPARE(problem.SolveFor(), QStringLiteral("x,y"));
    QCOMPARE(problem.VariableName1(), QStringLiteral("y"));
    QCOMPARE(problem.CheckCounter(), 2);
    // Pointer and text together show that the original tree returned and was not altered
    // meanwhile.
    QCOMPARE(problem.ResultTree(), keptTree);
    QCOMPARE(TreeText::Write(problem.ResultTree()), kept);
}

// A run that keeps only the result tree starts without it and leaves the
// rest of what it did; the tree it made goes.
void ProblemModelTest::resultTreeKeeperLeavesTheRestOfTheRun()
{
    FakePage page;
    Data &problem = *page.data;
    const QString kept = QStringLiteral("+Equal(+Literal x, +Value 4)");
    problem.SetResultTree(TreeText::Read(kept, nullptr), true);
    Node_Object *const keptTree = problem.ResultTree();
    {
        // Narrower than the StepStateKeeper: the result tree is set aside, while message and check
        // mode stay open to the run.
        ResultTreeKeeper keeper(problem);
        QVERIFY(!problem.ResultTree());
        problem.ReportMessage(20);
        problem.EnterCheck();
        problem.SetResultTree(
            TreeText::Read(QStringLiteral("+Equal(+Literal x, +Value 5)"), nullptr), true);
    }
    // The tree with 5 that the run made is replaced by the kept one with 4, but message 20 and
    // check mode remain.
    QCOMPARE(problem.ResultTree(), keptTree);
    QCOMPARE(TreeText::Write(problem.ResultTree()), kept);
    QCOMPARE(problem.PendingMessage(), 20);
    QVERIFY(problem.CheckMode());
}

// A release must not bring the old result back even when the run made none; the second row then
// expects no result at all.
void ProblemModelTest::releasedResultTreeKeeperLeavesTheRunsTree_data()
{
    QTest::addColumn<bool>("runMakesResult");
    // clang-format off
    QTest::newRow("the run made a result") << true;
    QTest::newRow("the run made none")     << false;
    // clang-format on
}

// A graphing step that makes a line leaves the solution behind: the kept
// result goes, what the run left stays.
void ProblemModelTest::releasedResultTreeKeeperLeavesTheRunsTree()
{
    QFETCH(bool, runMakesResult);
    FakePage page;
    Data &problem = *page.data;
    problem.SetResultTree(TreeText::Read(QStringLiteral("+Equal(+Literal x, +Value 4)"), nullptr),
                          true);
    const QString made = QStringLiteral("+Equal(+Literal x, +Value 5)");
    {
        ResultTreeKeeper keeper(problem);
        if (runMakesResult)
            problem.SetResultTree(TreeText::Read(made, nullptr), true);
        // Gives up the kept tree: at the end of the block the problem holds what the run left, a
        // tree or null.
        keeper.Release();
    }
    if (runMakesResult)
        QCOMPARE(TreeText::Write(problem.ResultTree()), made);
    else
        QVERIFY(!problem.ResultTree());
}

// The four rows combine a result before the run with one made by it. In each of them the problem
// must end with the result it had, which may be none.
void ProblemModelTest::sideRunKeeperResetsTheStateAndKeepsTheResult_data()
{
    QTest::addColumn<bool>("hadResult");
    QTest::addColumn<bool>("runMakesResult");
    // clang-format off
    QTest::newRow("a result, the run makes another") << true  << true;
    QTest::newRow("a result, the run makes none")    << true  << false;
    QTest::newRow("no result, the run makes one")    << false << true;
    QTest::newRow("no result, the run makes none")   << false << false;
    // clang-format on
}

// A solving run on the side sees the problem's result; when it ends, the
// result it made goes, the step state is reset as after a pass, and what a
// reset leaves (the solve-for variable) stays as the run left it.
void ProblemModelTest::sideRunKeeperResetsTheStateAndKeepsTheResult()
{
    QFETCH(bool, hadResult);
    QFETCH(bool, runMakesResult);
    FakePage page;
    Data &problem = *page.data;
    const QString kept = QStringLiteral("+Equal(+Literal x, +Value 4)");
    if (hadResult)
        problem.SetResultTree(TreeText::Read(kept, nullptr), true);
    // Null in the rows without a result, so the same pointer comparisons serve for all four rows.
    Node_Object *const keptTree = problem.ResultTree();
    problem.ReportMessage(19);
    problem.SetSolveFor(QStringLiteral("x"));
    {
        SideRunKeeper keeper(problem);
        // In contrast to the ResultTreeKeeper, the run sees the kept tree itself and not an empty
        // place.
        QCOMPARE(problem.ResultTree(), keptTree);
        problem.EnterCheck();
        problem.ReportMessage(20);
        problem.AnchorExplanation(3);
        problem.SetSolveFor(QStringLiteral("y"));
        if (runMakesResult) {
            // The run's own tree: no pointer of the kept one.
            problem.SetResultTree(
                TreeText::Read(QStringLiteral("+Equal(+Literal y, +Value 5)"), nullptr), false);
        }
    }
    QCOMPARE(problem.ResultTree(), keptTree);
    if (hadResult)
        QCOMPARE(TreeText::Write(problem.ResultTree()), kept);
    // The state is reset, not restored: the message becomes -1 and not the 19 reported before the
    // run.
    QVERIFY(!problem.CheckMode());
    QCOMPARE(problem.PendingMessage(), -1);
    QCOMPARE(problem.ExplanationAnchor(), -1);
    // A partial reset does not touch the solve-for variable, and this keeper does not save it, so
    // the run's "y" stays.
    QCOMPARE(problem.SolveFor(), QStringLiteral("y"));
}

// A run whose report reads the kept value puts it back early; the keeper
// still puts it back when it goes, unless released.
void ProblemModelTest::stepFieldKeeperRestoresBeforeItGoes()
{
    FakePage page;
    Data &problem = *page.data;
    problem.ReportMessage(19);
    {
        // The second argument is the value the field takes for the run; the 19 is held by the
        // keeper.
        StepFieldKeeper pending(problem.PendingMessageField(), -1);
        QCOMPARE(problem.PendingMessage(), -1);
        pending.Restore();
        QCOMPARE(problem.PendingMessage(), 19);
        // Changed again after the early restore. The end of the block must still bring back 19, so
        // Restore does not end the keeper's duty.
        problem.ReportMessage(20);
    }
    QCOMPARE(problem.PendingMessage(), 19);
    {
        StepFieldKeeper pending(problem.PendingMessageField(), -1);
        problem.ReportMessage(21);
        // Release does end it, and the 21 from the run stays.
        pending.Release();
    }
    QCOMPARE(problem.PendingMessage(), 21);
}

// The column during tells whether the field is cleared for the run or left as found. In the last
// row the run's LeaveCheck is what remains, so check mode ends off.
void ProblemModelTest::stepFieldKeeperPutsItsFieldBack_data()
{
    QTest::addColumn<bool>("during");
    QTest::addColumn<bool>("release");
    QTest::addColumn<bool>("checkModeAfter");
    // clang-format off
    QTest::newRow("kept as found")          << false << false << true;
    QTest::newRow("cleared for the run")    << true  << false << true;
    QTest::newRow("the run's value stays")  << true  << true  << false;
    // clang-format on
}

// A field set aside for a run comes back as it was, and only that field;
// after Release what the run left stays.
void ProblemModelTest::stepFieldKeeperPutsItsFieldBack()
{
    QFETCH(bool, during);
    QFETCH(bool, release);
    QFETCH(bool, checkModeAfter);
    FakePage page;
    Data &problem = *page.data;
    problem.EnterCheck();
    problem.ReportMessage(19);
    {
        // The optional lets the two ways of constructing the keeper share one block; it is
        // destroyed, and the field restored, where that block ends.
        std::optional<StepFieldKeeper<bool>> checking;
        if (during)
            checking.emplace(problem.CheckModeField(), false);
        else
            checking.emplace(problem.CheckModeField());
        QCOMPARE(problem.CheckMode(), !during);
        // Kept gives the value found at construction, which is true in all rows, even where the
        // field itself was set to false.
        QVERIFY(checking->Kept());
        problem.LeaveCheck();
        problem.ReportMessage(20);
        if (release)
            checking->Release();
    }
    QCOMPARE(problem.CheckMode(), checkModeAfter);
    // The message was not given to the keeper, so the run's 20 stays.
    QCOMPARE(problem.PendingMessage(), 20);
}

// The rows differ in whether the result tree is one of the kept parts, which decides whose tree is
// there at the end.
void ProblemModelTest::stepFieldsKeeperPutsEachPartBack_data()
{
    QTest::addColumn<bool>("withResult");
    // clang-format off
    QTest::newRow("fields and the result tree") << true;
    QTest::newRow("fields alone")               << false;
    // clang-format on
}

// A keeper of several parts holds each for the run as its own keeper would
// (a field as found or with the value given, the result tree set aside) and
// puts back each of them, and only them.
void ProblemModelTest::stepFieldsKeeperPutsEachPartBack()
{
    QFETCH(bool, withResult);
    FakePage page;
    Data &problem = *page.data;
    problem.EnterCheck();
    problem.ReportMessage(19);
    problem.SetSolveFor(QStringLiteral("x"));
    problem.SetVariableName(QStringLiteral("y"), 1);
    const QString kept = QStringLiteral("+Equal(+Literal x, +Value 4)");
    problem.SetResultTree(TreeText::Read(kept, nullptr), true);
    Node_Object *const keptTree = problem.ResultTree();
    const QString made = QStringLiteral("+Equal(+Literal x, +Value 5)");
    // The same run serves both keepers. It checks what the run gets to see, then changes the kept
    // parts, and also the message, which no keeper here holds.
    auto run = [&]() {
        QCOMPARE(problem.SolveFor(), QStringLiteral("x"));
        QVERIFY(!problem.CheckMode());
        QCOMPARE(problem.RunVisibilityLevel(), 2);
        problem.SetSolveFor(QStringLiteral("t"));
        problem.EnterCheck();
        problem.SetVariableName(QStringLiteral("u"), 1);
        problem.ReportMessage(20);
        problem.SetResultTree(TreeText::Read(made, nullptr), true);
    };
    if (withResult) {
        // A plain field keeps its value for the run, During gives it another one until the end,
        // and the result tree is set aside. The number and kind of parts may vary from call to
        // call.
        StepFieldsKeeper keeper(problem.ResultTreeField(), problem.SolveForField(),
                                problem.CheckModeField().During(false),
                                problem.RunVisibilityLevelField().During(2),
                                problem.VariableName1Field());
        QVERIFY(!problem.ResultTree());
        run();
    } else {
        StepFieldsKeeper keeper(problem.SolveForField(), problem.CheckModeField().During(false),
                                problem.RunVisibilityLevelField().During(2),
                                problem.VariableName1Field());
        // Without the result tree among the parts, the problem keeps its own tree when the run
        // starts.
        QCOMPARE(problem.ResultTree(), keptTree);
        // The tree stays the problem's: the run's replaces it.
        run();
    }
    QCOMPARE(problem.SolveFor(), QStringLiteral("x"));
    QVERIFY(problem.CheckMode());
    // The field returns to the -1 it had on an untouched problem, not to the 2 set for the run.
    QCOMPARE(problem.RunVisibilityLevel(), -1);
    QCOMPARE(problem.VariableName1(), QStringLiteral("y"));
    QCOMPARE(problem.PendingMessage(), 20);
    if (withResult)
        QCOMPARE(problem.ResultTree(), keptTree);
    // With the tree among the parts the kept one is back; otherwise the one the run made has
    // replaced it.
    QCOMPARE(TreeText::Write(problem.ResultTree()), withResult ? kept : made);
}

// The guard must give back the flag as found, not simply clear it: a page that was busy before has
// to stay busy, or an inner guard would end the busy time of an outer one.
void ProblemModelTest::busyGuardGivesBackTheFlagItFound_data()
{
    // clang-format off
    QTest::addColumn<int>("busyBefore");
    QTest::addColumn<bool>("raise");
    QTest::newRow("idle page, raised") << 0 << true;
    QTest::newRow("busy page, raised") << 1 << true;
    QTest::newRow("idle page, lowered inside") << 0 << false;
    QTest::newRow("busy page, lowered inside") << 1 << false;
    // clang-format on
}

void ProblemModelTest::busyGuardGivesBackTheFlagItFound()
{
    QFETCH(int, busyBefore);
    QFETCH(bool, raise);
    FakePage page;
    page.busy = busyBefore;
    {
        // With raise the page must be busy at once. Without it the test flips the flag itself, 0
        // to busy and 1 to idle, and the guard has to undo either change.
        BusyGuard guard(*page.data, raise);
        if (raise)
            QVERIFY(page.data->IsPaperBusy());
        else
            page.data->SetPaperBusy(!busyBefore);
    }
    QCOMPARE(page.busy, busyBefore);
    // Given back early, the flag stays as given back.
    {
        BusyGuard guard(*page.data, true);
        // The flag is given back here, and the end of the block, where the guard goes, must not
        // change it again.
        guard.Restore();
        QCOMPARE(page.busy, busyBefore);
    }
    QCOMPARE(page.busy, busyBefore);
}

// Generates main for this test program. The moc include after it is needed because the Q_OBJECT
// class stands in this source file.
QTEST_MAIN(ProblemModelTest)
#include "tst_problemmodel.moc"
