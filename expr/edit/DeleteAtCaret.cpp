// Backspace and Delete on the expression tree: operands, signs, operators, empty parts, system
// lines.
#include "expr/edit/DeleteAtCaret.h"

#include "expr/MultiplySign.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/InsertPrimitives.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

bool IsBackspace(const KeyInput &key)
{
    return key.key == Qt::Key_Backspace;
}

Node_Object *NewEmptyLine(Tree_Object *line)
{
    return NodeBuilder::EmptyHolder(line);
}

// A node contains itself. A null node is contained in nothing, so unset references pass through
// Discard untouched.
bool Contains(const Node_Object *subtree, const Node_Object *node)
{
    for (; node; node = node->parent) {
        if (node == subtree)
            return true;
    }
    return false;
}

// Deletes a subtree that has left the tree. The line's references into it
// must not dangle: a selection end moves to the node that took its place.
void Discard(Tree_Object *line, Node_Object *node, Node_Object *replacement)
{
    if (!node)
        return;
    if (Contains(node, line->selectionStart))
        line->selectionStart = replacement;
    if (Contains(node, line->selectionEnd))
        line->selectionEnd = replacement;
    // These four are cleared and not moved to the replacement, so a caller that wants a caret must
    // set cursorNode and currentNode after the call.
    for (Node_Object **reference :
         {&line->cursorNode, &line->currentNode, &line->currentLine, &line->dragAnchor}) {
        if (Contains(node, *reference))
            *reference = nullptr;
    }
    // ReplaceAlone has switched the root by now, so this applies where a caller discards the root
    // without naming a new one.
    if (line->root == node)
        line->root = nullptr;
    Node_Object::DeleteSubtree(node);
}

// Puts replacement in old's place and deletes old alone (its children must
// have left it already); replacement keeps its own sign when keepSign.
void ReplaceAlone(Tree_Object *line, Node_Object *old, Node_Object *replacement, bool keepSign)
{
    // Read before ReplaceBy so that keepSign can restore it, whatever that call does to the sign.
    const char sign = replacement->sign;
    const bool wasRoot = line->root == old;
    Node_Object::ReplaceBy(old, replacement, false);
    if (wasRoot)
        line->root = replacement;
    if (keepSign)
        replacement->sign = sign;
    // With the child links cut, DeleteSubtree takes old alone, and Contains no longer depends on
    // anything that has moved out of it.
    old->firstChild = old->lastChild = nullptr;
    old->childCount = 0;
    Discard(line, old, replacement);
}

// The caret at the end of the cursor node.
bool CaretAtEnd(Tree_Object *line)
{
    return line->IsCursorAtEnd();
}

// Leaves currentNode alone; callers follow with UpdateCursorLeftNode or set it themselves.
void PlaceCaret(Tree_Object *line, Node_Object *node, bool atEnd)
{
    line->cursorNode = node;
    line->SetCursorAtEdge(atEnd);
}

// Moves the children of from, except skip, in order into to after `after`
// (null: as the first children). Returns the last child moved, or after.
Node_Object *MoveChildren(Node_Object *from, Node_Object *skip, Node_Object *to, Node_Object *after)
{
    Node_Object *child = from->firstChild;
    while (child) {
        // The next sibling is read before the child is unlinked and given new neighbours, or the
        // walk would continue in the target's list.
        Node_Object *following = child->next;
        if (child != skip) {
            Node_Object::Unlink(child, false);
            Node_Object::InsertChildAfter(child, to, after);
            // Each moved child becomes the anchor for the next one, which keeps the order: b and c
            // moved after a give a, b, c.
            after = child;
        }
        child = following;
    }
    return after;
}

// Moves node to the place right after `after` in parent (first when null).
void MoveTo(Node_Object *node, Node_Object *parent, Node_Object *after)
{
    if (node->parent)
        Node_Object::Unlink(node, false);
    Node_Object::InsertChildAfter(node, parent, after);
}

// The classification of x against the node c taken as the current node.
int ClassifyAgainst(Tree_Object *line, Node_Object *x, Node_Object *c)
{
    Node_Object *const current = line->currentNode;
    line->currentNode = c;
    const int result = ClassifyForInsert(line, x);
    line->currentNode = current;
    return result;
}

// The operand made of the two operands on either side of a removed
// boundary, not yet in its place.
struct Join
{
    Node_Object *node = nullptr;      // J
    Node_Object *discarded = nullptr; // the operand to delete, if any
    bool pair = false;                // J is a new undefined operator
    char sign = '+';                  // the sign J is to carry
};

// Decides what the two operands become and places the caret, but moves no existing node in the
// tree; PlaceJoin does that. The caller must take any classification, neighbour or parent sign it
// needs before this call, since a number's text, the cursor and currentNode may change here.
Join CombineOperands(Tree_Object *line, Node_Object *left, Node_Object *right, KeyInput key)
{
    Join join;
    // Two numbers become one, unless both have a decimal point: 1.2 and 3.4
    // make no number, and stand side by side as a pair.
    if (left->type == NodeType::Value && right->type == NodeType::Value &&
        !(static_cast<Value_Object *>(left)->text.contains(QLatin1Char('.')) &&
          static_cast<Value_Object *>(right)->text.contains(QLatin1Char('.')))) {
        auto *number = static_cast<Value_Object *>(left);
        // The old length of the left number is the seam: 12 and 34 become 1234 with the caret at
        // 2, between the 2 and the 3.
        const int caret = number->text.length();
        number->text += static_cast<Value_Object *>(right)->text;
        number->UpdateValue();
        number->textRecord.caret = caret;
        line->cursorNode = left;
        join.node = left;
        join.discarded = right;
        join.sign = left->sign;
        return join;
    }
    // An empty right operand vanishes and the left one survives as it is. This case is tested
    // first, so of two empty operands the left one stays.
    if (right->type == NodeType::Terminal) {
        PlaceCaret(line, left, true);
        join.node = left;
        join.discarded = right;
        join.sign = left->sign;
        return join;
    }
    if (left->type == NodeType::Terminal) {
        PlaceCaret(line, right, false);
        join.node = right;
        join.discarded = left;
        // The survivor takes over the sign of the empty place it fills, not the sign it had behind
        // the removed operator.
        join.sign = left->sign;
        return join;
    }
    // Two operands side by side under a new undefined operator; the minus
    // of a right operand that followed a subtraction goes with the operator.
    auto *pair = NodeBuilder::Operator(NodeType::Undefined, line);
    join.node = pair;
    join.pair = true;
    join.sign = left->sign;
    // Both positions are the same gap seen from its two sides: Backspace leaves the caret behind
    // the left operand, Delete in front of the right one.
    if (IsBackspace(key))
        PlaceCaret(line, left, true);
    else
        PlaceCaret(line, right, false);
    line->currentNode = pair;
    return join;
}

