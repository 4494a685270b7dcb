// Solving inequalities: linear ones with the reversal of a negative coefficient, non-linear ones by
// test intervals, absolute values split into cases, and the answers in inequality and interval
// notation.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Equation.h"
#include "simplify/StepContext.h"
#include "solve/EquationStages.h"
#include "solve/InequalitySteps.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/FakePage.h"
#include "support/IntervalSamples.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kX = QStringLiteral("x");

using SolverStep = std::function<void(SolveScope &, Node_Object *&, const QString &, bool &)>;

// A page that only listens: the messages that the solver shows at once.
class ListeningPage : public FakePage
{
public:
    // Codes are kept in the order they arrive, repeats included, so a test that compares the whole
    // list also notices a message shown twice.
    void ShowError(int code) override { shown << code; }
    QList<int> shown;
};

// A problem solved for x, with the messages it shows.
struct Problem
{
    // The harness must exist before the unknown, the notation and the page can be set, because all
    // three are written to the problem it owns.
    explicit Problem(const QString &text, bool intervals = false)
    {
        // A tree text reads "+Type(...)"; typed text may start with a minus.
        const bool tree =
            text.size() > 1 &&
            (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) &&
            text.at(1).isUpper();
        // The capital letter after the sign decides: "+LessThan(" is read as a tree, while
        // "-3x>=6" and "-(x+1)^2(x-2)<=0" have a digit or a bracket there and go in as typed text.
        // The size test comes first so that at(1) is not reached on a one-character text.
        harness = std::make_unique<StepHarness>(text, false, 2,
                                                tree ? StepHarness::Tree : StepHarness::Typed);
        harness->problem.SetSolveFor(kX);
        harness->problem.EditSettings().intervalNotation = intervals;
        // The problem keeps a bare pointer to a member of this struct. It stays valid because a
        // Problem cannot be copied or moved: the unique_ptr rules out the copy, and the declared
        // destructor leaves no implicit move.
        harness->problem.host = &page;
    }
    // Unhooks the page before any member is destroyed. The harness goes first after this, since it
    // is declared after the page, so the page outlives it; keep that order of members.
    ~Problem() { harness->problem.host = nullptr; }

    Data &data() { return harness->problem; }
    // The given problem, as long as no step has rewritten its line in place. After RunStep on a
    // one-line problem this is the same node as Last().
    Node_Object *First() { return data().FirstLine()->root; }
    Node_Object *Last() { return data().LastLine()->root; }
    QString Answer() { return AnswerText::Write(Last()); }

    ListeningPage page;
    std::unique_ptr<StepHarness> harness;
};

// One solver step on the problem's last line, with a fresh context.
QString RunStep(Problem &problem, const SolverStep &step, bool &changed, int stage = 0)
{
    // The context is built anew for each call, so two steps run one after the other share only
    // what the problem itself holds.
    StepContext context(&problem.data(), false, false, &RunStepPass);
    SolveScope scope(&context);
    Tree_Object *line = problem.data().LastLine();
    Node_Object *relation = line->root;
    // The stage is set on the relation node before the step sees it. The absolute value tests pass
    // 16; the other callers keep the default 0.
    relation->stage = stage;
    // Cleared here because callers reuse the flag for a second run, and a step that does nothing
    // may leave it untouched; a true left from the first run would then pass for a change.
    changed = false;
    step(scope, relation, kX, changed);
    // Read back from the line, not from the local pointer: a step that swaps the relation must
    // also have put the new node into its line to be seen here.
    return AnswerText::Write(line->root);
}

} // namespace

// Checks the inequality solver at two levels. Some tests run a problem to its answer through the
// harness, then compare the text and sample the answer against the given inequality; others run
// one solver step through RunStep and look at the rewritten line and the flags it leaves on the
// problem. Qt Test calls the slots in the order declared and feeds each test from the function of
// the same name ending in _data. The package switches set in initTestCase are global and shared by
// all the tests, so a test that changes one has to put it back.
class InequalitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void solvesToTheAnswer_data();
    void solvesToTheAnswer();
    void testValueDecidesTheLeftmostInterval_data();
    void testValueDecidesTheLeftmostInterval();
    void testValueIsJudgedAtItsValue_data();
    void testValueIsJudgedAtItsValue();
    void refusesWithItsReason_data();
    void refusesWithItsReason();
    void absoluteValuesOffAreRefused();

    void absoluteValueInequality_data();
    void absoluteValueInequality();
    void refusedCasesOfZeroKeepTheInequality();
    void splitDoubleInequality_data();
    void splitDoubleInequality();
    void reduceDoubleToEquality();
    void evenOddPower_data();
    void evenOddPower();
    void zeroProductTagsTheFactors();
    void sortSolutionsByValue_data();
    void sortSolutionsByValue();
    void noCandidatesWithoutAResult();
    void oddPowerOfABracketIsSolvedFurther();
    void negativeNonNumberOnTheRightIsSplit();
};

