// Moving the movable terms of a relation's left side to its right side, for the solver and the
// graphing process.
#include "solve/MoveNumbersRight.h"

#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"

#include <vector>

namespace {

// One level is looked through, so a number in two brackets stays a bracket to the caller. An empty
// bracket comes back as itself, which keeps the result non-null for a non-null node.
const Node_Object *ThroughAnyBracket(const Node_Object *node)
{
    return IsParenthesis(node) && node->firstChild ? node->firstChild : node;
}

Node_Object *Detach(Node_Object *node)
{
    // After the unlinking the node still lives and belongs to the caller, who must insert it
    // somewhere or delete it. Its old links are cleared so that no later walk follows them back
    // into the former sum.
    Node_Object::Unlink(node, false);
    node->parent = node->next = node->previous = nullptr;
    return node;
}

Node_Object *NewSum(Tree_Object *line)
{
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    sum->sign = '+';
    return sum;
}

void Append(Node_Object *child, Node_Object *parent)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

} // namespace

bool IsMovableNumber(const Node_Object *term)
{
    if (IsNumber(term))
        return true;
    if (IsMultiply(term) && term->childCount >= 2)
        return IsNumber(ThroughAnyBracket(term->firstChild)) &&
               IsNumber(ThroughAnyBracket(term->firstChild->next));
    return IsPlus(term) && term->childCount == 1 && IsNumber(term->firstChild);
}

void MoveNumbersRight(StepContext &, Node_Object *&relation, bool &changed,
                      const MovableTerm &movable)
{
    Node_Object *left = relation ? relation->firstChild : nullptr;
    if (!IsPlus(left))
        return;
    Tree_Object *line = relation->owner;
    std::vector<Node_Object *> moved;
    for (Node_Object *term = left->firstChild; term;) {
        // The successor is read first because Detach clears term->next; read afterwards, the loop
        // would end at the first moved term.
        Node_Object *next = term->next;
        if (movable(term))
            moved.push_back(Detach(term));
        term = next;
    }
    // Up to here nothing has been altered, so the relation and changed come out as they went in.
    if (moved.empty())
        return;
    // A sum with a single term changes the sign of the term inside it, not its own; flipping both
    // would cancel out.
    for (Node_Object *term : moved)
        FlipSign(IsPlus(term) && term->childCount == 1 ? term->firstChild : term);
    // What is left of the left side: 0 for nothing, the term itself for one.
    if (!left->firstChild) {
        // The relation must keep two sides, so an emptied sum gives way to a 0: 3 + 4 = x becomes
        // 0 = (-3 - 4) + x.
        ReplaceSubtree(left, new Value_Object(0.0, line));
    } else if (left->childCount == 1) {
        // A sum of one term is dissolved into that term. The term's sign is noted before the
        // replacement and written back after it, so a left side reduced to -x stays -x.
        Node_Object *only = left->firstChild;
        const char sign = only->sign;
        ReplaceSubtree(left, only);
        only->sign = sign;
    }

    Node_Object *right = relation->lastChild;
    Node_Object *newRight = nullptr;
    // With a right side other than 0, x + 3 = 5 becomes x = -3 + 5, and x + 3 + 4 = 5 becomes x =
    // (-3 - 4) + 5, the bracket holding the moved terms together as one group.
    if (!IsZero(right)) {
        newRight = NewSum(line);
        if (moved.size() >= 2) {
            Node_Object *inner = NewSum(line);
            for (Node_Object *term : moved)
                Append(term, inner);
            auto *bracket = new Par_Object(0, line, false);
            bracket->sign = '+';
            Append(inner, bracket);
            Append(bracket, newRight);
        } else {
            Append(moved.front(), newRight);
        }
        // A copy goes into the new sum because the old right side must stay in the relation until
        // ReplaceSubtree swaps it out below.
        Append(right->CloneSubtree(), newRight);
    } else if (moved.size() >= 2) {
        newRight = NewSum(line);
        for (Node_Object *term : moved)
            Append(term, newRight);
    } else {
        newRight = moved.front();
    }
    // The sign is kept across the replacement, as on the left: for x + 3 = 0 the new side is the
    // bare term -3 and its minus has to survive.
    const char keptSign = newRight->sign;
    Node_Object::SetOwnerRecursive(line, newRight);
    ReplaceSubtree(right, newRight);
    newRight->sign = keptSign;
    changed = true;
}
