// Tests of a node's place in its tree: parents through brackets, bases, exponents, denominators,
// radicals, i.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodePosition.h"
#include "support/NodePath.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

using Tree = ScratchTree;

// Each test builds one small tree and puts questions about a node's surroundings to the
// predicates. A node is found by its path of child numbers, counted from 0 and separated by
// slashes; an empty path is the top node itself.
class NodePositionTest : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void parentChain();
    void radicalsAndImaginaryUnits_data();
    void radicalsAndImaginaryUnits();
    void positiveOne_data();
    void positiveOne();
    void nullNodes();
};

void NodePositionTest::place_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("base");
    QTest::addColumn<bool>("exponent");
    QTest::addColumn<bool>("denominator");
    const QString power = QStringLiteral("+Power(+Parenthesis(+Literal x), +Literal y)");
    QTest::newRow("base") << power << "0" << true << false << false;
    // One bracket is looked through: the x counts as the base just as the bracket around it does.
    QTest::newRow("base inside its bracket") << power << "0/0" << true << false << false;
    QTest::newRow("exponent") << power << "1" << false << true << false;
    // A root is treated like a power: the radicand takes the part of the base and the index that
    // of the exponent.
    QTest::newRow("radicand") << "+Root(+Literal x, +Value 3)" << "0" << true << false << false;
    QTest::newRow("index") << "+Root(+Literal x, +Value 3)" << "1" << false << true << false;
    QTest::newRow("numerator") << "+Dive(+Literal x, +Value 3)" << "0" << false << false << false;
    QTest::newRow("denominator") << "+Dive(+Literal x, +Value 3)" << "1" << false << false << true;
    QTest::newRow("the power itself") << power << "" << false << false << false;
    // With two brackets around it the x no longer counts as the base, so the predicate looks
    // through a single bracket only.
    QTest::newRow("deeper than one bracket")
        << "+Power(+Parenthesis(+Parenthesis(+Literal x)), +Value 2)" << "0/0/0" << false << false
        << false;
    // clang-format on
}

void NodePositionTest::place()
{
    QFETCH(QString, tree);
    QFETCH(QString, path);
    QFETCH(bool, base);
    QFETCH(bool, exponent);
    QFETCH(bool, denominator);
    Tree t(tree);
    Node_Object *node = NodePath::Below(t.node, path);
    QVERIFY(node);
    QCOMPARE(IsBaseOfPowerOrRoot(node), base);
    QCOMPARE(IsExponentOrIndex(node), exponent);
    QCOMPARE(IsDenominator(node), denominator);
}

void NodePositionTest::parentChain()
{
    Tree t(QStringLiteral(
        "+Dive(+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 1))), +Value 3)"));
    // The path goes from the fraction to its numerator, then to the bracket, then to the sum
    // inside.
    Node_Object *sum = NodePath::Below(t.node, QStringLiteral("0/1/0"));
    // The bracket is skipped when the parent's type is asked for, so the answer is Multiply and
    // not Parenthesis. The chain is named from the nearest parent outwards: Multiply, then Dive.
    QVERIFY(ParentIsType(sum, NodeType::Multiply));
    QVERIFY(!ParentIsType(sum, NodeType::Parenthesis));
    QVERIFY(ParentChainIs(sum, NodeType::Multiply, NodeType::Dive));
    QVERIFY(!ParentChainIs(sum, NodeType::Multiply, NodeType::Plus));
    QVERIFY(!ParentChainIs(t.node, NodeType::Multiply, NodeType::Dive));
    // The plain parent pointers do not skip anything: the sum's parent is still the bracket, and
    // the product comes one level higher.
    QVERIFY(IsMultiply(sum->parent->parent) && IsParenthesis(sum->parent) && IsPlus(sum));
    QVERIFY(IsDive(t.node) && IsValue(t.node->lastChild));
}