// Puts J in the place of `at` (L or R); the other operand leaves the tree
// or goes into J. For a pair, L and R become J's two children.
void PlaceJoin(Join &join, Node_Object *left, Node_Object *right, Node_Object *at)
{
    // `at` must be left or right, since the operand that is not `at` is taken to be the other one.
    Node_Object *const other = at == left ? right : left;
    Node_Object *const joined = join.node;
    if (join.pair) {
        // The pair has to take the place of `at` while `at` is still in the tree; afterwards both
        // operands are detached and can be hung below the pair in reading order.
        Node_Object::ReplaceBy(at, joined, false);
        Node_Object::Unlink(other, false);
        left->parent = right->parent = nullptr;
        Node_Object::InsertChildAfter(left, joined, nullptr);
        Node_Object::InsertChildAfter(right, joined, left);
        // The pair carries the left operand's sign as its own, so leaving a minus on the child as
        // well would count it twice.
        left->sign = right->sign = '+';
    } else if (joined == at) {
        Node_Object::Unlink(other, false);
    } else {
        // Here J is the operand that is not `at`, for example the left number joining at the right
        // one's place, so it must leave its old parent before it replaces `at`.
        Node_Object::Unlink(joined, false);
        Node_Object::ReplaceBy(at, joined, false);
    }
    // Set last, so that the sign chosen by CombineOperands wins over whatever the replacement did.
    joined->sign = join.sign;
}

void DiscardJoined(Tree_Object *line, Join &join)
{
    if (join.discarded) {
        // PlaceJoin has already taken this operand out of the tree; its stale links are cut so
        // that deletion starts from a detached node. Selection ends inside it move to J.
        join.discarded->parent = nullptr;
        join.discarded->next = join.discarded->previous = nullptr;
        Discard(line, join.discarded, join.node);
        join.discarded = nullptr;
    }
}

// When node holds a single child, that child takes its place, the two
// signs multiplied, and the node goes.
void CollapseSingle(Tree_Object *line, Node_Object *node)
{
    if (!node || node->childCount != 1)
        return;
    Node_Object *child = node->firstChild;
    // Equal signs give plus, unequal ones minus: a minus node around a minus child leaves a plus
    // child. It is worked out before ReplaceAlone deletes the node and assigned after it.
    const char sign = child->sign == node->sign ? '+' : '-';
    Node_Object::Unlink(child, false);
    ReplaceAlone(line, node, child, false);
    child->sign = sign;
}

// Marks the removal of a product boundary where no multiply sign is shown. It must run before
// CombineOperands, because the test looks at the two operands as they stood on either side of the
// boundary.
void SetDeleteAgainInProduct(Tree_Object *line, Node_Object *product, Node_Object *left,
                             Node_Object *right)
{
    if (IsType(product, NodeType::Multiply) && !ShowsMultiplySign(left, right))
        line->deleteAgain = true;
}

// --- Joins ---------------------------------------------------------------

void JoinSiblings(Tree_Object *line, Node_Object *left, Node_Object *right, KeyInput key)
{
    Node_Object *const parent = left->parent;
    if (parent->type == NodeType::Forest)
        return;
    SetDeleteAgainInProduct(line, parent, left, right);
    // In a sum or relation the sign that survives is the left operand's; in other operators it is
    // the operator's own, so a product 2·3 with a minus becomes 23 with a minus. It is read now
    // because PlaceJoin may reset the operand's sign.
    const char keptSign =
        (parent->type == NodeType::Plus || parent->Category() == NodeCategory::Relation)
            ? left->sign
            : parent->sign;
    Join join = CombineOperands(line, left, right, key);
    PlaceJoin(join, left, right, left);
    Node_Object *const joined = join.node;
    DiscardJoined(line, join);
    line->currentNode = join.pair ? joined : parent;
    // An operator that still has two or more operands stays: 2+3+4 joined at the first plus is
    // 23+4.
    if (parent->childCount > 1)
        return;
    // A pair or a structure can be a line by itself, so it takes the place of the operator it was
    // left alone in.
    if (parent == line->currentLine && !IsLeaf(joined)) {
        Node_Object::Unlink(joined, false);
        ReplaceAlone(line, parent, joined, false);
        joined->sign = keptSign;
        line->currentNode = joined;
        line->currentLine = joined;
        return;
    }
    // A leaf is not left as the line itself but is wrapped in a holder: 1+2 becomes a holder with
    // the single child 12.
    if (parent == line->currentLine) {
        joined->sign = keptSign;
        Node_Object::Unlink(joined, false);
        joined->parent = joined->next = joined->previous = nullptr;
        Node_Object *holder = NewEmptyLine(line);
        // The survivor is an empty place, so both operands were empty. It is dropped, and the
        // childless holder becomes the empty line.
        if (joined->type == NodeType::Terminal) {
            Discard(line, joined, holder);
        } else {
            Node_Object::InsertChildAfter(joined, holder, nullptr);
        }
        ReplaceAlone(line, parent, holder, false);
        holder->sign = '+';
        // Discarding the empty place cleared cursorNode, so the caret has to be set on the holder.
        if (holder->childCount == 0)
            line->cursorNode = holder;
        line->currentNode = holder;
        line->currentLine = holder;
        return;
    }
    // Below the top of the line no holder is needed; J moves straight into the operator's place,
    // as when 2+3 in a numerator becomes 23.
    Node_Object::Unlink(joined, false);
    ReplaceAlone(line, parent, joined, false);
    joined->sign = keptSign;
    line->UpdateCursorLeftNode();
}

