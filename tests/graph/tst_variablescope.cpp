// The variable scope around graphing work, and a graph pass through its problem's graphing step.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphStepRunner.h"
#include "graph/VariableScope.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/TreeText.h"

#include <QtTest>

// Checks that a VariableScope built on a StepContext writes the names it holds back to the problem
// when it is destroyed, and that a pass leaves a waiting line alone. The scope tests share one
// shape: the Data and the context outlive an inner block that holds the scope, and the names are
// compared after that block, because the destructor does the writing. The remaining test calls
// RunStepPass directly and then looks at the context, the tree and the problem.
class VariableScopeTest : public QObject
{
    Q_OBJECT

private slots:
    void namesChangedBehindTheScopeComeBack();
    void namesGivenToTheScopeSurvive();
    void clearedNamesLeaveTheProblemWithout();
    void graphPassOnALineWaitingForItsCheckChangesNothing();
};

void VariableScopeTest::namesChangedBehindTheScopeComeBack()
{
    Data problem(nullptr);
    problem.SetVariableName(QStringLiteral("y"), 1);
    problem.SetVariableName(QStringLiteral("x"), 2);
    StepContext context(&problem, true, false, &RunStepPass);
    {
        VariableScope scope(&context);
        QVERIFY(scope.simplifier);
        QCOMPARE(scope.vertical, QStringLiteral("y"));
        QCOMPARE(scope.horizontal, QStringLiteral("x"));
        // These names go to the problem directly and the scope is not told. It still holds y and
        // x, so its end overwrites a and b.
        problem.SetVariableName(QStringLiteral("a"), 1);
        problem.SetVariableName(QStringLiteral("b"), 2);
    }
    QCOMPARE(problem.VariableName1(), QStringLiteral("y"));
    QCOMPARE(problem.VariableName2(), QStringLiteral("x"));
}

void VariableScopeTest::namesGivenToTheScopeSurvive()
{
    Data problem(nullptr);
    StepContext context(&problem, true, false, &RunStepPass);
    {
        VariableScope scope(&context);
        scope.vertical = QStringLiteral("v");
        scope.horizontal = QStringLiteral("t");
    }
    QCOMPARE(problem.VariableName1(), QStringLiteral("v"));
    QCOMPARE(problem.VariableName2(), QStringLiteral("t"));
}

void VariableScopeTest::clearedNamesLeaveTheProblemWithout()
{
    Data problem(nullptr);
    problem.SetVariableName(QStringLiteral("y"), 1);
    problem.SetVariableName(QStringLiteral("x"), 2);
    StepContext context(&problem, true, false, &RunStepPass);
    {
        VariableScope scope(&context);
        scope.ClearSavedNames();
    }
    // The problem had y and x before the scope began, so an empty name here cannot come from a
    // problem that was never given one.
    QVERIFY(problem.VariableName1().isEmpty());
    QVERIFY(problem.VariableName2().isEmpty());
}

void VariableScopeTest::graphPassOnALineWaitingForItsCheckChangesNothing()
{
    GraphStepRunner graphing;
    Data problem(nullptr);
    // The problem keeps a pointer to the runner, which is declared first and so outlives it.
    problem.graphing = &graphing;
    problem.EnterCheck();
    problem.ChooseVariable(1);
    const QString text = QStringLiteral("+LessThan(+Literal x, +Value 2)");
    auto line = TreeText::Line(text);
    StepContext context(&problem, true, false, &RunStepPass);
    // The returned root is stored back so that the text comparison reads the tree the pass handed
    // over.
    line->root = RunStepPass(context, line->root);
    QVERIFY(!context.changed);
    QCOMPARE(TreeText::Write(line->root), text);
    QVERIFY(problem.CheckMode());
    QCOMPARE(problem.ChosenVariable(), 1);
}

QTEST_MAIN(VariableScopeTest)
#include "tst_variablescope.moc"