// Qt Test calls this once, before the first test. The switches have to be on by then, since the
// tables hold absolute values and quadratics that are expected to be solved.
void InequalitiesTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("solve/abs-inequality")] = true;
    PackageValues()[QStringLiteral("settings/inequality")] = true;
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
}

// Runs once after the last test and removes the three keys entirely instead of setting them to
// false, so no entry from this class stays in the shared map.
void InequalitiesTest::cleanupTestCase()
{
    PackageValues().remove(QStringLiteral("solve/abs-inequality"));
    PackageValues().remove(QStringLiteral("settings/inequality"));
    PackageValues().remove(QStringLiteral("solve/quadratic"));
}

// In the answers a semicolon separates the pieces of the solution set. The rows with intervals set
// to true expect the same kind of set as a union of intervals. The groups of rows vary one thing
// at a time: strict or not, squared or not, numerator or denominator.
void InequalitiesTest::solvesToTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("intervals");
    QTest::addColumn<QString>("answer");

    QTest::newRow("2x-3<5") << "2x-3<5" << false << "x < 4";
    // Dividing by -3 turns the sign round: 6 / -3 = -2, so x <= -2. For instance x = -3 gives 9 >=
    // 6, which holds.
    QTest::newRow("-3x>=6 reverses") << "-3x>=6" << false << "x <= -2";
    QTest::newRow("-2x+3<7 reverses") << "-2x+3<7" << false << "x > -2";
    QTest::newRow("2x-3<5 in intervals") << "2x-3<5" << true << "x ∈ (-∞, 4)";
    // The zeros 1 and 3 cut the line into three pieces with the signs +, -, +. The relation > 0
    // keeps the two outer ones, and <= 0 below keeps the middle one with its ends.
    QTest::newRow("(x-1)(x-3)>0") << "(x-1)(x-3)>0" << false << "x < 1; x > 3";
    QTest::newRow("(x-1)(x-3)>0 in intervals")
        << "(x-1)(x-3)>0" << true << "x ∈ (-∞, 1) ∪ (3, ∞)";
    QTest::newRow("(x-1)(x-3)<=0") << "(x-1)(x-3)<=0" << false << "1 <= x <= 3";
    QTest::newRow("x(x+2)<0") << "x(x+2)<0" << false << "-2 < x < 0";
    // The square is positive on both sides of 1, so both neighbouring pieces hold, but at 1 the
    // product is 0 and a strict relation leaves that point out.
    QTest::newRow("(x-1)^2(x+2)>0: no sign change at 1")
        << "(x-1)^2(x+2)>0" << false << "-2 < x < 1; x > 1";
    // With >= the point 1 belongs to both pieces, so -2 <= x <= 1 and x >= 1 are joined into x >=
    // -2.
    QTest::newRow("(x-1)^2(x+2)>=0: intervals meeting at 1 are one")
        << "(x-1)^2(x+2)>=0" << false << "x >= -2";
    QTest::newRow("(x-1)^2(x+2)<0") << "(x-1)^2(x+2)<0" << false << "x < -2";
    QTest::newRow("(x-1)^2(x-2)^2<0: only empty intervals")
        << "(x-1)^2(x-2)^2<0" << false << "x ∈ ∅";
    QTest::newRow("(x+2)/(x-1)^2>0") << "(x+2)/(x-1)^2>0" << false << "-2 < x < 1; x > 1";
    // The numerator's zero 1 is included, but at -2 the fraction is undefined, so that end stays
    // open although the relation is <=.
    QTest::newRow("(x-1)/(x+2)<=0: -2 is left out")
        << "(x-1)/(x+2)<=0" << false << "-2 < x <= 1";
    QTest::newRow("(x-1)/(x+3)>=0") << "(x-1)/(x+3)>=0" << false << "x < -3; x >= 1";
    QTest::newRow("|2x-1|<3") << "|2x-1|<3" << false << "-1 < x < 2";
    QTest::newRow("|x-2|<3 in intervals") << "|x-2|<3" << true << "x ∈ (-1, 5)";
    QTest::newRow("|x|>=2") << "|x|>=2" << false << "x <= -2; x >= 2";
    QTest::newRow("|x|<-1: no solution") << "|x|<-1" << false << "x ∈ ∅";
    QTest::newRow("|x|>-2: every number") << "|x|>-2" << false << "x ∈ R";
    QTest::newRow("x^2<0: no solution") << "x^2<0" << false << "x ∈ ∅";
    QTest::newRow("x^2>=0: every number") << "x^2>=0" << false << "x ∈ R";
    QTest::newRow("2<3x-1<8") << "2<3x-1<8" << false << "1 < x < 3";
    QTest::newRow("5>x>1 reordered") << "5>x>1" << false << "1 < x < 5";
    QTest::newRow("x^2-5x+6>0") << "x^2-5x+6>0" << false << "x < 2; x > 3";
    QTest::newRow("(x+1)^2(x-2)<=0: a squared factor at most 0")
        << "(x+1)^2(x-2)<=0" << false << "x <= 2";
    QTest::newRow("(x+1)^2(x-2)<=0 in intervals")
        << "(x+1)^2(x-2)<=0" << true << "x ∈ (-∞, 2]";
    QTest::newRow("(x+1)^2(x-2)<0") << "(x+1)^2(x-2)<0" << false << "x < -1; -1 < x < 2";
    // At -1 the product is 0 and holds, while just beside it the product is negative. The lone
    // point is written as an interval with two equal ends, not dropped.
    QTest::newRow("(x+1)^2(x-2)>=0: the squared zero alone")
        << "(x+1)^2(x-2)>=0" << false << "-1 <= x <= -1; x >= 2";
    QTest::newRow("x/(x-3)^2<=0: a squared denominator")
        << "x/(x-3)^2<=0" << false << "x <= 0";
    QTest::newRow("x/(x-3)^2>=0") << "x/(x-3)^2>=0" << false << "0 <= x < 3; x > 3";
    // The zero 0 of x^2 lies inside the solution and satisfies <=, so the pieces on either side of
    // it merge and only the bound 3 is left.
    QTest::newRow("x^3-3x^2<=0: factored to x^2(x-3)")
        << "x^3-3x^2<=0" << false << "x <= 3";
    QTest::newRow("(x+1)^2/(x-2)<=0: a squared numerator")
        << "(x+1)^2/(x-2)<=0" << false << "x < 2";
    QTest::newRow("(x-2)/(x+1)^2<=0") << "(x-2)/(x+1)^2<=0" << false << "x < -1; -1 < x <= 2";
    // Left of -2 the fraction is negative; right of it the fraction is positive except at 1, where
    // the numerator is 0. So one ray and one single point remain.
    QTest::newRow("(x-1)^2/(x+2)<=0") << "(x-1)^2/(x+2)<=0" << false << "x < -2; 1 <= x <= 1";
    // The leading minus turns the condition into (x+1)^2(x-2) >= 0, so the answer equals that of
    // the row with >= above.
    QTest::newRow("-(x+1)^2(x-2)<=0") << "-(x+1)^2(x-2)<=0" << false << "-1 <= x <= -1; x >= 2";
    // This is x^2(x-1)(x+1), with zeros -1, 0 and 1. It is negative on both sides of 0 and 0 at 0,
    // so the two middle pieces become one.
    QTest::newRow("x^4-x^2<=0: two zeros of x^2 between")
        << "x^4-x^2<=0" << false << "-1 <= x <= 1";
    QTest::newRow("x^2(x-1)^2>=0: every number") << "x^2(x-1)^2>=0" << false << "x ∈ R";
    QTest::newRow("(x-0.5)^2(x+1)<=0: a decimal zero")
        << "(x-0.5)^2(x+1)<=0" << false << "x <= -1; 1/2 <= x <= 1/2";
    QTest::newRow("(x-1/2)^2(x+1)<=0: a fraction zero")
        << "(x-1/2)^2(x+1)<=0" << false << "x <= -1; 1/2 <= x <= 1/2";
    QTest::newRow("x(x-1)(x+2)<=0") << "x(x-1)(x+2)<=0" << false << "x <= -2; 0 <= x <= 1";
    // An odd power changes sign at its zero just as a single factor does, so -2 is a real end of
    // the interval here, unlike the zero of a square.
    QTest::newRow("(x-1)(x+2)^3<=0") << "(x-1)(x+2)^3<=0" << false << "-2 <= x <= 1";
    // A square at most 0 can only be 0. The answer is expected as an equality here, not as an
    // interval with equal ends.
    QTest::newRow("3(x-1)^2<=0") << "3(x-1)^2<=0" << false << "x = 1";
    // The 2x on the left cancels against x+x, which leaves x^2 < 3 and the two roots of 3 as open
    // ends.
    QTest::newRow("regression: x^2+2x<x+x+3 takes the root of x^2<3")
        << "x^2+2x<x+x+3" << false << "-3^1/2 < x < 3^1/2";
    QTest::newRow("x^2+2x>=2x+3") << "x^2+2x>=2x+3" << false << "x <= -3^1/2; x >= 3^1/2";
    QTest::newRow("x^2+x+1<x+1+4") << "x^2+x+1<x+1+4" << false << "-2 < x < 2";
    QTest::newRow("x^2+x<x+1/4") << "x^2+x<x+1/4" << false << "-1/2 < x < 1/2";
    QTest::newRow("x^3+x<x+8") << "x^3+x<x+8" << false << "x < 2";
    // The numbers move over to x^2 < √3 - 1, which is about 0.73 and so positive: there is a root
    // to take. The table of refusals holds the opposite case, with -1 + √3 on the left.
    QTest::newRow("x^2+1-√3<0: the numbers come to a negative one")
        << "+LessThan(+Plus(+Power(+Literal x, +Value 2), "
           "+Value 1, -Root/hidden(+Value 3, +Value 2)), +Value 0)"
        << false << "-(Root(3, 2) - 1)^1/2 < x < (Root(3, 2) - 1)^1/2";
    // The right side adds up to 3x, and taking 2x from both sides leaves 3 < x.
    QTest::newRow("2x+3<2x+x: linear after the equal terms go")
        << "2x+3<2x+x" << false << "x > 3";
    // The product is never above 0, being 0 at 1 and negative elsewhere, so the whole line is the
    // answer.
    QTest::newRow("-3(x-1)^2<=0") << "-3(x-1)^2<=0" << false << "x ∈ R";
    // clang-format on
}

