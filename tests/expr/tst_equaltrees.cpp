// Structural equality of expression trees.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/TextParser.h"
#include "expr/edit/TreeShape.h"
#include "expr/nodes/Value_Object.h"
#include "support/RandomExpressions.h"
#include "support/TreeText.h"

#include <vector>

#include <QtTest>

class EqualTreesTest : public QObject
{
    Q_OBJECT

private slots:
    void equalTrees_data();
    void equalTrees();
    void emptyTrees();
    void followingSiblingsAreNotCompared();
    void recordKeepsTheTreeAsItStood();
    void recordIsTheTreeAsACopyHasIt();
    void recordsAgreeWithEqualTreesOnRandomExpressions();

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
    // The record the step loops keep in place of a copy answers alike.
    QCOMPARE(TreeShape(x).Equals(y), equal);
    QCOMPARE(TreeShape(y).Equals(x), equal);
    QCOMPARE(TreeShape(x) == TreeShape(y), equal);
    QVERIFY(TreeShape(x).Equals(x));
    Node_Object::DeleteSubtree(x);
    Node_Object::DeleteSubtree(y);
}

void EqualTreesTest::emptyTrees()
{
    Node_Object *x = TreeText::Read("+Literal x", &line);
    QVERIFY(EqualTrees(nullptr, nullptr));
    QVERIFY(!EqualTrees(x, nullptr));
    QVERIFY(!EqualTrees(nullptr, x));
    QVERIFY(TreeShape(nullptr).Equals(nullptr));
    QVERIFY(!TreeShape(x).Equals(nullptr));
    QVERIFY(!TreeShape(nullptr).Equals(x));
    QVERIFY(TreeShape(nullptr) == TreeShape());
    QVERIFY(!(TreeShape(nullptr) == TreeShape(x)));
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

void EqualTreesTest::recordKeepsTheTreeAsItStood()
{
    Node_Object *tree = TreeText::Read("+Plus(+Literal x, +Value 1)", &line);
    const TreeShape before(tree);
    auto *one = static_cast<Value_Object *>(tree->lastChild);
    one->text = QStringLiteral("2");
    QVERIFY(!before.Equals(tree));
    one->text = QStringLiteral("1");
    QVERIFY(before.Equals(tree));
    tree->firstChild->sign = '-';
    QVERIFY(!before.Equals(tree));
    Node_Object::DeleteSubtree(tree);
}

void EqualTreesTest::recordIsTheTreeAsACopyHasIt()
{
    // A copy counts the children it made; a record of a tree whose count
    // field is off compares as that copy would.
    Node_Object *tree = TreeText::Read("+Plus(+Literal x, +Value 1)", &line);
    Node_Object *same = TreeText::Read("+Plus(+Literal x, +Value 1)", &line);
    ++tree->childCount;
    Node_Object *copy = tree->CloneSubtree();
    const TreeShape record(tree);
    QCOMPARE(record.Equals(same), EqualTrees(copy, same));
    QCOMPARE(record.Equals(tree), EqualTrees(copy, tree));
    QVERIFY(record.Equals(same));
    QVERIFY(!record.Equals(tree));
    --tree->childCount;
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
    Node_Object::DeleteSubtree(same);
}

void EqualTreesTest::recordsAgreeWithEqualTreesOnRandomExpressions()
{
    // Each expression is read twice, so that equal pairs are as many as the
    // unequal ones that differ in a sign or a number only.
    std::vector<Node_Object *> trees;
    for (unsigned seed = 1; trees.size() < 80 && seed < 400; ++seed) {
        const QString text = RandomExpressions::FromSeed(seed);
        for (int copy = 0; copy < 2; ++copy) {
            TextParser parser(text, &line);
            if (!parser.Normalize())
                break;
            parser.Parse();
            if (Node_Object *tree = parser.Result())
                trees.push_back(tree);
        }
    }
    QVERIFY(trees.size() >= 40);
    int equalPairs = 0;
    for (Node_Object *a : trees) {
        const TreeShape record(a);
        for (Node_Object *b : trees) {
            const bool equal = EqualTrees(a, b);
            equalPairs += equal && a != b;
            QCOMPARE(record.Equals(b), equal);
            QCOMPARE(record == TreeShape(b), equal);
        }
    }
    QVERIFY(equalPairs >= 40);
    for (Node_Object *tree : trees)
        Node_Object::DeleteSubtree(tree);
}

QTEST_MAIN(EqualTreesTest)
#include "tst_equaltrees.moc"
