// Perfect powers of terms and their roots, as the factoring methods of squares, cubes and sums of
// powers ask for them.
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/FactoringRules.h"
#include "simplify/PerfectPowers.h"
#include "support/TreeText.h"

#include <QtTest>

// Checks the helpers that recognise perfect powers and rewrite terms as powers. A term is first
// examined by IsPerfectPowerTerm, whose result TakeRootOfTerm then needs to do the rewriting;
// FindCommonPowerDegree asks the same question for both terms of a binomial at once. Folding of
// numeric factors, negation inside a bracket and the common base of two numbers are tested apart
// from these. Trees are built from tree text and compared as text again, and after a change their
// links are checked too.
class PerfectPowersTest : public QObject
{
    Q_OBJECT

private slots:
    void perfectPowerTerm_data();
    void perfectPowerTerm();
    void commonDegree_data();
    void commonDegree();
    void takeRoot_data();
    void takeRoot();
    void foldAndNegate_data();
    void foldAndNegate();
    void commonWholeBase_data();
    void commonWholeBase();
};

// Each row asks whether a term is a perfect e-th power. For rows that are not, the rewrite column
// is not compared, so its value there says nothing; powerForm is compared in every row.
void PerfectPowersTest::perfectPowerTerm_data()
{
    // clang-format off
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("e");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("rewrite");
    QTest::addColumn<bool>("powerForm");

    const QString x6 = "+Power(+Literal x, +Value 6)";
    // 6 is divisible by 2 and by 3 but not by 4, which decides this row and the two after it.
    QTest::newRow("x^6 is a square") << x6 << 2 << true << true << true;
    QTest::newRow("x^6 is a cube") << x6 << 3 << true << true << true;
    QTest::newRow("x^6 is no fourth power") << x6 << 4 << false << true << true;
    // The exponent already equals e, so nothing has to be rewritten, unlike x^6, which must first
    // become (x^3)^2.
    QTest::newRow("x^2 is a square as it stands")
        << "+Power(+Literal x, +Value 2)" << 2 << true << false << true;
    QTest::newRow("x is no power") << "+Literal x" << 2 << false << false << false;
    // Every factor has to be a square: 9 = 3^2 and x^4 = (x^2)^2. A product does not count as
    // powerForm, whatever its factors are.
    QTest::newRow("9x^4 is a square")
        << "+Multiply(+Value 9, +Power(+Literal x, +Value 4))" << 2 << true << true << false;
    // 4 is a square, but x has no exponent to divide, and one such factor is enough to refuse the
    // whole product.
    QTest::newRow("a bare letter spoils a product")
        << "+Multiply(+Value 4, +Literal x)" << 2 << false << false << false;
    // Judged by its primes: 36 = 2^2·3^2, and both exponents are even.
    QTest::newRow("36 is a square") << "+Value 36" << 2 << true << true << true;
    // 12 = 2^2·3, where the 3 stands to the first power only.
    QTest::newRow("12 has a bare prime") << "+Value 12" << 2 << false << false << true;
    QTest::newRow("a prime is no power") << "+Value 7" << 2 << false << false << true;
    // 1 = 1^5 fits any degree, but it has to be written out as a power, hence the rewrite.
    QTest::newRow("1 is every power") << "+Value 1" << 5 << true << true << true;
    QTest::newRow("an exponent led by 2")
        << "+Power(+Literal x, +Multiply(+Value 2, +Literal k))" << 2 << true << true << true;
    // Regression: x^(-2) counted as x squared, its exponent's minus unread.
    QTest::newRow("regression: x^(-2) is a square once written out")
        << "+Power(+Literal x, -Value 2)" << 2 << true << true << true;
    // In 4 + 2k each term can be halved; a single term that could not would spoil the exponent.
    QTest::newRow("every term of a sum exponent")
        << "+Power(+Literal x, +Plus(+Value 4, +Multiply(+Value 2, +Literal k)))" << 2 << true
        << true << true;
    // clang-format on
}

void PerfectPowersTest::perfectPowerTerm()
{
    QFETCH(QString, term);
    QFETCH(int, e);
    QFETCH(bool, ok);
    QFETCH(bool, rewrite);
    QFETCH(bool, powerForm);

    auto line = TreeText::Line(term);
    FactoringRules rules(nullptr);
    const PerfectPowerTest test = IsPerfectPowerTerm(rules, line->root, e);
    QCOMPARE(test.ok, ok);
    // The rewrite flag has a meaning only for a term that passed, so it is left out of the
    // comparison for the others.
    if (ok)
        QCOMPARE(test.rewrite, rewrite);
    QCOMPARE(test.powerForm, powerForm);
}

