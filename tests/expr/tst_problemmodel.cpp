// The problem model as the step engine uses it: messages, the step state and its reset, variable names, new lines.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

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
};

void ProblemModelTest::overflowIsShownOnceThenNothing()
{
    FakePage page;
    TestSupport::MessageBoxRecorder boxes;
    page.data->PostMessage(kNumericOverflow);
    page.data->PostMessage(kDivisionByZero);
    QCOMPARE(boxes.texts(), QStringList{MessageText(kNumericOverflow)});
    QVERIFY(page.data->messagesSuppressed);
    page.data->ResetState(false);
    page.data->PostMessage(kDivisionByZero);
    QCOMPARE(boxes.texts().size(), 2);
}

void ProblemModelTest::overflowOnABusyPageSuppressesNothing()
{
    FakePage page;
    TestSupport::MessageBoxRecorder boxes;
    page.busy = 1;
    QVERIFY(page.data->IsPaperBusy());
    page.data->PostMessage(kNumericOverflow);
    QVERIFY(!page.data->messagesSuppressed);
    page.busy = 0;
    page.data->PostMessage(kDivisionByZero);
    QCOMPARE(boxes.texts(), QStringList{MessageText(kDivisionByZero)});
}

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

void ProblemModelTest::resetForgetsTheStepState_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("step state") << false;
    QTest::newRow("with modes and names") << true;
}

void ProblemModelTest::resetForgetsTheStepState()
{
    QFETCH(bool, full);
    Data problem(nullptr);
    problem.pendingMessage = 43;
    problem.explanationAnchor = 2;
    problem.chosenVariable = 1;
    problem.checkMode = problem.checkDone = problem.expansionStarted = problem.expansionDone = true;
    problem.messagesSuppressed = problem.noSumFactoring = true;
    problem.graphMode = problem.lcmMode = true;
    problem.realArithmetic = true;
    problem.visibilityLevel = 3;
    problem.SetSolveFor(QStringLiteral("x,y"));
    problem.SetVariableName(QStringLiteral("y"), 1);
    auto line = TreeText::Line(QStringLiteral("+Equal(+Literal x, +Value 2)"));
    Node_Object *result = line->root->CloneSubtree();
    problem.SetResultTree(result, true);

    problem.ResetState(full);
    QCOMPARE(problem.pendingMessage, -1);
    QCOMPARE(problem.explanationAnchor, -1);
    QCOMPARE(problem.chosenVariable, -1);
    QVERIFY(!problem.checkMode && !problem.checkDone);
    QVERIFY(!problem.expansionStarted && !problem.expansionDone);
    QVERIFY(!problem.messagesSuppressed && !problem.noSumFactoring);
    QVERIFY(!problem.resultTree);
    QCOMPARE(problem.graphMode, !full);
    QCOMPARE(problem.SolveFor().isEmpty(), full);
    QCOMPARE(problem.variableName1.isEmpty(), full);
    // Settings are no step state.
    QVERIFY(problem.realArithmetic);
    QCOMPARE(problem.visibilityLevel, 3);
    // The dropped result tree stays the caller's.
    Node_Object::DeleteSubtree(result);
}

void ProblemModelTest::secondVariableNameTakesAnyOtherWhich()
{
    Data problem(nullptr);
    problem.SetVariableName(QStringLiteral("x"), 2);
    QCOMPARE(problem.variableName2, QStringLiteral("x"));
    problem.SetVariableName(QStringLiteral("t"), 0);
    QCOMPARE(problem.variableName2, QStringLiteral("t"));
    QVERIFY(problem.variableName1.isEmpty());
}

void ProblemModelTest::intervalNotationNeedsThePackage()
{
    Data problem(nullptr);
    problem.intervalNotation = true;
    PackageValues().remove(QStringLiteral("settings/inequality"));
    QVERIFY(!problem.UsesIntervalNotation());
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    QVERIFY(problem.UsesIntervalNotation());
    problem.intervalNotation = false;
    QVERIFY(!problem.UsesIntervalNotation());
}

void ProblemModelTest::newLineCopiesTheTreeWithoutAppending()
{
    Data problem(nullptr);
    QVERIFY(!problem.NewLine(0, 0));
    const QString text = QStringLiteral("+Plus(+Literal x, +Value 0.5)");
    problem.AppendLine(TreeText::Line(text).release(), true);
    std::unique_ptr<Tree_Object> copy(problem.NewLine(0, 0));
    QVERIFY(copy);
    QCOMPARE(TreeText::Write(copy->root), text);
    QVERIFY(copy->root != problem.FirstLine()->root);
    QVERIFY(TreeText::OwnedBy(copy->root, copy.get()));
    QCOMPARE(problem.LastIndex(), 0);
}

QTEST_MAIN(ProblemModelTest)
#include "tst_problemmodel.moc"
