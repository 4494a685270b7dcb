// The operations that relink nodes, the whole-subtree walks and the cursor searches.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "support/NodePath.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// The written form uses the notation that TreeText::Line() reads and shows signs, nesting and the
// order of children, so one string comparison covers the shape of a whole tree.
QString Text(const Node_Object *node)
{
    return TreeText::Write(node);
}

} // namespace

// Tests that relink nodes usually check twice: the written tree shows the resulting shape, and
// LinkErrors() returns an empty string when the links agree with each other. The line deletes the
// tree it holds when it goes out of scope, so a node taken out without being deleted has to be
// freed by the test itself.
class LinkOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void insertChildAfter_data();
    void insertChildAfter();
    void insertChildAfterIgnoresNull();

    void replaceBy_data();
    void replaceBy();
    void replaceByLeavesOldLinksAndCount();
    void replacingTheRootUpdatesTheLine();
    void replacingTheRootWithNullEmptiesTheLine();

    void replaceNodeCursor_data();
    void replaceNodeCursor();
    void replaceNodeDeletingOldMovesCursorIntoReplacement_data();
    void replaceNodeDeletingOldMovesCursorIntoReplacement();
    void replaceNodeDeletingOldKeepsItsChildren();

    void unlink_data();
    void unlink();
    void unlinkedNodeKeepsItsStaleLinks();
    void unlinkFromParentWithoutCountDoesNothing();

    void ownerWalkReachesEveryNode();
    void clearFlagsResetsDoneAndStage();
    void updateValuesRereadsNumberTexts();
    void marksAreSetAndCleared();
    void marksClearedBeforeTheMinusGlyphIsMade();

    void snapshotCopiesTreeAndCursor();
    void newSnapshotReplacesOldOne();
    void mapSelectionFromCopy();

    void placeCursorIn_data();
    void placeCursorIn();
    void cursorToPlaceholderTakesFirstInReadingOrder();
    void cursorWithin();
    void cursorAtLineEdge_data();
    void cursorAtLineEdge();
    void containsCommaLiteral();
};

// An index of -1 is turned into a null sibling, which asks for the place before the first child.
// It is also the one choice possible for a parent without children.
void LinkOperationsTest::insertChildAfter_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("after"); // index of the sibling, -1 for none
    QTest::addColumn<QString>("result");
    QTest::newRow("into an empty parent")
        << "+Plus()" << -1 << "+Plus(+Literal n)";
    QTest::newRow("as first child")
        << "+Plus(+Value 1, +Value 2)" << -1 << "+Plus(+Literal n, +Value 1, +Value 2)";
    QTest::newRow("between two")
        << "+Plus(+Value 1, +Value 2)" << 0 << "+Plus(+Value 1, +Literal n, +Value 2)";
    QTest::newRow("after the last")
        << "+Plus(+Value 1, +Value 2)" << 1 << "+Plus(+Value 1, +Value 2, +Literal n)";
    // clang-format on
}

void LinkOperationsTest::insertChildAfter()
{
    QFETCH(QString, tree);
    QFETCH(int, after);
    QFETCH(QString, result);
    auto line = TreeText::Line(tree);
    Node_Object *parent = line->root;
    // Once inserted, the node belongs to the tree and goes with it, so the test does not delete
    // it.
    auto *node = new Literal_Object(QStringLiteral("n"), line.get(), true);
    Node_Object::InsertChildAfter(node, parent, after < 0 ? nullptr : parent->ChildAt(after));
    QCOMPARE(Text(parent), result);
    QCOMPARE(TreeText::LinkErrors(parent), QString());
    QCOMPARE(node->parent, parent);
    // The count already includes the new node, so the former last index is childCount - 2.
    // Inserting after index 1 of two children gives a count of 3, and 1 equals 3 - 2. For the
    // empty parent, -1 equals 1 - 2, so lastChild is checked there too.
    if (after == parent->childCount - 2)
        QCOMPARE(parent->lastChild, node);
}

