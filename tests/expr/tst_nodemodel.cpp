// The node model: fields, children, type names, package switches, the whole-tree check, copies.
#include "app/MessageCatalogue.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "problem/ProblemCommands.h"
#include "support/FakePage.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProblemText.h"
#include "support/TreeText.h"

#include <QtTest>

#include <cmath>

// Exercises the node class itself: defaults, child lookup, type names and codes, the check for
// switched-off types, and copying. Most tests read a tree from a short text, act on it, and
// compare either the fields or the tree written back as text. Type switches are shared by the
// whole run and are set in initTestCase before the first test, with Log as the one type left off.
// Trees are plain pointers, so each test that builds one also deletes it, copies included.
class NodeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freshNodeHasTheDefaults();
    void childAccessIsNullOutOfRange();
    void categories_data();
    void categories();
    void evaluateSignedNegatesForMinus();

    void typeNames_data();
    void typeNames();
    void normalizeTypeName_data();
    void normalizeTypeName();
    void typeFromName_data();
    void typeFromName();
    void switchedOffTypeFailsTheTreeCheck();
    void simplifyTellsTheSwitchedOffType();
    void treeCheckPassesWhenEverythingIsOn();

    void deepCloneCopiesFollowingSiblings();
    void cloneSubtreeLeavesSiblingsAlone();
    void shallowCloneHasNoChildren();
    void cloneMapsGroupNextOntoCopiedSibling();
    void groupNextOutsideTheChainIsDropped();
    void cloneOfTypeWithoutClassIsNull();
    void deepCopySkipsChildWithoutClassAndStaysConsistent();
    void copyKeepsRuleFieldsAndResetsMarks();

private:
    // Owner given to the nodes that Build makes and to those placed on the stack. As a member it
    // outlives them all, and the copy tests compare owner with its address.
    Tree_Object line{0, 0, nullptr, nullptr, nullptr};
    // The text gives each node as a sign, a type name and, in brackets, its children, for example
    // "+Plus(+Value 1, +Value 2)". The caller owns the result and frees it with DeleteSubtree.
    Node_Object *Build(const QString &text) { return TreeText::Read(text, &line); }
};

void NodeModelTest::initTestCase()
{
    // The switches are read once, on the first use.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
    // Overrides the true that the loop has just stored for Log, code 12. The rows that expect
    // "Log" and "12" to give 0, and both tests that meet a switched-off type, depend on this. The
    // loop starts at 1, so NoType gets no entry.
    PackageValues()[QStringLiteral("type/Log")] = false;
}

void NodeModelTest::freshNodeHasTheDefaults()
{
    Node_Object node(&line);
    QCOMPARE(node.type, 0);
    QCOMPARE(node.sign, '+');
    QCOMPARE(node.SignText(), QStringLiteral("+"));
    QCOMPARE(node.mark, NodeMark::Plain);
    QVERIFY(node.factorFlag);
    QVERIFY(!node.factorMark);
    QCOMPARE(node.size.x, -1);
    QCOMPARE(node.size.baseline, -1);
    // QRect counts its corners inclusively, so a bottom right of (-1, -1) with a top left of (0,
    // 0) means width and height 0, the same as a default QRect.
    QCOMPARE(node.boxRect[0], QRect(QPoint(0, 0), QPoint(-1, -1)));
    QVERIFY(!node.boxColor[3].isValid());
    QCOMPARE(node.owner, &line);
    QCOMPARE(node.Style(), 0);
    QVERIFY(!node.ShowLastChild());
    QCOMPARE(node.String(), QString());
    // The base class writes its type name as MathML, and type 0 is named NoType.
    QCOMPARE(node.ToMathML(), QStringLiteral("NoType"));
    QCOMPARE(node.MoveClickOff(5, 5), QPoint(0, 0));
}

