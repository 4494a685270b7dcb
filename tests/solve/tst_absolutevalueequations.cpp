// Equations with an absolute value: the absolute value alone on the left, its two cases, the
// answers that no number or only zero gives, and the check of candidates.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/EquationStages.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/IntervalSamples.h"
#include "support/StepHarness.h"

#include <QtTest>

#include <memory>

namespace {

const QString kX = QStringLiteral("x");

std::unique_ptr<StepHarness> Solving(const QString &text)
{
    auto harness = std::make_unique<StepHarness>(text);
    harness->problem.SetSolveFor(kX);
    return harness;
}

} // namespace

class AbsoluteValueEquationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void solvesToTheAnswer_data();
    void solvesToTheAnswer();
    void stages_data();
    void stages();
    void singleAbsoluteValueEquation_data();
    void singleAbsoluteValueEquation();
    void failedCaseIsCheckedAway();
};

void AbsoluteValueEquationsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void AbsoluteValueEquationsTest::solvesToTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::newRow("|x|=5: two cases") << "|x|=5" << "x ∈ {5, -5}";
    QTest::newRow("5=|x| is switched first") << "5=|x|" << "x ∈ {5, -5}";
    QTest::newRow("|x|+2=7: the 2 moves first") << "|x|+2=7" << "x ∈ {5, -5}";
    QTest::newRow("|x-1|=-3: no number") << "|x-1|=-3" << "x ∈ ∅";
    QTest::newRow("|2x+1|=0: one case") << "|2x+1|=0" << "x = -1/2";
    // Regression: x·|x| = 4 was refused: the factor x beside the bars holds
    // the variable, and no coefficient was divided out. Against a number
    // other than 0 it is divided out, |x| = 4/x, and the cases are checked.
    QTest::newRow("regression: x|x|=4") << "x*|x|=4" << "x = 2";
    QTest::newRow("|x|x=4: the bars first") << "|x|*x=4" << "x = 2";
    QTest::newRow("x|x|=-4") << "x*|x|=-4" << "x = -2";
    QTest::newRow("2x|x|=18") << "2x*|x|=18" << "x = 3";
    QTest::newRow("x|x|=0: the zero product") << "x*|x|=0" << "x = 0";
    // clang-format on
}

// Every step an equality, and the answer holds exactly where the equation
// does at the sample points.
void AbsoluteValueEquationsTest::solvesToTheAnswer()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    auto harness = Solving(problem);
    harness->RunToAnswer();
    const Node_Object *last = harness->problem.LastLine()->root;
    QCOMPARE(AnswerText::Write(last), answer);
    QCOMPARE(IntervalSamples::Failures(harness->problem.FirstLine()->root, last, kX)
                 .join(QLatin1Char('\n')),
             QString());
    QCOMPARE(harness->Faults(), QString());
}

void AbsoluteValueEquationsTest::stages_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("rule");
    QTest::newRow("|x|=5 split") << "|x|=5" << "x = 5; -(x) = 5" << "AbsoluteValueCases";
    QTest::newRow("|x|=|x-2|: four cases")
        << "|x|=|x-2|" << "x = x - 2; -(x) = x - 2" << "AbsoluteValueCases";
    QTest::newRow("-|x|=5: no number") << "-|x|=5" << "x ∈ ∅" << "AbsoluteValueNoSolution";
    // clang-format on
}

void AbsoluteValueEquationsTest::stages()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(QString, rule);
    auto harness = Solving(relation);
    StepContext context(&harness->problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Tree_Object *line = harness->problem.LastLine();
    Node_Object *root = line->root;
    const RuleOutcome outcome = SolveAbsoluteValue(scope, root, kX);
    QVERIFY(outcome.changed);
    QCOMPARE(AnswerText::Write(line->root), result);
    QCOMPARE(harness->Rules(), QStringList{rule});
    QCOMPARE(harness->Faults(), QString());
}

void AbsoluteValueEquationsTest::singleAbsoluteValueEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("single");
    QTest::newRow("|x-1|=2x: x outside the bars") << "|x-1|=2x" << true;
    QTest::newRow("|x|=5: only inside") << "|x|=5" << false;
    QTest::newRow("|x|=|x-2|: two") << "|x|=|x-2|" << false;
    QTest::newRow("|x|<x: an inequality") << "|x|<x" << false;
    // Regression: two bars were never checked, so a case that fails stayed.
    QTest::newRow("regression: |1|-|x|=2x: a bar of a number beside")
        << "|1|-|x|=2x" << true;
    QTest::newRow("regression: |x|+|x|=x-1: x outside two bars") << "|x|+|x|=x-1" << true;
    // clang-format on
}

void AbsoluteValueEquationsTest::singleAbsoluteValueEquation()
{
    QFETCH(QString, problem);
    QFETCH(bool, single);
    auto harness = Solving(problem);
    StepContext context(&harness->problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    QCOMPARE(IsSingleAbsEquation(scope), single);
}

// |x - 1| = -2x: the case x - 1 = -2x gives 1/3, which fails the equation;
// the solver's own check takes it out and leaves x = -1.
void AbsoluteValueEquationsTest::failedCaseIsCheckedAway()
{
    auto harness = Solving(QStringLiteral("|x-1|=-2x"));
    harness->RunToAnswer();
    const Node_Object *last = harness->problem.LastLine()->root;
    QCOMPARE(AnswerText::Write(last), QStringLiteral("x = -1"));
    QCOMPARE(IntervalSamples::Failures(harness->problem.FirstLine()->root, last, kX)
                 .join(QLatin1Char('\n')),
             QString());
    QCOMPARE(harness->Faults(), QString());
}

QTEST_MAIN(AbsoluteValueEquationsTest)
#include "tst_absolutevalueequations.moc"