void LinkOperationsTest::insertChildAfterIgnoresNull()
{
    auto line = TreeText::Line("+Plus(+Value 1)");
    Node_Object::InsertChildAfter(nullptr, line->root, nullptr);
    // This node lives on the stack and must stay outside any tree, since a tree that adopted it
    // would try to delete it. With a null parent the call has to leave its parent link null.
    Value_Object orphan(1.0, line.get());
    Node_Object::InsertChildAfter(&orphan, nullptr, nullptr);
    QCOMPARE(Text(line->root), QStringLiteral("+Plus(+Value 1)"));
    QCOMPARE(orphan.parent, nullptr);
}

// The replacement takes over the sign of the node it replaces: the literal is created positive,
// yet it appears as -Literal n where -Value 1 stood. The last row shows that an operator goes
// together with its operands.
void LinkOperationsTest::replaceBy_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("result");
    QTest::newRow("first child")
        << "+Plus(-Value 1, +Value 2, +Value 3)" << "0" << "+Plus(-Literal n, +Value 2, +Value 3)";
    QTest::newRow("middle child")
        << "+Plus(+Value 1, -Value 2, +Value 3)" << "1" << "+Plus(+Value 1, -Literal n, +Value 3)";
    QTest::newRow("last child")
        << "+Plus(+Value 1, +Value 2, +Value 3)" << "2" << "+Plus(+Value 1, +Value 2, +Literal n)";
    QTest::newRow("subtree")
        << "+Equal(+Plus(+Value 1, +Literal x), +Value 3)" << "0" << "+Equal(+Literal n, +Value 3)";
    // clang-format on
}

void LinkOperationsTest::replaceBy()
{
    QFETCH(QString, tree);
    QFETCH(QString, path);
    QFETCH(QString, result);
    auto line = TreeText::Line(tree);
    auto *node = new Literal_Object(QStringLiteral("n"), line.get(), true);
    // Passing true has the replaced node deleted by the call, so no pointer to it is kept here.
    Node_Object::ReplaceBy(NodePath::Below(line->root, path), node, true);
    QCOMPARE(Text(line->root), result);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void LinkOperationsTest::replaceByLeavesOldLinksAndCount()
{
    auto line = TreeText::Line("+Plus(+Value 1, -Value 2, +Value 3)");
    Node_Object *root = line->root;
    Node_Object *a = root->ChildAt(1);
    Node_Object *before = a->previous;
    Node_Object *after = a->next;
    auto *b = new Literal_Object(QStringLiteral("b"), line.get(), true);
    // Passing false keeps the old node alive, which lets its links be inspected afterwards.
    Node_Object::ReplaceBy(a, b, false);
    QCOMPARE(b->sign, '-');
    // The old node still points at its former parent and neighbours although they now lead to the
    // replacement. Code that holds on to such a node must not take these links as proof that it is
    // in the tree.
    QCOMPARE(a->parent, root);
    QCOMPARE(a->previous, before);
    QCOMPARE(a->next, after);
    // One node went out and one came in, so the count stays at 3.
    QCOMPARE(root->childCount, 3);
    QCOMPARE(root->ChildAt(1), b);
    // The node is no longer reachable from the line, so the line would not free it.
    delete a;
}

void LinkOperationsTest::replacingTheRootUpdatesTheLine()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Value 2)");
    auto *x = new Literal_Object(QStringLiteral("x"), line.get(), true);
    // The old root is deleted by the next call, so pointers into it are dropped first to keep the
    // line from holding freed nodes.
    line->cursorNode = line->currentNode = nullptr;
    // The root has no parent whose child links could be changed, so the replacement has to be
    // recorded in the line itself.
    Node_Object::ReplaceBy(line->root, x, true);
    QCOMPARE(line->root, x);
    QCOMPARE(x->parent, nullptr);
}

void LinkOperationsTest::replacingTheRootWithNullEmptiesTheLine()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Value 2)");
    line->cursorNode = line->currentNode = nullptr;
    Node_Object *old = line->root;
    // Null as the replacement is allowed for a root and leaves the line without a tree. The old
    // root was kept and has children, so it is freed with DeleteSubtree().
    Node_Object::ReplaceBy(old, nullptr, false);
    QCOMPARE(line->root, nullptr);
    Node_Object::DeleteSubtree(old);
}

