// The sum machine with its like-term, organising, combining, expansion and logarithm stages, line
// by line.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// log_base(argument) in the tree text.
QString Log(const QString &argument, const QString &base, char sign = '+')
{
    // The sign belongs to the logarithm node, while argument and base must arrive as complete tree
    // texts with signs of their own: Log("+Literal x", "+Value 2") gives "+Log log(+Literal x,
    // +Value 2)". All three go into one arg() call, so a %1 inside an argument would not be
    // replaced again.
    return QStringLiteral("%1Log log(%2, %3)").arg(QString(QLatin1Char(sign)), argument, base);
}

} // namespace

// Qt Test finds the private slots by name and runs each X once for every row that X_data adds. A
// renamed slot therefore has to keep its _data partner in step, or its QFETCH finds no data.
class SumRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void simplifyLines_data();
    void simplifyLines();
    void binomialPowers_data();
    void binomialPowers();
    void combiningThatOverflowsLosesNoTerm_data();
    void combiningThatOverflowsLosesNoTerm();
    void negatedBases_data();
    void negatedBases();
    void logarithmLines_data();
    void logarithmLines();
};

void SumRulesTest::init()
{
    // Qt Test calls init before every data row, so the flag is set before the row builds its
    // harness. It lives in shared package values, not in the harness.
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void SumRulesTest::simplifyLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // The lines expected after the problem itself, which is not repeated here. The lists are
    // compared whole, so a missing, extra or reordered line fails the row.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rules"); // the rule of each line's first step

    // Two lines, because moving 2x next to 3x is a step of its own before 3+2=5 is taken.
    QTest::newRow("like terms organised, then combined")
        << "3x+5+2x" << ParsedTexts({"3x+2x+5", "5x+5"})
        << QStringList{"OrganizeTerms", "CombineLikeTerms"};
    // The factors of 3y*x are reordered to 3x*y first; only then do the coefficients 1 and 3 add
    // up to 4.
    QTest::newRow("a term written in another order is made like first")
        << "x*y+3y*x" << ParsedTexts({"x*y+3x*y", "4x*y"})
        << QStringList{"MakeLikeFactors", "CombineLikeTerms"};
    // 2-2=0 removes the term altogether: the line is y, not 0+y.
    QTest::newRow("opposite terms cancel") << "2x-2x+y" << ParsedTexts({"y"})
                                           << QStringList{"CombineLikeTerms"};
    QTest::newRow("a coefficient of -1 writes no 1") << "x-2x" << ParsedTexts({"-x"})
                                                     << QStringList{"CombineLikeTerms"};
    // The minus reaches every term inside the bracket, so b becomes -b and -c becomes +c.
    QTest::newRow("a bracketed sum after a minus loses its bracket")
        << "a-(b-c)" << ParsedTexts({"a-b+c"}) << QStringList{"RemoveSumParentheses"};
    // The product is first written as a bracketed sum, and dropping the bracket takes a further
    // line.
    QTest::newRow("a product over a sum multiplied out")
        << "x+2(a+b)" << ParsedTexts({"x+(2a+2b)", "x+2a+2b"})
        << QStringList{"MultiplyOut", "RemoveSumParentheses"};
    QTest::newRow("a binomial squared") << "x+(a+b)^2"
                                        << ParsedTexts({"x+(a^2+2a*b+b^2)", "x+a^2+2a*b+b^2"})
                                        << QStringList{"ExpandBinomialPower", "RemoveSumParentheses"};
    // An empty list means that the run writes no line at all, not that it repeats the problem.
    QTest::newRow("nothing to do") << "x+2" << QStringList{} << QStringList{};
    // clang-format on
}