void PerfectPowersTest::commonDegree_data()
{
    // clang-format off
    QTest::addColumn<QString>("binomial");
    QTest::addColumn<bool>("difference");
    // 0 stands for no common degree.
    QTest::addColumn<int>("degree");

    // The 1 fits every degree, so x^3 alone decides and the answer is 3.
    QTest::newRow("x^3 + 1") << "+Plus(+Power(+Literal x, +Value 3), +Value 1)" << false << 3;
    QTest::newRow("x^2 - 1") << "+Plus(+Power(+Literal x, +Value 2), -Value 1)" << true << 2;
    // The only degree on offer is 2, and a sum of two powers splits off a binomial only for odd
    // degrees. The difference in the row above may use 2.
    QTest::newRow("x^2 + 1 has no odd degree")
        << "+Plus(+Power(+Literal x, +Value 2), +Value 1)" << false << 0;
    // 64 = 2^6, so 2, 3 and 6 would all fit; for a difference the squares are preferred, x^6 - 64
    // = (x^3)^2 - 8^2.
    QTest::newRow("x^6 - 64") << "+Plus(+Power(+Literal x, +Value 6), -Value 64)" << true << 2;
    // The same numbers as a sum rule out 2, which leaves the cubes: (x^2)^3 + 4^3.
    QTest::newRow("x^6 + 64 as cubes") << "+Plus(+Power(+Literal x, +Value 6), +Value 64)" << false
                                        << 3;
    // clang-format on
}

void PerfectPowersTest::commonDegree()
{
    QFETCH(QString, binomial);
    QFETCH(bool, difference);
    QFETCH(int, degree);

    auto line = TreeText::Line(binomial);
    FactoringRules rules(nullptr);
    PerfectPowerTest first;
    PerfectPowerTest second;
    QCOMPARE(FindCommonPowerDegree(rules, line->root, difference, first, second), degree);
    // Without a common degree the two term results are not looked at. In the rows that have one,
    // the second term is a plain number, 1 or 64, and must be flagged for rewriting.
    if (degree) {
        QVERIFY(first.ok && second.ok);
        // The 1 of a binomial is written 1^n.
        if (line->root->lastChild->type == NodeType::Value)
            QVERIFY(second.rewrite);
    }
}

// The expected text is the term written as a power. Letters have their exponent divided by e; a
// number standing alone follows rules of its own, shown in the last rows.
void PerfectPowersTest::takeRoot_data()
{
    // clang-format off
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("e");
    QTest::addColumn<QString>("result");

    QTest::newRow("x^6 as a square") << "+Power(+Literal x, +Value 6)" << 2
                                     << "+Power(+Parenthesis(+Power(+Literal x, +Value 3)), +Value 2)";
    // Each factor gives its own root, 3 for 9 and x^2 for x^4, and one bracket takes them all
    // under the new exponent.
    QTest::newRow("9x^4 as a square")
        << "+Multiply(+Value 9, +Power(+Literal x, +Value 4))" << 2
        << "+Power(+Parenthesis(+Multiply(+Value 3, +Power(+Literal x, +Value 2))), +Value 2)";
    // The minus stays in front of the power: -(x^2)^2 is still -x^4, whereas a minus inside the
    // bracket would be squared away.
    QTest::newRow("a minus goes outside")
        << "-Power(+Literal x, +Value 4)" << 2
        << "-Power(+Parenthesis(+Power(+Literal x, +Value 2)), +Value 2)";
    // Regression: the number went in written in its primes, still squared.
    QTest::newRow("regression: 36y^2 as a square")
        << "+Multiply(+Value 36, +Power(+Literal y, +Value 2))" << 2
        << "+Power(+Parenthesis(+Multiply(+Value 6, +Literal y)), +Value 2)";
    QTest::newRow("regression: 216y^3 as a cube")
        << "+Multiply(+Value 216, +Power(+Literal y, +Value 3))" << 3
        << "+Power(+Parenthesis(+Multiply(+Value 6, +Literal y)), +Value 3)";
    // Halving the exponent 2k removes its leading 2 and leaves k alone, not 1·k.
    QTest::newRow("an exponent led by 2 loses it")
        << "+Power(+Literal x, +Multiply(+Value 2, +Literal k))" << 2
        << "+Power(+Parenthesis(+Power(+Literal x, +Literal k)), +Value 2)";
    // -2 divided by 2 is -1, so the base is x^(-1) and its square is x^(-2) again.
    QTest::newRow("regression: x^(-2) as a square keeps its minus")
        << "+Power(+Literal x, -Value 2)" << 2
        << "+Power(+Parenthesis(+Power(+Literal x, -Value 1)), +Value 2)";
    QTest::newRow("16 is 4 squared") << "+Value 16" << 2 << "+Power(+Value 4, +Value 2)";
    // 64 = 2^6 is written as 8^2 even though e is 3, so for a number alone the exponent in the
    // result need not be e.
    QTest::newRow("64 is 8 squared, also for a cube") << "+Value 64" << 3
                                                     << "+Power(+Value 8, +Value 2)";
    QTest::newRow("9 stays 3 squared") << "+Value 9" << 2 << "+Power(+Value 3, +Value 2)";
    // 8 = 2^3 has an odd prime exponent and cannot be a square, so it stays a power of its prime.
    QTest::newRow("8 stays 2 cubed") << "+Value 8" << 3 << "+Power(+Value 2, +Value 3)";
    // With two different primes the number alone remains a product, 2^2·3^2. As a factor beside a
    // letter, the same 36 goes into the bracket as 6.
    QTest::newRow("36 stays a product of prime powers")
        << "+Value 36" << 2 << "+Multiply(+Power(+Value 2, +Value 2), +Power(+Value 3, +Value 2))";
    QTest::newRow("1 is written as a power") << "+Value 1" << 3 << "+Power(+Value 1, +Value 3)";
    // clang-format on
}

