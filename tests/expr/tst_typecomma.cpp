// The comma of a wizard page: dropped on the right side of an equation,
// handed to the ordinary key handling everywhere else.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeyInput.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {
// The record is filled by hand rather than from a key event. It is marked as a symbol and as a
// letter at once, and both tests below send this same record.
KeyInput CommaKey()
{
    KeyInput key;
    key.text = QStringLiteral(",");
    key.key = Qt::Key_Comma;
    key.ascii = ',';
    key.editingKey = false;
    key.symbolKey = true;
    key.letterKey = true;
    return key;
}

// The leaf of the line written as text, found by a walk in child order.
Node_Object *LeafNamed(Node_Object *node, const QString &text)
{
    if (!node)
        return nullptr;
    // Only a childless node can match, so an operator is passed over even when its own text equals
    // the one sought.
    if (!node->firstChild && node->String() == text)
        return node;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        if (Node_Object *found = LeafNamed(child, text))
            return found;
    return nullptr;
}

void PutCursorAfter(Tree_Object &line, const QString &leaf)
{
    Node_Object *node = LeafNamed(line.root, leaf);
    QVERIFY(node);
    // The leaf and its parent are set as a pair, and before SetCursorAtEdge, which is given no
    // node and works from the cursor already in place.
    line.cursorNode = node;
    line.currentNode = node->parent;
    line.SetCursorAtEdge(true);
}
} // namespace

class TestTypeComma : public QObject
{
    Q_OBJECT

private slots:
    void rightSideOfEquationDropsTheComma();
    void elsewhereTheCommaIsAnOrdinaryKey_data();
    void elsewhereTheCommaIsAnOrdinaryKey();
};

void TestTypeComma::rightSideOfEquationDropsTheComma()
{
    const QString text = QStringLiteral("+Equal(+Literal x, +Value 3)");
    auto line = TreeText::Line(text);
    PutCursorAfter(*line, QStringLiteral("3"));
    line->TypeComma(CommaKey());
    QCOMPARE(TreeText::Write(line->root), text);
}

void TestTypeComma::elsewhereTheCommaIsAnOrdinaryKey_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("leaf");
    QTest::newRow("left side of an equation") << "+Equal(+Literal x, +Value 3)" << "x";
    QTest::newRow("no relation") << "+Plus(+Literal x, +Value 3)" << "3";
    // clang-format on
}

void TestTypeComma::elsewhereTheCommaIsAnOrdinaryKey()
{
    QFETCH(QString, text);
    QFETCH(QString, leaf);
    auto viaComma = TreeText::Line(text);
    // Two separate lines grow from one text, because each key handler changes the tree it works
    // on.
    auto viaKeys = TreeText::Line(text);
    PutCursorAfter(*viaComma, leaf);
    PutCursorAfter(*viaKeys, leaf);
    viaComma->TypeComma(CommaKey());
    viaKeys->HandleKey(CommaKey());
    QCOMPARE(TreeText::Write(viaComma->root), TreeText::Write(viaKeys->root));
    // Equal trees alone would also come out if both routes dropped the comma, so the tree must
    // differ from the start too.
    QVERIFY(TreeText::Write(viaComma->root) != text);
}

QTEST_MAIN(TestTypeComma)
#include "tst_typecomma.moc"
