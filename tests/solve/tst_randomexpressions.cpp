// School expressions drawn at random end under Simplify all: within a bound of lines, no line
// repeated, no loop stopped by the guard or its bound, every step an equality.
#include "support/AnswerText.h"
#include "support/CommandRun.h"
#include "support/RandomExpressions.h"

#include "expr/Data.h"
#include "expr/Tree_Object.h"

#include <QtTest>

namespace {

// Seeds 1 to this many are drawn on every run at the default visibility
// (Medium), the first kSeedsAtNone of them at None as well, where the
// automatic factoring factors completely. A longer search runs under the
// fuzz target fuzz_simplify (scripts/fuzz).
constexpr unsigned kSeeds = 40;
constexpr unsigned kSeedsAtNone = 20;
constexpr int kNone = 0;
constexpr int kMedium = 2;
// A problem that needs more lines than this does not end as a school
// exercise ends.
constexpr int kMostLines = 120;
// Number exercises drawn on every run.
constexpr unsigned kNumberSeeds = 200;

} // namespace

class RandomExpressionsTest : public QObject
{
    Q_OBJECT

private slots:
    void simplifyAllEnds_data();
    void simplifyAllEnds();
    void numberEndsAtItsValue_data();
    void numberEndsAtItsValue();
};

void RandomExpressionsTest::simplifyAllEnds_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("visibility");
    // Empty, or the fault the row is known to find still (the guard stops
    // the problem with its message): a row that passes then tells.
    QTest::addColumn<QString>("knownFault");
    const QString none;
    for (unsigned seed = 1; seed <= kSeeds; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed)))
            << RandomExpressions::FromSeed(seed) << kMedium << none;
    for (unsigned seed = 1; seed <= kSeedsAtNone; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1 at None").arg(seed)))
            << RandomExpressions::FromSeed(seed) << kNone << none;
    // Seeds that failed, with the fault each found. The ones marked drawn
    // came from the generator while it still wrote longer expressions: their
    // rows keep the expression itself (U+00DD is the parser's radical sign).
    QTest::newRow("seed 216: a power of a composite number left over on every factoring round")
        << RandomExpressions::FromSeed(216) << kMedium << none;
    QTest::newRow("seed 18 at None: the answer factored into primes folded back into its line")
        << RandomExpressions::FromSeed(18) << kNone << none;
    QTest::newRow("drawn: a cube root's number factored and multiplied back")
        << "y*x+10*((y-7*y))\u00dd3" << kMedium << none;
    QTest::newRow("drawn: a fraction's numbers factored and multiplied back")
        << "x+(2*x*x)/(7*((5/3)*x)^2+10*2)-(x^3)/(3*x^3)" << kMedium << none;
    QTest::newRow("drawn: an expansion factored back after the Expand phase")
        << "(y^2-x)^2*a^3" << kMedium << none;
    QTest::newRow("drawn: a fraction in lowest terms factored and multiplied back")
        << "(6*y^2*y)/(10*(y+9*x))+3.5*(x)\u00dd3*y" << kMedium << none;
    QTest::newRow("seed 224: the primes of a number beside |a| nested out of reach under a cube root")
        << RandomExpressions::FromSeed(224) << kMedium << none;
    QTest::newRow("seed 294: 2^2 left in a fraction term by 2^(7/3), nesting over the denominator")
        << RandomExpressions::FromSeed(294) << kMedium << none;
    QTest::newRow("seed 294's numerator: a group of 4 and one of the cube root of 2, grouped in twos")
        << "72*3^(1/2)*2^(1/3)*x*y + 21*2^(1/3)*3^(1/2) - 60*2^(1/3)*x^(1/2) - 16*3^(7/6)*y^(1/3)"
        << kMedium << none;
    // Found by the simplifier's fuzz target, whose passes go round on it
    // (x·(x^(7/6) - x^(7/6)/x - 1) multiplied out and factored again); Simplify
    // all with a new worksheet's settings ends.
    QTest::newRow("found: x^(2/3)·x^(1/2) - 1.5x/(1.5x - 1.5)")
        << "x^(2/3)*x^(1/2)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target: x·x^(1/2) is joined into x^(3/2 + 1) and
    // x^(-1/2 + 2), and the passes go round on the sum until the guard.
    QTest::newRow("found: x·x^(1/2) - 2x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "x*x^(1/2)-(2*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Three more of the same family the target's passes go round on.
    QTest::newRow("found: x^(1/2)·x - 1.5x/(1.5x - 1.5)")
        << "x^(1/2)*x-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: 1.5x·x^(1/3) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "1.5*x*x^(1/3)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: 5x^(1/2)/(1.5x + 1.5) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "(5*x^(1/2))/(1.5*x+1.5)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target as a run past its 10 s on a busy machine
    // (6 s of work in the fuzz build): it ends at x(-5x + 7)/((3x - 4)(x - 1)).
    QTest::newRow("found: x/2/(1.5x - 2) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "((3/6)*x)/(1.5*x-2)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target, whose passes go round on it until the guard.
    QTest::newRow("found: (x^(1/3) - x)^3/(1.5x - 1.5) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "((x^(1/3)-x)^3)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // The target's problem has a new Data's visibility, None, where the
    // rules simplify what they build within the same step: there the passes
    // went round on 3x^(4/3)/x^(2/3) beside a power of x, reduced to
    // 3x^(4/3 - 2/3), its 4 written 2^2 and the power split again before its
    // exponent was added.
    QTest::newRow("found: (x^(1/3) - x)^3/(1.5x - 1.5) - …, visibility None as the target runs it")
        << "((x^(1/3)-x)^3)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("x^(2/3)·x^(1/2) - 1.5x/(1.5x - 1.5) at visibility None")
        << "x^(2/3)*x^(1/2)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("1.5x·x^(1/3) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5) at visibility None")
        << "1.5*x*x^(1/3)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("3x·x^(2/3) - 1.5x/(1.5x - 1.5) at visibility None")
        << "3*x*x^(2/3)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    // Found by the simplifier's fuzz target (visibility None) as a run past
    // its 10 s on a machine busy with other builds.
    QTest::newRow("found: 3(y - 2.5x)/(1.5x - 1.5) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "(3*(y-2.5*x))/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    // Went round at None on a fraction over √x nested in its own numerator:
    // the common factor of x^(3/2 − 1/2) and x^(1/2 + 1) was taken term by
    // term, x^(1/2), and the quotient had one again on every pass.
    QTest::newRow("5x^(1/2)/(1.5x + 1.5) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5) at visibility None")
        << "(5*x^(1/2))/(1.5*x+1.5)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    // One more of that family; the target's passes go round on it too.
    QTest::newRow("found: 3x·x^(2/3) - 1.5x/(1.5x - 1.5)")
        << "3*x*x^(2/3)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target, whose passes go round on it until the guard,
    // at visibility None as the target runs it and at Medium.
    QTest::newRow("found: ((1.5x)^2 - 1.5x)^2·x/6/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "((1/6)*((1.5*x)^2-1.5*x)^2*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: ((1.5x)^2 - 1.5x)^2·x/6/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "((1/6)*((1.5*x)^2-1.5*x)^2*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: 7x·x^(1/3) - x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "7*x*x^(1/3)-(x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: 7x·x^(1/3) - x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "7*x*x^(1/3)-(x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target: at None its passes went round on a fraction
    // beside x^(3/2 - 1) until the guard. The numerator of the sum added
    // over its common denominator is finished in the same step, where x is
    // taken out of 17x^(3/2) as x^(3/2 - 1); its exponent waited with the
    // other fractions of that finishing, and the sum was factored by
    // x^(3/2 - 1) over and over, nesting a level deeper each time.
    QTest::newRow("found: x^3 - 8.5x^(1/2)·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "x^3-(8.5*x^(1/2)*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^3 - 8.5x^(1/2)·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "x^3-(8.5*x^(1/2)*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: x^(2/3)·x - yx/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "x^(2/3)*x-(y*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    // Found by the same target: at None its passes went round on the
    // fraction over 1.5x - 1/3 until the guard stopped them, x^(3/2 - 1)
    // factored out again and again.
    QTest::newRow("found: x^(1/2)·x/(1.5x - 1/3) - 1.5x/(1.5x - 1.5), visibility None")
        << "(x^(1/2)*x)/(1.5*x-(1/3))-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^(1/2)·x/(1.5x - 1/3) - 1.5x/(1.5x - 1.5)")
        << "(x^(1/2)*x)/(1.5*x-(1/3))-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: x^(2/3)·x - yx/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "x^(2/3)*x-(y*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // More of that family the target stopped for running too long at None.
    QTest::newRow("found: x^(1/2)·x/(1.5x + 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "(x^(1/2)*x)/(1.5*x+1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^(1/2)·x/(1.5x + 1.5) - 1.5x/(1.5x - 1.5)")
        << "(x^(1/2)*x)/(1.5*x+1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: x^(1/2)·x/(1.5x - 2) - 1.5x/(1.5x - 1.5), visibility None")
        << "(x^(1/2)*x)/(1.5*x-2)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^(1/2)·x/(1.5x - 2) - 1.5x/(1.5x - 1.5)")
        << "(x^(1/2)*x)/(1.5*x-2)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: x^(2/3)·x - x^3·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "x^(2/3)*x-(x^3*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^(2/3)·x - x^3·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "x^(2/3)*x-(x^3*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: x^(1/2)·x/2/(1.5x - 1/2) - 1.5x/(1.5x - 1.5), visibility None")
        << "((1/2)*x^(1/2)*x)/(1.5*x-(1/2))-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^(1/2)·x/2/(1.5x - 1/2) - 1.5x/(1.5x - 1.5)")
        << "((1/2)*x^(1/2)*x)/(1.5*x-(1/2))-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: x^(2/3)/(1.5x + 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "(x^(2/3))/(1.5*x+1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: x^(2/3)/(1.5x + 1.5) - 1.5x/(1.5x - 1.5)")
        << "(x^(2/3))/(1.5*x+1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target as a run past its 10 s: half a second of the
    // engine's work, the rest the step check copying the tree of x and y at
    // every point of every rewrite.
    QTest::newRow("found: yx - (x^(1/3) - 1.5x)^2/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "y*x-((x^(1/3)-1.5*x)^2)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: yx - (x^(1/3) - 1.5x)^2/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "y*x-((x^(1/3)-1.5*x)^2)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    QTest::newRow("found: yx^(2/3) - (y^(2/3) - x)^2·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5), visibility None")
        << "y*x^(2/3)-((y^(2/3)-x)^2*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kNone << none;
    QTest::newRow("found: yx^(2/3) - (y^(2/3) - x)^2·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "y*x^(2/3)-((y^(2/3)-x)^2*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium << none;
    // Found by the same target: beside a factor x the square of a sum of two
    // letters was written out, grouped back into the square and written out
    // again before 4 was read as 2^2 for the difference of squares; Simplify
    // all stopped at the guard. Without the factor x the difference is
    // factored at once, and so it is now beside a factor: the square is a
    // term that the expansion would write out.
    QTest::newRow("found: 3(y^2 - 1.5x)^2·x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5) - 1.5x/(1.5x - 1.5)")
        << "(3*(y^2-1.5*x)^2*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)-(1.5*x)/(1.5*x-1.5)" << kMedium
        << none;
    QTest::newRow("x((y - 3x)^2 - 4)/(x - 1)") << "x*((y-3*x)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("((y - 3x)^2 - 4)/(x - 1)") << "((y-3*x)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("x((x + 1)^2 - 4)/(x - 1)") << "x*((x+1)^2-4)/(x-1)" << kMedium << none;
    // Its neighbours went round the same way.
    QTest::newRow("x((y - 3x)^2 - 4)/(x - 1) at visibility None")
        << "x*((y-3*x)^2-4)/(x-1)" << kNone << none;
    QTest::newRow("x((y - 3x)^2 - 9)/(x - 1)") << "x*((y-3*x)^2-9)/(x-1)" << kMedium << none;
    QTest::newRow("x((y - 3x)^2 - 1)/(x - 1)") << "x*((y-3*x)^2-1)/(x-1)" << kMedium << none;
    QTest::newRow("x((y + 3x)^2 - 4)/(x - 1)") << "x*((y+3*x)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("x((y - 3x)^2 + 4)/(x - 1)") << "x*((y-3*x)^2+4)/(x-1)" << kMedium << none;
    QTest::newRow("x((x - 3y)^2 - 4)/(x - 1)") << "x*((x-3*y)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("x((3x - y)^2 - 4)/(x - 1)") << "x*((3*x-y)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("x((x + y)^2 - 4)/(x - 1)") << "x*((x+y)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("2x((y - 3x)^2 - 4)/(x - 1)") << "2*x*((y-3*x)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("x^2((y - 3x)^2 - 4)/(x - 1)") << "x^2*((y-3*x)^2-4)/(x-1)" << kMedium << none;
    QTest::newRow("((y - 3x)^2 - 4)x/(x - 1)") << "((y-3*x)^2-4)*x/(x-1)" << kMedium << none;
    QTest::newRow("x(2(y - 3x)^2 - 8)/(x - 1)") << "x*(2*(y-3*x)^2-8)/(x-1)" << kMedium << none;
    QTest::newRow("x((a + b)^2 - c^2)/(x - 1)") << "x*((a+b)^2-c^2)/(x-1)" << kMedium << none;
    QTest::newRow("x((y - 3x)^2 - 4)/(x - 1) + 1") << "x*((y-3*x)^2-4)/(x-1)+1" << kMedium << none;
    // clang-format on
}

void RandomExpressionsTest::simplifyAllEnds()
{
    QFETCH(QString, problem);
    QFETCH(int, visibility);
    QFETCH(QString, knownFault);
    CommandRun run(problem, visibility);
    run.SimplifyAll();
    const QStringList lines = run.Lines();
    const QString report = problem + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", qPrintable(knownFault), Abort);
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + QLatin1Char('\n') + report));
    QVERIFY2(lines.size() <= kMostLines, qPrintable(report));
    QVERIFY(run.check.stepsChecked > 0 || lines.isEmpty());
}

// Numbers written as exercises write them, fractional powers and
// logarithms of numbers in products and quotients, end under Simplify all
// at their value: a whole number or a fraction, every step an equality.
void RandomExpressionsTest::numberEndsAtItsValue_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 0; seed < kNumberSeeds; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("number seed %1").arg(seed))) << seed;
}

void RandomExpressionsTest::numberEndsAtItsValue()
{
    QFETCH(unsigned, seed);
    const RandomExpressions::NumberExercise exercise = RandomExpressions::NumberFromSeed(seed);
    CommandRun run(exercise.tree, kMedium);
    run.SimplifyAll();
    const QString report = exercise.tree + QLatin1Char('\n') + run.Lines().join(QLatin1Char('\n'));
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + QLatin1Char('\n') + report));
    QVERIFY2(run.Messages().isEmpty(),
             qPrintable(run.Messages().join('|') + QLatin1Char('\n') + report));
    const QString unfinished = exercise.Unfinished(run.page.data->LastLine()->root);
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished + QLatin1Char('\n') + report));
}

QTEST_MAIN(RandomExpressionsTest)
#include "tst_randomexpressions.moc"