// When the old node is kept, an operator as replacement leaves the cursor where it was, while a
// number or a bracket, which can carry the cursor itself, receives it.
void LinkOperationsTest::replaceNodeCursor_data()
{
    // clang-format off
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("cursorMoves");
    QTest::newRow("by a sum: the cursor stays") << "+Plus(+Value 7, +Value 8)" << false;
    QTest::newRow("by a relation: the cursor stays") << "+Equal(+Value 7, +Value 8)" << false;
    QTest::newRow("by a number: the cursor moves") << "+Value 7" << true;
    QTest::newRow("by a bracket: the cursor moves") << "+Parenthesis(+Value 7)" << true;
    // clang-format on
}

void LinkOperationsTest::replaceNodeCursor()
{
    QFETCH(QString, replacement);
    QFETCH(bool, cursorMoves);
    auto line = TreeText::Line("+Plus(+Value 1, +Literal x)");
    Node_Object *old = line->root->lastChild;
    line->cursorNode = old;
    Node_Object *node = TreeText::Read(replacement, line.get());
    // The old node survives this call, so a cursor that stays on it still points at a live object.
    line->ReplaceNode(old, node, false);
    QCOMPARE(line->cursorNode, cursorMoves ? node : old);
    QCOMPARE(Text(line->root), QStringLiteral("+Plus(+Value 1, %1)").arg(replacement));
    // In the rows where the cursor stayed, it would be left on the node deleted next, so it is
    // moved into the tree first.
    line->cursorNode = node;
    delete old;
}

// Unlike the case where the old node is kept, the cursor has to move for operators too. It then
// goes down to the first leaf: replacing x by 7+8 puts it on the 7.
void LinkOperationsTest::replaceNodeDeletingOldMovesCursorIntoReplacement_data()
{
    // clang-format off
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("cursor");
    QTest::newRow("sum: its first leaf") << "+Plus(+Value 7, +Value 8)" << "+Value 7";
    QTest::newRow("relation: its first leaf") << "+Equal(+Literal y, +Value 8)" << "+Literal y";
    QTest::newRow("number: the number") << "+Value 7" << "+Value 7";
    // clang-format on
}

// A cursor left on the deleted node would point at freed memory.
void LinkOperationsTest::replaceNodeDeletingOldMovesCursorIntoReplacement()
{
    QFETCH(QString, replacement);
    QFETCH(QString, cursor);
    auto line = TreeText::Line("+Plus(+Value 1, +Literal x)");
    Node_Object *old = line->root->lastChild;
    line->cursorNode = old;
    line->currentNode = old;
    Node_Object *node = TreeText::Read(replacement, line.get());
    line->ReplaceNode(old, node, true);
    QCOMPARE(Text(line->cursorNode), cursor);
    QVERIFY(line->CursorWithin(node));
    QVERIFY(line->currentNode != nullptr);
    // A leaf is never the current node itself; its parent is. For the sum row the cursor is on 7
    // and the current node is the new sum; for the number row it is the outer sum that contains
    // the 7.
    QCOMPARE(line->currentNode, line->cursorNode->Category() == NodeCategory::Leaf
                                    ? line->cursorNode->parent
                                    : line->cursorNode);
}

void LinkOperationsTest::replaceNodeDeletingOldKeepsItsChildren()
{
    // A container replaced by its own child: the container alone goes.
    auto line = TreeText::Line("+Plus(+Value 1, +Parenthesis(+Multiply(+Value 2, +Literal x)))");
    Node_Object *bracket = line->root->lastChild;
    Node_Object *content = bracket->firstChild;
    // The replacement is still a child of the node being deleted. It has to be detached before the
    // bracket is freed, or the product would be destroyed along with it.
    line->ReplaceNode(bracket, content, true);
    QCOMPARE(Text(line->root), QStringLiteral("+Plus(+Value 1, +Multiply(+Value 2, +Literal x))"));
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void LinkOperationsTest::unlink_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("result");
    QTest::newRow("only child") << "+Plus(+Value 1)" << 0 << "+Plus()";
    QTest::newRow("first") << "+Plus(+Value 1, +Value 2, +Value 3)" << 0
                           << "+Plus(+Value 2, +Value 3)";
    QTest::newRow("middle") << "+Plus(+Value 1, +Value 2, +Value 3)" << 1
                            << "+Plus(+Value 1, +Value 3)";
    QTest::newRow("last") << "+Plus(+Value 1, +Value 2, +Value 3)" << 2
                          << "+Plus(+Value 1, +Value 2)";
    // clang-format on
}

