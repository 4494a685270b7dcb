// Operator and relation nodes made by kind: their signs, and the kinds that make nothing.
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QtTest>

#include <memory>

namespace {

// Lets a unique_ptr free a whole tree through DeleteSubtree. A failed QVERIFY or QCOMPARE returns
// from the test function at once, and the node is still released then.
struct NodeDeleter
{
    void operator()(Node_Object *node) const { Node_Object::DeleteSubtree(node); }
};
using NodePtr = std::unique_ptr<Node_Object, NodeDeleter>;

} // namespace

// Pins what NodeBuilder makes for a given kind. Each slot ending in _data fills a table, and Qt
// Test runs the slot of the same base name once per row. The results are held in NodePtr, so the
// checks need no cleanup of their own.
class NodeBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void operatorsCarryTheirSign_data();
    void operatorsCarryTheirSign();
    void otherKindsMakeNothing();
    void relationFallsBackToEquality_data();
    void relationFallsBackToEquality();
    void emptyHolderIsTheEmptyLine();
};

void NodeBuilderTest::operatorsCarryTheirSign_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("relation");

    // QString treats a null and an empty string as equal, so this row accepts either as the text.
    QTest::newRow("placeholder") << int(NodeType::Undefined) << QString() << false;
    QTest::newRow("sum") << int(NodeType::Plus) << "+" << false;
    QTest::newRow("product") << int(NodeType::Multiply) << "*" << false;
    QTest::newRow("division sign") << int(NodeType::Divide) << "/:" << false;
    QTest::newRow("equation") << int(NodeType::Equal) << "=" << true;
    QTest::newRow("less") << int(NodeType::LessThan) << "<" << true;
    QTest::newRow("greater") << int(NodeType::GreaterThan) << ">" << true;
    QTest::newRow("less or equal") << int(NodeType::LessThanOrEqual) << "<=" << true;
    QTest::newRow("greater or equal") << int(NodeType::GreaterThanOrEqual) << ">=" << true;
    // clang-format on
}

void NodeBuilderTest::operatorsCarryTheirSign()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(bool, relation);
    NodePtr node(NodeBuilder::Operator(type, nullptr));
    // The next lines dereference the node, so a null result has to end the row here.
    QVERIFY(node);
    QCOMPARE(node->type, type);
    // The cast is unchecked: it holds as long as Operator makes a Symbol_Object for the kinds in
    // the table. A row whose kind is built as another class would be undefined behaviour here.
    QCOMPARE(static_cast<Symbol_Object *>(node.get())->text, text);
    QCOMPARE(IsRelation(node.get()), relation);
}

void NodeBuilderTest::otherKindsMakeNothing()
{
    // The loop has no row names, so the message carries the number of the kind that failed.
    for (int type : {int(NodeType::Value), int(NodeType::Literal), int(NodeType::Power),
                     int(NodeType::Dive), int(NodeType::Forest), int(NodeType::NoType)})
        QVERIFY2(!NodeBuilder::Operator(type, nullptr), qPrintable(QString::number(type)));
}

void NodeBuilderTest::relationFallsBackToEquality_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("made");

    QTest::newRow("less stays") << int(NodeType::LessThan) << int(NodeType::LessThan);
    QTest::newRow("greater or equal stays")
        << int(NodeType::GreaterThanOrEqual) << int(NodeType::GreaterThanOrEqual);
    QTest::newRow("equality stays") << int(NodeType::Equal) << int(NodeType::Equal);
    // Unlike Operator, which returns null for a kind it does not make, Relation answers a kind
    // that is no relation with an Equal node.
    QTest::newRow("a sum gives equality") << int(NodeType::Plus) << int(NodeType::Equal);
    // clang-format on
}

void NodeBuilderTest::relationFallsBackToEquality()
{
    QFETCH(int, type);
    QFETCH(int, made);
    NodePtr node(NodeBuilder::Relation(type, nullptr));
    QVERIFY(node);
    QCOMPARE(node->type, made);
}

void NodeBuilderTest::emptyHolderIsTheEmptyLine()
{
    NodePtr node(NodeBuilder::EmptyHolder(nullptr));
    QCOMPARE(node->type, int(NodeType::Undefined));
    // The text is one space, while Operator gives the same Undefined kind an empty text. The text
    // tells the two apart, not the type.
    QCOMPARE(static_cast<Symbol_Object *>(node.get())->text, QStringLiteral(" "));
    QCOMPARE(node->childCount, 0);
}

QTEST_MAIN(NodeBuilderTest)
#include "tst_nodebuilder.moc"
