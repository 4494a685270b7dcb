// Graphing a relation by solving it: the fraction of y = P/Q brought into polynomial form, and even
// roots of even powers kept.
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "graph/GraphKind.h"
#include "graph/GraphStep.h"
#include "graph/GraphStepRunner.h"
#include "graph/RationalFunctionTidy.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// A problem in graph mode that carries the graphing step.
struct GraphRun
{
    // The problem is given a pointer to this object's own runner. The runner is declared before
    // the harness, so it is built first and destroyed last, and the pointer stays valid for the
    // harness's whole life. A copied GraphRun would still point at the runner of the original.
    explicit GraphRun(const QString &text, StepHarness::Form form = StepHarness::Typed)
        : harness(text, false, 2, form)
    {
        harness.problem.EnterGraphMode();
        harness.problem.graphing = &runner;
    }

    GraphStepRunner runner;
    StepHarness harness;
};

// Puts expected text through the parser too, so that both sides of a comparison are written the
// same way and differences in typing do not count.
QString Typed(const QString &text)
{
    return ParsedText(text);
}

} // namespace

class RationalFunctionTidyTest : public QObject
{
    Q_OBJECT

private slots:
    void expandOrCombine_data();
    void expandOrCombine();
    void tidyTakesTheNumeratorFirst_data();
    void tidyTakesTheNumeratorFirst();
    void aSolvedRationalFunctionIsGraphedInStandardForm();
    void anEvenRootOfAnEvenPowerIsKeptWhileSolving();
};

void RationalFunctionTidyTest::expandOrCombine_data()
{
    // clang-format off
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("result");

    QTest::newRow("power of a sum") << "(x+1)^2" << true << "x^2+2x+1";
    QTest::newRow("bracketed power of a sum") << "((x-1)^2)" << true << "(x^2-2x+1)";
    QTest::newRow("number times a sum") << "2(x+3)" << true << "2x+6";
    // One manipulation a step: like terms wait for the next.
    QTest::newRow("sum times a sum") << "(x+1)(x-1)" << true << "x^2-x+x-1";
    // The only change here is the grouping of x*y into one factor. Multiplying it into the sum is
    // left for a further call.
    QTest::newRow("later factor bracketed") << "x*y*(x+1)" << true << "(x*y)*(x+1)";
    QTest::newRow("no bracketed factor") << "2x" << false << "2x";
    QTest::newRow("like terms") << "x+2x+1" << true << "3x+1";
    QTest::newRow("nothing to combine") << "x+1" << false << "x+1";
    QTest::newRow("a number") << "5" << false << "5";
    // A fraction at the root is left alone even though its numerator is a bracketed sum.
    QTest::newRow("a fraction") << "(x+1)/2" << false << "(x+1)/2";
    // clang-format on
}

void RationalFunctionTidyTest::expandOrCombine()
{
    QFETCH(QString, expression);
    QFETCH(bool, changed);
    QFETCH(QString, result);
    StepHarness harness(expression);
    // Transform hands back the function's own result, so the flag is checked separately from the
    // text. A function that altered the tree but reported false would fail here.
    QCOMPARE(harness.Transform([](StepContext &context, Node_Object *&root) {
        return ExpandOrCombine(root, context);
    }),
             changed);
    QCOMPARE(harness.Line(), Typed(result));
    // -1 means that no message is waiting: the expansion must not leave one behind for the user.
    QCOMPARE(harness.problem.PendingMessage(), -1);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void RationalFunctionTidyTest::tidyTakesTheNumeratorFirst_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("result");

    // Both parts are powers of a sum, yet one call expands only the numerator.
    QTest::newRow("numerator") << "y=(x+1)^2/(x-1)^2" << true << "y=(x^2+2x+1)/(x-1)^2";
    // The numerator x+1 needs no work, so the denominator gets its turn. 2x and -x stay
    // uncombined, as that is another manipulation.
    QTest::newRow("denominator") << "y=(x+1)/((x-1)(x+2))" << true << "y=(x+1)/(x^2+2x-x-2)";
    QTest::newRow("standard already") << "y=(x+1)/(x-1)" << false << "y=(x+1)/(x-1)";
    QTest::newRow("no fraction") << "y=(x+1)^2" << false << "y=(x+1)^2";
    // The numerator could be expanded, but without an equation around the fraction nothing is
    // touched.
    QTest::newRow("no relation") << "(x+1)^2/x" << false << "(x+1)^2/x";
    // clang-format on
}

void RationalFunctionTidyTest::tidyTakesTheNumeratorFirst()
{
    QFETCH(QString, relation);
    QFETCH(bool, changed);
    QFETCH(QString, result);
    StepHarness harness(relation);
    QCOMPARE(harness.Transform([](StepContext &context, Node_Object *&root) {
        return TidyRationalFunction(context, root);
    }),
             changed);
    QCOMPARE(harness.Line(), Typed(result));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void RationalFunctionTidyTest::aSolvedRationalFunctionIsGraphedInStandardForm()
{
    GraphRun run(QStringLiteral("y=(x+1)^2/(x-1)"));
    run.harness.Run();
    QCOMPARE(run.harness.Line(), Typed(QStringLiteral("y=(x^2+2x+1)/(x-1)")));
    // In standard form the graphing process has nothing left to do.
    QVERIFY(!run.harness.Step());
    QCOMPARE(run.harness.problem.PendingMessage(), -1);
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    Data &problem = run.harness.problem;
    QVERIFY(IsStandardRationalFunction(problem.LastLine()->root));
    StepContext context(&problem, true, false, &RunStepPass);
    VariableScope scope(&context);
    // Starts at a value that is no expected kind, so the comparison below passes only if
    // ClassifyGraphKind really wrote its result.
    int kind = -1;
    QVERIFY(ClassifyGraphKind(scope, problem.LastLine()->root, kind));
    QCOMPARE(kind, int(GraphKind::RationalFunction));
}

void RationalFunctionTidyTest::anEvenRootOfAnEvenPowerIsKeptWhileSolving()
{
    // The equation y + 1 = root of x^2 is given as a tree, which fixes the index 2 as a node of
    // its own.
    GraphRun run(QStringLiteral("+Equal(+Plus(+Literal y, +Value 1), "
                                "+Root/hidden(+Power(+Literal x, +Value 2), +Value 2))"),
                 StepHarness::Tree);
    run.harness.Run();
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    // At least one line must have been added; otherwise the counts below would only describe the
    // equation as given.
    QVERIFY(run.harness.problem.LastIndex() > 0);
    // The root has to survive solving for y, with no absolute value in its place: x^2 under an
    // even root must not turn into |x|.
    QCOMPARE(Node_Object::CountType(run.harness.problem.LastLine()->root, NodeType::Root), 1);
    QCOMPARE(Node_Object::CountType(run.harness.problem.LastLine()->root, NodeType::Abs), 0);
}

QTEST_MAIN(RationalFunctionTidyTest)
#include "tst_rationalfunctiontidy.moc"