// The shapes of a join across levels: L and R below their common ancestor M.
struct CrossShape
{
    Node_Object *left = nullptr;
    Node_Object *right = nullptr;
    Node_Object *common = nullptr; // M
    // Both depths count parent steps up to M. In a·2 + 3·b with the caret at the plus, M is the
    // sum and 2 and 3 are each at depth 2.
    int leftDepth = 0;
    int rightDepth = 0;

    Node_Object *LeftUp(int steps) const { return Up(left, steps); }
    Node_Object *RightUp(int steps) const { return Up(right, steps); }

    static Node_Object *Up(Node_Object *node, int steps)
    {
        for (int i = 0; i < steps && node; ++i)
            node = node->parent;
        return node;
    }
};

bool Negative(const Node_Object *node)
{
    return node && node->sign == '-';
}

// Removes the operator node after its operands moved elsewhere.
void DropEmptied(Tree_Object *line, Node_Object *node)
{
    // A node that still has operands is kept, so this can be called after a move that may have
    // left some behind.
    if (!node || node->childCount != 0)
        return;
    Node_Object::Unlink(node, false);
    node->parent = nullptr;
    Discard(line, node, nullptr);
}

// The common end of every cross-level join.
void FinishCross(Tree_Object *line, Join &join, Node_Object *common)
{
    if (common->childCount == 1)
        CollapseSingle(line, common);
    DiscardJoined(line, join);
    if (line->cursorNode)
        line->currentNode = line->cursorNode->parent ? line->cursorNode->parent : line->cursorNode;
}

// The (2, 2) placements, also used where other depths would lose operands.
// leftParent and rightParent hold L and R; `outcome` is the classification.
void PlaceLikeTwoTwo(Tree_Object *line, Join &join, const CrossShape &shape, int outcome,
                     Node_Object *leftParent, Node_Object *rightParent)
{
    Node_Object *const left = shape.left;
    Node_Object *const right = shape.right;
    // Both neighbours are noted before PlaceJoin detaches the operands; they mark where a whole
    // parent is put later, and null stands for the first place.
    Node_Object *const rightBefore = right->previous;
    Node_Object *const leftBefore = left->previous;
    if (outcome == 0) {
        // J replaces L and the rest of R's parent follows it: a·2 + 3·b gives a·23, then b is
        // moved behind it, making a·23·b. R's parent is then empty and goes.
        PlaceJoin(join, left, right, left);
        MoveChildren(rightParent, nullptr, leftParent, join.node);
        DropEmptied(line, rightParent);
    } else if (outcome == 1) {
        // J goes into R's parent, and that whole node then takes the place L had in its own
        // parent. The sign moves from J to the node, since it now stands where L stood.
        PlaceJoin(join, left, right, right);
        rightParent->sign = join.node->sign;
        join.node->sign = '+';
        MoveTo(rightParent, leftParent, leftBefore);
    } else {
        PlaceJoin(join, left, right, left);
        // The reverse nesting: J stays with L's neighbours, and L's whole parent moves to the
        // place R had.
        MoveTo(leftParent, rightParent, rightBefore);
    }
}

