// Where the solve-for variables occur: name lists, location flags, plain occurrence, and the
// inequality test of a line.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/NodeTests.h"
#include "solve/StepPass.h"
#include "support/ScratchTree.h"
#include "support/TreeText.h"

#include <QtTest>

using Tree = ScratchTree;

// Trees are written out as text and built by ScratchTree, so each row controls the exact node
// shape that the location tests see. The locate rows feed three functions at once, LocateVariable,
// ContainsVariable and VariableOccursPlainly, and check that their answers agree.
class NodeTestsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void commaList_data();
    void commaList();

    void locate_data();
    void locate();
    void locateFindsTheLastOccurrence();

    void containsInequality_data();
    void containsInequality();
};

void NodeTestsTest::initTestCase()
{
    // initTestCase runs once before the other slots, so the value is in place before any tree here
    // is built.
    PackageValues()[QStringLiteral("type/Literal/Ex")] = true;
}

void NodeTestsTest::commaList_data()
{
    // clang-format off
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("second name") << "x,y" << "y" << 1;
    QTest::newRow("absent") << "x,y" << "z" << -1;
    // x begins the section xy but is not the whole of it, so the index is -1.
    QTest::newRow("no part of a section") << "xy,z" << "x" << -1;
    QTest::newRow("single name") << "x" << "x" << 0;
    // clang-format on
}

void NodeTestsTest::commaList()
{
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(IndexInCommaList(list, name), index);
    // Index 0 counts as present, which the single name row covers; a test for a nonzero index
    // would miss it.
    QCOMPARE(NameInCommaList(list, name), index >= 0);
}

void NodeTestsTest::locate_data()
{
    // clang-format off
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("underPower");
    QTest::addColumn<bool>("underRadical");
    QTest::addColumn<bool>("inExponent");
    QTest::addColumn<bool>("inDenominator");

    // With exp as the base, the exponent sets underPower but not inExponent, unlike the 2^x row
    // below.
    QTest::newRow("e^x: under a power, not in an exponent")
        << "x" << "+Power(+Literal exp, +Literal x)" << true << true << false << false << false;
    QTest::newRow("2^x: in an exponent")
        << "x" << "+Power(+Value 2, +Literal x)" << true << true << false << true << false;
    QTest::newRow("square root of x")
        << "x" << "+Root/hidden(+Literal x, +Value 2)" << true << false << true << false << false;
    // The fractional exponent makes the base count as under a radical as well as under a power, so
    // two flags are set.
    QTest::newRow("x^(1/2)") << "x" << "+Power(+Literal x, +Dive(+Value 1, +Value 2))" << true
                             << true << true << false << false;
    // The flag reaches x through the Plus, so depth below the denominator does not matter.
    QTest::newRow("1/(x + 1)") << "x" << "+Dive(+Value 1, +Plus(+Literal x, +Value 1))" << true
                               << false << false << false << true;
    // x is in the numerator here, and a division alone sets no flag.
    QTest::newRow("x/2 is plain") << "x" << "+Dive(+Literal x, +Value 2)" << true << false
                                  << false << false << false;
    QTest::newRow("other name") << "y" << "+Power(+Value 2, +Literal x)" << false << false
                                << false << false << false;
    // One name of the list is enough: a is absent, x is found.
    QTest::newRow("one of a list") << "a,x" << "+Plus(+Literal x, +Value 1)" << true << false
                                   << false << false << false;
    // clang-format on
}

void NodeTestsTest::locate()
{
    QFETCH(QString, names);
    QFETCH(QString, tree);
    QFETCH(bool, found);
    QFETCH(bool, underPower);
    QFETCH(bool, underRadical);
    QFETCH(bool, inExponent);
    QFETCH(bool, inDenominator);
    Data problem(nullptr);
    StepContext context(&problem, false, false, &RunStepPass);
    Tree t(tree);
    VariableLocation location;
    LocateVariable(&context, names, t.node, location);
    QCOMPARE(location.found, found);
    QCOMPARE(location.underPower, underPower);
    QCOMPARE(location.underRadical, underRadical);
    QCOMPARE(location.inExponent, inExponent);
    QCOMPARE(location.inDenominator, inDenominator);
    // The node pointer is set exactly when the name is found, so an absent name leaves it null.
    QCOMPARE(location.node != nullptr, found);
    QCOMPARE(ContainsVariable(&context, names, t.node), found);
    // The expected value leaves out found. In the row with the absent name y all four flags are
    // false, so VariableOccursPlainly must return true there although y does not occur.
    QCOMPARE(VariableOccursPlainly(&context, names, t.node),
             !underPower && !underRadical && !inExponent && !inDenominator);
}

void NodeTestsTest::locateFindsTheLastOccurrence()
{
    Tree t(QStringLiteral("+Plus(+Literal x, +Multiply(+Value 2, +Literal x))"));
    VariableLocation location;
    // No context is passed, and the search must still work for this tree.
    LocateVariable(nullptr, QStringLiteral("x"), t.node, location);
    // x occurs twice, first as a direct term and then inside 2x. The location must point at the
    // second, so a caller cannot take it for the first or sole occurrence.
    QCOMPARE(location.node, t.node->lastChild->lastChild);
}

void NodeTestsTest::containsInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("inequality");
    QTest::newRow("x < 3") << "+LessThan(+Literal x, +Value 3)" << true;
    QTest::newRow("x >= 3") << "+GreaterThanOrEqual(+Literal x, +Value 3)" << true;
    QTest::newRow("x = 3") << "+Equal(+Literal x, +Value 3)" << false;
    // One inequality among the members is enough, even after an equation.
    QTest::newRow("system with an inequality")
        << "+Forest(+Equal(+Literal x, +Value 3), +GreaterThan(+Literal y, +Value 1))" << true;
    QTest::newRow("system of equations")
        << "+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal y, +Value 1))" << false;
    // The root is no relation at all, which gives false just as an equation does.
    QTest::newRow("expression") << "+Plus(+Literal x, +Value 3)" << false;
    // clang-format on
}

void NodeTestsTest::containsInequality()
{
    QFETCH(QString, tree);
    QFETCH(bool, inequality);
    Tree t(tree);
    QCOMPARE(ContainsInequality(t.node), inequality);
    // A null node is accepted and holds no inequality.
    QVERIFY(!ContainsInequality(nullptr));
}

// Q_OBJECT is used in a source file, so the moc output has to be included after the class
// definition for the test to link.
QTEST_MAIN(NodeTestsTest)
#include "tst_nodetests.moc"
