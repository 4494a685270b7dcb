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

// Checks EqualTrees and the TreeShape record against each other, since a record has to give the
// answer that comparing the trees themselves would give. Small hand-written trees fix the rules
// one by one; then trees parsed from seeded random expressions are compared pair by pair. For
// untidied records the yardstick is UntidiedCopy, which makes the same simplification on a real
// copy. The tests own the trees they read or clone and delete them at the end.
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
    void untidiedRecords_data();
    void untidiedRecords();
    void untidiedRecordsAgreeWithUntidiedCopies();

private:
    // About eighty trees of random expressions, each read readings times.
    std::vector<Node_Object *> RandomTrees(int readings);

    // Serves as owner for the trees of all tests. They are never attached to it as its root, so
    // each test has to delete its own.
    Tree_Object line{0, 0, nullptr, nullptr, nullptr};
};

// Seeds are tried in order from 1, so every run gets the same trees. The limit of eighty is tested
// only between seeds, so all readings of one expression are made and stand next to each other. The
// search gives up after seed 399 even with fewer trees, which is why callers check the size of the
// result.
std::vector<Node_Object *> EqualTreesTest::RandomTrees(int readings)
{
    std::vector<Node_Object *> trees;
    for (unsigned seed = 1; trees.size() < 80 && seed < 400; ++seed) {
        const QString text = RandomExpressions::FromSeed(seed);
        for (int copy = 0; copy < readings; ++copy) {
            TextParser parser(text, &line);
            // Leaves only the inner loop: a text that is refused once would be refused again, so
            // the next seed is tried.
            if (!parser.Normalize())
                break;
            parser.Parse();
            if (Node_Object *tree = parser.Result())
                trees.push_back(tree);
        }
    }
    return trees;
}

// Each row holds two trees in the notation of TreeText, where every node starts with its sign, and
// whether they count as equal. Signs, node types, leaf texts, the number and order of the parts
// and the hidden index of a radical all tell trees apart; the kind of a bracket does not.
void EqualTreesTest::equalTrees_data()
{
    // clang-format off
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
    // clang-format on
    // Records grow past the room they start with, long texts among the
    // short ones, and differ only at their last entry.
    QStringList terms;
    // Every third term is a number, such as 3000.125 for i = 3. The last one, i = 44, is a literal
    // x, because 44 % 3 is 2, so putting -Literal x in its place below changes nothing but the
    // sign of the final entry.
    for (int i = 0; i < 45; ++i)
        terms << (i % 3 == 0 ? QStringLiteral("+Value %1.125").arg(i * 1000)
                             : QStringLiteral("+Literal x"));
    // Joined before the last term is replaced, so this string keeps the plus sign there.
    const QString large = "+Plus(" + terms.join(", ") + ")";
    QTest::newRow("large trees alike") << large << large << true;
    terms.last() = QStringLiteral("-Literal x");
    QTest::newRow("large trees differing at the end")
        << large << "+Plus(" + terms.join(", ") + ")" << false;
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
    // Asked both ways round, since the answer must not depend on which tree comes first.
    QCOMPARE(EqualTrees(y, x), equal);
    // The record the step loops keep in place of a copy answers alike.
    QCOMPARE(TreeShape(x).Equals(y), equal);
    QCOMPARE(TreeShape(y).Equals(x), equal);
    QCOMPARE(TreeShape(x) == TreeShape(y), equal);
    QVERIFY(TreeShape(x).Equals(x));
    // The one-walk record a cycle guard makes of each new tree tells
    // whether it is the last tree again.
    const TreeShape last(x);
    // The new record is built with the earlier one at hand and must then be asked about that same
    // record, as here with last in both places.
    QCOMPARE(TreeShape(y, &last).SameTreeAs(last), equal);
    // With no earlier record to hold against, the constructor must still give a complete record,
    // equal to one made the plain way.
    QCOMPARE(TreeShape(y, nullptr) == TreeShape(y), true);
    QVERIFY(TreeShape(x, nullptr).SameTreeAs(last));
    Node_Object::DeleteSubtree(x);
    Node_Object::DeleteSubtree(y);
}