// Joins operands that have different parents. The two depths select the rearrangement, each of
// which builds J, places it, moves the remaining operands over and ends in FinishCross. Parents,
// grandparents and classifications are taken before J is built, because placing it changes the
// links they are read from.
void CrossJoin(Tree_Object *line, const CrossShape &shape, KeyInput key)
{
    Node_Object *const common = shape.common;
    // The parts of a structure and the lines of a system are not run together.
    if (IsComposite(common) || common->type == NodeType::Forest)
        return;
    Node_Object *const left = shape.left;
    Node_Object *const right = shape.right;
    Node_Object *const leftParent = left->parent;
    Node_Object *const rightParent = right->parent;
    const int dl = shape.leftDepth;
    const int dr = shape.rightDepth;

    // Which member, and its relation rule.
    bool minusFound = false;
    if (dl == 2 && dr == 2)
        minusFound = Negative(right) || Negative(rightParent);
    else if (dl == 1 && dr >= 2 && dr <= 4)
        minusFound = Negative(right) || Negative(rightParent);
    else if ((dl == 2 || dl == 3) && dr == 1)
        minusFound = Negative(right) || Negative(common);
    else if (dl == 2 && (dr == 3 || dr == 4))
        minusFound = Negative(rightParent);
    else if (dl == 3 && dr == 2)
        minusFound = Negative(right) || Negative(rightParent);
    else if (dl == 3 && (dr == 3 || dr == 4))
        minusFound = Negative(rightParent);
    else
        return;

    // Has to come before the joins, which alter both operands. The deepest combinations, L at 3
    // with R at 3 or 4, do not set the flag.
    if (!(dl == 3 && (dr == 3 || dr == 4)))
        SetDeleteAgainInProduct(line, common, left, right);
    // A minus after a relation sign stays, as the subtraction the merged
    // sides hold. Anywhere else the minus is the operator the key removes,
    // and it goes with it as between two terms of one sum: 5x − □ gives 5x,
    // 2a − 3b the pair a 3 inside 2·…·b.
    if (minusFound && common->Category() == NodeCategory::Relation) {
        MergeRelationSides(line, common, left);
        return;
    }

    if (dl == 1) {
        // J takes R's place; L leaves M.
        Join join = CombineOperands(line, left, right, key);
        // For 1 + 2·a, J is 12 in the place of 2, giving 12·a. The sum is left with that one term
        // and FinishCross collapses it.
        PlaceJoin(join, left, right, right);
        // In a product the minus belongs to the whole term: −1 + 2·a becomes the product 12·a with
        // the minus on the product. In a sum or relation J is a term or side itself and keeps the
        // sign.
        if (rightParent->type != NodeType::Plus &&
            rightParent->Category() != NodeCategory::Relation) {
            rightParent->sign = join.node->sign;
            join.node->sign = '+';
        }
        FinishCross(line, join, common);
        return;
    }
    if (dr == 1) {
        // J takes L's place; R leaves M.
        Join join = CombineOperands(line, left, right, key);
        // For a·2 + 3, J is 23 in the place of 2 and the product a·23 replaces the sum if nothing
        // else is left in it.
        PlaceJoin(join, left, right, left);
        FinishCross(line, join, common);
        return;
    }
    if (dl == 2 && dr == 2) {
        // Classified while both parents are still complete, before CombineOperands changes an
        // operand.
        const int outcome = ClassifyAgainst(line, rightParent, leftParent);
        Join join = CombineOperands(line, left, right, key);
        PlaceLikeTwoTwo(line, join, shape, outcome, leftParent, rightParent);
        FinishCross(line, join, common);
        return;
    }
    if (dl == 2) {
        // R three or four levels down.
        Node_Object *const rightGrand = rightParent->parent;
        const int outcome = ClassifyAgainst(line, rightParent, leftParent);
        Join join = CombineOperands(line, left, right, key);
        if (outcome == 0) {
            // The operands before L go to the front of R's parent: a·2 = 3·b + c becomes a·23·b +
            // c. That node now starts with L's operands, so it takes the sign of L's parent.
            PlaceJoin(join, left, right, right);
            MoveChildren(leftParent, join.node, rightParent, nullptr);
            rightParent->sign = leftParent->sign;
            DropEmptied(line, leftParent);
        } else if (outcome == 1) {
            // L's remaining operands belong one level higher, just before R's parent: a + 2 = 3·b
            // + c becomes a + 23·b + c.
            PlaceJoin(join, left, right, right);
            MoveChildren(leftParent, join.node, rightGrand, rightParent->previous);
            DropEmptied(line, leftParent);
        } else {
            // Outcome 2 leaves R's parent where it is and nests L's parent inside it, so the
            // greater depth of R makes no difference.
            PlaceLikeTwoTwo(line, join, shape, 2, leftParent, rightParent);
        }
        FinishCross(line, join, common);
        return;
    }
    Node_Object *const leftGrand = leftParent->parent;
    if (dr == 2) {
        // The comparison is with L's grandparent, the outermost node on the left side, because
        // that is the level R's parent has to fit into or enclose.
        const int outcome = ClassifyAgainst(line, rightParent, leftGrand);
        Join join = CombineOperands(line, left, right, key);
        if (outcome == 0) {
            // R's parent matches the grandparent, so its other operands follow L's parent there: c
            // + a·2 = 3 + d becomes c + a·23 + d.
            PlaceJoin(join, left, right, left);
            MoveChildren(rightParent, nullptr, leftGrand, leftParent);
            DropEmptied(line, rightParent);
        } else if (outcome == 1) {
            // R's parent belongs at the level of L's parent, so its other operands follow J: c +
            // a·2 = 3·b becomes c + a·23·b.
            PlaceJoin(join, left, right, left);
            MoveChildren(rightParent, nullptr, leftParent, join.node);
            DropEmptied(line, rightParent);
        } else {
            // R's parent encloses the whole left side, which moves to the place R had; that place
            // is noted before R leaves it.
            Node_Object *const rightBefore = right->previous;
            PlaceJoin(join, left, right, left);
            MoveTo(leftGrand, rightParent, rightBefore);
        }
        FinishCross(line, join, common);
        return;
    }
    // L three levels down, R three or four.
    Node_Object *const rightGrand = rightParent->parent;
    // R's parent is here one side of a relation below M. The left side absorbs it or takes it in,
    // and then becomes that side of the relation itself.
    if (dr == 3 && rightGrand->Category() == NodeCategory::Relation) {
        const int outcome = ClassifyAgainst(line, rightParent, leftParent);
        // Marks the place of this side within the relation. R's parent may be deleted or moved
        // before the left side is put there, so its previous sibling serves as the anchor.
        Node_Object *const partBefore = rightParent->previous;
        Join join = CombineOperands(line, left, right, key);
        if (outcome == 0) {
            PlaceJoin(join, left, right, left);
            MoveChildren(rightParent, nullptr, leftParent, join.node);
            DropEmptied(line, rightParent);
        } else if (outcome == 2) {
            PlaceJoin(join, left, right, left);
            MoveChildren(rightParent, nullptr, leftGrand, leftParent);
            DropEmptied(line, rightParent);
        } else {
            // J heads R's parent, which takes L's place in L's parent.
            PlaceLikeTwoTwo(line, join, shape, 1, leftParent, rightParent);
        }
        // Must follow the three cases above: by now R's parent has left the relation, and the
        // completed left side fills the gap.
        MoveTo(leftGrand, rightGrand, partBefore);
        FinishCross(line, join, common);
        return;
    }
    Join join = CombineOperands(line, left, right, key);
    // The two inner nodes merge around J and the two outer ones around the merged node: c + a·2 =
    // 3·b + d becomes c + a·23·b + d.
    PlaceJoin(join, left, right, right);
    MoveChildren(leftParent, join.node, rightParent, nullptr);
    rightParent->sign = leftParent->sign;
    // L's parent is skipped because its operands have already gone to R's parent. What is moved
    // here are the outer operands before it, which come first in R's grandparent.
    MoveChildren(leftGrand, leftParent, rightGrand, nullptr);
    // The skipped node still counts as a child of L's grandparent. Without this removal
    // DropEmptied would find a child there and keep the grandparent.
    Node_Object::Unlink(leftParent, false);
    leftParent->parent = nullptr;
    Discard(line, leftParent, nullptr);
    DropEmptied(line, leftGrand);
    FinishCross(line, join, common);
}

