// Whether a line, or every line of a system, is in a finished form; and the removal of finished
// lines before graphing.
#include "expr/predicates/SolvedForm.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// EqualTrees only reads the trees.
bool Same(const Node_Object *a, const Node_Object *b)
{
    return EqualTrees(const_cast<Node_Object *>(a), const_cast<Node_Object *>(b));
}

// Looks at the first and last child only and leaves the relation type to the callers.
bool BothSidesConstant(const Node_Object *node, bool numbersOnly)
{
    return node && node->firstChild && Node_Object::IsConstant(node->firstChild, numbersOnly) &&
           Node_Object::IsConstant(node->lastChild, numbersOnly);
}

// The literal that a bare-literal side stands for, looking through a
// one-term sum or a one-factor product.
const Literal_Object *WrappedLiteral(const Node_Object *side)
{
    // First and last child being the same node means exactly one child, so the loop steps down
    // through single-child wrappers and stops at the literal or at a node with several children.
    while (side && side->type != NodeType::Literal && side->firstChild &&
           side->firstChild == side->lastChild)
        side = side->firstChild;
    return IsType(side, NodeType::Literal) ? static_cast<const Literal_Object *>(side) : nullptr;
}

// The relation type with its package switch applied: 0 when switched off.
int Gated(const Node_Object *node)
{
    // A null node gives 0 as well, so callers can pass a child that may be absent.
    return node ? IsNodeTypeEnabled(node->type) : 0;
}

bool IsStrict(int gatedType)
{
    return gatedType == NodeType::LessThan || gatedType == NodeType::GreaterThan;
}

// Up and down are read from left to right: in 2 < x < 5 both relations point up, in 5 > x > 2 both
// point down.
bool PointsUp(int gatedType)
{
    return gatedType == NodeType::LessThan || gatedType == NodeType::LessThanOrEqual;
}

bool PointsDown(int gatedType)
{
    return gatedType == NodeType::GreaterThan || gatedType == NodeType::GreaterThanOrEqual;
}

} // namespace

bool IsLiteralEqualsConstant(const Node_Object *node, bool numbersOnly)
{
    return node && node->lastChild && Node_Object::IsConstant(node->lastChild, numbersOnly) &&
           Node_Object::IsBareLiteral(node->firstChild);
}

bool IsMembershipLine(Node_Object *node)
{
    // The second child is read below, so a node with fewer than two children is turned away first.
    if (!node || !node->lastChild || !node->firstChild || !node->firstChild->next)
        return false;
    Node_Object *second = node->firstChild->next;
    if (!Node_Object::IsBareLiteral(second))
        return false;
    const Literal_Object *literal = Node_Object::FindLiteral(second);
    // Element-of is stored as an ordinary literal, so only its text tells it from a variable.
    return literal && literal->Text() == QString(QChar(kElementOfCode));
}

bool IsFinalAnswer(Node_Object *node, bool numbersOnly)
{
    if (!node)
        return false;
    if (node->type != NodeType::Forest)
        return IsMembershipLine(node) || IsLiteralEqualsConstant(node, numbersOnly);
    // One element-of line settles the whole system, whatever the other lines hold, so the lines
    // are searched for it before they are tested one by one.
    for (Node_Object *line = node->firstChild; line; line = line->next) {
        if (IsMembershipLine(line))
            return true;
    }
    // A system without lines falls through both loops and counts as final; AllLinesSolved refuses
    // it.
    for (Node_Object *line = node->firstChild; line; line = line->next) {
        if (!IsLiteralEqualsConstant(line, numbersOnly))
            return false;
    }
    return true;
}

// Stricter than IsFinalAnswer: a single line outside a system fails, and so does a system with an
// element-of line.
bool AllLinesSolved(const Node_Object *node, bool numbersOnly)
{
    if (!IsType(node, NodeType::Forest) || !node->firstChild)
        return false;
    for (const Node_Object *line = node->firstChild; line; line = line->next) {
        if (!IsLiteralEqualsConstant(line, numbersOnly))
            return false;
    }
    return true;
}

bool IsTwoEquationSystemSolved(const Node_Object *node, bool numbersOnly)
{
    if (!IsType(node, NodeType::Forest) || node->childCount != 2 || !node->firstChild)
        return false;
    const Node_Object *first = node->firstChild;
    const Node_Object *second = first->next;
    // Unlike IsLiteralEqualsConstant, the relation type matters here: x < 5 does not give x a
    // value.
    if (!IsType(first, NodeType::Equal) || !IsType(second, NodeType::Equal))
        return false;
    if (!Node_Object::IsBareLiteral(first->firstChild) ||
        !Node_Object::IsBareLiteral(second->firstChild))
        return false;
    const Literal_Object *a = WrappedLiteral(first->firstChild);
    const Literal_Object *b = WrappedLiteral(second->firstChild);
    // The names are compared through any one-child wrappers, so x = 1 with x = 2 is refused while
    // x = 1 with y = 2 passes.
    if (!a || !b || a->Text() == b->Text())
        return false;
    return Node_Object::IsConstant(first->lastChild, numbersOnly) &&
           Node_Object::IsConstant(second->lastChild, numbersOnly);
}