// Every step an equality, and the answer holds exactly at the sample points
// inside its intervals.
void InequalitiesTest::solvesToTheAnswer()
{
    QFETCH(QString, problem);
    QFETCH(bool, intervals);
    QFETCH(QString, answer);
    Problem solved(problem, intervals);
    // The returned lines serve as the trace of the run: an empty list means no answer was reached,
    // and otherwise they are printed when the answer differs.
    const QStringList lines = solved.harness->RunToAnswer();
    QVERIFY2(
        !lines.isEmpty(),
        qPrintable(
            QStringLiteral("%1: message %2").arg(problem).arg(solved.data().PendingMessage())));
    QVERIFY2(solved.Answer() == answer, qPrintable(lines.join(QStringLiteral(" | "))));
    // A second check that does not depend on the expected text: it compares the given inequality
    // with the answer at sample points. Joining the failures makes a failing row print them.
    QCOMPARE(IntervalSamples::Failures(solved.First(), solved.Last(), kX).join(QLatin1Char('\n')),
             QString());
    // The answer is final: it waits for its check, or a further step
    // leaves it as it is.
    QVERIFY(solved.data().CheckMode() || !solved.harness->Step());
    // Read last, so that it also covers the extra step that the line above may have taken.
    QCOMPARE(solved.harness->Faults(), QString());
}