// Number of parent steps from node up to ancestor; -1 when it is not one.
int DepthBelow(const Node_Object *node, const Node_Object *ancestor)
{
    int depth = 0;
    for (; node; node = node->parent, ++depth) {
        if (node == ancestor)
            return depth;
    }
    return -1;
}

// A fraction, radical, power or box strictly between node and ancestor.
bool StructureBetween(const Node_Object *node, const Node_Object *ancestor)
{
    // Starts above the node and stops short of the ancestor, so neither end is tested. CrossJoin
    // tests the common ancestor itself.
    for (node = node->parent; node && node != ancestor; node = node->parent) {
        if (IsComposite(node))
            return true;
    }
    return false;
}

// Climbs from a, so the first hit is the nearest ancestor, which is a itself when b lies below it.
// Null means the two share no tree.
Node_Object *CommonAncestor(Node_Object *a, Node_Object *b)
{
    for (Node_Object *x = a; x; x = x->parent) {
        if (Contains(x, b))
            return x;
    }
    return nullptr;
}

bool ProductFactorWithLiteralAfter(const Node_Object *node)
{
    return IsType(node->parent, NodeType::Multiply) && node->next &&
           node->next->type == NodeType::Literal;
}

bool ProductFactorAfterNumberOrLiteral(const Node_Object *node)
{
    return IsType(node->parent, NodeType::Multiply) && node->previous &&
           (node->previous->type == NodeType::Literal || node->previous->type == NodeType::Value);
}

} // namespace

// --- The entry -------------------------------------------------------------

bool DeleteAtCaret(Tree_Object *line, KeyInput key, bool selectionDeletion)
{
    if (!line || (key.key != Qt::Key_Backspace && key.key != Qt::Key_Delete))
        return false;
    Node_Object *const c = line->cursorNode;
    if (!c)
        return false;
    const bool back = IsBackspace(key);
    if (c->type == NodeType::Terminal) {
        DeleteAtEdge(line, key);
        return true;
    }
    // An empty operator is removed when it is a line of a system. Elsewhere the key is used up
    // without a change.
    if (c->type == NodeType::Undefined) {
        if (IsType(c->parent, NodeType::Forest))
            DeleteAtEdge(line, key);
        return true;
    }
    if (IsComposite(c)) {
        const bool atEnd = CaretAtEnd(line);
        // Backspace behind a structure and Delete in front of it point at the structure itself;
        // the other two combinations point away from it, at the neighbouring boundary.
        if (back == atEnd)
            DeleteOperandAtCaret(line, key, selectionDeletion);
        else
            DeleteAtEdge(line, key);
        return true;
    }
    if (c->type == NodeType::Value) {
        auto *number = static_cast<Value_Object *>(c);
        const int caret = number->textRecord.caret;
        const int length = number->text.length();
        if (!back) {
            if (caret >= length) {
                DeleteAtEdge(line, key);
                return true;
            }
            // The last remaining digit takes the whole operand with it, so that no number with an
            // empty text is left. Deleting a selection removes the number whatever its length.
            if ((caret == 0 && length == 1) || selectionDeletion) {
                if (ProductFactorWithLiteralAfter(c))
                    line->deleteAgain = true;
                DeleteOperandAtCaret(line, key, selectionDeletion);
                return true;
            }
            // Several digits remain, as with 123 and the caret at 1, so only a character would go
            // and the node is left as it is.
            return false;
        }
        if (caret == 0) {
            DeleteAtEdge(line, key);
            return true;
        }
        if ((caret == 1 && length == 1) || selectionDeletion) {
            DeleteOperandAtCaret(line, key, selectionDeletion);
            return true;
        }
        return false;
    }
    if (c->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(c);
        // An active subscript gets the key before the head's caret is looked at.
        if (literal->subscriptRecord.active) {
            literal->EditSubscript(key);
            return true;
        }
        const int caret = literal->headRecord.caret;
        if (!back) {
            // Delete in front of a name removes the whole literal, with its subscript and
            // regardless of the length of the head.
            if (caret == 0) {
                if (ProductFactorWithLiteralAfter(c))
                    line->deleteAgain = true;
                DeleteOperandAtCaret(line, key, selectionDeletion);
                return true;
            }
            // A subscript belongs to the name: the end of the head is the
            // end of the literal.
            if (caret >= literal->head.length()) {
                DeleteAtEdge(line, key);
                return true;
            }
            return false;
        }
        // A name without a subscript goes whole, however many letters its head has.
        if (caret > 0 && caret == literal->head.length() && literal->subscript.isEmpty()) {
            if (ProductFactorAfterNumberOrLiteral(c))
                line->deleteAgain = true;
            DeleteOperandAtCaret(line, key, selectionDeletion);
            return true;
        }
        if (caret == 0) {
            DeleteAtEdge(line, key);
            return true;
        }
        // Reached with the caret inside the head, or behind the head of a literal that has a
        // subscript.
        return false;
    }
    return false;
}

// --- Operands ----------------------------------------------------------------