// A missing tree equals only another missing tree. Its record is the same as a default one, and
// untidying keeps an empty record empty and a filled one filled.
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
    QVERIFY(TreeShape::Untidied(TreeShape(nullptr)).IsEmpty());
    QVERIFY(!TreeShape::Untidied(TreeShape(x)).IsEmpty());
    Node_Object::DeleteSubtree(x);
}

void EqualTreesTest::followingSiblingsAreNotCompared()
{
    Node_Object *a = TreeText::Read("+Plus(+Literal x, +Value 1)", &line);
    Node_Object *b = TreeText::Read("+Plus(+Literal x, +Value 2)", &line);
    // Both first children are +Literal x, while the nodes after them are 1 and 2. The comparison
    // must stay below the two nodes it is given and not follow their next pointers.
    QVERIFY(EqualTrees(a->firstChild, b->firstChild));
    Node_Object::DeleteSubtree(a);
    Node_Object::DeleteSubtree(b);
}

// The record must hold its own values and not look back into the tree: a change to the tree makes
// them differ, and undoing the change makes them equal again. A leaf text and a sign are tried in
// turn.
void EqualTreesTest::recordKeepsTheTreeAsItStood()
{
    Node_Object *tree = TreeText::Read("+Plus(+Literal x, +Value 1)", &line);
    const TreeShape before(tree);
    // The cast holds because the last part was read from +Value 1; another text above would need
    // another type here.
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
    // The field now says 3 while two children are linked. The copy and the record both count 2, so
    // they match the untouched tree and not the one they were made from.
    ++tree->childCount;
    Node_Object *copy = tree->CloneSubtree();
    const TreeShape record(tree);
    QCOMPARE(record.Equals(same), EqualTrees(copy, same));
    QCOMPARE(record.Equals(tree), EqualTrees(copy, tree));
    QVERIFY(record.Equals(same));
    QVERIFY(!record.Equals(tree));
    // Told without the earlier tree: the off count field keeps the tree
    // apart from a record of its copy.
    QCOMPARE(TreeShape(tree, &record).SameTreeAs(record), record.Equals(tree));
    QCOMPARE(TreeShape(same, &record).SameTreeAs(record), record.Equals(same));
    QCOMPARE(TreeShape(same, nullptr).SameTreeAs(TreeShape(same)), true);
    // The count is put right again before the tree is deleted.
    --tree->childCount;
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
    Node_Object::DeleteSubtree(same);
}

// Every tree is held against every other and against itself, with EqualTrees as the yardstick for
// three ways of asking a record.
void EqualTreesTest::recordsAgreeWithEqualTreesOnRandomExpressions()
{
    // Each expression is read twice, so that equal pairs are as many as the
    // unequal ones that differ in a sign or a number only.
    std::vector<Node_Object *> trees = RandomTrees(2);
    QVERIFY(trees.size() >= 40);
    int equalPairs = 0;
    for (Node_Object *a : trees) {
        const TreeShape record(a);
        for (Node_Object *b : trees) {
            const bool equal = EqualTrees(a, b);
            // Counts ordered pairs of different nodes, so an expression read twice adds two: (a,
            // b) and (b, a). Twenty such expressions make 40 trees and reach the 40 pairs asked
            // for below. Without that check the test could pass on unequal pairs alone.
            equalPairs += equal && a != b;
            QCOMPARE(record.Equals(b), equal);
            QCOMPARE(record == TreeShape(b), equal);
            QCOMPARE(TreeShape(b, &record).SameTreeAs(record), equal);
        }
    }
    QVERIFY(equalPairs >= 40);
    for (Node_Object *tree : trees)
        Node_Object::DeleteSubtree(tree);
}

