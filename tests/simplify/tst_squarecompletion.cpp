// Completing the square of a two-term group, folding it back, and factoring out a leading
// coefficient.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/SquareCompletion.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/EqualityCheck.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// The value of before and after agrees at a few points of x and y.
QString ValueChange(const Node_Object *before, const Node_Object *after)
{
    // The four x values differ, and two different quadratics in x agree at two points at most, so
    // a wrong coefficient cannot slip through by chance. Neither variable is ever zero, which
    // would hide a wrong factor on it.
    const double points[][2] = {{0.5, -1.25}, {2.0, 3.0}, {-3.5, 0.75}, {7.0, -2.0}};
    for (const auto &p : points) {
        EqualityCheck::Point point;
        point.insert(QStringLiteral("x"), p[0]);
        point.insert(QStringLiteral("y"), p[1]);
        const double a = EqualityCheck::EvaluateAt(before, point);
        const double b = EqualityCheck::EvaluateAt(after, point);
        if (!EqualityCheck::SameValue(a, b))
            return QStringLiteral("%1 != %2 at x=%3").arg(a).arg(b).arg(p[0]);
    }
    // An empty string means the values agree. Callers compare with QString(), so a failing test
    // prints the first point that differs.
    return QString();
}

// A line of the typed text, and a copy of its tree as it was.
struct Typed
{
    // The text is parsed twice so that the two trees share no nodes: a rule may rewrite or delete
    // parts of the first while the second stays fit for comparison.
    explicit Typed(const QString &text)
        : line(TreeText::Line(ParsedText(text))), before(TreeText::Line(ParsedText(text)))
    {
    }
    // Handing out a reference to the line's own pointer lets a rule that takes the root by
    // reference put another node there, with no need to store it back.
    Node_Object *&root() { return line->root; }

    std::unique_ptr<Tree_Object> line;
    std::unique_ptr<Tree_Object> before;
};

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the ending _data, so a
// new case needs a row and no new code.
class SquareCompletionTest : public QObject
{
    Q_OBJECT

private slots:
    void completedSquareOfATwoTermGroup_data();
    void completedSquareOfATwoTermGroup();
    void onlySquaresWithANumberCoefficientAreCompleted_data();
    void onlySquaresWithANumberCoefficientAreCompleted();
    void foldingGivesTheSquareOfTheBinomial_data();
    void foldingGivesTheSquareOfTheBinomial();
    void aCompletedGroupIsFoundThroughItsBracketAndCoefficient_data();
    void aCompletedGroupIsFoundThroughItsBracketAndCoefficient();
    void theLeadingCoefficientLeavesTheGroup_data();
    void theLeadingCoefficientLeavesTheGroup();
};

void SquareCompletionTest::completedSquareOfATwoTermGroup_data()
{
    // clang-format off
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("completed");
    // The linear term is split as 2*half*x: 6 = 2*3, and the square 3^2 = 9 is added and taken off
    // again, so the value stays.
    QTest::newRow("even") << "x^2+6x"
                          << "+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, +Value 3, "
                             "+Literal x), +Value 9, -Value 9)";
    // The minus goes to the half, 2*(-3), while the squares keep the signs of the even case, since
    // (-3)^2 is 9 too.
    QTest::newRow("even, negative") << "x^2-6x"
                                    << "+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, "
                                       "-Value 3, +Literal x), +Value 9, -Value 9)";
    // An odd coefficient is halved to a fraction and not to a decimal: 3/2, with the square 9/4.
    QTest::newRow("odd") << "x^2+3x"
                         << "+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, "
                            "+Dive(+Value 3, +Value 2), +Literal x), +Dive(+Value 9, +Value 4), "
                            "-Dive(+Value 9, +Value 4))";
    // Halving multiplies the denominator, 2/(3*2) = 2/6, and the square is taken from that form,
    // 4/36. The row fails if either is reduced to 1/3 or 1/9.
    QTest::newRow("fraction, unreduced")
        << "x^2+(2/3)x"
        << "+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, +Dive(+Value 2, +Value 6), "
           "+Literal x), +Dive(+Value 4, +Value 36), -Dive(+Value 4, +Value 36))";
    // A variable without a written coefficient counts as 1, so the half is 1/2, with the minus on
    // the fraction.
    QTest::newRow("bare variable, negative")
        << "x^2-x"
        << "+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, -Dive(+Value 1, +Value 2), "
           "+Literal x), +Dive(+Value 1, +Value 4), -Dive(+Value 1, +Value 4))";
    // clang-format on
}

