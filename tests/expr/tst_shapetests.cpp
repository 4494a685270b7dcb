// Linear and polynomial shape tests: linear forms, explicit lines, linear equation sets, monomials
// and polynomials.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/ShapeTests.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

using Tree = ScratchTree;

// Checks the predicates that sort expressions and lines by shape: linear, explicit, monomial,
// polynomial. Each row gives a tree as text and the expected answer; the test builds a ScratchTree
// from it and asks one predicate about its node. The answers depend on how the tree is built and
// not only on its value, so rows that are equal in algebra can differ here. When a rule is
// changed, look at the neighbouring tables too, since the same expression may pass one predicate
// and fail another.
class ShapeTestsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void linearForm_data();
    void linearForm();

    void explicitLinearLine_data();
    void explicitLinearLine();

    void explicitLinear_data();
    void explicitLinear();

    void linearEquationSet_data();
    void linearEquationSet();

    void monomial_data();
    void monomial();

    void standardPolynomial_data();
    void standardPolynomial();

    void polynomial_data();
    void polynomial();
};

void ShapeTestsTest::initTestCase()
{
    // Set before any row runs and kept for the whole program. The rows that name pi, "2 pi x" and
    // "pi = x", are judged with this entry in place.
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

void ShapeTestsTest::linearForm_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("linear");
    QTest::newRow("3x + 2")
        << "+Plus(+Multiply(+Value 3, +Literal x), +Value 2)" << true;
    // A variable may stand in the numerator over a number; the row "2/x" shows that it may not
    // stand in the denominator.
    QTest::newRow("x/2") << "+Dive(+Literal x, +Value 2)" << true;
    QTest::newRow("(x + 1)/3")
        << "+Dive(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 3)" << true;
    // A number times a bracketed sum is accepted without being multiplied out.
    QTest::newRow("3(x + 1)")
        << "+Multiply(+Value 3, +Parenthesis(+Plus(+Literal x, +Value 1)))" << true;
    // A power is allowed as a coefficient when it is built from numbers alone; with x as the base,
    // as in "x^2" below, it is refused.
    QTest::newRow("2^3 x") << "+Multiply(+Power(+Value 2, +Value 3), +Literal x)" << true;
    QTest::newRow("square root of 2 times x")
        << "+Multiply(+Root/hidden(+Value 2, +Value 2), +Literal x)" << true;
    QTest::newRow("x y") << "+Multiply(+Literal x, +Literal y)" << false;
    QTest::newRow("2/x") << "+Dive(+Value 2, +Literal x)" << false;
    QTest::newRow("x^2") << "+Power(+Literal x, +Value 2)" << false;
    QTest::newRow("|x|") << "+Abs(+Literal x)" << false;
    // The second factor is a bracket that contains a variable, so this is a product of two
    // variable parts, just like x y.
    QTest::newRow("x(y + 1)")
        << "+Multiply(+Literal x, +Parenthesis(+Plus(+Literal y, +Value 1)))" << false;
    // Only numeric coefficients pass: pi is a literal node, and next to x it makes the product
    // fail.
    QTest::newRow("2 pi x") << "+Multiply(+Value 2, +Literal pi, +Literal x)" << false;
    QTest::newRow("a leaf") << "+Literal x" << true;
    // A sum without terms has nothing that could break the rule, so it passes.
    QTest::newRow("empty sum") << "+Plus()" << true;
    // clang-format on
}

void ShapeTestsTest::linearForm()
{
    QFETCH(QString, tree);
    QFETCH(bool, linear);
    Tree t(tree);
    QCOMPARE(IsLinearForm(t.node), linear);
}