namespace {

// What the untidied record stands for, done on a copy: bottom-up, a bracket,
// sum or holder of one part gives way to it with the signs multiplied, then
// a product, quotient or fraction takes the minus signs of its factors.
void Untidy(Node_Object *&node)
{
    // The loop header does not advance, because Untidy may delete child and put another node in
    // its place. The reference parameter leaves the surviving node in place, and the walk goes on
    // from that node's next.
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *place = child;
        Untidy(place);
        child = place->next;
    }
    while (node->childCount == 1 &&
           (node->type == NodeType::Parenthesis || node->type == NodeType::Plus ||
            node->type == NodeType::Undefined)) {
        Node_Object *old = node;
        Node_Object *child = old->firstChild;
        // Equal signs give plus and different signs give minus. In
        // -Parenthesis(+Parenthesis(-Plus(x, 1))) the inner bracket meets + and - and leaves
        // -Plus; the outer one then meets - and - and leaves +Plus. The sign has to be worked out
        // here, while old still exists.
        const char sign = old->sign == child->sign ? '+' : '-';
        // The child is taken out of old before it replaces it, so that deleting old does not touch
        // the part that stays.
        Node_Object::Unlink(child, false);
        Node_Object::ReplaceBy(old, child, false);
        delete old;
        child->sign = sign;
        node = child;
    }
    // Runs after the children are done, so a minus that came out of a bracket is seen too:
    // +Dive(+Parenthesis(-x), 2) first becomes +Dive(-x, 2) and then -Dive(x, 2). Each minus flips
    // the sign of the node, so two of them cancel out.
    if (node->type == NodeType::Multiply || node->type == NodeType::Dive ||
        node->type == NodeType::Divide) {
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (child->sign == '-') {
                child->sign = '+';
                node->sign = node->sign == '-' ? '+' : '-';
            }
        }
    }
}

// The caller owns the result. Untidy may delete the cloned root and move the pointer to one of its
// descendants, so only the pointer as it stands afterwards may be used.
Node_Object *UntidiedCopy(const Node_Object *tree)
{
    Node_Object *copy = tree->CloneSubtree();
    // The copy has to stand alone as a root, so that replacing its top node cannot reach into
    // neighbours of the original.
    copy->parent = copy->previous = copy->next = nullptr;
    Untidy(copy);
    return copy;
}

} // namespace

void EqualTreesTest::untidiedRecords_data()
{
    // clang-format off
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("a bracket around one part")
        << "+Plus(+Literal x, +Parenthesis(+Value 1))" << "+Plus(+Literal x, +Value 1)" << true;
    QTest::newRow("a negative bracket around a negative part")
        << "-Parenthesis(-Literal x)" << "+Literal x" << true;
    QTest::newRow("nested brackets at the root")
        << "-Parenthesis(+Parenthesis(-Plus(+Literal x, +Value 1)))"
        << "+Plus(+Literal x, +Value 1)" << true;
    QTest::newRow("a sum of one term") << "+Plus(-Value 2)" << "-Value 2" << true;
    QTest::newRow("a factor's minus on its product")
        << "+Multiply(-Value 2, +Literal x)" << "-Multiply(+Value 2, +Literal x)" << true;
    QTest::newRow("two minus factors")
        << "+Multiply(-Value 2, -Literal x)" << "+Multiply(+Value 2, +Literal x)" << true;
    QTest::newRow("a bracketed minus factor in a fraction")
        << "+Dive(+Parenthesis(-Literal x), +Value 2)" << "-Dive(+Literal x, +Value 2)" << true;
    // Only products, quotients and fractions take over the signs of their parts. This row and the
    // unequal ones after it make sure that untidying does not remove too much.
    QTest::newRow("a term's minus stays in a sum")
        << "+Plus(-Literal x, +Value 1)" << "-Plus(+Literal x, +Value 1)" << false;
    QTest::newRow("a bracket of two parts stays")
        << "+Multiply(+Value 2, +Parenthesis(+Literal x, +Value 1))"
        << "+Multiply(+Value 2, +Literal x, +Value 1)" << false;
    QTest::newRow("a radical's index is compared")
        << "+Root(+Parenthesis(+Value 3), +Value 2)" << "+Root/hidden(+Value 3, +Value 2)" << false;
    QTest::newRow("a changed number") << "+Parenthesis(+Value 2)" << "+Value 3" << false;
    // clang-format on
}