// The candidates are all the pieces between the zeros, not only those kept in the answer. Their
// ends are closed or open by the relation: <= 0 closes both ends at 1 and 3, > 0 leaves them open.
void InequalitiesTest::testValueDecidesTheLeftmostInterval_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("candidates");
    // Left of 1, for example at 0, the product is (-1)(-3) = 3, and 3 > 0 holds.
    QTest::newRow("> 0: the leftmost holds")
        << "(x-1)(x-3)>0" << int(kLeftmostIntervalValid) << "x < 1; 1 < x < 3; x > 3";
    // The same product 3 fails <= 0, so the verdict is the opposite one although the zeros are the
    // same.
    QTest::newRow("<= 0: the leftmost fails")
        << "(x-1)(x-3)<=0" << int(kLeftmostIntervalNotValid) << "x <= 1; 1 <= x <= 3; x >= 3";
    // The zero 1 of the numerator closes its ends under >=, while 3 would make the denominator 0
    // and is open on both sides.
    QTest::newRow("a denominator's zero stays open")
        << "(x-1)/(x-3)>=0" << int(kLeftmostIntervalValid) << "x <= 1; 1 <= x < 3; x > 3";
    // clang-format on
}

// The candidates as the zeros cut the number line, then the test value's
// message, shown at once.
void InequalitiesTest::testValueDecidesTheLeftmostInterval()
{
    QFETCH(QString, problem);
    QFETCH(int, verdict);
    QFETCH(QString, candidates);
    Problem solved(problem);
    solved.harness->RunToAnswer();
    QVERIFY(solved.data().ResultTree());
    // The candidates are still kept on the problem after the run, apart from the answer line, and
    // can be read here.
    QCOMPARE(AnswerText::Write(solved.data().ResultTree()), candidates);
    // Comparing the whole list demands that the verdict is the only message shown during the run.
    QCOMPARE(solved.page.shown, QList<int>{verdict});
    QVERIFY(solved.harness->AllRules().contains(QStringLiteral("TestPoints")));
    QVERIFY(solved.harness->AllRules().contains(QStringLiteral("CheckTestValue")));
    QCOMPARE(solved.harness->Faults(), QString());
}

