// The solve step: dispatch and refusals, the solution-set statements, and the equation stage
// machine.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/SolveEquation.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/StepPass.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <memory>

namespace {

// A tree text as the printer writes the tree read from it (set symbols
// print as their glyphs).
QString Written(const QString &text)
{
    return TreeText::Write(TreeText::Line(text)->root);
}

// A harness on text: parser input, or a tree text when it starts with a
// sign (for node types the parser does not read yet, such as functions).
std::unique_ptr<StepHarness> HarnessOn(const QString &text)
{
    if (!text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-')))
        return std::make_unique<StepHarness>(text);
    auto harness = std::make_unique<StepHarness>(QStringLiteral("0"));
    Tree_Object *line = harness->problem.LastLine();
    Node_Object::DeleteSubtree(line->root);
    line->root = TreeText::Read(text, line);
    return harness;
}

const QString kSinOfX = QStringLiteral("+Trig sin(+Literal x)");

const QString kReals = QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal real)");
const QString kEmpty = QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal null)");

} // namespace

class SolveStepTest : public QObject
{
    Q_OBJECT

private slots:
    void statements_data();
    void statements();
    void rootLinesBecomeOneSet_data();
    void rootLinesBecomeOneSet();
    void refusals_data();
    void refusals();
    void severalNamesChecks_data();
    void severalNamesChecks();
    void outcomeSaysWhatThePassFlagSays_data();
    void outcomeSaysWhatThePassFlagSays();

    void stageMachineEndsAfterCycleWithoutChange();
    void solutionStatementRunsNoStage();
    void stageLimitMarksDone();
    void finishedRelationIsLeftAlone();
    void relationPredicates_data();
    void relationPredicates();
};

void SolveStepTest::statements_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("statement");

    QTest::newRow("0 = 0: every real number") << "0=0" << kReals;
    QTest::newRow("3 = 5: no solution") << "3=5" << kEmpty;
    QTest::newRow("3 = 7: no solution") << "3=7" << kEmpty;
    // clang-format on
}

// A relation without the variable ends in a statement about every number;
// the statement is the result kept for the check, and check mode is on.
void SolveStepTest::statements()
{
    QFETCH(QString, problem);
    QFETCH(QString, statement);
    StepHarness harness(problem);
    harness.problem.SetSolveFor(QStringLiteral("x"));

    QVERIFY(harness.Step());
    QCOMPARE(harness.Line(), Written(statement));
    QCOMPARE(harness.Rules(), QStringList{"SolutionSet"});
    QVERIFY(harness.problem.CheckMode());
    QVERIFY(harness.problem.ResultTree());
    QCOMPARE(TreeText::Write(harness.problem.ResultTree()), Written(statement));
    QVERIFY(harness.problem.LastLine()->stepLevel >= 4);
    const auto *step = Explanation::Of(harness.problem.LastLine(), 0);
    QVERIFY(step->html.contains("This is the solution set"));
    QCOMPARE(harness.Faults(), QString());
}

void SolveStepTest::rootLinesBecomeOneSet_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("roots");
    QTest::addColumn<QString>("statement");

    QTest::newRow("two roots") << "x^2+x-6=0" << "x=2,x=-3"
                               << "+Multiply(+Literal x, +Literal belongsto, "
                                  "+Parenthesis/2(+Multiply(+Value 2, +Literal comma, -Value 3)))";
    QTest::newRow("a repeated root is one value")
        << "x^2-4x+4=0" << "x=2,x=2" << "+Equal(+Literal x, +Value 2)";
    // clang-format on
}

// The root lines that solving left as a system become one statement.
void SolveStepTest::rootLinesBecomeOneSet()
{
    QFETCH(QString, problem);
    QFETCH(QString, roots);
    QFETCH(QString, statement);
    StepHarness harness(problem);
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.AppendLine(roots);
    QCOMPARE(
        SubstitutionFailures(harness.problem.FirstLine()->root, harness.problem.LastLine()->root),
        QStringList());

    QVERIFY(harness.Step());
    QCOMPARE(harness.Line(), statement);
    QCOMPARE(harness.Rules(), QStringList{"SolutionSet"});
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(harness.Faults(), QString());
}

void SolveStepTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("message");

    QTest::newRow("variable inside a function")
        << "+Equal(+Multiply(+Value 2, +Literal x), " + kSinOfX + ")" << "x"
        << int(kCannotSolveEquationType);
    QTest::newRow("inequality with the variable inside a function")
        << "+LessThan(+Multiply(+Value 2, +Literal x), " + kSinOfX + ")" << "x"
        << int(kCannotSolveInequalityType);
    QTest::newRow("no name to solve for") << "2x=4" << "" << int(kNoFurtherSolution);
    QTest::newRow("a system typed for one name")
        << "x+y=3,x-y=1" << "x" << int(kMoreEquationsThanVariables);
    QTest::newRow("several names for one relation") << "x+y=3" << "x,y" << int(kNotASystem);
    // clang-format on
}

// A refused relation keeps its line and leaves the message for the page.
void SolveStepTest::refusals()
{
    QFETCH(QString, problem);
    QFETCH(QString, names);
    QFETCH(int, message);
    const auto owned = HarnessOn(problem);
    StepHarness &harness = *owned;
    harness.problem.SetSolveFor(names);

    QVERIFY2(!harness.Step(), qPrintable(harness.Lines().join(" | ")));
    QCOMPARE(harness.problem.PendingMessage(), message);
    QVERIFY(!harness.problem.CheckMode());
    QCOMPARE(harness.Faults(), QString());
}

void SolveStepTest::severalNamesChecks_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("message");

    QTest::newRow("four equations") << "x=1,y=2,z=3,w=4" << "x,y,z,w" << int(kTooManyEquations);
    QTest::newRow("absolute value before the plain test")
        << "|x|+y=3,x^2-y=1" << "x,y" << int(kAbsoluteValueInSystem);
    QTest::newRow("a square") << "x^2+y=3,x-y=1" << "x,y" << int(kNonLinearSystem);
    QTest::newRow("equations and inequalities") << "x+y=3,x-y<1" << "x,y" << int(kMixedSystem);
    QTest::newRow("more equations than names")
        << "x+y=3,x-y=1,2x+y=4" << "x,y" << int(kMoreEquationsThanVariables);
    // clang-format on
}

void SolveStepTest::severalNamesChecks()
{
    QFETCH(QString, problem);
    QFETCH(QString, names);
    QFETCH(int, message);
    StepHarness harness(problem);
    harness.problem.SetSolveFor(names);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    bool plain = false;
    bool hasEquation = false;
    bool hasInequality = false;
    const RuleOutcome allowed = CanSolveFor(scope, harness.problem.LastLine()->root, names, plain,
                                            hasEquation, hasInequality);
    QCOMPARE(allowed.message, message);
}

void SolveStepTest::outcomeSaysWhatThePassFlagSays_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("names");

    QTest::newRow("linear") << "2x+4=10" << "x";
    QTest::newRow("linear, another letter") << "3-5y=2y+1" << "y";
    QTest::newRow("an absolute value") << "|x-1|=3" << "x";
    QTest::newRow("a value outside the domain") << "x/(x-1)=1/(x-1)" << "x";
    QTest::newRow("a zero product") << "(x-1)(x+2)=0" << "x";
    QTest::newRow("every number") << "2(x+1)=2x+2" << "x";
    QTest::newRow("no number") << "x+1=x+2" << "x";
    QTest::newRow("inequality") << "2x-1>3" << "x";
    QTest::newRow("quadratic inequality") << "x^2-4<=0" << "x";
    QTest::newRow("double inequality") << "2<3x-1<8" << "x";
    QTest::newRow("double inequality, falling") << "-3<=2-y<1" << "y";
    QTest::newRow("double inequality, variable both ends") << "x+1<2x<=6" << "x";
    QTest::newRow("double inequality, not linear") << "1<x^2<4" << "x";
    QTest::newRow("two equations") << "x+y=3,x-y=1" << "x,y";
    QTest::newRow("two equations, already solved") << "y=2,x=1" << "x,y";
    QTest::newRow("three equations") << "x+y+z=6,x-y=0,z=3" << "x,y,z";
    QTest::newRow("refused") << "2x+4=10" << "";
    // clang-format on
}

// Each solving step a pass takes on the way to the answer tells in its
// outcome whether it rewrote the line: the same as the pass's change flag,
// which the step's rewrites mark, says.
void SolveStepTest::outcomeSaysWhatThePassFlagSays()
{
    QFETCH(QString, problem);
    QFETCH(QString, names);
    constexpr int kSteps = 14;
    for (int taken = 0; taken < kSteps; ++taken) {
        StepHarness harness(problem);
        harness.problem.SetSolveFor(names);
        Data &data = harness.problem;
        bool reached = true;
        for (int step = 0; step < taken && reached; ++step) {
            reached = harness.Step();
            // A final answer is checked as the Check command starts it.
            if (!reached && data.ResultTree() && !data.CheckDone()) {
                data.EnterCheck();
                reached = harness.Step();
            }
        }
        if (!reached)
            break;
        // The pass runs the check, not the solving step, in check mode.
        if (data.CheckMode())
            continue;
        std::unique_ptr<Tree_Object> line(data.NewLine(data.LastIndex(), data.LastIndex()));
        StepContext context(&data, false, false, &RunStepPass);
        context.markerSeen = data.CheckDone();
        RuleOutcome outcome;
        {
            SolveScope scope(&context);
            outcome = SolveStep(scope, line->root);
        }
        QVERIFY2(outcome.changed == context.changed,
                 qPrintable(QStringLiteral("after %1 steps: %2")
                                .arg(taken)
                                .arg(harness.Lines().join(QStringLiteral(" | ")))));
    }
}

