// Double inequalities whose relation type is switched off by its package value count as neither
// strict nor directed.
#include "app/PackageValues.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/SolvedForm.h"
#include "support/TreeText.h"

#include <QtTest>

class SwitchedRelationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void consistency_data();
    void consistency();
};

void SwitchedRelationsTest::initTestCase()
{
    // The switches are read once, so this process sets them before any
    // type test runs: every type on except LessThan.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = code != NodeType::LessThan;
    QCOMPARE(IsNodeTypeEnabled(NodeType::LessThan), 0);
}

void SwitchedRelationsTest::consistency_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<bool>("consistent");
    QTest::newRow("2 < x <= 2 passes")
        << "+LessThan(+Value 2, +LessThanOrEqual(+Literal x, +Value 2))" << true;
    QTest::newRow("3 < x < 1 passes")
        << "+LessThan(+Value 3, +LessThan(+Literal x, +Value 1))" << true;
    QTest::newRow("3 <= x <= 1 still fails")
        << "+LessThanOrEqual(+Value 3, +LessThanOrEqual(+Literal x, +Value 1))" << false;
    QTest::newRow("2 > x > 2 still fails")
        << "+GreaterThan(+Value 2, +GreaterThan(+Literal x, +Value 2))" << false;
    // clang-format on
}

void SwitchedRelationsTest::consistency()
{
    QFETCH(QString, tree);
    QFETCH(bool, consistent);
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node = TreeText::Read(tree, &line);
    QVERIFY(node);
    QCOMPARE(IsConsistentDoubleInequality(node), consistent);
    Node_Object::DeleteSubtree(node);
}

QTEST_MAIN(SwitchedRelationsTest)
#include "tst_switchedrelations.moc"