void InequalitiesTest::testValueIsJudgedAtItsValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("answer");
    // The test value here is -4: (-4+3)/(-4-1) = 1/5, and 1/5 <= 0 fails. Without the denominator
    // the line would read -1 <= 0, which holds, and the wrong pieces would be kept.
    QTest::newRow("regression: (x+3)/(x-1)<=0 keeps the denominator of its test value")
        << "(x+3)/(x-1)<=0" << "1/5 <= 0" << "-3 <= x < 1";
    // At -1 the fraction is -1 / -4 = 1/4, so < 0 fails; the numerator -1 alone would have passed.
    QTest::newRow("regression: (2x+1)/(x-3)<0 keeps the denominator of its test value")
        << "(2x+1)/(x-3)<0" << "1/4 < 0" << "-1/2 < x < 3";
    // At -2 this is (-1)(-5) / 16 = 5/16. The squared denominator cannot alter the sign, but the
    // shown value must still be the full fraction.
    QTest::newRow("regression: ((x+1)(x-3))/(x-2)^2>=0 keeps its squared denominator")
        << "((x+1)(x-3))/(x-2)^2>=0" << "5/16 >= 0" << "x <= -1; x >= 3";
    QTest::newRow("(x-1)/(x-3)>=0") << "(x-1)/(x-3)>=0" << "1/3 >= 0" << "x <= 1; x > 3";
    QTest::newRow("(x-2)/(x+1)>0") << "(x-2)/(x+1)>0" << "4 > 0" << "x < -1; x > 2";
    QTest::newRow("x/(x-3)^2<=0") << "x/(x-3)^2<=0" << "-1/16 <= 0" << "x <= 0";
    QTest::newRow("x^2-5x+6>0") << "x^2-5x+6>0" << "2 > 0" << "x < 2; x > 3";
    // clang-format on
}

// The line after the test value is put in is that value worked out, shown,
// and judged as it stands: no step after it changes what it says.
void InequalitiesTest::testValueIsJudgedAtItsValue()
{
    QFETCH(QString, problem);
    QFETCH(QString, value);
    QFETCH(QString, answer);
    Problem solved(problem);
    const QStringList lines = solved.harness->RunToAnswer();
    const QStringList rules = solved.harness->FirstRules();
    // indexOf gives -1 when the rule was not used, and the next check turns that into a failure
    // that prints the lines.
    const int tested = int(rules.indexOf(QStringLiteral("CheckTestValue")));
    QVERIFY2(tested >= 0, qPrintable(lines.join(QStringLiteral(" | "))));
    QVERIFY2(!solved.harness->AllRules().contains(QStringLiteral("DropDenominator")),
             qPrintable(lines.join(QStringLiteral(" | "))));
    // The judged line is the one before the answer.
    const Data &data = solved.data();
    // Guards the index below: without a line before the answer, LastIndex() - 1 would become a
    // huge number once cast to size_t.
    QVERIFY(data.LastIndex() >= 1);
    const Tree_Object *judged = data.lines.at(size_t(data.LastIndex() - 1)).get();
    QCOMPARE(AnswerText::Write(judged->root), value);
    QVERIFY(judged->visible);
    QCOMPARE(solved.Answer(), answer);
    QCOMPARE(IntervalSamples::Failures(solved.First(), solved.Last(), kX).join(QLatin1Char('\n')),
             QString());
    QCOMPARE(solved.harness->Faults(), QString());
}

// The message column holds the code that must be pending at the end, so each row fixes the reason
// for the refusal and not just the fact.
void InequalitiesTest::refusesWithItsReason_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("message");
    QTest::newRow("2^x>8") << "2^x>8" << int(kExponentialInequality);
    QTest::newRow("a symbolic coefficient") << "a*x>2" << int(kSymbolicCoefficients);
    QTest::newRow("two absolute values") << "|x|+|x-1|<4" << int(kCannotSolveInequalityType);
    QTest::newRow("an absolute value under a power")
        << "|x|^2<4" << int(kNonLinearAbsInequality);
    QTest::newRow("a non-linear double inequality")
        << "1<x^2<4" << int(kNonLinearDoubleInequality);
    // A square beside a number with a radical beside a number keeps its
    // sign: no root to take, and no round of moving the numbers across
    // and back.
    QTest::newRow("regression: x^2-1+√3<0 ends without going round")
        << "+LessThan(+Plus(+Power(+Literal x, +Value 2), "
           "-Value 1, +Root/hidden(+Value 3, +Value 2)), +Value 0)"
        << int(kCannotSolveInequalityType);
    QTest::newRow("regression: x^2-1+√3>0 ends without going round")
        << "+GreaterThan(+Plus(+Power(+Literal x, +Value 2), "
           "-Value 1, +Root/hidden(+Value 3, +Value 2)), +Value 0)"
        << int(kCannotSolveInequalityType);
    QTest::newRow("x^2-1+√3<=0")
        << "+LessThanOrEqual(+Plus(+Power(+Literal x, +Value 2), "
           "-Value 1, +Root/hidden(+Value 3, +Value 2)), +Value 0)"
        << int(kCannotSolveInequalityType);
    QTest::newRow("x^2-1+√3>=0")
        << "+GreaterThanOrEqual(+Plus(+Power(+Literal x, +Value 2), "
           "-Value 1, +Root/hidden(+Value 3, +Value 2)), +Value 0)"
        << int(kCannotSolveInequalityType);
    // Every number satisfies this, yet the expected outcome is the refusal and not "x ∈ R"; x^2>=0
    // in the first table, with no number beside the square, is the one answered that way.
    QTest::newRow("x^2+1>0: a square beside a positive number")
        << "x^2+1>0" << int(kCannotSolveInequalityType);
    QTest::newRow("x^2+1<0") << "x^2+1<0" << int(kCannotSolveInequalityType);
    // clang-format on
}