bool IsTrueConstantEquation(const Node_Object *node, bool numbersOnly)
{
    return IsType(node, NodeType::Equal) && BothSidesConstant(node, numbersOnly) &&
           Same(node->firstChild, node->lastChild);
}

bool IsFalseConstantRelation(const Node_Object *node, bool numbersOnly)
{
    return BothSidesConstant(node, numbersOnly) && !Same(node->firstChild, node->lastChild);
}

bool IsChainedInequality(const Node_Object *node)
{
    // The tree nests to the right: 2 < x < 5 is a relation whose last child is the relation x < 5.
    return node && IsInequalityType(node->type) && node->childCount == 2 && node->firstChild &&
           node->lastChild && IsInequalityType(node->lastChild->type);
}

bool IsConsistentDoubleInequality(Node_Object *node)
{
    if (!node || node->Category() != NodeCategory::Relation)
        return true;
    if (Gated(node) == NodeType::Equal)
        return true;
    Node_Object *first = node->firstChild;
    Node_Object *inner = node->lastChild;
    if (Gated(first) == NodeType::Value && Gated(inner) == NodeType::Value)
        return false;
    // Only the shape number R (x R number) is judged below; a missing part, an inner equation or a
    // relation type that is switched off counts as consistent.
    if (!inner || inner->Category() != NodeCategory::Relation || Gated(inner) == NodeType::Equal ||
        Gated(first) != NodeType::Value || Gated(inner->lastChild) != NodeType::Value)
        return true;
    const double a = first->EvaluateSigned(QString(), 0.0);
    const double b = inner->lastChild->EvaluateSigned(QString(), 0.0);
    const int r1 = Gated(node);
    const int r2 = Gated(inner);
    // Equal bounds leave at most the bound itself, and a strict relation excludes it: 3 < x ≤ 3 is
    // refused, 3 ≤ x ≤ 3 passes with x = 3.
    if (b == a && (IsStrict(r1) || IsStrict(r2)))
        return false;
    // 5 < x < 2 has a = 5 and b = 2, so no x lies between them; the next test is the mirror case 2
    // > x > 5.
    if (PointsUp(r1) && PointsUp(r2) && b < a)
        return false;
    if (PointsDown(r1) && PointsDown(r2) && b > a)
        return false;
    return true;
}

void DropTrivialLines(Node_Object *&root)
{
    if (!IsType(root, NodeType::Forest))
        return;
    Node_Object *forest = root;
    Node_Object *line = forest->firstChild;
    // The count is read again before each line because Unlink lowers it. With 3 = 3 and 5 = 5 the
    // first line goes and the second stays, so the system is never emptied here.
    while (line && forest->childCount > 1) {
        // Has to be read before the line is unlinked and deleted.
        Node_Object *following = line->next;
        if (IsTrueConstantEquation(line, false) || IsMembershipLine(line))
            Node_Object::Unlink(line, true);
        line = following;
    }
    // Also reached when nothing was removed: a system that came in with one line is replaced by
    // that line too.
    if (forest->childCount != 1 || !forest->firstChild)
        return;
    Node_Object *last = forest->firstChild;
    // Taken out without deletion, because the line lives on in the system's place.
    Node_Object::Unlink(last, false);
    // The line takes the system's place before the emptied system goes.
    Node_Object::ReplaceBy(forest, last, false);
    Node_Object::DeleteSubtree(forest);
    // The old system is deleted, so the caller's pointer must move to the surviving line.
    root = last;
}

bool ContainsInequality(const Node_Object *node)
{
    if (!node)
        return false;
    // An equation that stands for the zeros of an inequality's factor is a
    // part of that inequality.
    const auto inequality = [](const Node_Object *line) {
        return IsInequalityType(line->type) || (line->type == NodeType::Equal && line->scratchMark);
    };
    if (inequality(node))
        return true;
    if (node->type != NodeType::Forest)
        return false;
    // Only the direct lines are examined; a system nested inside a system is not entered.
    for (const Node_Object *line = node->firstChild; line; line = line->next) {
        if (inequality(line))
            return true;
    }
    return false;
}