void LinkOperationsTest::unlink()
{
    QFETCH(QString, tree);
    QFETCH(int, index);
    QFETCH(QString, result);
    auto line = TreeText::Line(tree);
    Node_Object *root = line->root;
    // The child is deleted by Unlink(), so the cursor is parked on the root, which survives in
    // every row.
    line->cursorNode = line->currentNode = root;
    Node_Object::Unlink(root->ChildAt(index), true);
    QCOMPARE(Text(root), result);
    QCOMPARE(TreeText::LinkErrors(root), QString());
    // With the only child gone, both ends of the child list must be null; a leftover lastChild
    // would point at freed memory.
    if (root->childCount == 0) {
        QCOMPARE(root->firstChild, nullptr);
        QCOMPARE(root->lastChild, nullptr);
    }
}

void LinkOperationsTest::unlinkedNodeKeepsItsStaleLinks()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Value 2, +Value 3)");
    Node_Object *root = line->root;
    Node_Object *middle = root->ChildAt(1);
    // The node is taken out without being deleted. Its neighbours are joined to each other, but
    // its own three links remain as they were.
    Node_Object::Unlink(middle, false);
    QCOMPARE(middle->parent, root);
    QCOMPARE(middle->previous, root->firstChild);
    QCOMPARE(middle->next, root->lastChild);
    QCOMPARE(root->firstChild->next, root->lastChild);
    // The next link of this node still leads to a sibling inside the tree, so the deletion must go
    // down through children and not along siblings. The two calls after it show that null is
    // accepted.
    Node_Object::DeleteSubtree(middle);
    Node_Object::Unlink(nullptr, true);
    Node_Object::DeleteSubtree(nullptr);
}

void LinkOperationsTest::unlinkFromParentWithoutCountDoesNothing()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Value 2)");
    Node_Object *root = line->root;
    // The count is forced to 0 while the children are still linked. Unlink() goes by the count and
    // returns without doing anything, even though deletion was asked for.
    root->childCount = 0;
    Node_Object::Unlink(root->firstChild, true); // neither unlinked nor deleted
    // The true count is put back before the tree is written and later destroyed.
    root->childCount = 2;
    QCOMPARE(Text(root), QStringLiteral("+Plus(+Value 1, +Value 2)"));
}

void LinkOperationsTest::ownerWalkReachesEveryNode()
{
    auto first = TreeText::Line("+Plus(+Value 1, +Multiply(+Value 2, +Literal x))");
    // This second line has no tree of its own and serves as a distinct owner to recognise.
    Tree_Object other(0, 0, nullptr, nullptr, nullptr);
    Node_Object::SetOwnerRecursive(&other, first->root);
    QCOMPARE(first->root->owner, &other);
    QCOMPARE(NodePath::Below(first->root, "1/1")->owner, &other);
    // The nodes are handed back to their own line because the other line is destroyed first at the
    // end of the test and would leave them with a dangling owner.
    Node_Object::SetOwnerRecursive(first.get(), first->root);
    QCOMPARE(NodePath::Below(first->root, "1/0")->owner, first.get());
    Node_Object::SetOwnerRecursive(&other, nullptr);
}

void LinkOperationsTest::clearFlagsResetsDoneAndStage()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Multiply(+Value 2, +Literal x))");
    Node_Object *x = NodePath::Below(line->root, "1/1");
    x->done = true;
    x->stage = 3;
    // The mark is set as well, to show that clearing resets done and stage but leaves this field
    // alone.
    x->mark = NodeMark::Keep;
    line->root->done = true;
    line->root->stage = 7;
    Node_Object::ClearFlagsRecursive(line->root);
    QVERIFY(!x->done && !line->root->done);
    QCOMPARE(x->stage, 0);
    QCOMPARE(line->root->stage, 0);
    QCOMPARE(x->mark, NodeMark::Keep);
}