// A refusal writes no line and leaves its message for the page.
void InequalitiesTest::refusesWithItsReason()
{
    QFETCH(QString, problem);
    QFETCH(int, message);
    Problem solved(problem);
    const QStringList lines = solved.harness->RunToAnswer();
    // The code is read from the problem, where it stays pending, and not from the page's list of
    // shown messages.
    QCOMPARE(solved.data().PendingMessage(), message);
    // Check mode marks an answer that waits for its check, so a refused problem must not be in it.
    QVERIFY(!solved.data().CheckMode());
    QCOMPARE(solved.harness->Faults(), QString());
    Q_UNUSED(lines);
}

void InequalitiesTest::absoluteValuesOffAreRefused()
{
    PackageValues()[QStringLiteral("solve/abs-inequality")] = false;
    Problem solved(QStringLiteral("|x|>1"));
    QVERIFY(solved.harness->RunToAnswer().isEmpty());
    QCOMPARE(solved.data().PendingMessage(), int(kAbsInequalityOff));
    // The map is shared, and the absolute value tests declared after this one need the switch on.
    PackageValues()[QStringLiteral("solve/abs-inequality")] = true;
}

// The last column tells how the two parts of a split belong together: false when both must hold,
// as for |x-2| < 3, and true when either is enough, as for |x-2| >= 3.
void InequalitiesTest::absoluteValueInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("alternatives");
    QTest::newRow("|x-2|<3: joint conditions")
        << "|x-2|<3" << "x - 2 > -3; x - 2 < 3" << false;
    QTest::newRow("|x-2|>=3: alternatives")
        << "|x-2|>=3" << "x - 2 <= -3; x - 2 >= 3" << true;
    QTest::newRow("|x|<-1") << "|x|<-1" << "x ∈ ∅" << false;
    QTest::newRow("|x|<0") << "|x|<0" << "x ∈ ∅" << false;
    // An absolute value is never below 0, so <= 0 leaves only the equality, while < 0 in the row
    // above leaves nothing.
    QTest::newRow("|x|<=0") << "|x|<=0" << "x = 0" << false;
    QTest::newRow("|x|>=0") << "|x|>=0" << "x ∈ R" << false;
    QTest::newRow("|x|>-2") << "|x|>-2" << "x ∈ R" << false;
    // The two bounds are 0 and its negative; both must be written as plain 0.
    QTest::newRow("|x|>0 keeps the sign of 0") << "|x|>0" << "x < 0; x > 0" << true;
    // One call only turns the relation round so that the bars stand on the left. The split would
    // take a further call.
    QTest::newRow("5>|x| is switched first") << "5>|x|" << "|x| < 5" << false;
    // clang-format on
}

void InequalitiesTest::absoluteValueInequality()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, alternatives);
    Problem problem(relation);
    bool changed = false;
    // Adapts the solver function, which returns an outcome, to the SolverStep signature, which
    // reports through a flag.
    const auto step = [](SolveScope &scope, Node_Object *&node, const QString &name, bool &done) {
        done = AbsoluteValueInequality(scope, node, name).changed;
    };
    QCOMPARE(RunStep(problem, step, changed, 16), result);
    QVERIFY(changed);
    QCOMPARE(problem.data().Alternatives(), alternatives);
    QCOMPARE(problem.harness->Faults(), QString());
}