// Stage 12 sends a relation whose variable is plain but not isolated back
// to the start; when no stage changes it, one full cycle ends it instead of
// going round for ever.
void SolveStepTest::stageMachineEndsAfterCycleWithoutChange()
{
    const auto owned = HarnessOn("+Equal(+Plus(" + kSinOfX + ", +Literal x), +Value 2)");
    StepHarness &harness = *owned;
    harness.problem.SetSolveFor(QStringLiteral("x"));
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *relation = harness.problem.LastLine()->root;
    relation->stage = 5;
    const bool changed = SolveEquation(scope, relation, QStringLiteral("x"), 100).changed;
    QVERIFY(changed || relation->done);
    if (!changed)
        QCOMPARE(relation->stage, 0);
    QCOMPARE(harness.Faults(), QString());
}

// A counter of -10 (a statement) runs nothing and counts up through the
// stages; with the machine bounded the call still ends.
void SolveStepTest::solutionStatementRunsNoStage()
{
    StepHarness harness("sin(x)+x=2");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *relation = harness.problem.LastLine()->root;
    relation->stage = -10;
    const bool changed = SolveEquation(scope, relation, QStringLiteral("x"), 100).changed;
    QVERIFY(changed || relation->done);
}

void SolveStepTest::stageLimitMarksDone()
{
    StepHarness harness("sin(x)+x=2");
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *relation = harness.problem.LastLine()->root;
    relation->stage = 31;
    const bool changed = SolveEquation(scope, relation, QStringLiteral("x"), 31).changed;
    QVERIFY(!changed);
    QVERIFY(relation->done);
    QCOMPARE(relation->stage, 31);
}

// x = 5 needs nothing: no change, done flag untouched.
void SolveStepTest::finishedRelationIsLeftAlone()
{
    StepHarness harness("x=5");
    harness.problem.SetSolveFor(QStringLiteral("x"));
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *relation = harness.problem.LastLine()->root;
    relation->stage = 7;
    const bool changed = SolveEquation(scope, relation, QStringLiteral("x"), 100).changed;
    QVERIFY(!changed);
    QVERIFY(!relation->done);
    QCOMPARE(relation->stage, 7);

    // As a step: nothing rewritten, the line itself is the result.
    QVERIFY(!harness.Step());
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(TreeText::Write(harness.problem.ResultTree()), harness.Line());
}

void SolveStepTest::relationPredicates_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("trivial");
    QTest::addColumn<bool>("constantZero");
    QTest::addColumn<bool>("squareForm");

    QTest::newRow("0 = 0") << "0=0" << true << true << false;
    QTest::newRow("3 = 7") << "3=7" << true << false << false;
    QTest::newRow("3 = 3 goes on") << "3=3" << false << false << false;
    QTest::newRow("-3 = 3") << "-3=3" << true << false << false;
    QTest::newRow("5 + y = 0") << "5+y=0" << false << true << false;
    QTest::newRow("x + 5 = 0") << "x+5=0" << false << false << false;
    QTest::newRow("3(x+2)^2 = 12") << "3(x+2)^2=12" << false << false << true;
    QTest::newRow("3x^2 = 12 is no square form") << "3x^2=12" << false << false << false;
    // clang-format on
}

void SolveStepTest::relationPredicates()
{
    QFETCH(QString, relation);
    QFETCH(bool, trivial);
    QFETCH(bool, constantZero);
    QFETCH(bool, squareForm);
    StepHarness harness(relation);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    Node_Object *root = harness.problem.LastLine()->root;
    QCOMPARE(IsTrivialNumericRelation(root), trivial);
    QCOMPARE(IsConstantEqualsZero(scope, root, QStringLiteral("x")), constantZero);
    QCOMPARE(IsSquareForm(root, false), squareForm);
}

QTEST_MAIN(SolveStepTest)
#include "tst_solvestep.moc"