void NodeModelTest::childAccessIsNullOutOfRange()
{
    // Child 1 is the node here with children of its own, so the grandchild checks below can tell a
    // missing child from a missing grandchild.
    Node_Object *tree = Build("+Plus(+Value 1, +Multiply(+Value 2, +Literal x), +Value 3)");
    QCOMPARE(TreeText::Write(tree->ChildAt(0)), QStringLiteral("+Value 1"));
    QCOMPARE(TreeText::Write(tree->ChildAt(2)), QStringLiteral("+Value 3"));
    QCOMPARE(tree->ChildAt(3), nullptr);
    QCOMPARE(tree->ChildAt(-1), nullptr);
    QCOMPARE(TreeText::Write(tree->GrandchildAt(1, 1)), QStringLiteral("+Literal x"));
    // Child 0 is a leaf, so the second step finds nothing. In the next line the first step already
    // fails, and the second must not follow the null it gets.
    QCOMPARE(tree->GrandchildAt(0, 0), nullptr);
    QCOMPARE(tree->GrandchildAt(-1, 0), nullptr);
    QCOMPARE(tree->GrandchildAt(1, -1), nullptr);
    // A count that claims more children than the chain holds.
    tree->childCount = 5;
    // The chain has three nodes, so index 4 is within the false count of 5 but past the last node.
    // ChildAt has to stop at the end of the chain and not trust the count alone.
    QCOMPARE(tree->ChildAt(4), nullptr);
    // Puts the true count back before the tree is deleted.
    tree->childCount = 3;
    Node_Object::DeleteSubtree(tree);
}

// Codes and categories are written as plain numbers, so renumbering a type or moving it to another
// category fails a row here. Leaves give 2, relations 5, the sum, product and division signs 1
// together with Undefined, and Forest stands alone with 6.
void NodeModelTest::categories_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    QTest::newRow("NoType") << 0 << 4;
    QTest::newRow("Undefined") << 1 << 1;
    QTest::newRow("Literal") << 2 << 2;
    QTest::newRow("Value") << 3 << 2;
    QTest::newRow("Terminal") << 4 << 2;
    QTest::newRow("Equal") << 5 << 5;
    QTest::newRow("Plus") << 6 << 1;
    QTest::newRow("Multiply") << 7 << 1;
    QTest::newRow("Dive") << 8 << 3;
    QTest::newRow("Root") << 9 << 3;
    QTest::newRow("Parenthesis") << 10 << 4;
    QTest::newRow("Power") << 11 << 3;
    QTest::newRow("Log") << 12 << 4;
    QTest::newRow("Forest") << 13 << 6;
    QTest::newRow("LessThan") << 14 << 5;
    QTest::newRow("GreaterThan") << 15 << 5;
    QTest::newRow("Abs") << 16 << 4;
    QTest::newRow("LessThanOrEqual") << 17 << 5;
    QTest::newRow("GreaterThanOrEqual") << 18 << 5;
    QTest::newRow("Mixed") << 19 << 4;
    QTest::newRow("Divide") << 20 << 1;
    QTest::newRow("Trig") << 21 << 4;
    QTest::newRow("MatrixInv") << 25 << 4;
    // A code outside the table, above or below, gives 4, the same as NoType. A lookup by index
    // therefore needs a check on both ends.
    QTest::newRow("outside the table") << 40 << 4;
    QTest::newRow("negative") << -3 << 4;
    // clang-format on
}

void NodeModelTest::categories()
{
    QFETCH(int, type);
    QFETCH(int, category);
    Node_Object node(&line);
    // The type is set by hand on a base node, so the category has to follow from the code and not
    // from the class. This also lets the rows use codes that no class stands for.
    node.type = type;
    QCOMPARE(node.Category(), category);
}

void NodeModelTest::evaluateSignedNegatesForMinus()
{
    Value_Object three(3.0, &line);
    three.sign = '-';
    // The stored value stays 3.0 and the sign is applied on top, giving -3.0.
    QCOMPARE(three.EvaluateSigned(QString(), 0), -3.0);
    Node_Object base(&line);
    // A base node has no value of its own and answers NaN. Applying the sign leaves it NaN, so a
    // caller can test either result the same way.
    QVERIFY(std::isnan(base.Evaluate(QStringLiteral("x"), 1)));
    QVERIFY(std::isnan(base.EvaluateSigned(QStringLiteral("x"), 1)));
}

void NodeModelTest::typeNames_data()
{
    // clang-format off
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "NoType";
    QTest::newRow("8") << 8 << "Dive";
    QTest::newRow("16") << 16 << "Abs";
    QTest::newRow("20") << 20 << "Divide";
    QTest::newRow("25") << 25 << "MatrixInv";
    // MatrixInv at 25 is the last name in the table; 26 comes back as its own digits instead of an
    // empty text.
    QTest::newRow("26 is its digits") << 26 << "26";
    // The code is turned into text as an unsigned 32-bit number: -1 becomes 4294967295, which is
    // 2^32 - 1.
    QTest::newRow("-1 as unsigned") << -1 << "4294967295";
    // clang-format on
}

void NodeModelTest::typeNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(NodeTypeName(code), name);
}