void SumRulesTest::simplifyLines()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);

    StepHarness harness(problem);
    const QStringList written = harness.Run();
    QCOMPARE(written, lines);
    QCOMPARE(harness.FirstRules(), rules);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void SumRulesTest::binomialPowers_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<QString>("coefficient"); // one the expansion must hold

    // 92378 is 19 choose 9, and the exponents 10 and 9 add up to 19. The text must match the tree
    // form exactly.
    QTest::newRow("a high whole power is expanded with its binomial coefficients")
        << "x+(a+b)^19" << true << "+Multiply(+Value 92378, +Power(+Literal a, +Value 10), +Power(+Literal b, +Value 9))";
    // 5 choose 2 is 10, the coefficient of a^3*b^2.
    QTest::newRow("a whole power is expanded with its binomial coefficients")
        << "x+(a+b)^5" << true << "+Multiply(+Value 10, +Power(+Literal a, +Value 3), +Power(+Literal b, +Value 2))";
    QTest::newRow("a square inside an equation stays for the solver") << "(x+1)^2=9" << false << QString();
    QTest::newRow("a root of a sum is no power to multiply out") << "x+(a+b)^0.5" << false << QString();
    // The negative power is first written 1/(a+b)^2; the positive square
    // in the denominator is then multiplied out over the common denominator.
    QTest::newRow("a negative power becomes a fraction before it is multiplied out")
        << "x+(a+b)^(-2)" << true << QString();
    // clang-format on
}

void SumRulesTest::binomialPowers()
{
    QFETCH(QString, problem);
    QFETCH(bool, expanded);
    QFETCH(QString, coefficient);

    StepHarness harness(problem);
    harness.Run();
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    // This checks both ways: the rule must be present where expansion is expected and absent where
    // it is not. All rules are searched, since the expansion need not be the first step of a line.
    QCOMPARE(harness.AllRules().contains(QStringLiteral("ExpandBinomialPower")), expanded);
    // Only one term is looked for, so the order and form of the others stay open. Rows without a
    // coefficient rely on the rule check alone.
    if (!coefficient.isEmpty())
        QVERIFY2(harness.Line().contains(coefficient), qPrintable(harness.Line()));
}

void SumRulesTest::combiningThatOverflowsLosesNoTerm_data()
{
    // clang-format off
    QTest::addColumn<bool>("realArithmetic");
    QTest::newRow("Integer arithmetic") << false;
    QTest::newRow("Real arithmetic") << true;
    // clang-format on
}

// Coefficients whose sum overflows leave their terms as they were: nothing
// vanishes from the line.
void SumRulesTest::combiningThatOverflowsLosesNoTerm()
{
    QFETCH(bool, realArithmetic);
    // Each coefficient fits a double, whose largest value is about 1.8e308, but their sum of 3e308
    // does not. The text is kept because the final line has to equal it.
    const QString text = QStringLiteral("+Plus(+Multiply(+Value 1.5e308, +Literal x), "
                                        "+Multiply(+Value 1.5e308, +Literal x))");
    StepHarness harness(text, realArithmetic, 2, StepHarness::Tree);
    const QStringList lines = harness.Run();
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QVERIFY(!harness.AllRules().contains(QStringLiteral("CombineLikeTerms")));
    QCOMPARE(harness.Line(), text);
}

void SumRulesTest::negatedBases_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // Only the final line is compared, so the steps on the way there may change without breaking a
    // row.
    QTest::addColumn<QString>("result");

    QTest::newRow("even powers of x and -x are like") << "x^2*(-x)^2" << ParsedText("x^4");
    // (-x)^3 is -x^3, so the product is -(x^3*x^3) = -x^6.
    QTest::newRow("odd powers of x and -x keep the sign") << "x^3*(-x)^3" << ParsedText("-x^6");
    QTest::newRow("even powers in a sum") << "(-x)^2+x^2" << ParsedText("2x^2");
    // -x^3+x^3 leaves no term, and the line then reads 0 instead of being empty.
    QTest::newRow("odd powers in a sum cancel") << "(-x)^3+x^3" << ParsedText("0");
    // With n=2 the product would be x^4, with n=3 it would be -x^6, so no single result holds and
    // the line stays.
    QTest::newRow("a power of unknown parity is no like factor") << "x^n*(-x)^n" << ParsedText("x^n*(-x)^n");
    QTest::newRow("a term of unknown parity is no like term") << "x^n+(-x)^n" << ParsedText("x^n+(-x)^n");
    // clang-format on
}