void ShapeTestsTest::explicitLinearLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // The trailing underscore is needed because explicit is a C++ keyword.
    QTest::addColumn<bool>("explicit_");
    QTest::newRow("y = 3x + 2")
        << "+Equal(+Literal y, +Plus(+Multiply(+Value 3, +Literal x), +Value 2))" << true;
    QTest::newRow("y < 2x + 1: the type is not examined")
        << "+LessThan(+Literal y, +Plus(+Multiply(+Value 2, +Literal x), +Value 1))" << true;
    // The right side is linear by itself; the line fails because y, the variable on the left,
    // occurs there again.
    QTest::newRow("y = y + 1") << "+Equal(+Literal y, +Plus(+Literal y, +Value 1))" << false;
    QTest::newRow("y = x^2") << "+Equal(+Literal y, +Power(+Literal x, +Value 2))" << false;
    // The left side has to be the bare variable, so a coefficient on it is enough to fail.
    QTest::newRow("2y = x") << "+Equal(+Multiply(+Value 2, +Literal y), +Literal x)" << false;
    // The right side needs no variable: a constant is linear as well.
    QTest::newRow("x = 5") << "+Equal(+Literal x, +Value 5)" << true;
    QTest::newRow("pi = x: no variable on the left") << "+Equal(+Literal pi, +Literal x)" << false;
    // clang-format on
}

void ShapeTestsTest::explicitLinearLine()
{
    QFETCH(QString, tree);
    QFETCH(bool, explicit_);
    Tree t(tree);
    QCOMPARE(IsExplicitLinearLine(t.node), explicit_);
    // Null is answered with false.
    QVERIFY(!IsExplicitLinearLine(nullptr));
}

void ShapeTestsTest::explicitLinear_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("explicit_");
    // Both lines are solved for the same variable y. Each line is judged by itself, so this does
    // not matter.
    QTest::newRow("system y = 2x, y = x + 1")
        << "+Forest(+Equal(+Literal y, +Multiply(+Value 2, +Literal x)), "
           "+Equal(+Literal y, +Plus(+Literal x, +Value 1)))"
        << true;
    // An element-of line is accepted although it is a product and not a relation.
    QTest::newRow("x in R") << "+Multiply(+Literal x, +Literal belongsto, +Literal real)" << true;
    // The first line passes; the square in the second fails the whole system.
    QTest::newRow("system with y = x^2")
        << "+Forest(+Equal(+Literal y, +Literal x), "
           "+Equal(+Literal y, +Power(+Literal x, +Value 2)))"
        << false;
    QTest::newRow("single explicit line")
        << "+Equal(+Literal y, +Plus(+Literal x, +Value 1))" << true;
    // clang-format on
}

void ShapeTestsTest::explicitLinear()
{
    QFETCH(QString, tree);
    QFETCH(bool, explicit_);
    Tree t(tree);
    QCOMPARE(IsExplicitLinear(t.node), explicit_);
}

void ShapeTestsTest::linearEquationSet_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("linear");
    // Unlike the explicit test, this one lets several variables share a side and needs none of
    // them isolated.
    QTest::newRow("2x + y = 4")
        << "+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Literal y), +Value 4)" << true;
    QTest::newRow("x^2 + y = 4")
        << "+Equal(+Plus(+Power(+Literal x, +Value 2), +Literal y), +Value 4)" << false;
    // The type of relation matters here: the sides are the same as in the first row and only
    // LessThan makes it fail. The explicit line test accepts an inequality.
    QTest::newRow("2x + y < 4")
        << "+LessThan(+Plus(+Multiply(+Value 2, +Literal x), +Literal y), +Value 4)" << false;
    QTest::newRow("system of two")
        << "+Forest(+Equal(+Literal x, +Value 1), +Equal(+Plus(+Literal x, +Literal y), +Value 3))"
        << true;
    // No line is present to break the rule, so an empty system passes.
    QTest::newRow("empty system") << "+Forest()" << true;
    // clang-format on
}

void ShapeTestsTest::linearEquationSet()
{
    QFETCH(QString, tree);
    QFETCH(bool, linear);
    Tree t(tree);
    QCOMPARE(IsLinearEquationSet(t.node), linear);
}