void LinkOperationsTest::updateValuesRereadsNumberTexts()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Multiply(+Value 2, +Literal x))");
    auto *two = static_cast<Value_Object *>(NodePath::Below(line->root, "1/0"));
    // Text and value are deliberately put out of step, so the value can be right afterwards only
    // if it was read again from the text.
    two->text = QStringLiteral("2.5");
    two->value = 0;
    Node_Object::UpdateValuesRecursive(line->root);
    QCOMPARE(two->value, 2.5);
    // The walk started at a number reads that number.
    two->text = QStringLiteral("4");
    Node_Object::UpdateValuesRecursive(two);
    QCOMPARE(two->value, 4.0);
}

void LinkOperationsTest::marksAreSetAndCleared()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Multiply(+Value 2, +Literal x))");
    Node_Object *product = line->root->lastChild;
    // Marking covers the given node and its operands but does not climb to the parent.
    line->MarkSubtree(product);
    QVERIFY(product->selected && product->firstChild->selected && product->lastChild->selected);
    QVERIFY(!line->root->selected);
    // The remaining marks are set by hand so that every field checked below starts out set and has
    // to be cleared by one of the two calls.
    product->signSelected = true;
    product->boxMarked[2] = true;
    line->selectionStart = product->firstChild;
    line->selectionEnd = product->lastChild;
    line->selecting = true;
    line->selectionMarked = true;
    line->MinusGlyph()->selected = true;
    line->selectionBounds = QRect(1, 2, 30, 40);

    line->ClearMarksBelow(product); // a subtree: the line's selection stays
    QVERIFY(!product->selected && !product->signSelected && !product->boxMarked[2]);
    QVERIFY(!product->firstChild->selected);
    QVERIFY(line->selecting);
    QCOMPARE(line->selectionStart, product->firstChild);

    // Clearing the whole line also resets the selection ends, the two flags of the line, the minus
    // glyph and the bounds.
    line->ClearMarks();
    QVERIFY(!line->selecting && !line->selectionMarked && !line->MinusGlyph()->selected);
    QCOMPARE(line->selectionStart, nullptr);
    QCOMPARE(line->selectionEnd, nullptr);
    // The corners are inclusive, so (0,0) to (-1,-1) has width -1 - 0 + 1 = 0. This is the same
    // null rectangle a default QRect holds.
    QCOMPARE(line->selectionBounds, QRect(QPoint(0, 0), QPoint(-1, -1)));
}

// A line makes its minus glyph when it is first drawn: clearing the marks of
// a line never drawn finds none, and the glyph made later is not selected.
void LinkOperationsTest::marksClearedBeforeTheMinusGlyphIsMade()
{
    // The tree has a negative term, but the line is never drawn, so no glyph exists when the marks
    // are cleared.
    auto line = TreeText::Line("+Plus(+Value 1, -Literal x)");
    line->selecting = true;
    line->ClearMarks();
    QVERIFY(!line->selecting);
    Symbol_Object *glyph = line->MinusGlyph();
    QVERIFY(!glyph->selected);
    QCOMPARE(glyph->text, QStringLiteral("-"));
    QCOMPARE(glyph->owner, line.get());
    // A second request returns the same object, so the line creates the glyph once and then keeps
    // it.
    QCOMPARE(line->MinusGlyph(), glyph);
}