void InequalitiesTest::refusedCasesOfZeroKeepTheInequality()
{
    // |A| <= 0 is read as |A| = 0, whose cases the equation solver refuses
    // for bars inside bars: the inequality stays as it was, refused, with
    // no step recorded. (The machine's isolation refuses such bars before
    // this stage; the step itself keeps to it too.)
    Problem problem(QStringLiteral("||x|-1|<=0"));
    // Taken as text before the step runs, because steps rewrite the line in place and there is no
    // earlier line to compare with.
    const QString before = problem.Answer();
    RuleOutcome outcome;
    bool changed = true;
    // RunStep hands back only the flag, so the outcome is captured to get at the refusal's message
    // as well.
    const auto step = [&outcome](SolveScope &scope, Node_Object *&node, const QString &name,
                                 bool &done) {
        outcome = AbsoluteValueInequality(scope, node, name);
        done = outcome.changed;
    };
    QCOMPARE(RunStep(problem, step, changed, 16), before);
    QVERIFY(!changed);
    QCOMPARE(outcome.message, int(kCannotSolveInequalityType));
    // A refused step must not leave an explanation behind on the line it did not change.
    QVERIFY(problem.data().LastLine()->explanations.empty());
    QCOMPARE(problem.harness->Faults(), QString());
}

void InequalitiesTest::splitDoubleInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    // The middle part 3x - 1 appears in both halves, once as the right side and once as the left.
    QTest::newRow("2<3x-1<8") << "2<3x-1<8" << "2 < 3x - 1; 3x - 1 < 8" << true;
    // The middle is already x alone, so there is nothing to solve in the halves, and splitting
    // would only undo a finished answer.
    QTest::newRow("1<x<5 is solved") << "1<x<5" << "1 < x < 5" << false;
    // clang-format on
}

void InequalitiesTest::splitDoubleInequality()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    Problem problem(relation);
    bool split = false;
    // This solver function already has the SolverStep signature and is passed without a lambda.
    QCOMPARE(RunStep(problem, SplitDoubleInequality, split), result);
    QCOMPARE(split, changed);
    QCOMPARE(problem.harness->Faults(), QString());
}

void InequalitiesTest::reduceDoubleToEquality()
{
    // Bounds 0.000001 apart count as one number and give an equality with the lower one; bounds
    // 0.1 apart, as in the second problem, stay an interval. The tolerance lies somewhere between
    // the two, and this test does not pin it closer.
    Problem close(QStringLiteral("2<=x<=2.000001"));
    bool changed = false;
    QCOMPARE(RunStep(close, ReduceDoubleToEquality, changed), QStringLiteral("x = 2"));
    QVERIFY(changed);
    Problem apart(QStringLiteral("2<=x<=2.1"));
    QCOMPARE(RunStep(apart, ReduceDoubleToEquality, changed), QStringLiteral("2 <= x <= 2.1"));
    QVERIFY(!changed);
    QCOMPARE(close.harness->Faults(), QString());
}

// The even rows depend on a square never being negative: >= 0 is always true, < 0 never, > 0
// leaves out 0, and <= 0 leaves only 0. The odd power keeps the relation and passes it on to x.
void InequalitiesTest::evenOddPower_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::newRow("x^2>=0") << "x^2>=0" << "x ∈ R";
    QTest::newRow("x^2<0") << "x^2<0" << "x ∈ ∅";
    QTest::newRow("x^2>0") << "x^2>0" << "x < 0; x > 0";
    QTest::newRow("x^2<=0") << "x^2<=0" << "x = 0";
    QTest::newRow("x^3>=0") << "x^3>=0" << "x >= 0";
    // Regression: the parity came from the writing, so 2.0 was odd and
    // x^2.0 < 0 gave x < 0.
    QTest::newRow("x^2.0<0 is even") << "x^2.0<0" << "x ∈ ∅";
    // The exponent is no whole number, so the rule for even powers must not answer "x ∈ R"; a
    // negative x has no real value here.
    QTest::newRow("x^2.5>=0 is no even power") << "x^2.5>=0" << "x >= 0";
    // clang-format on
}

void InequalitiesTest::evenOddPower()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    Problem problem(relation);
    bool changed = false;
    const auto step = [](SolveScope &scope, Node_Object *&node, const QString &name, bool &done) {
        done =
            SolveEvenOddPower(scope, name, node, scope.context->problem->PendingMessage()).changed;
    };
    QCOMPARE(RunStep(problem, step, changed), result);
    QVERIFY(changed);
    // The single step finishes the problem itself: it must leave it waiting for the check of its
    // answer.
    QVERIFY(problem.data().CheckMode());
    // A second copy of the problem is needed because the step has overwritten the only line of the
    // first one, so its First() would already be the answer.
    Problem given(relation);
    QCOMPARE(IntervalSamples::Failures(given.First(), problem.Last(), kX).join(QLatin1Char('\n')),
             QString());
    QCOMPARE(problem.harness->Faults(), QString());
}

