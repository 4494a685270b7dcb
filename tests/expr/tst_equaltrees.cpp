// Structural equality of expression trees.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "support/TreeText.h"

#include <QtTest>

class EqualTreesTest : public QObject
{
    Q_OBJECT

private slots:
    void equalTrees_data();
    void equalTrees();
    void emptyTrees();
    void followingSiblingsAreNotCompared();

private:
    Tree_Object line{0, 0, nullptr, nullptr, nullptr};
};

void EqualTreesTest::equalTrees_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    const QString sum = "+Plus(+Literal x, +Value 1)";
    QTest::newRow("x + 1 and x + 1") << sum << sum << true;
    QTest::newRow("x + 1 and x - 1") << sum << "+Plus(+Literal x, -Value 1)" << false;
    QTest::newRow("signs of the roots") << sum << "-Plus(+Literal x, +Value 1)" << false;
    QTest::newRow("2 and 2.0: texts differ") << "+Value 2" << "+Value 2.0" << false;
    QTest::newRow("x and X") << "+Literal x" << "+Literal X" << false;
    QTest::newRow("x and y") << "+Literal x" << "+Literal y" << false;
    QTest::newRow("set of reals and the variable R") << "+Literal real" << "+Literal R" << false;
    QTest::newRow("two placeholders") << "+Terminal" << "+Terminal" << true;
    QTest::newRow("sum and product") << sum << "+Multiply(+Literal x, +Value 1)" << false;
    QTest::newRow("more terms") << sum << "+Plus(+Literal x, +Value 1, +Value 2)" << false;
    QTest::newRow("term order") << sum << "+Plus(+Value 1, +Literal x)" << false;
    QTest::newRow("operator and leaf") << sum << "+Literal x" << false;
    QTest::newRow("leaf and operator") << "+Literal x" << sum << false;
    QTest::newRow("number and placeholder") << "+Value 1" << "+Terminal" << false;
    QTest::newRow("radicals differing in the hidden index")
        << "+Root(+Value 3, +Value 2)" << "+Root/hidden(+Value 3, +Value 2)" << false;
    QTest::newRow("two square roots")
        << "+Root/hidden(+Value 3, +Value 2)" << "+Root/hidden(+Value 3, +Value 2)" << true;
    QTest::newRow("deep difference")
        << "+Equal(+Plus(+Literal x, +Multiply(+Value 2, +Literal y)), +Value 3)"
        << "+Equal(+Plus(+Literal x, +Multiply(+Value 2, -Literal y)), +Value 3)" << false;
    QTest::newRow("bracket kinds are not compared")
        << "+Parenthesis(+Literal x)" << "+Parenthesis/1(+Literal x)" << true;
}

void EqualTreesTest::equalTrees()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    Node_Object *x = TreeText::Read(a, &line);
    Node_Object *y = TreeText::Read(b, &line);
    QVERIFY(x && y);
    QCOMPARE(EqualTrees(x, y), equal);
    QCOMPARE(EqualTrees(y, x), equal);
    Node_Object::DeleteSubtree(x);
    Node_Object::DeleteSubtree(y);
}

void EqualTreesTest::emptyTrees()
{
    Node_Object *x = TreeText::Read("+Literal x", &line);
    QVERIFY(EqualTrees(nullptr, nullptr));
    QVERIFY(!EqualTrees(x, nullptr));
    QVERIFY(!EqualTrees(nullptr, x));
    Node_Object::DeleteSubtree(x);
}

void EqualTreesTest::followingSiblingsAreNotCompared()
{
    Node_Object *a = TreeText::Read("+Plus(+Literal x, +Value 1)", &line);
    Node_Object *b = TreeText::Read("+Plus(+Literal x, +Value 2)", &line);
    QVERIFY(EqualTrees(a->firstChild, b->firstChild));
    Node_Object::DeleteSubtree(a);
    Node_Object::DeleteSubtree(b);
}

QTEST_MAIN(EqualTreesTest)
#include "tst_equaltrees.moc"