void NodePositionTest::radicalsAndImaginaryUnits_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    // Expected from both ContainsRoot() and HasRootBelow(). The row with a radical alone shows
    // that the starting node itself counts for both.
    QTest::addColumn<bool>("root");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("imaginarySum");
    QTest::newRow("plain sum") << "+Plus(+Literal x, +Value 1)" << false << 0 << false;
    QTest::newRow("radical in a sum")
        << "+Plus(+Root/hidden(+Value 2, +Value 2), +Value 1)" << true << 0 << false;
    QTest::newRow("radical alone") << "+Root/hidden(+Value 2, +Value 2)" << true << 0 << false;
    QTest::newRow("leaf") << "+Value 2" << false << 0 << false;
    QTest::newRow("imaginary unit in a sum")
        << "+Plus(+Value 2, +Multiply(+Value 3, +Literal img))" << false << 1 << true;
    // Only the literal img is the imaginary unit; a literal named i is an ordinary variable.
    QTest::newRow("letter i is a variable") << "+Plus(+Value 2, +Literal i)" << false << 0 << false;
    QTest::newRow("unit inside a logarithm is not counted")
        << "+Plus(+Value 2, +Log(+Parenthesis(+Literal img), +Value 10))" << false << 0 << false;
    // Both units are counted, but the top node is a product, so there is no sum that could have an
    // imaginary part.
    QTest::newRow("unit outside a sum")
        << "+Multiply(+Literal img, +Literal img)" << false << 2 << false;
    // clang-format on
}

void NodePositionTest::radicalsAndImaginaryUnits()
{
    QFETCH(QString, tree);
    QFETCH(bool, root);
    QFETCH(int, units);
    QFETCH(bool, imaginarySum);
    Tree t(tree);
    QCOMPARE(ContainsRoot(t.node), root);
    QCOMPARE(HasRootBelow(t.node), root);
    // CountImaginaryUnits() answers twice, by its return value and through count, and both are
    // compared with the same column.
    int count = 0;
    QCOMPARE(CountImaginaryUnits(t.node, count), units > 0);
    QCOMPARE(count, units);
    QCOMPARE(SumHasImaginaryPart(t.node), imaginarySum);
}

void NodePositionTest::positiveOne_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("one");
    QTest::newRow("one") << "+Value 1" << true;
    // The sign is part of the question: the stored value is 1 here too, but the node's minus rules
    // it out.
    QTest::newRow("minus one") << "-Value 1" << false;
    // The number is compared by its value, so another way of writing 1 is accepted.
    QTest::newRow("one point zero") << "+Value 1.0" << true;
    QTest::newRow("two") << "+Value 2" << false;
    QTest::newRow("letter") << "+Literal x" << false;
    // clang-format on
}

void NodePositionTest::positiveOne()
{
    QFETCH(QString, tree);
    QFETCH(bool, one);
    Tree t(tree);
    QCOMPARE(IsPositiveOne(t.node), one);
}

void NodePositionTest::nullNodes()
{
    // Every predicate has to answer false for a null node, so a caller may pass on a missing
    // parent or child without testing it first.
    int count = 0;
    QVERIFY(!IsParenthesis(nullptr) && !IsDive(nullptr) && !IsMultiply(nullptr) &&
            !IsPlus(nullptr) && !IsValue(nullptr));
    QVERIFY(!ParentIsType(nullptr, NodeType::Plus));
    QVERIFY(!ParentChainIs(nullptr, NodeType::Multiply, NodeType::Dive));
    QVERIFY(!IsBaseOfPowerOrRoot(nullptr));
    QVERIFY(!IsExponentOrIndex(nullptr));
    QVERIFY(!IsDenominator(nullptr));
    QVERIFY(!ContainsRoot(nullptr));
    QVERIFY(!CountImaginaryUnits(nullptr, count));
    QVERIFY(!SumHasImaginaryPart(nullptr));
    QVERIFY(!IsPositiveOne(nullptr));
}

QTEST_MAIN(NodePositionTest)
#include "tst_nodeposition.moc"
