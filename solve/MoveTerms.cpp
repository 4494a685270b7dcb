// Moving terms across a relation by doing the same to both sides, and turning the direction of an
// inequality.
#include "solve/MoveTerms.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"

#include <vector>

namespace {

// The node leaves its parent and keeps nothing of its old place.
Node_Object *Detach(Node_Object *node)
{
    Node_Object::Unlink(node, false);
    node->parent = node->next = node->previous = nullptr;
    return node;
}

void Append(Node_Object *child, Node_Object *parent)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

// A side joins the new side: a sum added to lends its terms (2x + 3 + -3),
// anything else goes in whole.
void AppendOperand(Node_Object *side, Node_Object *operation)
{
    if (!IsPlus(operation) || !IsPlus(side) || side->sign != '+') {
        Append(side, operation);
        return;
    }
    while (side->firstChild)
        Append(Detach(side->firstChild), operation);
    Node_Object::DeleteSubtree(side);
}

// Copies, with the sign changed, of the marked terms that are not 0. A
// term of a sum that carries a minus, -(-x + 7), stands in its side with
// the opposite sign: its opposite is the term as written.
int CollectMarked(Node_Object *side, const TermMarks &marks, Node_Object *sum)
{
    int count = 0;
    const bool negatedSum = IsPlus(side) && side->sign == '-';
    const std::vector<Node_Object *> terms = SideTerms(side);
    for (size_t i = 0; i < terms.size() && i < marks.flags.size(); ++i) {
        if (!marks.flags[i] || IsZero(terms[i]))
            continue;
        Node_Object *copy = terms[i]->CloneSubtree();
        Node_Object::SetOwnerRecursive(sum->owner, copy);
        if (!negatedSum)
            FlipSign(copy);
        Append(copy, sum);
        ++count;
    }
    return count;
}

} // namespace

int OppositeType(int type)
{
    switch (type) {
    case NodeType::LessThan:
        return NodeType::GreaterThan;
    case NodeType::GreaterThan:
        return NodeType::LessThan;
    case NodeType::LessThanOrEqual:
        return NodeType::GreaterThanOrEqual;
    case NodeType::GreaterThanOrEqual:
        return NodeType::LessThanOrEqual;
    default:
        return type;
    }
}

void MoveTermAcross(SolveScope &scope, Node_Object *operation, Node_Object *&relation,
                    Node_Object *operand)
{
    Tree_Object *line = relation->owner;
    Node_Object *moved = relation->Clone(false);
    moved->stage = 0;
    moved->restart = true;
    moved->done = false;

    Node_Object *operandCopy = operand->CloneSubtree();
    Node_Object *left = Detach(relation->firstChild);
    Node_Object *right = Detach(relation->firstChild);
    left->done = false;
    right->done = false;
    Node_Object *secondOperation = operation->Clone(false);

    AppendOperand(left, operation);
    Append(operand, operation);
    AppendOperand(right, secondOperation);
    Append(operandCopy, secondOperation);
    Append(operation, moved);
    Append(secondOperation, moved);
    Node_Object::SetOwnerRecursive(line, moved);
    relation = ReplaceSubtree(relation, moved);

    // The brackets that the layout needs, side by side.
    Node_Object *newLeft = relation->firstChild;
    NormalizeTree(scope.context, newLeft);
    Node_Object *newRight = relation->lastChild;
    NormalizeTree(scope.context, newRight);
}

void MoveTermsStep(SolveScope &scope, Node_Object *&relation, const QString &, bool &changed,
                   TermMarks &left, TermMarks &right, int savedStage, const MoveOptions &options)
{
    StepContext *context = scope.context;
    // The variable terms gather on the right only when that moves strictly
    // fewer terms; ties, elimination and (outside radicals) non-linear
    // equations and graphing gather them on the left.
    const bool gatherRight =
        !options.elimination && (left.without + right.with) > (left.with + right.without) &&
        right.with != 0 && ((!options.nonLinear && !context->graph) || options.radical);
    TermMarks &gathering = gatherRight ? right : left;
    for (size_t i = 0; i < gathering.flags.size(); ++i)
        gathering.flags[i] = !gathering.flags[i];

    Tree_Object *line = relation->owner;
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    const int fromLeft = CollectMarked(relation->firstChild, left, sum);
    const int total = fromLeft + CollectMarked(relation->lastChild, right, sum);
    changed = changed && total > 0;
    if (total == 0) {
        Node_Object::DeleteSubtree(sum);
        return;
    }

    // The step's text lists the terms as collected, before a single term
    // leaves its sum.
    Node_Object *shown = sum->CloneSubtree();
    Node_Object *operand = sum;
    if (sum->childCount == 1 && sum->firstChild->sign != '-') {
        operand = Detach(sum->firstChild);
        Node_Object::DeleteSubtree(sum);
    }

    RewriteStep step(*context, relation, "MoveTerms", kMoveTermsLevel);
    MoveTermAcross(scope, NodeBuilder::Operator(NodeType::Plus, line), relation, operand);
    if (!options.elimination)
        relation->stage = savedStage + 1;
    ClearInnerDoneFlags(relation);
    step.Record(relation, [&](Explanation &text) {
        ExplanationEquation::MoveTerms(text, shown, total, fromLeft,
                                       options.nonLinear || options.nonLinearText, options.radical,
                                       options.elimination, options.graphable);
    });
    Node_Object::DeleteSubtree(shown);
}

void ReverseRelation(Node_Object *&relation)
{
    if (!relation || !IsInequalityType(relation->type))
        return;
    Node_Object *reversed = NodeBuilder::Relation(OppositeType(relation->type), relation->owner);
    while (relation->firstChild)
        Append(Detach(relation->firstChild), reversed);
    relation = ReplaceSubtree(relation, reversed);
}

void NegateBothSides(Node_Object *&relation, bool &changed)
{
    for (Node_Object *side = relation->firstChild; side; side = side->next) {
        // A sum negated as a whole, -(A + B), gives up its own minus: its
        // terms flipped under it would read -(-A - B).
        if (IsPlus(side) && side->sign != '-') {
            FlipChildSigns(side);
        } else {
            FlipSign(side);
            // Its terms are simplified again as the sum they now are.
            ClearDoneFlags(side);
        }
    }
    ReverseRelation(relation);
    changed = true;
}

void DropLeftMinusOverZero(Node_Object *&relation, bool &changed)
{
    Node_Object *left = relation ? relation->firstChild : nullptr;
    if (!left || left->sign != '-' || !IsZero(relation->lastChild))
        return;
    left->sign = '+';
    ReverseRelation(relation);
    changed = true;
}

void FlattenNestedSystems(Node_Object *node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        if (IsType(child, NodeType::Forest))
            child = UnwrapNode(child);
        else
            child = child->next;
    }
}