void NodeModelTest::normalizeTypeName_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    // Digits are replaced by a name when they are the code of a type: "23" becomes "Matrix", while
    // "26" has no name to take and stays as it is.
    QTest::newRow("number of a type") << "23" << "Matrix";
    QTest::newRow("zero") << "0" << "NoType";
    QTest::newRow("name stays") << "Plus" << "Plus";
    QTest::newRow("26 stays") << "26" << "26";
    QTest::newRow("unknown text stays") << "Banana" << "Banana";
    // clang-format on
}

void NodeModelTest::normalizeTypeName()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeNodeTypeName(text), normalized);
}

void NodeModelTest::typeFromName_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("name") << "Matrix" << 23;
    QTest::newRow("number") << "23" << 23;
    // The result 0 covers several cases at once: NoType, a type that is switched off, a number
    // past the table and an unknown word. A caller cannot tell them apart by the result.
    QTest::newRow("NoType is never on") << "NoType" << 0;
    QTest::newRow("zero is never on") << "0" << 0;
    // Log has a valid name and code; it gives 0 because initTestCase switched it off. The next row
    // checks that writing the number does not get round the switch.
    QTest::newRow("switched off by name") << "Log" << 0;
    QTest::newRow("switched off by number") << "12" << 0;
    QTest::newRow("26") << "26" << 0;
    QTest::newRow("unknown") << "Banana" << 0;
    QTest::newRow("case matters") << "plus" << 0;
    // clang-format on
}

void NodeModelTest::typeFromName()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(NodeTypeFromName(text), code);
}

// Log sits inside a product inside a sum, so the check passes only if it goes down through the
// whole tree and not just the first level.
void NodeModelTest::switchedOffTypeFailsTheTreeCheck()
{
    FakePage page(nullptr);
    Tree_Object *pageLine = page.data->CurrentLine();
    Node_Object *tree = TreeText::Read(
        "+Plus(+Value 1, +Multiply(+Value 2, +Log(+Parenthesis(+Literal x), +Value 10)))",
        pageLine);
    QVERIFY(tree);
    // The check hands the message back; the command that asked reports it.
    QCOMPARE(SwitchedOffTypeMessage(tree), 10012);
    // -1 stands for no message waiting, so the check has left nothing on the page.
    QCOMPARE(page.data->PendingMessage(), -1);
    // IsNodeTypeEnabled returns the code itself for a type that is on and 0 otherwise: 6 gives 6,
    // 12 gives 0. Code 0 gives 0 as well, so it can never count as on.
    QCOMPARE(IsNodeTypeEnabled(12), 0);
    QCOMPARE(IsNodeTypeEnabled(6), 6);
    QCOMPARE(IsNodeTypeEnabled(0), 0);
    QCOMPARE(IsNodeTypeEnabled(26), 0);
    Node_Object::DeleteSubtree(tree);
}

// The solving step that meets a switched-off type adds no line, and the
// command tells the user why.
void NodeModelTest::simplifyTellsTheSwitchedOffType()
{
    // Has to exist before the command runs, since the texts it collects are compared at the end.
    TestSupport::MessageBoxRecorder boxes;
    FakePage page(nullptr);
    page.solveMode = true;
    TestSupport::StartProblemText(
        page, "+Equal(+Plus(+Value 1, +Log(+Parenthesis(+Literal x), +Value 10)), +Value 3)");
    page.data->SetSolveFor(QStringLiteral("x"));
    ProblemCommands(*page.data).Simplify();
    // The index is still that of the starting line, so no step was added.
    QCOMPARE(page.data->LastIndex(), 0);
    // The whole list is compared, so the message must appear exactly once.
    QCOMPARE(boxes.texts(), QStringList{MessageText(10012)});
}

void NodeModelTest::treeCheckPassesWhenEverythingIsOn()
{
    FakePage page(nullptr);
    Node_Object *tree =
        TreeText::Read("+Equal(+Plus(+Value 1, +Literal x), +Value 3)", page.data->CurrentLine());
    QCOMPARE(SwitchedOffTypeMessage(tree), -1);
    QCOMPARE(page.data->PendingMessage(), -1);
    Node_Object::DeleteSubtree(tree);
}