void DeleteOperandAtCaret(Tree_Object *line, KeyInput key, bool selectionDeletion)
{
    Node_Object *const c = line->cursorNode;
    if (!c)
        return;
    Node_Object *const p = c->parent;
    if (IsUndefinedPair(p)) {
        DeleteInUndefinedPair(line, key, selectionDeletion);
        return;
    }
    // An operand with a minus does not end here; it is replaced by an empty place further down.
    if (IsType(p, NodeType::Undefined) && c->sign != '-') {
        // The operator is left empty: an empty line or equation.
        Node_Object *child = p->firstChild;
        while (child) {
            Node_Object *following = child->next;
            Node_Object::Unlink(child, false);
            child->parent = nullptr;
            Discard(line, child, p);
            child = following;
        }
        line->cursorNode = p;
        line->currentNode = p;
        return;
    }
    if (c == line->root) {
        Node_Object *empty = NewEmptyLine(line);
        // The root is switched before the discard, which would otherwise clear it, the old root
        // being the node deleted.
        line->root = empty;
        Discard(line, c, empty);
        line->root = empty;
        line->cursorNode = line->currentNode = empty;
        return;
    }
    // The operator keeps its number of operands: deleting the 3 in 2+3 leaves 2 plus an empty
    // place.
    auto *placeholder = new Terminal_Object(line);
    Node_Object::ReplaceBy(c, placeholder, false);
    c->parent = nullptr;
    Discard(line, c, placeholder);
    // Set after Discard, which has cleared the reference to the deleted operand.
    line->cursorNode = placeholder;
    line->currentNode = placeholder->parent;
}

void DeleteInUndefinedPair(Tree_Object *line, KeyInput key, bool selectionDeletion)
{
    Node_Object *const c = line->cursorNode;
    Node_Object *const p = c ? c->parent : nullptr;
    if (!IsUndefinedPair(p))
        return;
    Node_Object *const first = p->firstChild;
    Node_Object *const second = p->lastChild;
    const bool atEnd = CaretAtEnd(line);
    // With Backspace the target is the operand before the caret: the cursor node when the caret is
    // at its end, or the first operand when the caret is at the start of the second. Delete is the
    // mirror image. At the outer edge of the pair there is no target and nothing happens.
    Node_Object *target = nullptr;
    if (IsBackspace(key))
        target = atEnd ? c : (c == second ? first : nullptr);
    else
        target = !atEnd ? c : (c == first ? second : nullptr);
    if (!target)
        return;
    if (target->type == NodeType::Value && static_cast<Value_Object *>(target)->text.length() > 1 &&
        !selectionDeletion) {
        // A long number loses one digit, not all of them.
        PlaceCaret(line, target, IsBackspace(key));
        line->UpdateCursorLeftNode();
        target->HandleKey(key);
        return;
    }
    Node_Object *const other = target == first ? second : first;
    // The caret stays at the gap: at the end of the first operand when the second goes, at the
    // start of the second when the first goes.
    PlaceCaret(line, other, target != first);
    Node_Object::Unlink(target, false);
    target->parent = nullptr;
    Discard(line, target, other);

    if (p == line->root) {
        if (!IsLeaf(other)) {
            Node_Object::Unlink(other, false);
            ReplaceAlone(line, p, other, false);
            line->currentNode = other;
            // If currentLine named the pair, ReplaceAlone has already cleared it, which is why a
            // null line also moves on to the survivor.
            if (line->currentLine == p || !line->currentLine)
                line->currentLine = other;
        } else if (other->type == NodeType::Terminal) {
            Node_Object::Unlink(other, false);
            other->parent = nullptr;
            Discard(line, other, p);
            line->cursorNode = line->currentNode = p;
        } else {
            // A leaf stays below the root operator, which gives up its sign; the two signs are
            // multiplied into the operand.
            other->sign = p->sign == other->sign ? '+' : '-';
            p->sign = '+';
            line->currentNode = p;
        }
        return;
    }
    // A pair that is not the root is replaced by the operand left over, leaf or not.
    Node_Object::Unlink(other, false);
    ReplaceAlone(line, p, other, false);
    line->UpdateCursorLeftNode();
}

// --- System lines ------------------------------------------------------------

void DeleteSystemLine(Tree_Object *line, KeyInput key)
{
    Node_Object *const root = line->root;
    Node_Object *const c = line->cursorNode;
    if (!IsType(root, NodeType::Forest) || !c || c->parent != root)
        return;
    // The last line moves the caret back and the first one forward, whichever key was pressed;
    // between them the key decides. With lines A, B, C, Delete on B goes to C, but Delete on C
    // goes to B.
    const bool backwards = c == root->lastChild || (c != root->firstChild && IsBackspace(key));
    Node_Object *neighbour = backwards ? c->previous : c->next;
    Node_Object::Unlink(c, false);
    c->parent = nullptr;
    Discard(line, c, neighbour);
    // A system of one line is not kept: the line becomes the root with its own sign, and the caret
    // is to go there.
    if (root->childCount == 1) {
        Node_Object *only = root->firstChild;
        Node_Object::Unlink(only, false);
        ReplaceAlone(line, root, only, true);
        neighbour = only;
    }
    if (!neighbour)
        neighbour = line->root->firstChild;
    if (!neighbour)
        return;
    line->currentLine = nullptr;
    if (IsEmptyUndefined(neighbour)) {
        line->cursorNode = line->currentNode = neighbour;
        return;
    }
    if (!backwards) {
        line->PlaceCursorIn(neighbour);
        return;
    }
    Node_Object *node = neighbour;
    // Going backwards the caret belongs at the very end of the previous line, so the last children
    // are followed down to a leaf, a structure or an empty operator.
    while ((IsOperatorOrRelation(node) || node->type == NodeType::Forest) && node->lastChild &&
           !IsEmptyUndefined(node))
        node = node->lastChild;
    PlaceCaret(line, node, true);
    line->UpdateCursorLeftNode();
}