void LinkOperationsTest::snapshotCopiesTreeAndCursor()
{
    auto line = TreeText::Line("+Plus(+Value 12, +Multiply(+Value 2, +Literal x))");
    auto *x = static_cast<Literal_Object *>(NodePath::Below(line->root, "1/1"));
    line->cursorNode = x;
    // Caret 1 is behind the single character of x, the last leaf of the line, so the snapshot is
    // recorded as taken at the end.
    x->headRecord.caret = 1;
    line->TakeSnapshot();
    QVERIFY(line->snapshot != line->root);
    QVERIFY(EqualTrees(line->snapshot, line->root));
    // The snapshot's cursor points at the node in the same position of the copied tree, not at the
    // node of the live tree.
    QCOMPARE(line->snapshotCursor, NodePath::Below(line->snapshot, "1/1"));
    QVERIFY(line->snapshotAtEnd);

    auto *twelve = static_cast<Value_Object *>(line->root->firstChild);
    line->cursorNode = twelve;
    // Caret 1 stands between the digits of 12 in the first leaf, so the second snapshot must not
    // be marked as taken at the end.
    twelve->textRecord.caret = 1;
    line->TakeSnapshot();
    QCOMPARE(line->snapshotCursor, line->snapshot->firstChild);
    QVERIFY(!line->snapshotAtEnd);
}

void LinkOperationsTest::newSnapshotReplacesOldOne()
{
    // The sanitizer build reports the first snapshot if it is lost.
    auto line = TreeText::Line("+Plus(+Value 1, +Value 2)");
    line->TakeSnapshot();
    line->TakeSnapshot();
    QVERIFY(EqualTrees(line->snapshot, line->root));

    // Taken over by the undo ring: the line no longer deletes it.
    Node_Object *taken = line->snapshot;
    // Setting the pointer to null passes ownership to whoever took the tree. Without it the
    // reset() below would delete the nodes, and the later write and delete would use freed memory.
    line->snapshot = nullptr;
    line.reset();
    QCOMPARE(TreeText::Write(taken), QStringLiteral("+Plus(+Value 1, +Value 2)"));
    Node_Object::DeleteSubtree(taken);
}

void LinkOperationsTest::mapSelectionFromCopy()
{
    auto original = TreeText::Line("+Plus(+Literal x, +Multiply(+Value 2, +Literal x), +Value 3)");
    original->selectionStart = NodePath::Below(original->root, "1/0");
    original->selectionEnd = NodePath::Below(original->root, "2");
    auto copy = TreeText::Line(TreeText::Write(original->root));
    // MapSelectionFrom() is handed just the root of the original, so the original's selection has
    // to be found through the owner of that node; the owner is therefore set first.
    Node_Object::SetOwnerRecursive(original.get(), original->root);
    // Both trees are given from their roots and have the same shape, since the copy was read from
    // the original's text. The ends are matched by position: 1/0 is the 2 and 2 is the 3 in either
    // tree.
    copy->MapSelectionFrom(copy->root, original->root);
    QCOMPARE(copy->selectionStart, NodePath::Below(copy->root, "1/0"));
    QCOMPARE(copy->selectionEnd, NodePath::Below(copy->root, "2"));
}

// The cursor column is a path of child indexes, and an empty path is the root. The way down
// follows first children and stops at a bracket without entering it. When the first operand is an
// operator without operands, the cursor goes to the root and not to the 3.
void LinkOperationsTest::placeCursorIn_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursor");
    QTest::newRow("empty line") << "+Undefined()" << "";
    QTest::newRow("sum") << "+Plus(+Multiply(+Value 2, +Literal x), +Value 3)" << "0/0";
    QTest::newRow("relation") << "+Equal(+Plus(+Literal y, +Value 1), +Value 3)" << "0/0";
    QTest::newRow("system") << "+Forest(+Equal(+Literal y, +Value 1), +Undefined())" << "0/0";
    QTest::newRow("bracket is a stop") << "+Plus(+Parenthesis(+Value 1), +Value 3)" << "0";
    QTest::newRow("operator without operands") << "+Plus(+Multiply(), +Value 3)" << "";
    // clang-format on
}

void LinkOperationsTest::placeCursorIn()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursor);
    auto line = TreeText::Line(tree);
    line->PlaceCursorIn(line->root);
    QCOMPARE(line->cursorNode, NodePath::Below(line->root, cursor));
    QCOMPARE(line->currentLine, nullptr);
    // The cursor is placed at the start of its node, so it must not count as being at the end,
    // even on the empty line where the root itself holds it.
    QVERIFY(!line->IsCursorAtEnd());
}