void EqualTreesTest::untidiedRecords()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    Node_Object *x = TreeText::Read(a, &line);
    Node_Object *y = TreeText::Read(b, &line);
    QVERIFY(x && y);
    // Three routes have to agree with the expected answer: records made from the trees, a record
    // made from a plain record, and EqualTrees on copies that were really changed.
    QCOMPARE(TreeShape::Untidied(x) == TreeShape::Untidied(y), equal);
    // Untidying a plain record of the tree gives the same record.
    const TreeShape fromRecord = TreeShape::Untidied(TreeShape(x));
    QCOMPARE(fromRecord == TreeShape::Untidied(x), true);
    QCOMPARE(fromRecord == TreeShape::Untidied(y), equal);
    QCOMPARE(fromRecord.Sketch(), TreeShape::Untidied(x).Sketch());
    Node_Object *ux = UntidiedCopy(x);
    Node_Object *uy = UntidiedCopy(y);
    QCOMPARE(EqualTrees(ux, uy), equal);
    // The record leaves the tree as it was.
    QCOMPARE(TreeText::Write(x), a);
    for (Node_Object *tree : {x, y, ux, uy})
        Node_Object::DeleteSubtree(tree);
}

void EqualTreesTest::untidiedRecordsAgreeWithUntidiedCopies()
{
    std::vector<Node_Object *> trees = RandomTrees(1);
    QVERIFY(trees.size() >= 40);
    // The parser's trees with brackets and factor signs moved about by hand,
    // so that the pairs differ in what untidying takes away.
    const std::size_t parsed = trees.size();
    for (std::size_t i = 0; i < parsed; ++i) {
        Node_Object *moved = trees[i]->CloneSubtree();
        moved->parent = moved->previous = moved->next = nullptr;
        for (Node_Object *child = moved->firstChild; child; child = child->next) {
            // Turns +Multiply(-2, x) into -Multiply(2, x), for example, which untidies to the same
            // tree. Any other root is cloned unchanged. Either way the clone and its original form
            // an equal pair, which supplies the equal pairs asked for further down.
            if (moved->type == NodeType::Multiply && child->sign == '-') {
                child->sign = '+';
                moved->sign = moved->sign == '-' ? '+' : '-';
            }
        }
        trees.push_back(moved);
    }
    int equalPairs = 0;
    std::vector<Node_Object *> untidied;
    for (Node_Object *tree : trees)
        untidied.push_back(UntidiedCopy(tree));
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const TreeShape record = TreeShape::Untidied(trees[i]);
        // An untidied record must match a plain record of the tree after it was really untidied.
        QCOMPARE(record == TreeShape(untidied[i]), true);
        QCOMPARE(TreeShape::Untidied(TreeShape(trees[i])) == record, true);
        for (std::size_t j = 0; j < trees.size(); ++j) {
            const bool equal = EqualTrees(untidied[i], untidied[j]);
            equalPairs += equal && i != j;
            QCOMPARE(record == TreeShape::Untidied(trees[j]), equal);
        }
    }
    QVERIFY(equalPairs >= 40);
    for (Node_Object *tree : trees)
        Node_Object::DeleteSubtree(tree);
    for (Node_Object *tree : untidied)
        Node_Object::DeleteSubtree(tree);
}

QTEST_MAIN(EqualTreesTest)
#include "tst_equaltrees.moc"