// (x-1)/(x+3) >= 0: one equation per factor, each carrying the relation its
// zero belongs to; the denominator's zero is never part of the answer.
void InequalitiesTest::zeroProductTagsTheFactors()
{
    Problem problem(QStringLiteral("(x-1)/(x+3)>=0"));
    bool changed = false;
    const auto step = [](SolveScope &scope, Node_Object *&node, const QString &name, bool &done) {
        done = SolveNonlinearInequality(scope, node, name).changed;
    };
    QCOMPARE(RunStep(problem, step, changed), QStringLiteral("x - 1 = 0; x + 3 = 0"));
    QVERIFY(changed);
    QVERIFY(problem.data().IntervalSolution());
    // Fetched after the step, as the step replaces the root. The text compared above has shown
    // that it holds two equations, which the casts below rely on.
    const Node_Object *system = problem.Last();
    // The zero 1 of the numerator carries >=, so it may belong to the answer.
    QCOMPARE(static_cast<const Equation *>(system->firstChild)->tagType,
             int(NodeType::GreaterThanOrEqual));
    // The zero -3 of the denominator carries the strict > although the problem says >=, which
    // later keeps that end open.
    QCOMPARE(static_cast<const Equation *>(system->lastChild)->tagType, int(NodeType::GreaterThan));
    QVERIFY(system->firstChild->scratchMark && system->lastChild->scratchMark);

    // With the positive factor 2 gone only one factor is left, so it keeps its relation and
    // becomes a linear inequality; no zeros have to be collected.
    Problem single(QStringLiteral("2(x-4)>0"));
    QCOMPARE(RunStep(single, step, changed), QStringLiteral("x - 4 > 0"));
    QCOMPARE(single.harness->Faults(), QString());
}

void InequalitiesTest::sortSolutionsByValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("sorted");
    QTest::newRow("3 before 1") << "x=3,x=1" << "x = 1; x = 3";
    QTest::newRow("already in order") << "x=-2,x=1/2" << "x = -2; x = 1/2";
    // Repeated solutions are ordered but not merged: three equations go in and three come out.
    QTest::newRow("equal values keep their order") << "x=2,x=-1,x=2" << "x = -1; x = 2; x = 2";
    // clang-format on
}

void InequalitiesTest::sortSolutionsByValue()
{
    QFETCH(QString, system);
    QFETCH(QString, sorted);
    Problem problem(system);
    bool changed = false;
    SortSolutionsByValue(problem.Last(), changed);
    // The flag is expected in every row, also for the system that was in order from the start, so
    // it does not tell whether anything moved.
    QVERIFY(changed);
    QCOMPARE(problem.Answer(), sorted);
}

// Regression-style guard: a verdict with no candidates kept stops with its
// message instead of inventing an answer.
void InequalitiesTest::noCandidatesWithoutAResult()
{
    // Stands in for a test value already put in and worked out. It is true, but no earlier step
    // has cut the line into candidates.
    Problem problem(QStringLiteral("3>0"));
    bool changed = false;
    RuleOutcome outcome;
    RunStep(
        problem,
        [&outcome](SolveScope &scope, Node_Object *&relation, const QString &, bool &done) {
            outcome = TestIntervalVerdict(scope, relation);
            done = outcome.changed;
        },
        changed);
    QVERIFY(!changed);
    QCOMPARE(outcome.message, int(kSolutionSetMissing));
    // The verdict is still shown to the page; what stops the solver is the separate message in the
    // outcome.
    QCOMPARE(problem.page.shown, QList<int>{int(kLeftmostIntervalValid)});
}

// (x - 1)^3 < 0 holds where x - 1 < 0, not where x < 0.
void InequalitiesTest::oddPowerOfABracketIsSolvedFurther()
{
    // Taking the odd root leaves x - 1 < 0, so the run has to go on with a linear inequality
    // before x stands alone.
    Problem solved(QStringLiteral("(x-1)^3<0"));
    solved.harness->RunToAnswer();
    QCOMPARE(solved.Answer(), QStringLiteral("x < 1"));
    QCOMPARE(IntervalSamples::Failures(solved.First(), solved.Last(), kX).join(QLatin1Char('\n')),
             QString());
    QCOMPARE(solved.harness->Faults(), QString());
}

// |x| > -x has no number on the right: it is split, not answered at once
// (x = 0 fails it).
void InequalitiesTest::negativeNonNumberOnTheRightIsSplit()
{
    Problem solved(QStringLiteral("|x|>-x"));
    solved.harness->RunToAnswer();
    // At x = -1 the relation reads 1 > 1 and fails, at x = 1 it reads 1 > -1 and holds. The test
    // leaves the wording of the answer open and lets the samples judge it.
    QVERIFY(solved.Answer() != QStringLiteral("x ∈ R"));
    QCOMPARE(IntervalSamples::Failures(solved.First(), solved.Last(), kX).join(QLatin1Char('\n')),
             QString());
    QCOMPARE(solved.harness->Faults(), QString());
}

// Supplies the main function that runs the class. The moc file is included after it because the
// class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(InequalitiesTest)
#include "tst_inequalities.moc"
