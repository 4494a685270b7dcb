// Polynomial factoring: prime factors, the greatest common factor, the method dispatcher and term
// orders, stepped with every step an equality.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/FactoringRules.h"
#include "simplify/StepContext.h"
#include "simplify/TermOrders.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

class FactoringRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void primeFactors_data();
    void primeFactors();
    void factorIntegerWritesEachPrime_data();
    void factorIntegerWritesEachPrime();
    void factorIntegerExplainsEachPrime();
    void factorIntegerLeavesPrimesAndDecimals_data();
    void factorIntegerLeavesPrimesAndDecimals();
    void factorIntegersWouldAct_data();
    void factorIntegersWouldAct();
    void sumsFactored_data();
    void sumsFactored();
    void simplifyLeavesSumsUnfactored_data();
    void simplifyLeavesSumsUnfactored();
    void simplifyFactorsTheBaseOfAPower();
    void commonFactor_data();
    void commonFactor();
    void divideOutFactor_data();
    void divideOutFactor();
    void dispatcherEndsWhenNoMethodApplies_data();
    void dispatcherEndsWhenNoMethodApplies();
    void termOrder_data();
    void termOrder();
    void termOrderTables();
    void groupsBySizes();
};

void FactoringRulesTest::primeFactors_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<std::vector<double>>("primes");

    QTest::newRow("360") << 360.0 << std::vector<double>{2, 2, 2, 3, 3, 5};
    QTest::newRow("prime") << 17.0 << std::vector<double>{17};
    QTest::newRow("one") << 1.0 << std::vector<double>{};
    QTest::newRow("zero") << 0.0 << std::vector<double>{0};
    QTest::newRow("not whole") << 2.5 << std::vector<double>{2.5};
    // Beyond 32 bits: the remainder test used to truncate to an int.
    QTest::newRow("above 32 bits") << 8589934622.0 << std::vector<double>{2, 4294967311.0};
    QTest::newRow("2^53 itself") << 9007199254740992.0 << std::vector<double>(53, 2.0);
    QTest::newRow("above 2^53 left whole") << 1e16 << std::vector<double>{1e16};
    // clang-format on
}

void FactoringRulesTest::primeFactors()
{
    QFETCH(double, value);
    QFETCH(std::vector<double>, primes);
    QCOMPARE(PrimeFactors(value), primes);
}

void FactoringRulesTest::factorIntegerWritesEachPrime_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("product");

    // Primes below 100 and from 100 up are written alike.
    QTest::newRow("small primes") << "360"
                                  << "2^3*3^2*5";
    QTest::newRow("either side of 100") << "19594"
                                        << "2*97*101";
    QTest::newRow("square of 97") << "9409"
                                  << "97^2";
    QTest::newRow("square of 101") << "10201"
                                   << "101^2";
}

