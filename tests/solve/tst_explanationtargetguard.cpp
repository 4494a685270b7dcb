// The explanation anchor guard puts the problem's anchor back however the guarded work moved it.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"
#include "solve/NodeTests.h"
#include "solve/StepPass.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

// Checks that the anchor of a problem survives a guarded stretch of work. A guard keeps the anchor
// it finds through the context and writes it back when destroyed, so the first two tests move the
// anchor in between and read it once the guard is gone. The last test makes no guard itself: it
// calls two solved-form tests and expects the anchor unmoved.
class ExplanationTargetGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void restoresOnTheStack();
    void restoresOnTheHeap();
    void toleratesNoProblem();
    void solvedFormTestsLeaveTheAnchor();
};

void ExplanationTargetGuardTest::restoresOnTheStack()
{
    Data problem(nullptr);
    problem.AnchorExplanation(3);
    StepContext context(&problem, false, false, &RunStepPass);
    {
        ExplanationTargetGuard guard(&context);
        problem.AnchorExplanation(7);
    }
    QCOMPARE(problem.ExplanationAnchor(), 3);
}

void ExplanationTargetGuardTest::restoresOnTheHeap()
{
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    auto guard = std::make_unique<ExplanationTargetGuard>(&context);
    problem.AnchorExplanation(2);
    guard.reset();
    // No anchor was set before the guard was made, so the initial -1 returns and not the 2.
    QCOMPARE(problem.ExplanationAnchor(), -1);
}

void ExplanationTargetGuardTest::toleratesNoProblem()
{
    StepContext context(nullptr, false, false, nullptr);
    ExplanationTargetGuard guard(&context);
    ExplanationTargetGuard none(nullptr);
    // With no problem to read, the saved value is -1.
    QCOMPARE(guard.savedAnchor, -1);
}

void ExplanationTargetGuardTest::solvedFormTestsLeaveTheAnchor()
{
    Data problem(nullptr);
    problem.AnchorExplanation(4);
    StepContext context(&problem, false, false, &RunStepPass);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node = TreeText::Read(QStringLiteral("+Equal(+Literal y, +Literal x)"), &line);
    QVERIFY(node);
    QVERIFY(IsSolvedForVariable(QStringLiteral("y"), node, &context));
    QVERIFY(LinesPassVariableTest(&context, node, QStringLiteral("x")));
    QCOMPARE(problem.ExplanationAnchor(), 4);
    // The node was never made the root of line, so the test deletes it itself.
    Node_Object::DeleteSubtree(node);
}

QTEST_MAIN(ExplanationTargetGuardTest)
#include "tst_explanationtargetguard.moc"