void SquareCompletionTest::completedSquareOfATwoTermGroup()
{
    QFETCH(QString, group);
    QFETCH(QString, completed);
    Typed sum(group);
    bool done = false;
    Node_Object *node = sum.root();
    CompleteSquareOfSum(done, node, node, QStringLiteral("x"));
    // The call works on a local pointer, so the line has to be given the result: had the sum been
    // replaced, its root would still point to the old node.
    sum.line->root = node;
    QVERIFY(done);
    // The text fixes the exact shape, the link check covers the pointers between nodes that the
    // text does not show, and the values are compared with the untouched copy.
    QCOMPARE(TreeText::Write(node), completed);
    QCOMPARE(TreeText::LinkErrors(node), QString());
    QCOMPARE(ValueChange(sum.before->root, node), QString());
}

void SquareCompletionTest::onlySquaresWithANumberCoefficientAreCompleted_data()
{
    // clang-format off
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("completed");
    // The squared base may be a whole bracket: with u for x+1 the group reads u^2+4u.
    QTest::newRow("square of a bracket") << "(x+1)^2+4(x+1)" << true;
    // A factor on the square has to be taken out beforehand, which is the work of
    // FactorLeadingCoefficient: 2x^2+8x becomes 2(x^2+(8/2)x).
    QTest::newRow("coefficient on the square") << "2x^2+4x" << false;
    QTest::newRow("another variable") << "(x+1)^2+y(x+1)" << false;
    QTest::newRow("a variable coefficient") << "(x+1)^2+x(x+1)" << false;
    // Already a perfect square, yet refused: the group must have exactly two terms.
    QTest::newRow("three terms") << "x^2+2x+1" << false;
    // clang-format on
}

void SquareCompletionTest::onlySquaresWithANumberCoefficientAreCompleted()
{
    QFETCH(QString, group);
    QFETCH(bool, completed);
    Typed sum(group);
    bool changed = false;
    // This call is more than a question. On success it also rewrites the group in place, which the
    // folding test below relies on.
    QCOMPARE(CanCompleteSquare(sum.root(), QStringLiteral("x"), changed), completed);
    QCOMPARE(changed, completed);
    QCOMPARE(ValueChange(sum.before->root, sum.root()), QString());
    // Equal values would not show a group that was rearranged and then refused, so a refused one
    // must also read the same as before.
    if (!completed)
        QCOMPARE(TreeText::Write(sum.root()), TreeText::Write(sum.before->root));
}

void SquareCompletionTest::foldingGivesTheSquareOfTheBinomial_data()
{
    // clang-format off
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("folded");
    QTest::newRow("whole half") << "x^2+6x" << "(x+3)^2-9";
    QTest::newRow("negative half") << "x^2-6x" << "(x-3)^2-9";
    // This column is compared by value, so 4/36 may stand for 1/9, the square of 1/3.
    QTest::newRow("fraction half") << "x^2+(2/3)x" << "(x+1/3)^2-4/36";
    // The factor also multiplies the number taken off: 2(x^2+4x) = 2((x+2)^2-4) = 2(x+2)^2-8.
    QTest::newRow("with a coefficient") << "2(x^2+4x)" << "2(x+2)^2+2*(-4)";
    // clang-format on
}