void FactoringRulesTest::factorIntegerWritesEachPrime()
{
    QFETCH(QString, number);
    QFETCH(QString, product);

    StepHarness harness(number);
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *root = line->root;
    bool changed = false;
    FactorInteger(rules, root, changed);
    QVERIFY(changed);
    QCOMPARE(TreeText::Write(line->root), ParsedText(product));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void FactoringRulesTest::factorIntegerExplainsEachPrime()
{
    StepHarness harness(QStringLiteral("360"));
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *root = line->root;
    bool changed = false;
    FactorInteger(rules, root, changed);
    QVERIFY(changed);
    QCOMPARE(TreeText::Write(line->root), ParsedText(QStringLiteral("2^3*3^2*5")));
    QCOMPARE(line->explanations.size(), size_t(1));
    const QString html = Explanation::Of(line, 0)->html;
    const QString indent = QStringLiteral("<p>&nbsp;&nbsp;&nbsp;&nbsp; Prime number ");
    // Picture 1 is 360; pictures 2 to 4 are the primes.
    QVERIFY(html.contains(indent + QStringLiteral("<img source=\"IMAGE2\"> goes into <img "
                                                  "source=\"IMAGE1\"> three times.</p>")));
    QVERIFY(html.contains(indent + QStringLiteral("<img source=\"IMAGE3\"> goes into <img "
                                                  "source=\"IMAGE1\"> twice.</p>")));
    QVERIFY(html.contains(indent + QStringLiteral("<img source=\"IMAGE4\"> goes into <img "
                                                  "source=\"IMAGE1\"> once.</p>")));
    QCOMPARE(html.count(QStringLiteral("Prime number")), 3);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void FactoringRulesTest::factorIntegerLeavesPrimesAndDecimals_data()
{
    // clang-format off
    QTest::addColumn<QString>("number");
    QTest::newRow("prime") << "17";
    QTest::newRow("one") << "1";
    QTest::newRow("zero") << "0";
    QTest::newRow("decimal") << "2.5";
    QTest::newRow("whole decimal text") << "12.0";
    // clang-format on
}

void FactoringRulesTest::factorIntegerLeavesPrimesAndDecimals()
{
    QFETCH(QString, number);
    StepHarness harness(number);
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    const QString before = TreeText::Write(line->root);
    Node_Object *root = line->root;
    bool changed = true;
    FactorInteger(rules, root, changed);
    QVERIFY(!changed);
    QCOMPARE(TreeText::Write(line->root), before);
    QVERIFY(line->explanations.empty());
}

void FactoringRulesTest::factorIntegersWouldAct_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("acts");
    QTest::newRow("shared divisor") << "12x + 18" << true;
    QTest::newRow("square number") << "x^2 - 9" << true;
    QTest::newRow("primes only") << "2x + 3" << false;
    QTest::newRow("exponent left out") << "x^12 + 1" << false;
    QTest::newRow("bracketed base") << "(4*5)^x + 1" << true;
    QTest::newRow("lone composite") << "15" << true;
    // clang-format on
}

// The question answers as FactorIntegers itself does on the same tree.
void FactoringRulesTest::factorIntegersWouldAct()
{
    QFETCH(QString, problem);
    QFETCH(bool, acts);
    StepHarness harness(problem);
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    QCOMPARE(FactorIntegersWouldAct(line->root), acts);
    Node_Object *root = line->root;
    bool changed = !acts;
    FactorIntegers(rules, root, changed);
    QCOMPARE(changed, acts);
}

// The Factor command's steps (one factoring step a line, until none
// applies), then Simplify to the end: problem, the rules that must have
// fired in order (others may come between), the line the greatest common
// factor step wrote, and the last line.
void FactoringRulesTest::sumsFactored_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("factored");
    QTest::addColumn<QString>("result");

    // The numbers share a divisor: they are written in their primes first,
    // and the common factor is taken in its primes.
    QTest::newRow("12x + 18") << "12x + 18" << QStringList{"FactorInteger", "FactorOutGCF"}
                              << ParsedText("2*3(2x + 3)") << ParsedText("6(2x + 3)");
    // Simplify then puts the bracket's number last.
    QTest::newRow("6x + 4x^2") << "6x + 4x^2" << QStringList{"FactorOutGCF"}
                               << ParsedText("2x(3 + 2x)") << ParsedText("2x(2x + 3)");
    QTest::newRow("x^3 + x^2") << "x^3 + x^2" << QStringList{"FactorOutGCF"}
                               << ParsedText("x^2(x + 1)") << ParsedText("x^2(x + 1)");
    // clang-format on
}

void FactoringRulesTest::sumsFactored()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, rules);
    QFETCH(QString, factored);
    QFETCH(QString, result);

    StepHarness harness(problem);
    const auto factor = [](StepContext &context, Node_Object *&root) {
        FactoringRules factoring(&context);
        bool changed = false;
        FactorPolynomial(factoring, root, changed);
        return changed;
    };
    for (int steps = 0; steps < 10 && harness.Transform(factor); ++steps) {
    }
    const QStringList fired = harness.AllRules();
    int from = 0;
    for (const QString &rule : rules) {
        from = fired.indexOf(rule, from);
        QVERIFY2(from >= 0, qPrintable(rule + QStringLiteral(" missing in ") + fired.join(' ')));
    }
    QCOMPARE(harness.Line(), factored);
    QVERIFY(harness.Rules().contains(QStringLiteral("FactorOutGCF")));
    harness.Run();
    QCOMPARE(harness.Line(), result);
    const QString gcfText =
        QStringLiteral("<p>In our example, the GCF is equal to <img source=\"IMAGE1\">.</p>");
    bool explained = false;
    for (const QString &text : harness.AllTexts())
        explained = explained || text.contains(gcfText);
    QVERIFY(explained);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// Simplify alone leaves a sum as a sum where factoring would not help:
// a sum at the top, and a sum that multiplying out has just made.
void FactoringRulesTest::simplifyLeavesSumsUnfactored_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("result");

    QTest::newRow("12x + 18") << "12x + 18" << ParsedText("12x + 18");
    QTest::newRow("combined terms") << "5x + 3 + 2" << ParsedText("5x + 5");
    // Factoring the bracket back into 2(a + b) used to undo the step that
    // multiplied it out, pass after pass.
    QTest::newRow("multiplied out inside a sum") << "x + 2(a + b)" << ParsedText("x + 2a + 2b");
    // clang-format on
}

void FactoringRulesTest::simplifyLeavesSumsUnfactored()
{
    QFETCH(QString, problem);
    QFETCH(QString, result);

    StepHarness harness(problem);
    harness.Run();
    QCOMPARE(harness.Line(), result);
    QVERIFY(!harness.AllRules().contains(QStringLiteral("FactorOutGCF")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// A sum is factored by plain simplification where that lets something
// else go on: as the base of a power.
void FactoringRulesTest::simplifyFactorsTheBaseOfAPower()
{
    StepHarness harness(QStringLiteral("(2x + 4)^2"));
    harness.Run();
    QVERIFY(harness.AllRules().contains(QStringLiteral("FactorOutGCF")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void FactoringRulesTest::commonFactor_data()
{
    // clang-format off
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("common");

    QTest::newRow("whole numbers") << "12x + 18" << ParsedText("6");
    QTest::newRow("a number and a power") << "6x + 4x^2" << ParsedText("2x");
    QTest::newRow("the smaller power") << "x^3 + x^2" << ParsedText("x^2");
    QTest::newRow("nothing common") << "3 + 5" << ParsedText("1");
    // 2 and 4 each shared a 2 with the other term's one 2, giving 4.
    QTest::newRow("each number counts once") << "2*4*x + 2" << ParsedText("2");
    QTest::newRow("symbolic exponents share their smaller terms")
        << "x^(n + 2) + x^(n + 1)" << QStringLiteral("+Power(+Literal x, +Plus(+Literal n, +Value 1))");
    QTest::newRow("a symbolic exponent against a plain factor") << "x^n + x" << ParsedText("1");
    QTest::newRow("a plain factor against an exponent ending in a number")
        << "x^(n + 1) + x" << ParsedText("x");
    QTest::newRow("a sum written in two orders") << "a(x + y) + b(y + x)" << ParsedText("x + y");
    // The bracket of the lone factor used to hide it from its power's base.
    QTest::newRow("a bracketed sum and its square")
        << "2(x + 1) + (x + 1)^2" << ParsedText("x + 1");
    QTest::newRow("a fraction exponent") << "x^2 + x^(1/2)"
                                         << QStringLiteral("+Power(+Literal x, +Dive(+Value 1, +Value 2))");
    // Regression: numbers not yet added in an exponent were paired term by
    // term, giving x^(1/2 + 1 - 1/2 - 1/2), less than either power.
    QTest::newRow("regression: exponents of numbers not yet added")
        << "-3x^(3/2 - 1/2) + 5x^(1/2 + 1)"
        << QStringLiteral("+Power(+Literal x, +Plus(+Dive(+Value 3, +Value 2), -Dive(+Value 1, +Value 2)))");
    // A whole power of a number holds no root of its prime; a fractional
    // power above it holds the whole power.
    QTest::newRow("4 and the cube root of 2 share nothing") << "2^(1/3)*x + 2^2*y" << ParsedText("1");
    QTest::newRow("2^(7/3) and 4 share 4") << "2^(7/3)*x + 2^2*y" << ParsedText("2^2");
    // The number 2 stands both as a factor and as the base of the powers.
    QTest::newRow("regression: a number and powers of that number")
        << "2*2^(2x) - 2*2^x" << ParsedText("2*2^x");
    // clang-format on
}

void FactoringRulesTest::commonFactor()
{
    QFETCH(QString, sum);
    QFETCH(QString, common);

    StepHarness harness(sum);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    bool found = false;
    Node_Object *factor = FindCommonFactor(rules, harness.problem.LastLine()->root, 0, &found);
    QVERIFY(found);
    QVERIFY(factor);
    QCOMPARE(TreeText::Write(factor), common);
    Node_Object::DeleteSubtree(factor);
}

void FactoringRulesTest::divideOutFactor_data()
{
    // clang-format off
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("quotient");
    QTest::newRow("a multiple of a symbolic exponent")
        << "2*2^(2x)" << "2^x" << ParsedText("2*2^x");
    QTest::newRow("the same symbolic exponent") << "2^x" << "2^x" << ParsedText("1");
    QTest::newRow("three times over once") << "a^(3n)" << "a^n" << ParsedText("a^(2n)");
    QTest::newRow("an opposite sum leaves its minus")
        << "1 - x" << "x - 1" << QStringLiteral("-Value 1");
    // Powers of one base divide whatever their exponents; the next passes
    // work out an exponent left as a difference.
    QTest::newRow("x^(n+1) by x^n") << "x^(n+1)" << "x^n" << ParsedText("x");
    QTest::newRow("x^(n+2) by x^(n+1)") << "x^(n+2)" << "x^(n+1)" << ParsedText("x");
    QTest::newRow("3^(x+2) by 3") << "3^(x+2)" << "3" << ParsedText("3^(x+1)");
    QTest::newRow("x^2 by x^(1/2)") << "x^2" << "x^(1/2)" << ParsedText("x^(2-1/2)");
    QTest::newRow("x^(1/2) by x^(1/3)") << "x^(1/2)" << "x^(1/3)" << ParsedText("x^(1/2-1/3)");
    QTest::newRow("x by x^(1/2)") << "x" << "x^(1/2)" << ParsedText("x^(1-1/2)");
    QTest::newRow("x^(1/2) by itself") << "x^(1/2)" << "x^(1/2)" << ParsedText("1");
    // A power of a composite number gives up a prime of its base.
    QTest::newRow("4^9 by 2") << "4^9" << "2" << ParsedText("4^8*2");
    QTest::newRow("7·4^3·x by 2") << "7*4^3*x" << "2" << ParsedText("7*4^2*2*x");
    // A number written in its primes beside other factors is divided where
    // it stands, in its bracket or in a product nested without one.
    QTest::newRow("(2·3^2)·x by 2") << "(2*3^2)*x" << "2" << ParsedText("(3^2)*x");
    QTest::newRow("(2·3^2)·∛x nested without a bracket, by 2")
        << "+Multiply(+Multiply(+Value 2, +Power(+Value 3, +Value 2)), +Root(+Literal x, +Value 3))"
        << "2" << QStringLiteral("+Multiply(+Power(+Value 3, +Value 2), +Root(+Literal x, +Value 3))");
    // clang-format on
}

// The part loses one factor: powers of one base with a symbolic exponent
// lose a multiple of it, and a sum goes out of its opposite. The quotient
// times the factor is the part wherever they have values.
void FactoringRulesTest::divideOutFactor()
{
    QFETCH(QString, part);
    QFETCH(QString, factor);
    QFETCH(QString, quotient);
    StepHarness harness(part, false, 2,
                        TreeText::IsTreeText(part) ? StepHarness::Tree : StepHarness::Typed);
    harness.AppendLine(factor);
    Node_Object *node = DetachedCopy(harness.problem.FirstLine()->root);
    QVERIFY(DivideOutFactor(node, harness.problem.LastLine()->root));
    QCOMPARE(TreeText::Write(node), quotient);
    for (const double x : {0.7, 2.3}) {
        const EqualityCheck::Point point{
            {QStringLiteral("x"), x}, {QStringLiteral("n"), 1.6}, {QStringLiteral("a"), 1.3}};
        const double whole = EqualityCheck::EvaluateAt(harness.problem.FirstLine()->root, point);
        const double by = EqualityCheck::EvaluateAt(harness.problem.LastLine()->root, point);
        QVERIFY(EqualityCheck::SameValue(EqualityCheck::EvaluateAt(node, point) * by, whole));
    }
    Node_Object::DeleteSubtree(node);
}

// A sum no method factors ends its call unchanged and starts over next
// time, whatever mode the rule object was left in.
void FactoringRulesTest::dispatcherEndsWhenNoMethodApplies_data()
{
    // clang-format off
    QTest::addColumn<int>("mode");
    QTest::newRow("normal mode") << 32;
    QTest::newRow("reset mode") << 1;
    QTest::newRow("group loop mode above the last state") << 40;
    // clang-format on
}

void FactoringRulesTest::dispatcherEndsWhenNoMethodApplies()
{
    QFETCH(int, mode);
    StepHarness harness(QStringLiteral("x + 1"));
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    rules.mode = static_cast<NodeMark>(mode);
    Node_Object *sum = line->root;
    bool changed = false;
    RunFactoringMethods(rules, sum, changed);
    QVERIFY(!changed);
    QCOMPARE(sum, line->root);
    QCOMPARE(sum->mark, NodeMark::FirstFactoring);
    QVERIFY(line->explanations.empty());
}

void FactoringRulesTest::termOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");

    QTest::newRow("2341") << "2341" << ParsedText("b + c + d + a") << true;
    QTest::newRow("identity") << "1234" << ParsedText("a + b + c + d") << false;
    QTest::newRow("4123") << "4123" << ParsedText("d + a + b + c") << true;
    QTest::newRow("3412") << "3412" << ParsedText("c + d + a + b") << true;
    // clang-format on
}

void FactoringRulesTest::termOrder()
{
    QFETCH(QString, order);
    QFETCH(QString, result);
    QFETCH(bool, changed);

    auto line = TreeText::Line(ParsedText(QStringLiteral("a + b + c + d")));
    bool moved = !changed;
    ApplyTermOrder(line->root, order, moved);
    QCOMPARE(moved, changed);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void FactoringRulesTest::termOrderTables()
{
    QStringList three;
    TermOrders(three, QStringLiteral("123"));
    QCOMPARE(three, (QStringList{"123", "132", "231", "213", "312", "321"}));
    QStringList four;
    TermOrders(four, QStringLiteral("1234"));
    QCOMPARE(four, (QStringList{"1234", "2341", "3412", "4123"}));
    QStringList five;
    TermOrders(five, QStringLiteral("12345"));
    QCOMPARE(five.size(), 10);
    QCOMPARE(five.at(1), QStringLiteral("34512"));
    QStringList six;
    TermOrders(six, QStringLiteral("123456"));
    QCOMPARE(six.size(), 10);
    QCOMPARE(six.last(), QStringLiteral("156234"));
    QStringList seven;
    TermOrders(seven, QStringLiteral("1234567"));
    QVERIFY(seven.isEmpty());
    QStringList threeTwoOne;
    ThreeTwoOneOrders(threeTwoOne);
    QCOMPARE(threeTwoOne.size(), 30);
    QCOMPARE(threeTwoOne.at(1), QStringLiteral("321564"));
    QCOMPARE(threeTwoOne.last(), QStringLiteral("156234"));
}

void FactoringRulesTest::groupsBySizes()
{
    auto line = TreeText::Line(ParsedText(QStringLiteral("a + b + c")));
    StepContext context(nullptr, false, false, nullptr);
    FactoringRules rules(&context);
    Node_Object *sum = line->root;
    GroupTermsBySizes(rules, sum, QStringLiteral("21"));
    QCOMPARE(sum, line->root);
    QCOMPARE(TreeText::Write(sum),
             QStringLiteral("+Plus(+Parenthesis(+Plus(+Literal a, +Literal b)), "
                            "+Parenthesis(+Literal c))"));
    QCOMPARE(TreeText::LinkErrors(sum), QString());
}

QTEST_MAIN(FactoringRulesTest)
#include "tst_factoringrules.moc"