void PerfectPowersTest::takeRoot()
{
    QFETCH(QString, term);
    QFETCH(int, e);
    QFETCH(QString, result);

    auto line = TreeText::Line(term);
    FactoringRules rules(nullptr);
    const PerfectPowerTest test = IsPerfectPowerTerm(rules, line->root, e);
    // A second pointer to the top node, handed to the function separately from line->root. Since
    // the term gets a new top, both pointers must agree afterwards, or the caller would go on with
    // the wrong node.
    Node_Object *node = line->root;
    TakeRootOfTerm(rules, node, e, test);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(node, line->root);
    // Equal text does not prove that the nodes are linked correctly, so the links get a check of
    // their own.
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void PerfectPowersTest::foldAndNegate_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // One table serves two functions, and this flag picks the one a row calls.
    QTest::addColumn<bool>("negate"); // NegateInside, else FoldNumericFactors
    QTest::addColumn<QString>("result");

    // 2·(-3) = -6 is put into the first number and the second one leaves the product, while x
    // keeps its place.
    QTest::newRow("numbers folded into the first")
        << "+Multiply(+Value 2, +Literal x, -Value 3)" << false
        << "+Multiply(-Value 6, +Literal x)";
    // x - 1 becomes -x + 1, and the bracket takes a minus in return, so the value of the product
    // is unchanged.
    QTest::newRow("a sum's signs made up by its bracket")
        << "+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, -Value 1)))" << true
        << "+Multiply(+Value 2, -Parenthesis(+Plus(-Literal x, +Value 1)))";
    // clang-format on
}

void PerfectPowersTest::foldAndNegate()
{
    QFETCH(QString, tree);
    QFETCH(bool, negate);
    QFETCH(QString, result);

    auto line = TreeText::Line(tree);
    // For negation the node wanted is the sum inside the bracket, so such a row must end in a
    // bracketed factor. Folding takes the whole product.
    Node_Object *node = negate ? line->root->lastChild->firstChild : line->root;
    if (negate)
        NegateInside(node);
    else
        FoldNumericFactors(node);
    QCOMPARE(TreeText::Write(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void PerfectPowersTest::commonWholeBase_data()
{
    // clang-format off
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // The base and the two exponents; base 0 where there is none.
    QTest::addColumn<double>("base");
    QTest::addColumn<int>("aExponent");
    QTest::addColumn<int>("bExponent");
    QTest::newRow("8 and 4 are powers of 2") << 8.0 << 4.0 << 2.0 << 3 << 2;
    QTest::newRow("36 and 216 are powers of 6") << 36.0 << 216.0 << 6.0 << 2 << 3;
    // 2 would serve as well, with 2^4 and 2^6, but the largest base is wanted: 4^2 and 4^3.
    QTest::newRow("16 and 64 are powers of 4") << 16.0 << 64.0 << 4.0 << 2 << 3;
    // An exponent of 1 is allowed, so a number can itself be the common base: 6^1 and 6^3.
    QTest::newRow("6 and 216") << 6.0 << 216.0 << 6.0 << 1 << 3;
    QTest::newRow("12 and 12") << 12.0 << 12.0 << 12.0 << 1 << 1;
    QTest::newRow("1000 and 100 are powers of 10") << 1000.0 << 100.0 << 10.0 << 3 << 2;
    QTest::newRow("6 and 4 share none") << 6.0 << 4.0 << 0.0 << 0 << 0;
    // Both numbers use the primes 2 and 3, but 12 = 2^2·3 and 18 = 2·3^2 mix them in different
    // proportions, so no whole base fits both.
    QTest::newRow("12 and 18 share none") << 12.0 << 18.0 << 0.0 << 0 << 0;
    QTest::newRow("2 and 5 share none") << 2.0 << 5.0 << 0.0 << 0 << 0;
    // 1 could only be written as 2^0, and an exponent of zero does not count.
    QTest::newRow("1 is no power") << 2.0 << 1.0 << 0.0 << 0 << 0;
    // 6.25 is 2.5^2, but the base has to be a whole number.
    QTest::newRow("a decimal is none") << 2.5 << 6.25 << 0.0 << 0 << 0;
    // clang-format on
}

// The largest whole base that both numbers are whole powers of.
void PerfectPowersTest::commonWholeBase()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, base);
    QFETCH(int, aExponent);
    QFETCH(int, bExponent);
    double found = 0.0;
    int m = 0;
    int n = 0;
    // The table's base 0 is turned into the expected return value false. The three output
    // variables are compared only after a success.
    QCOMPARE(CommonWholeBase(a, b, found, m, n), base != 0.0);
    if (base != 0.0) {
        QCOMPARE(found, base);
        QCOMPARE(m, aExponent);
        QCOMPARE(n, bExponent);
    }
}

QTEST_MAIN(PerfectPowersTest)
#include "tst_perfectpowers.moc"