void SquareCompletionTest::foldingGivesTheSquareOfTheBinomial()
{
    QFETCH(QString, group);
    QFETCH(QString, folded);
    // The harness lends its problem to the context; its expression 0 plays no part, as the tree
    // under test belongs to the Typed below.
    StepHarness harness(QStringLiteral("0"));
    StepContext context(&harness.problem, false, false, &RunStepPass);
    NodeSimplifier simplifier(&context);
    Typed sum(group);
    bool changed = false;
    // Folding expects the four-term form, so the square is completed first.
    QVERIFY(CanCompleteSquare(sum.root(), QStringLiteral("x"), changed));
    Node_Object *term = sum.root();
    bool found = false;
    QVERIFY(IsPerfectSquareGroup(term, found));
    QVERIFY(found);
    FoldPerfectSquare(simplifier, term);
    sum.line->root = term;
    QCOMPARE(TreeText::LinkErrors(term), QString());
    QCOMPARE(ValueChange(sum.before->root, term), QString());
    Typed expected(folded);
    QCOMPARE(ValueChange(expected.root(), term), QString());
    // Values cannot tell x^2+6x from (x+3)^2-9, so the text must show a squared bracket that
    // begins with x.
    QVERIFY2(
        TreeText::Write(term).contains(QLatin1String("+Power(+Parenthesis(+Plus(+Literal x, ")),
        qPrintable(TreeText::Write(term)));
    // Once folded, the term must no longer be recognised as a group to fold.
    bool again = false;
    QVERIFY(!IsPerfectSquareGroup(term, again));
}

void SquareCompletionTest::aCompletedGroupIsFoundThroughItsBracketAndCoefficient_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("group");
    // The completed form of x^2+6x is written out by hand, so this test does not depend on the
    // completing step.
    const QString four = QStringLiteral("+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, "
                                        "+Value 3, +Literal x), +Value 9, -Value 9)");
    QTest::newRow("alone") << four << true;
    QTest::newRow("bracket") << "+Parenthesis(" + four + ")" << true;
    QTest::newRow("coefficient") << "+Multiply(+Value 2, +Parenthesis(" + four + "))" << true;
    QTest::newRow("three terms") << "+Plus(+Literal x, +Value 1, +Value 2)" << false;
    // clang-format on
}

void SquareCompletionTest::aCompletedGroupIsFoundThroughItsBracketAndCoefficient()
{
    QFETCH(QString, tree);
    QFETCH(bool, group);
    auto line = TreeText::Line(tree);
    bool found = false;
    QCOMPARE(IsPerfectSquareGroup(line->root, found), group);
    QCOMPARE(found, group);
}

void SquareCompletionTest::theLeadingCoefficientLeavesTheGroup_data()
{
    // clang-format off
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("freed");
    QTest::newRow("positive") << "2x^2+8x" << "2(x^2+(8/2)x)";
    // Dividing by a negative factor turns the sign of the linear term: 8/(-4) = -2, and -4*(-2x)
    // gives 8x back.
    QTest::newRow("negative leading") << "-4x^2+8x" << "-4(x^2+(8/(-4))x)";
    QTest::newRow("bare linear term") << "3x^2-x" << "3(x^2+(-1/3)x)";
    // Here the factor is -1, so the sign alone moves out and 4x becomes -4x inside the bracket.
    QTest::newRow("negative square") << "-x^2+4x" << "-(x^2-4x)";
    // clang-format on
}

void SquareCompletionTest::theLeadingCoefficientLeavesTheGroup()
{
    QFETCH(QString, group);
    QFETCH(QString, freed);
    Typed sum(group);
    bool changed = false;
    FactorLeadingCoefficient(sum.root(), changed);
    QVERIFY(changed);
    QCOMPARE(TreeText::LinkErrors(sum.root()), QString());
    QCOMPARE(ValueChange(sum.before->root, sum.root()), QString());
    Typed expected(freed);
    QCOMPARE(ValueChange(expected.root(), sum.root()), QString());
}

// Supplies main. The moc include after it is needed because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(SquareCompletionTest)
#include "tst_squarecompletion.moc"