void NodeModelTest::deepCloneCopiesFollowingSiblings()
{
    Node_Object *tree = Build("+Plus(+Value 1, -Multiply(+Value 2, +Literal x), +Value 3)");
    // The clone starts at the middle child, so the copy is a chain of two nodes: the product and
    // the Value 3 after it. The Value 1 before it is not part of the copy.
    Node_Object *copy = tree->firstChild->next->Clone(true);
    QCOMPARE(TreeText::Write(copy), QStringLiteral("-Multiply(+Value 2, +Literal x)"));
    QVERIFY(copy->next);
    QCOMPARE(TreeText::Write(copy->next), QStringLiteral("+Value 3"));
    QCOMPARE(copy->next->previous, copy);
    // The source node has a parent and a previous sibling, but the copy starts a chain of its own
    // and must not point back into the source tree.
    QCOMPARE(copy->parent, nullptr);
    QCOMPARE(copy->previous, nullptr);
    QCOMPARE(copy->owner, &line);
    QCOMPARE(copy->firstChild->parent, copy);
    QCOMPARE(copy->lastChild->parent, copy);
    QCOMPARE(copy->childCount, 2);
    // DeleteSubtree is called for each copied sibling, as the copies have no parent through which
    // both could be freed. The second goes first because it is reached through the first.
    Node_Object::DeleteSubtree(copy->next);
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
}

void NodeModelTest::cloneSubtreeLeavesSiblingsAlone()
{
    Node_Object *tree = Build("+Plus(+Value 1, +Multiply(+Value 2, +Literal x), +Value 3)");
    Node_Object *middle = tree->firstChild->next;
    Node_Object *following = middle->next;
    Node_Object *copy = middle->CloneSubtree();
    QCOMPARE(TreeText::Write(copy), QStringLiteral("+Multiply(+Value 2, +Literal x)"));
    QCOMPARE(copy->next, nullptr);
    // The source must come out unchanged. This catches a copy that unhooks next while it works and
    // does not put it back.
    QCOMPARE(middle->next, following);
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
}

void NodeModelTest::shallowCloneHasNoChildren()
{
    Node_Object *tree = Build("-Plus(+Value 1, +Value 2)");
    Node_Object *copy = tree->Clone(false);
    QCOMPARE(TreeText::Write(copy), QStringLiteral("-Plus()"));
    // The count has to be reset along with the links. A copied count of 2 with no children would
    // break the agreement between childCount and the chain.
    QCOMPARE(copy->childCount, 0);
    QCOMPARE(copy->firstChild, nullptr);
    QCOMPARE(copy->lastChild, nullptr);
    // Without children there is no subtree to walk, so a plain delete is enough.
    delete copy;
    Node_Object::DeleteSubtree(tree);
}

void NodeModelTest::cloneMapsGroupNextOntoCopiedSibling()
{
    Node_Object *tree = Build("+Plus(+Literal a, +Literal b, +Literal c, +Literal d, +Literal e)");
    Node_Object *a = tree->ChildAt(0);
    a->groupNext = tree->ChildAt(3); // the third following sibling
    tree->ChildAt(1)->groupNext = tree->ChildAt(2);
    Node_Object *copy = tree->CloneSubtree();
    // The link must lead to the node at the same place in the copy, from child 0 to child 3. A
    // pointer carried over as it was would lead into the source tree and dangle once that is
    // deleted.
    QCOMPARE(copy->ChildAt(0)->groupNext, copy->ChildAt(3));
    QCOMPARE(copy->ChildAt(1)->groupNext, copy->ChildAt(2));
    QCOMPARE(copy->ChildAt(2)->groupNext, nullptr);

    // Cloning a and its siblings maps a's link within the copied chain.
    Node_Object *chain = a->Clone(true);
    // The chain holds the copies of a to e, so three steps from the copy of a reach the copy of d.
    QCOMPARE(chain->groupNext, chain->next->next->next);
    // The copied siblings have no parent, and each is a leaf, so they are deleted one by one. The
    // next pointer is read before its node goes.
    for (Node_Object *n = chain; n;) {
        Node_Object *following = n->next;
        delete n;
        n = following;
    }
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
}

void NodeModelTest::groupNextOutsideTheChainIsDropped()
{
    Node_Object *tree = Build("+Plus(+Literal a, +Literal b, +Literal c)");
    Node_Object *c = tree->ChildAt(2);
    c->groupNext = tree->ChildAt(0); // not a following sibling
    // The copy begins at c and goes forward, so a is never copied and the link has nothing to map
    // to. It becomes null rather than pointing at the source's a.
    Node_Object *copy = c->Clone(true);
    QCOMPARE(copy->groupNext, nullptr);
    delete copy;
    tree->ChildAt(1)->groupNext = tree->ChildAt(2);
    // Here the target is a following sibling, but CloneSubtree copies b alone, so c has no copy
    // and the link is dropped too.
    Node_Object *alone = tree->ChildAt(1)->CloneSubtree();
    QCOMPARE(alone->groupNext, nullptr);
    delete alone;
    Node_Object::DeleteSubtree(tree);
}