void ShapeTestsTest::monomial_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("monomial");
    QTest::newRow("5") << "+Value 5" << true;
    QTest::newRow("x") << "+Literal x" << true;
    QTest::newRow("x^3") << "+Power(+Literal x, +Value 3)" << true;
    QTest::newRow("4x^2") << "+Multiply(+Value 4, +Power(+Literal x, +Value 2))" << true;
    // The minus sits on the product node, not on the 4, and does not change the answer.
    QTest::newRow("-4x^2") << "-Multiply(+Value 4, +Power(+Literal x, +Value 2))" << true;
    // The order of the factors counts: the number must come before the variable.
    QTest::newRow("x 4") << "+Multiply(+Literal x, +Value 4)" << false;
    // After the coefficient only one variable factor is allowed.
    QTest::newRow("4 x y") << "+Multiply(+Value 4, +Literal x, +Literal y)" << false;
    // The exponent has to be a number.
    QTest::newRow("x^y") << "+Power(+Literal x, +Literal y)" << false;
    // The base must be the bare variable; brackets around it are not looked through.
    QTest::newRow("(x)^2") << "+Power(+Parenthesis(+Literal x), +Value 2)" << false;
    // clang-format on
}

void ShapeTestsTest::monomial()
{
    QFETCH(QString, tree);
    QFETCH(bool, monomial);
    Tree t(tree);
    QCOMPARE(IsMonomial(t.node), monomial);
}

void ShapeTestsTest::standardPolynomial_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("standard");
    QTest::newRow("3x^2 + 2x + 1")
        << "+Plus(+Multiply(+Value 3, +Power(+Literal x, +Value 2)), "
           "+Multiply(+Value 2, +Literal x), +Value 1)"
        << true;
    // The terms have degrees 1, 0 and 2, so they need not be sorted, only different.
    QTest::newRow("x + 2 + x^2")
        << "+Plus(+Literal x, +Value 2, +Power(+Literal x, +Value 2))" << true;
    // Two terms of degree 2 could still be added together, and a repeated degree is refused.
    QTest::newRow("x^2 + x^2")
        << "+Plus(+Power(+Literal x, +Value 2), +Power(+Literal x, +Value 2))" << false;
    // Each term is a monomial, but they use different variables; IsPolynomial below accepts this
    // same sum.
    QTest::newRow("x + y") << "+Plus(+Literal x, +Literal y)" << false;
    // Both terms have degree 0 and there is no variable.
    QTest::newRow("2 + 3") << "+Plus(+Value 2, +Value 3)" << false;
    QTest::newRow("a monomial") << "+Literal x" << true;
    // clang-format on
}

void ShapeTestsTest::standardPolynomial()
{
    QFETCH(QString, tree);
    QFETCH(bool, standard);
    Tree t(tree);
    QCOMPARE(IsStandardPolynomial(t.node), standard);
}

void ShapeTestsTest::polynomial_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("polynomial");
    // The bracketed sum is looked into, so its terms count as terms of the outer sum.
    QTest::newRow("(x^2 + x) + 1")
        << "+Plus(+Parenthesis(+Plus(+Power(+Literal x, +Value 2), +Literal x)), +Value 1)"
        << true;
    // Nested brackets are followed down to the leaf.
    QTest::newRow("((x))") << "+Parenthesis(+Parenthesis(+Literal x))" << true;
    QTest::newRow("x + y") << "+Plus(+Literal x, +Literal y)" << true;
    QTest::newRow("1/x + 2") << "+Plus(+Dive(+Value 1, +Literal x), +Value 2)" << false;
    // Each bracket alone would pass; their product is refused because it has not been multiplied
    // out.
    QTest::newRow("(x + 1)(x - 1)")
        << "+Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, -Value 1)))"
        << false;
    QTest::newRow("empty sum") << "+Plus()" << true;
    // clang-format on
}

void ShapeTestsTest::polynomial()
{
    QFETCH(QString, tree);
    QFETCH(bool, polynomial);
    Tree t(tree);
    QCOMPARE(IsPolynomial(t.node), polynomial);
}

QTEST_MAIN(ShapeTestsTest)
#include "tst_shapetests.moc"