// --- Structures --------------------------------------------------------------

void DissolveStructure(Tree_Object *line, Node_Object *keep, Node_Object *caretNode,
                       bool caretAtEnd)
{
    Node_Object *const placeholder = line->cursorNode;
    Node_Object *const structure = placeholder ? placeholder->parent : nullptr;
    if (!structure || keep->parent != structure)
        return;
    Node_Object::Unlink(placeholder, false);
    placeholder->parent = nullptr;
    Discard(line, placeholder, keep);
    line->cursorNode = nullptr;
    // The part that stays carries the structure's minus too: −(−x) is x.
    const char sign = keep->sign == structure->sign ? '+' : '-';
    Node_Object::Unlink(keep, false);
    // A leaf that would become the root needs a holder around it. If the part to keep is empty
    // too, it is dropped and the bare holder is the empty line.
    if (structure == line->root && IsLeaf(keep)) {
        Node_Object *holder = NewEmptyLine(line);
        if (keep->type == NodeType::Terminal) {
            keep->parent = nullptr;
            Discard(line, keep, holder);
            ReplaceAlone(line, structure, holder, false);
            holder->sign = '+';
            line->cursorNode = line->currentNode = holder;
            return;
        }
        Node_Object::InsertChildAfter(keep, holder, nullptr);
        ReplaceAlone(line, structure, holder, false);
        holder->sign = '+';
        keep->sign = sign;
    } else {
        ReplaceAlone(line, structure, keep, false);
        keep->sign = sign;
    }
    // Checked after the replacement, when the root is up to date. A caret node that is not below
    // it is passed over in favour of the part that stayed.
    if (caretNode && Contains(line->root, caretNode)) {
        PlaceCaret(line, caretNode, caretAtEnd);
    } else {
        line->PlaceCursorIn(keep);
        if (caretAtEnd)
            line->SetCursorAtEdge(true);
    }
    line->UpdateCursorLeftNode();
}

// --- Relations ---------------------------------------------------------------

void MergeRelationSides(Tree_Object *line, Node_Object *relation, Node_Object *left)
{
    // A chained relation with three or more sides is left unchanged.
    if (!relation || relation->Category() != NodeCategory::Relation || relation->childCount != 2)
        return;
    Node_Object *const first = relation->firstChild; // B
    Node_Object *const last = relation->lastChild;   // A
    const int outcome = ClassifyAgainst(line, last, first);
    // Outcome 1 rejects the merge, and the tree has not been touched yet.
    if (outcome == 1)
        return;
    line->cursorNode = left;
    Node_Object::Unlink(first, false);
    Node_Object::Unlink(last, false);
    // The sides become one sum; the right side's terms keep their signs,
    // so the minus that started it is never lost.
    Node_Object *sum = first;
    // A sum without a minus is reused as it is. Any other left side becomes the first term of a
    // new sum, so x = −3 turns into a sum of x and −3.
    if (first->type != NodeType::Plus || first->sign == '-') {
        sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
        Node_Object::InsertChildAfter(first, sum, nullptr);
    }
    // The terms of a plain right sum are moved over one by one: x + 1 = −2 + y becomes x + 1 − 2 +
    // y. A sum with a minus goes in whole, since its sign applies to all its terms.
    if (last->type == NodeType::Plus && last->sign == '+') {
        MoveChildren(last, nullptr, sum, sum->lastChild);
        last->parent = nullptr;
        Discard(line, last, sum);
    } else {
        Node_Object::InsertChildAfter(last, sum, sum->lastChild);
    }
    // Read before ReplaceAlone deletes the relation.
    const char relationSign = relation->sign;
    ReplaceAlone(line, relation, sum, false);
    sum->sign = relationSign;
    line->currentLine = nullptr;
    PlaceCaret(line, left, true);
    line->currentNode = IsComposite(left) ? left : left->parent;
}

// --- Edges -------------------------------------------------------------------