void NodeModelTest::cloneOfTypeWithoutClassIsNull()
{
    Node_Object plain(&line);
    // With type 0 there is no class to make a copy from, and 40 is past the table. All ways of
    // cloning answer null, so a caller has to check before using the copy.
    QCOMPARE(plain.Clone(true), nullptr);
    plain.type = 40;
    QCOMPARE(plain.Clone(false), nullptr);
    QCOMPARE(plain.CloneSubtree(), nullptr);
}

void NodeModelTest::deepCopySkipsChildWithoutClassAndStaysConsistent()
{
    Node_Object *tree = Build("+Plus(+Value 1, +Value 2, +Value 3)");
    // A child of code 0 cannot be copied: the copy leaves it out and keeps
    // the rest of the chain and a count that matches it.
    tree->ChildAt(1)->type = NodeType::NoType;
    tree->ChildAt(1)->groupNext = nullptr;
    // The link jumps over the child that will be left out. In the source it goes from child 0 to
    // child 2, in the copy from child 0 to child 1, so counting steps in the source would miss the
    // target.
    tree->ChildAt(0)->groupNext = tree->ChildAt(2);
    Node_Object *copy = tree->CloneSubtree();
    QCOMPARE(TreeText::Write(copy), QStringLiteral("+Plus(+Value 1, +Value 3)"));
    QCOMPARE(copy->childCount, 2);
    QCOMPARE(copy->lastChild, copy->firstChild->next);
    QCOMPARE(copy->lastChild->previous, copy->firstChild);
    QCOMPARE(copy->firstChild->groupNext, copy->lastChild);

    // The first child missing.
    tree->ChildAt(0)->type = NodeType::NoType;
    // Children 0 and 1 now both have code 0, so Value 3 is the one child left. It has to become
    // both firstChild and lastChild, with no previous.
    Node_Object *second = tree->CloneSubtree();
    QCOMPARE(TreeText::Write(second), QStringLiteral("+Plus(+Value 3)"));
    QCOMPARE(second->childCount, 1);
    QCOMPARE(second->firstChild, second->lastChild);
    QCOMPARE(second->firstChild->previous, nullptr);
    Node_Object::DeleteSubtree(second);
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
}

// The fields are set away from their defaults, so one that the copy forgets shows up as a
// mismatch. That is why factorFlag, which starts out true, is set to false.
void NodeModelTest::copyKeepsRuleFieldsAndResetsMarks()
{
    Node_Object *tree = Build("+Multiply(+Value 2, +Literal x)");
    tree->stage = 4;
    tree->mark = NodeMark::Keep;
    tree->done = true;
    tree->grouped = true;
    tree->factorFlag = false;
    tree->factorMark = true;
    tree->restart = true;
    tree->explain = true;
    tree->resimplify = true;
    tree->spare = 9;
    tree->form = 1;
    tree->selected = true;
    tree->signSelected = true;
    tree->cursorSide = 2;
    tree->boxMarked[1] = true;
    // The child is a Value, the counterpart to the Multiply above it: both have signSelected set,
    // and the copy is expected to keep it for the operator alone.
    tree->firstChild->signSelected = true;
    Node_Object *copy = tree->CloneSubtree();
    QCOMPARE(copy->stage, 4);
    QCOMPARE(copy->mark, NodeMark::Keep);
    QVERIFY(copy->done && copy->grouped && !copy->factorFlag && copy->factorMark);
    QVERIFY(copy->restart && copy->explain && copy->resimplify);
    QCOMPARE(copy->spare, 9);
    QCOMPARE(copy->form, 1);
    // Selection, cursor side and box marks start afresh in the copy, unlike the fields checked
    // above, which carry over.
    QVERIFY(!copy->selected);
    QCOMPARE(copy->cursorSide, 0);
    QVERIFY(!copy->boxMarked[1]);
    // An operator keeps the selection of its sign; other nodes do not.
    QVERIFY(copy->signSelected);
    QVERIFY(!copy->firstChild->signSelected);
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(tree);
}

QTEST_MAIN(NodeModelTest)
#include "tst_nodemodel.moc"