void LinkOperationsTest::cursorToPlaceholderTakesFirstInReadingOrder()
{
    auto line = TreeText::Line("+Plus(+Value 1, +Dive(+Terminal, +Terminal))");
    bool found = false;
    // The flag is both input and output, so it is set to false before each search. Of the two
    // placeholders the first is taken, and its parent becomes the current node.
    line->CursorToPlaceholder(line->root, found);
    QVERIFY(found);
    QCOMPARE(line->cursorNode, NodePath::Below(line->root, "1/0"));
    QCOMPARE(line->currentNode, NodePath::Below(line->root, "1"));

    auto none = TreeText::Line("+Plus(+Value 1, +Value 2)");
    found = false;
    none->CursorToPlaceholder(none->root, found);
    QVERIFY(!found);
}

void LinkOperationsTest::cursorWithin()
{
    auto line = TreeText::Line("+Equal(+Plus(+Literal x, +Value 1), +Value 3)");
    line->cursorNode = NodePath::Below(line->root, "0/1");
    QVERIFY(line->CursorWithin(line->root->firstChild));
    QVERIFY(!line->CursorWithin(line->root->lastChild));
    line->cursorNode = nullptr;
    // A null cursor counts as being within the given subtree, so a true result does not prove that
    // cursorNode can be dereferenced.
    QVERIFY(line->CursorWithin(line->root->lastChild));
}

// The caret column counts characters in numbers and literals: 3 is behind 345, while 2 is still
// inside it. For the bracket, 2 means its right side. A placeholder is not an edge even as the
// last item, and in a system the end of the first row already counts as one.
void LinkOperationsTest::cursorAtLineEdge_data()
{
    // clang-format off
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<int>("caret"); // caret of a number or literal, side of other nodes
    QTest::addColumn<bool>("atEdge");
    const QString sum = "+Plus(+Value 12, +Literal x, +Value 345)";
    QTest::newRow("end of the last number") << sum << "2" << 3 << true;
    QTest::newRow("start of the first number") << sum << "0" << 0 << true;
    QTest::newRow("inside the first number") << sum << "0" << 1 << false;
    QTest::newRow("inside the last number") << sum << "2" << 2 << false;
    QTest::newRow("after a middle literal") << sum << "1" << 1 << false;
    QTest::newRow("placeholder") << "+Plus(+Value 1, +Terminal)" << "1" << 2 << false;
    QTest::newRow("empty line") << "+Undefined()" << "" << 1 << false;
    QTest::newRow("right of a bracket line") << "+Parenthesis(+Value 1)" << "" << 2 << true;
    QTest::newRow("end of a system line")
        << "+Forest(+Equal(+Literal y, +Value 1), +Equal(+Literal x, +Value 2))" << "0/1" << 1
        << true;
    // clang-format on
}

void LinkOperationsTest::cursorAtLineEdge()
{
    QFETCH(QString, tree);
    QFETCH(QString, cursor);
    QFETCH(int, caret);
    QFETCH(bool, atEdge);
    auto line = TreeText::Line(tree);
    Node_Object *node = NodePath::Below(line->root, cursor);
    line->cursorNode = node;
    // The caret is set after the cursor is in place, and both are compared again after the
    // question, because asking about the edge must not move either of them.
    NodePath::SetCaret(node, caret);
    QCOMPARE(line->IsCursorAtLineEdge(), atEdge);
    // The caret is where it was.
    QCOMPARE(line->cursorNode, node);
    QCOMPARE(NodePath::CaretOf(node), caret);
}

void LinkOperationsTest::containsCommaLiteral()
{
    // The comma stands between two other literals, so the search has to look past the first
    // operand to find it.
    auto line = TreeText::Line("+Multiply(+Literal x, +Literal comma, +Literal y)");
    QVERIFY(line->ContainsCommaLiteral(line->root));
    auto plain = TreeText::Line("+Multiply(+Literal x, +Literal y)");
    QVERIFY(!plain->ContainsCommaLiteral(plain->root));
}

QTEST_MAIN(LinkOperationsTest)
#include "tst_linkoperations.moc"