void DeleteAtEdge(Tree_Object *line, KeyInput key)
{
    Node_Object *const c = line->cursorNode;
    if (!c || !c->parent || c == line->root)
        return;
    Node_Object *const p = c->parent;
    const bool back = IsBackspace(key);
    // The tests against currentLine below and in JoinSiblings need the line the caret is in now.
    line->FindCurrentLine();

    if ((c->type == NodeType::Terminal || c->type == NodeType::Undefined) &&
        p->type == NodeType::Forest) {
        DeleteSystemLine(line, key);
        return;
    }
    // From inside a structure the key does not reach across its parts. The exception is an empty
    // part of a stacked structure, with Backspace in the last part or Delete in the first, which
    // may dissolve the structure further down.
    if (IsComposite(p) && c->sign != '-') {
        const bool emptyPart = c->type == NodeType::Terminal &&
                               p->Category() == NodeCategory::Stacked &&
                               ((back && c == p->lastChild) || (!back && c == p->firstChild));
        if (!emptyPart)
            return;
    }

    const bool operand = IsLeaf(c) || IsComposite(c);
    // Places where a minus is the operand's own sign and not a subtraction from a previous
    // operand. In 5 − 3 the minus of 3 falls outside this and is removed with the boundary.
    const bool signPlace = c == p->firstChild || p->Category() == NodeCategory::Relation ||
                           p->type == NodeType::MatrixRow || p->type == NodeType::Power;
    if (operand && signPlace && back && c->sign == '-') {
        // An empty place with a minus in an undefined operator leaves nothing worth keeping, so
        // the operator is emptied and holds the caret.
        if (p->type == NodeType::Undefined && c->type == NodeType::Terminal) {
            Node_Object *child = p->firstChild;
            while (child) {
                Node_Object *following = child->next;
                Node_Object::Unlink(child, false);
                child->parent = nullptr;
                Discard(line, child, p);
                child = following;
            }
            line->cursorNode = line->currentNode = p;
            return;
        }
        // The sum holds just a minus and an empty place. As the current line it gives way to an
        // empty line; deeper in the tree the empty place replaces it.
        if (p->type == NodeType::Plus && p->childCount == 1 && c->type == NodeType::Terminal) {
            Node_Object::Unlink(c, false);
            if (p == line->currentLine) {
                c->parent = nullptr;
                Node_Object *empty = NewEmptyLine(line);
                Discard(line, c, empty);
                ReplaceAlone(line, p, empty, false);
                empty->sign = '+';
                line->cursorNode = line->currentNode = empty;
                line->currentLine = empty;
            } else {
                ReplaceAlone(line, p, c, false);
                line->cursorNode = c;
                line->currentNode = c->parent;
            }
            return;
        }
        if (p->type == NodeType::Plus && p->childCount == 1 && p != line->currentLine) {
            Node_Object::Unlink(c, false);
            ReplaceAlone(line, p, c, false);
            line->UpdateCursorLeftNode();
            return;
        }
        c->sign = '+';
        // Without its minus a structure can stand without the operator around it, and takes its
        // place. Parts of stacked structures and boxes stay put.
        if (IsComposite(c) && p->childCount == 1 && p->Category() != NodeCategory::Stacked &&
            p->Category() != NodeCategory::Box) {
            Node_Object::Unlink(c, false);
            ReplaceAlone(line, p, c, false);
            line->currentNode = c;
        }
        return;
    }
    // The minus before the first factor may be held by the operator above it, as in −2·a with the
    // caret before the 2. It is removed here if no term precedes the product; otherwise it is a
    // subtraction and counts as a boundary.
    if (operand && signPlace && back && c->sign == '+' && p->sign == '-' &&
        (p->type == NodeType::Multiply || p->type == NodeType::Undefined) &&
        (!p->previous || p == line->currentLine)) {
        p->sign = '+';
        Node_Object *const grand = p->parent;
        // If the product was the single child of its parent, that parent is dropped too, except
        // for a structure or a system.
        if (grand && grand->childCount == 1 && !IsComposite(grand) &&
            grand->type != NodeType::Forest) {
            Node_Object::Unlink(p, false);
            ReplaceAlone(line, grand, p, false);
            p->sign = '+';
            line->currentNode = p->parent ? p->parent : p;
        }
        return;
    }

    // L and R on either side of the boundary.
    Node_Object *left = nullptr;
    Node_Object *right = nullptr;
    Node_Object *found = nullptr;
    if (!back) {
        left = c;
        // Climbs until a node has a sibling on the key's side. In a·2 + 3·b with Backspace before
        // the 3, the 3 has no previous sibling but its product has, so a·2 is found.
        for (Node_Object *n = c; n && n != line->root; n = n->parent) {
            if (n->next) {
                found = n->next;
                break;
            }
        }
        right = found;
    } else {
        right = c;
        for (Node_Object *n = c; n && n != line->root; n = n->parent) {
            if (n->previous) {
                found = n->previous;
                break;
            }
        }
        left = found;
    }
    if (!found)
        return;
    if (IsEmptyUndefined(found) && IsType(found->parent, NodeType::Forest)) {
        // DeleteSystemLine works on the line at the cursor, so the caret visits the empty
        // neighbour and then returns to the same edge of c.
        const bool wasAtEnd = CaretAtEnd(line);
        line->cursorNode = found;
        DeleteSystemLine(line, key);
        PlaceCaret(line, c, wasAtEnd);
        line->UpdateCursorLeftNode();
        return;
    }
    // The sibling found may be a whole subtree; from here on left and right stand for the operands
    // that touch the boundary.
    right = ChainEnd(right, false);
    left = ChainEnd(left, true);

    if (c->type == NodeType::Terminal && p->Category() == NodeCategory::Stacked) {
        if (p->type == NodeType::Root)
            return;
        if (c == p->lastChild) {
            // The minus of an empty last part goes first, and the structure stays until a further
            // Backspace.
            if (c->sign == '-') {
                c->sign = '+';
                return;
            }
            DissolveStructure(line, p->firstChild, left, true);
            return;
        }
        // Delete in an empty first part keeps the last part, with the caret at its start.
        if (c == p->firstChild) {
            DissolveStructure(line, p->lastChild, right, false);
            return;
        }
    }

    Node_Object *const leftParent = left->parent;
    Node_Object *const rightParent = right->parent;
    if (!leftParent || !rightParent)
        return;
    if (leftParent == rightParent) {
        // The parts of a structure are never joined with each other.
        if (IsComposite(leftParent))
            return;
        if (IsUndefinedPair(leftParent))
            DeleteInUndefinedPair(line, key, false);
        else
            JoinSiblings(line, left, right, key);
        return;
    }
    // Operands of undefined operators are joined with their siblings at most, not across levels.
    if (leftParent->type == NodeType::Undefined || rightParent->type == NodeType::Undefined)
        return;
    CrossShape shape;
    shape.left = left;
    shape.right = right;
    shape.common = CommonAncestor(left, right);
    if (!shape.common)
        return;
    shape.leftDepth = DepthBelow(left, shape.common);
    shape.rightDepth = DepthBelow(right, shape.common);
    // CrossJoin has placements for L up to three levels down and R up to four; anything deeper is
    // left unchanged.
    if (shape.leftDepth > 3 || shape.rightDepth > 4)
        return;
    // A boundary at the edge of a structure is not removed.
    if (StructureBetween(left, shape.common) || StructureBetween(right, shape.common))
        return;
    CrossJoin(line, shape, key);
}