// A negated base is the same base only under an even whole exponent.
void SumRulesTest::negatedBases()
{
    QFETCH(QString, problem);
    QFETCH(QString, result);

    StepHarness harness(problem);
    const QStringList lines = harness.Run();
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.Line(), result);
}

void SumRulesTest::logarithmLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rules");

    const QString x = QStringLiteral("+Literal x");
    const QString y = QStringLiteral("+Literal y");
    const QString z = QStringLiteral("+Literal z");
    const QString two = QStringLiteral("+Value 2");
    // The added logarithms are grouped and joined first, then divided.
    const QString xy = Log("+Parenthesis(+Multiply(+Literal x, +Literal y))", two);
    // The minus sits on the logarithm, not on z: it is -log(z), which later turns z into a
    // divisor.
    const QString minusZ = Log("+Parenthesis(+Literal z)", two, '-');
    // The path is log x + log y - log z, then (log x + log y) - log z, then (log(xy)) - log z,
    // then the same without the outer bracket, and last log(xy/z). The first step also puts each
    // argument into a Parenthesis node.
    QTest::newRow("one base: a sum and a difference joined")
        << QStringLiteral("+Plus(%1, %2, %3)").arg(Log(x, two), Log(y, two), Log(z, two, '-'))
        << QStringList{QStringLiteral("+Plus(+Parenthesis(+Plus(%1, %2)), %3)")
                           .arg(Log("+Parenthesis(+Literal x)", two),
                                Log("+Parenthesis(+Literal y)", two), minusZ),
                       QStringLiteral("+Plus(+Parenthesis(%1), %2)").arg(xy, minusZ),
                       QStringLiteral("+Plus(%1, %2)").arg(xy, minusZ),
                       Log("+Parenthesis(+Dive(+Multiply(+Literal x, +Literal y), +Literal z))",
                           two)}
        << QStringList{"GroupLogTermsBySign", "CombineLogTerms", "RemoveParentheses",
                       "CombineLogTerms"};
    // Both signs are equal, so no grouping step comes first and a single line is enough.
    QTest::newRow("one base: a sum joined")
        << QStringLiteral("+Plus(%1, %2)").arg(Log(x, two), Log(y, two))
        << QStringList{Log("+Parenthesis(+Multiply(+Literal x, +Literal y))", two)}
        << QStringList{"CombineLogTerms"};
    // The y between the logarithms is moved behind them before they can be joined, and it stays in
    // the sum untouched.
    QTest::newRow("one base apart: function terms first, then joined")
        << QStringLiteral("+Plus(%1, %2, %3)").arg(Log(x, two), y, Log(z, two))
        << QStringList{QStringLiteral("+Plus(%1, %2, %3)")
                           .arg(Log("+Parenthesis(+Literal x)", two),
                                Log("+Parenthesis(+Literal z)", two), y),
                       QStringLiteral("+Plus(%1, %2)")
                           .arg(Log("+Parenthesis(+Multiply(+Literal x, +Literal z))", two), y)}
        << QStringList{"OrganizeTerms", "CombineLogTerms"};
    // The product rule needs one common base; with 2 and 3 nothing is written, and the arguments
    // gain no brackets either.
    QTest::newRow("two bases stay")
        << QStringLiteral("+Plus(%1, %2)").arg(Log(x, two), Log(y, "+Value 3")) << QStringList{}
        << QStringList{};
    // clang-format on
}

void SumRulesTest::logarithmLines()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);

    // The 0 is a placeholder that gives the harness a first line, whose tree is then replaced by
    // the row's own.
    StepHarness harness(QStringLiteral("0"));
    Tree_Object *first = harness.problem.FirstLine();
    // The old tree is deleted while root still points to it. Until the next assignment root
    // dangles, so nothing may use the line in between.
    Node_Object::DeleteSubtree(first->root);
    first->root = TreeText::Read(problem, first);
    // A null root means the row's text gave no tree; the test stops here before the run would work
    // on it.
    QVERIFY(first->root);
    const QStringList written = harness.Run();
    QCOMPARE(written, lines);
    QCOMPARE(harness.FirstRules(), rules);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

QTEST_MAIN(SumRulesTest)
#include "tst_sumrules.moc"
